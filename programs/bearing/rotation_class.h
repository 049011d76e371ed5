// The design rotation of the bearing, one of six rotation classes, from the
// rotation of the beam end as entered. Its magnitude is read by size: above
// 4 as per mille (divided by 1000, then radians), up to 0.099 as radians,
// else as degrees. A rotation above the largest class (0.05 rad, 2.865
// degrees) is refused with the input, not designed.
#pragma once

#include "bearing_values.h"

enum class rotation_unit { radians, degrees, per_mille };

// How a typed rotation is read: its unit and its magnitude in radians
// (radians and per mille) or degrees, as a 32-bit value.
struct rotation_reading {
  rotation_unit unit = rotation_unit::radians;
  float rotation = 0;
};
rotation_reading read_rotation(float typed);

// Whether the reading lies within the largest class: at most 0.05 rad or
// 2.865 degrees, compared in 32 bits as the class bounds are.
bool rotation_within_classes(const rotation_reading& reading);

// Sets rotation_class and rotation_class_saved; rotation_angle holds the
// magnitude read (radians or degrees). A rotation beyond the largest class
// is refused before the design; should one reach this step it gets the
// largest class, never a smaller one.
void classify_rotation(bearing_values& bearing);
