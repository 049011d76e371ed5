// The corbel's files beside the listing: the system picture "kv-konso.jpg",
// replaced by the ready-made drawing of the corbel type ("kv-kons1.jpg" to
// "kv-kons4.jpg"), and the CAD hand-over file.
#pragma once

#include <string>

inline constexpr char corbel_picture_name[] = "kv-konso.jpg";
inline constexpr char corbel_cad_file_name[] = "kv_konso.aus";

// The copy command of a corbel type; empty for a type outside 1 to 4.
std::string corbel_picture_command(float corbel_type);

// Deletes "kv-konso.jpg" (a missing file is reported as run-time error 53)
// and copies the picture of the corbel type onto it.
void copy_corbel_picture(float corbel_type);
