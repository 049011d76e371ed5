// The first half of a trial: the thickness of the variant, the drop of a
// type not made in it, the rotation tables of types 2, 3 and 31, the start
// size from the largest size, and the rounding to the catalogue's size
// steps.
#pragma once

#include "bearing_values.h"

enum class geometry_step { dropped, sized };

// Thickness, drop, rotation tables and start size, then round_bearing_size.
// A dropped trial has set bearing_thickness only.
geometry_step prepare_trial_geometry(bearing_values& bearing);

// Whether a type is made in a thickness (mm).
bool type_made_in(float bearing_type_code, float bearing_thickness);

// Width and length rounded up to the next size step (50 to 1000 mm; above
// 1000 mm unchanged), capped at W and L, then at least 50 mm each.
void round_bearing_size(bearing_values& bearing);
