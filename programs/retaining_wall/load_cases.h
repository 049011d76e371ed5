// Load cases and section forces of a statics pass: four load cases with
// their vertical resultant N (downwards) and moment M about the centre of
// the underside of the base (positive towards the heel), the ground
// pressure of each, and the moments and axial forces of the three design
// sections with their bending design.
//
//   LC 1 permanent loads with the permanent earth pressure (E2, E3, E4);
//   LC 2 the surcharge behind the wall pressing (E1, E5) without its
//        weight on the heel, with or without the surcharge in front and
//        the live line load;
//   LC 3 weights and the surcharge behind the wall, no line loads;
//   LC 4 as LC 2 with the surcharge's weight on the heel (V5).
// LC 2 and LC 4 are formed in each of the four arrangements of the live
// actions; the one with the largest eccentricity is checked and listed,
// and every arrangement counts for the ground pressure and the sections.
// The toe (section 2-2) is designed from the ground pressure of each
// arrangement of LC 2, the heel (section 3-3) from each of LC 2 and LC 4,
// the stem (section 1-1) at its foot from the loads with and without the
// live line load; each section lists the arrangement that needs the most
// steel. Under a gaping joint the ground pressure is the triangle over the
// compressed length 3c from the toe edge and 0 beyond: the soil does not
// pull.
#pragma once

#include "wall_enlargement.h"
#include "wall_values.h"

// Sets load_case, load_case_n and load_case_m of load case n (1 to 4) in
// an arrangement of the live actions (load cases 1 and 3 have none); load
// cases 2 and 4 also set live_case_moment_part.
void form_load_case(wall_values& wall, int n,
                    const live_arrangement& arrangement = live_arrangements[0]);

// Toe moment about the front face of the stem from the current pressures
// (those of an arrangement of LC 2): ground pressure under the toe less the
// toe's own load (surcharge where the arrangement has it, soil, slab).
void compute_toe_moment(wall_values& wall, const live_arrangement& arrangement);

// Heel moment about the back face of the stem from the current pressures
// (those of an arrangement of load case 2 or 4; the surcharge's weight V5
// on the heel only in load case 4), and the heel's axial force, the share
// L2 / L of every horizontal load (Hq where the arrangement has the live
// line load).
void compute_heel_forces(wall_values& wall, int load_case, const live_arrangement& arrangement);

// Stem moment and axial force at the foot of the stem, the surcharge's
// pressure E1 acting, the live line load where the arrangement has it.
void compute_stem_forces(wall_values& wall, const live_arrangement& arrangement);

// Steps 1 to 15 in order: LC 1, LC 2, toe, LC 3, LC 4, heel, stem. A
// check that enlarges the wall returns restart at once, a section whose
// base slab cannot grow wall_height_reached; in the last pass every check
// that fails is recorded in `failures` and the steps go on.
check_outcome compute_load_cases_and_sections(wall_values& wall, pass_kind pass,
                                              statics_failures& failures);
