// The horizontal tie loops Pos.1 ("Schlaufe(n)", two-legged U-bars): the
// accepted combinations of loop count and bar diameter at the top of the
// corbel (the tie) and at its bottom, as texts for the proposal, and one
// kept combination of each for the CAD file.
#pragma once

#include <string>

#include "corbel_program.h"

// The text shown when no combination covers the required steel.
inline constexpr char manual_choice_text[] = "Bitte manuell Bewehrung waehlen !";

// Area of n loops of ds mm, two legs each: 2n pi/4 (ds/10)^2 cm2.
float loop_area(float loop_count, float loop_diameter);

// " 2 Schlaufe(n) o 14, n=2, = 6.15 cm2": count and diameter as number
// texts, the area's number text cut to 5 characters (not rounded).
std::string loop_candidate_text(float loop_count, float loop_diameter, float area);

// Step 9, after the statics: the top search from the larger of the bending
// steel AS 2 and the tie steel, the bottom search from the compression steel
// AS 1 (or a quarter of the top steel); each required area at least 1 cm2.
// Counts and diameters are enumerated in ascending order; the window is
// [As, 2 As] at the top (1 to 8 loops) and [As, 5 As] at the bottom (1 or 2
// loops); from the third accepted candidate on, the loops must fit the
// width KB and the depth h. The first accepted candidate, the one the
// proposal lists as chosen, is kept for the CAD file. A list without
// candidates reads "Bitte manuell Bewehrung waehlen !" and keeps count and
// diameter 0.
void tie_loop_search(corbel_program& program);
