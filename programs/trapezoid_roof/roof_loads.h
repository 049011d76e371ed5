// Loads of the trapezoidal roof: the governing area load that enters the
// profile table, and the area loads and support line loads of roof beams
// and gable beams. All loads are characteristic (unfactored) values; only
// the permanent load counts with 0.9 against wind suction (uplift case).
//
// Arithmetic: each formula is evaluated left to right in long double and
// rounded once to float where it is stored.
#pragma once

#include "roof_values.h"

// Own weight of the sheet assumed before the sheet is chosen, kN/m2.
inline constexpr double assumed_sheet_weight = 0.15;
// Share of the permanent load that acts against wind suction.
inline constexpr double uplift_dead_load_factor = 0.9;
// A gable beam carries half a span of sheet, whatever the span count.
inline constexpr double gable_beam_share = 0.5;

// load_down = g + 0.15 + q; load_up = |(g + 0.15) x 0.9 - w| (rounded to
// float before the absolute value); the governing load is the larger, and
// load_down on a tie.
void compute_governing_load(roof_values& roof);

// Area loads with the chosen sheet's weight and the line loads on roof
// beams (area load x support_coefficient x spacing) and gable beams (area
// load x 0.5 x spacing). The area and roof-beam loads are computed only in
// calc_mode 1 or 4, together with the profile table; the gable-beam loads
// always.
void compute_line_loads(roof_values& roof);
