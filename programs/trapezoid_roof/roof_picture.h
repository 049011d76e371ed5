// The roof program's system picture: the fixed name "kv-trape.jpg" is
// deleted and the ready-made picture of the chosen profile height copied
// onto it, for the input front end.
#pragma once

#include "roof_values.h"

inline constexpr char roof_picture_name[] = "kv-trape.jpg";

struct profile_picture {
  float profile_height;      // mm
  const char* copy_command;  // copies the height's picture onto the fixed name
};

inline constexpr int profile_picture_count = 7;
extern const profile_picture profile_pictures[profile_picture_count];

// Deletes the fixed picture name (a missing file is reported and the step
// goes on) and runs the copy of every row whose height equals the chosen
// one exactly.
void copy_system_picture(const roof_values& roof);
