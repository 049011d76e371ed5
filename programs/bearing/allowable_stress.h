// The characteristic allowable compressive stress of the bearing on trial,
// by the catalogue rules of its type: from the shape factor for types 11,
// 12, 40, 41 and 42 (after the rotation limit of the type), as two side
// stresses for types 1, 2, 3 and 31.
#pragma once

#include "bearing_values.h"

enum class stress_step { go_on, rotation_failed };

// One pass for the current size. rotation_failed: a shape-factor type at
// the largest size whose rotation class was already cut once and still
// lies above its limit.
stress_step compute_allowable_stress(bearing_values& bearing);
