// The design rotation of the bearing, one of six rotation classes, from the
// rotation of the beam end as entered: per mille above 4, degrees above
// 0.099, radians up to 0.099.
#pragma once

#include "bearing_values.h"

// Sets rotation_class and rotation_class_saved; rotation_angle holds the
// value classified (in radians or degrees, clamped).
void classify_rotation(bearing_values& bearing);
