// The section shape of the girder, its system picture "kv-kipps.jpg" (a
// copy of "kv-kipp1.jpg" to "kv-kipp4.jpg" for the front end) and the code
// of the point-supported wall-plate route.
#pragma once

#include <string>

#include "girder_program.h"

inline constexpr char girder_picture_name[] = "kv-kipps.jpg";

// Shape from the widths (cm): four tests in order, the last that holds
// wins; a top flange no wider than the web counts as none, and a bottom
// flange as wide as the web makes an inverted T.
float section_shape(float top_flange_width, float web_width, float bottom_flange_width);

// The copy command of a shape, "cmd /c copy kv-kippN.jpg kv-kipps.jpg".
std::string section_picture_command(float shape_type);

// Route of the wall-plate check: only a rectangle takes one, 222 up to a
// length-width ratio of 45, 333 above 45 up to 49.5; otherwise 111.
float wall_plate_route(float shape_type, float length_width_ratio);

// Step 9: sets shape_type, deletes "kv-kipps.jpg" (a missing file is
// run-time error 53), copies the shape's picture onto it, and sets
// length_width_ratio and wall_plate_code.
void choose_section_picture(girder_program& program);
