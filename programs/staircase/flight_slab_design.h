// Design of a 1.00 m strip of the flight slab: bending with the bar
// proposals and the mesh choice, then shear.
#pragma once

#include "staircase_program.h"

// Width of the designed strip, cm.
inline constexpr float strip_width_cm = 100;

// Hands the strip (100 cm wide, the thickness deep, no flange) with the
// span moment and the support force to the section design. A moment of 0
// skips bending, bar proposals and mesh choice; a support force of 0 skips
// shear.
void design_flight_slab(staircase_program& program);
