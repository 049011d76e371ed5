// The system picture of the ground slab: the ready-made drawing of the wall
// case, "kv-bp-1.jpg" to "kv-bp-5.jpg", copied onto "kv-bopla.jpg" for the
// input front end.
#pragma once

#include <string>

inline constexpr char system_picture_name[] = "kv-bopla.jpg";

// The copy command of a wall type; empty for a type outside 1 to 5.
std::string system_picture_command(float wall_type);

// Deletes "kv-bopla.jpg" (a missing file is reported as run-time error 53)
// and copies the picture of the wall type onto it.
void copy_system_picture(float wall_type);
