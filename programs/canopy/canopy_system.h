// The canopy system: implausible inputs replaced by defaults, the rod-angle
// rule for the suspension height, the system type and the snow drift.
// Values the canopy does not design as typed are refused before
// (refused_canopy_input).
//
// System types (`canopy_system_type`):
//   1 free cantilever,       no purlins
//   2 free cantilever,       edge purlins
//   3 free cantilever,       edge purlins and a middle purlin
//   4 suspended by rods,     no purlins
//   5 suspended by rods,     edge purlins
//   6 suspended by rods,     edge purlins and a middle purlin
// Types 4 to 6 have a tension rod; everything about the rod tests for 4 or
// more.
#pragma once

#include "canopy_values.h"

// Types 4 to 6: the beams hang from tension rods anchored at KP1.
inline bool is_suspended_system(float canopy_system_type) { return canopy_system_type >= 4; }

// Types 2, 3, 5 and 6: the sheet lies on purlins (edge purlins, and in 3
// and 6 a middle purlin), not on the canopy beams.
inline bool has_edge_purlins(float canopy_system_type) {
  return canopy_system_type == 2 || canopy_system_type == 3 || canopy_system_type == 5 ||
         canopy_system_type == 6;
}

// Types 3 and 6: a middle purlin between the edge purlins.
inline bool has_middle_purlin(float canopy_system_type) {
  return canopy_system_type == 3 || canopy_system_type == 6;
}

// Corrects the inputs that refused_canopy_input let pass, in place, each
// step a test of its own on the values as the steps before left them: a
// negative value counts by its magnitude, a spacing below 1 m becomes 5 m,
// a length below 1 m 3 m, no bay count 2 bays, a height above 20 m 2 m,
// and the rod-angle rule may set the height. Sets the system type, the rod
// angle of the entered height, the entered live load and the snow drift
// factor; afterwards live_snow_load holds the load with the drift. Each
// correction of a typed value other than 0 is marked in `corrected`.
void check_canopy_input(canopy_values& canopy);

// The angle of the tension rod from the current height and beam length:
// the rod runs from 0.4 m above the beam at the wall to the point at two
// thirds of the beam, 0.4 m in from it.
void compute_rod_angle(canopy_values& canopy);
