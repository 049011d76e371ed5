// Design of one single footing: plan sizing under the soil pressure limits,
// the bottom reinforcement in both directions with its bar proposal, the
// punching check under a column, and the thickness raised in steps of
// 0.05 m while bending or punching fails, each raise sizing the plan again
// at the new thickness; then the footing's listing block.
#pragma once

#include "building_program.h"
#include "single_footing_values.h"

// Height increases before the thickness loop stops (10 m); the listing then
// states that the bending or punching check is not met.
inline constexpr int footing_thickness_bound = 200;

// Designs the footing set up in `f` with the allowable soil pressure
// soil_pressure_allow, beta_r (N/cm2) and beta_s of the working set, and
// writes its block. From the first punching check of the footing until its
// block a run-time error shows nothing and counts as a failed check (the
// thickness is raised); the handler in force before is in force again for
// the block.
void design_single_footing(building_program& program, single_footing_values& f);
