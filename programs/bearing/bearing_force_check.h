// The second half of a pass: the final allowable stress with the ceiling
// of the type, the allowable force against the vertical load, the area left
// beside the dowel holes, and the enlargement of a bearing that fails.
#pragma once

#include "bearing_values.h"

enum class force_check { accepted, enlarged, failed };

// accepted: utilisation_percent is set. enlarged: the bearing has grown by
// 5 mm in width (5 mm x L / W in length) and round_bearing_size has run.
// failed: the bearing is at the largest size, or an enlargement would
// change neither side.
force_check check_bearing_force(bearing_values& bearing);

// Hole (mm) of one dowel in a bearing of b x a: 20 mm of bearing kept
// beside it where possible, at least 20 mm and never below the dowel.
float capped_dowel_hole(float dowel_diameter, float bearing_width, float bearing_length);
