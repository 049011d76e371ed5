// Load cases and section forces of a statics pass: four load cases with
// their vertical resultant N (downwards) and moment M about the centre of
// the underside of the base (positive towards the heel), the ground
// pressure of each, and the moments and axial forces of the three design
// sections with their bending design.
//
//   LC 1 permanent loads with the permanent earth pressure (E2, E3, E4);
//   LC 2 every live load but the weight of the surcharge on the heel;
//   LC 3 weights and the surcharge behind the wall, no line loads;
//   LC 4 every load.
// The toe (section 2-2) is designed from the ground pressure of LC 2, the
// heel (section 3-3) from that of LC 4, the stem (section 1-1) at its foot
// from the loads alone. Under a gaping joint the ground pressure is the
// triangle over the compressed length 3c from the toe edge and 0 beyond:
// the soil does not pull.
#pragma once

#include "wall_enlargement.h"
#include "wall_values.h"

// Sets load_case, load_case_n and load_case_m of load case n (1 to 4);
// load case 2 also sets live_case_moment_part, which load case 4 reuses.
void form_load_case(wall_values& wall, int n);

// Toe moment about the front face of the stem from the current pressures
// (those of LC 2): ground pressure under the toe less the toe's own load
// (surcharge, soil, slab).
void compute_toe_moment(wall_values& wall);

// Heel moment about the back face of the stem from the current pressures
// (those of LC 4), and the heel's axial force, the share L2 / L of every
// horizontal load.
void compute_heel_forces(wall_values& wall);

// Stem moment and axial force at the foot of the stem.
void compute_stem_forces(wall_values& wall);

// Steps 1 to 15 in order: LC 1, LC 2, toe, LC 3, LC 4, heel, stem. A
// check that enlarges the wall returns restart at once, a section whose
// base slab cannot grow wall_height_reached; in the last pass every check
// that fails is recorded in `failures` and the steps go on.
check_outcome compute_load_cases_and_sections(wall_values& wall, pass_kind pass,
                                              statics_failures& failures);
