// Bending design of a 1 m strip of the wall (toe, heel or stem) with the
// global safety factor 1.75 on the moment: the depth x of the compression
// zone for the moment and the tension reinforcement per metre.
//
// Units inside: Mu in Ncm, h and x in cm, betaR in N/cm2, the steel force
// Z in N, betaS in MN/m2; strip width 100 cm. Three ranges by the
// dimensionless moment mu = Mu / (100 h^2 betaR): up to 0.0985 a stepwise
// search of x, up to 0.275 and up to 0.338 closed forms; beyond, the
// section is too thin and base slab and stem are thickened.
#pragma once

#include "wall_enlargement.h"
#include "wall_values.h"

// Most steps of the range-1 search; it ends with its current x there.
inline constexpr int zone_search_step_bound = 1000;

// Reads design_moment (kNm/m, sign ignored), strip_effective_depth (m,
// turned into cm in place unless the moment is 0), beta_r and beta_s; sets
// strip_steel_area (cm2/m). A moment of 0 gives 0 at once. A moment beyond
// range 3, one that is not finite, or an effective depth not above 0
// thickens the wall (restart), unless the base slab would reach the wall
// height (wall_height_reached); in the last pass that is not_met with an
// area of 0.
check_outcome design_strip_bending(wall_values& wall, pass_kind pass);
