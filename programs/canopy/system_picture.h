// The system picture of the canopy: the ready-made drawing of the system
// type, "kv-vord1.jpg" to "kv-vord6.jpg", copied onto "kv-vorda.jpg" for the
// input front end.
#pragma once

#include <string>

inline constexpr char system_picture_name[] = "kv-vorda.jpg";

// The copy command of a system type; empty for a type outside 1 to 6.
std::string system_picture_command(float canopy_system_type);

// Deletes "kv-vorda.jpg" (a missing file is reported as run-time error 53)
// and copies the picture of the system type onto it. A missing variant
// picture leaves "kv-vorda.jpg" absent without a report.
void copy_system_picture(float canopy_system_type);
