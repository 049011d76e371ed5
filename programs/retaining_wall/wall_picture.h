// The system picture of the retaining wall: the ready-made drawing of a
// wall with toe ("kv-wst1.jpg") or without ("kv-wst2.jpg"), copied onto
// "kv-wst.jpg" for the input front end.
#pragma once

#include <string>

inline constexpr char wall_picture_name[] = "kv-wst.jpg";

// The copy command for a toe length: with toe when L1 > 0.
std::string wall_picture_command(float toe_length_l1);

// Step 11: deletes "kv-wst.jpg" (a missing file is run-time error 53) and
// copies the picture of the variant onto it.
void copy_wall_picture(float toe_length_l1);
