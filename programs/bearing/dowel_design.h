// The shear dowels ("Querkraft-Dorn") that carry the horizontal support
// force through the bearing: one, two or four dowels, or the friction of
// the bearing alone.
#pragma once

#include "bearing_values.h"

// Hole in the bearing for one dowel (mm): the diameter plus 14 mm, cut down
// to whole centimetres, at least 20 mm. Dowels of 6 to 14 mm get 20 mm,
// 16 to 25 mm 30 mm, 28 mm 40 mm.
float dowel_hole_for(float dowel_diameter);

// Sets dowel_count, dowel_diameter (friction_only_code when friction is
// enough, 0 without horizontal force) and dowel_hole_diameter.
void design_dowel(bearing_values& bearing);
