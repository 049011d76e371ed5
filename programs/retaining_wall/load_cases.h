// Load cases and section forces of a statics pass: four load cases with
// their vertical resultant N (downwards) and moment M about the centre of
// the underside of the base (positive towards the heel), the ground
// pressure of each, and the moments and axial forces of the three design
// sections with their bending design.
//
//   LC 1 permanent loads with the permanent earth pressure (E2, E3, E4);
//   LC 2 the live actions without the surcharge's weight on the heel: the
//        surcharge behind the wall pressing (E1, E5) or absent, each with
//        or without the surcharge in front and the live line load (eight
//        arrangements);
//   LC 3 weights and the surcharge behind the wall, no line loads;
//   LC 4 the surcharge behind the wall with its weight on the heel (V5)
//        and its pressure, with or without the surcharge in front and the
//        live line load (four arrangements).
// Each of the twelve arrangements must keep its resultant within L/3 of
// the centre; LC 2 and LC 4 check and list the one of theirs with the
// largest eccentricity, and every arrangement counts for the ground
// pressure and the sections.
//
// The ground pressure lies on the side of the resultant (the larger edge
// pressure at the toe edge for e = M / N not above 0, at the heel edge for
// e above 0); under a gaping joint it is the triangle over the compressed
// length 3c from that edge and 0 beyond: the soil does not pull. The toe
// (section 2-2) and the heel (section 3-3) are designed for each of the
// twelve arrangements with its own ground pressure and loads, the stem
// (section 1-1) at its foot for its four cases (the surcharge's pressure
// and the live line load each acting or not); each section lists the
// arrangement that needs the most steel.
#pragma once

#include <array>

#include "wall_enlargement.h"
#include "wall_values.h"

// The stem's four cases: the surcharge's pressure acting or not, each with
// the live line load taken or not. The surcharge's weight and the surcharge
// in front do not reach the stem, so each case is the first arrangement of
// live_arrangements that gives it, found by what it holds: a new order of
// that table cannot hand the stem another case.
extern const std::array<live_arrangement, 4> stem_arrangements;

// Sets load_case, load_case_n and load_case_m of load case 1 or 3 (they
// have no arrangements of the live actions).
void form_load_case(wall_values& wall, int n);

// Sets load_case (2 or 4, by the surcharge's weight), load_case_n,
// load_case_m and live_case_moment_part of an arrangement of the live
// actions.
void form_live_load_case(wall_values& wall, const live_arrangement& arrangement);

// Toe moment about the front face of the stem from the current pressures
// (those of an arrangement): the ground pressure under the toe less the
// toe's own load (the surcharge in front where the arrangement has it,
// soil, slab).
void compute_toe_moment_from_current_pressures(wall_values& wall,
                                               const live_arrangement& arrangement);

// Heel moment about the back face of the stem from the current pressures
// (those of an arrangement): the ground pressure under the heel less the
// heel's own load (the surcharge's weight V5 where the arrangement takes
// it, soil, slab); and the heel's axial force, the share L2 / L of every
// horizontal load that acts (E1, E5 where the surcharge presses, Hq where
// the arrangement has the live line load).
void compute_heel_forces_from_current_pressures(wall_values& wall,
                                                const live_arrangement& arrangement);

// Stem moment and axial force at the foot of the stem: the surcharge's
// pressure E1 where the arrangement has it, the live line load where it
// has that.
void compute_stem_forces(wall_values& wall, const live_arrangement& arrangement);

// One pass after sliding, in the order in which the first failing check
// decides: LC 1, LC 2 (eight arrangements), LC 3, LC 4 (four), toe
// (twelve), heel (twelve), stem (four). A check that enlarges the wall
// returns restart at once, a section whose base slab cannot grow
// wall_height_reached; in the last pass every check that fails is recorded
// in `failures` and the steps go on.
check_outcome compute_load_cases_and_sections(wall_values& wall, pass_kind pass,
                                              statics_failures& failures);
