// Small rules that the bending and the shear design share: the edge
// distance of the reinforcement, the sign nudge of a design force, pi as a
// 32-bit value and the one-decimal cut of the result blocks.
#pragma once

#include "number_text.h"  // number_item for the listing lines

#include <string>

// pi as the 32-bit value 3.1415927 that the design formulas use.
inline const float pi_single = static_cast<float>(3.1415927);

// Edge distance d1 (cm) of the steel centroid for a total depth D (cm):
// 8 % of D rounded to whole cm, kept within 5 to 15 cm; 4 cm for D <= 20
// and 3 cm for D <= 12 (thin slabs with small cover).
float edge_distance_for_depth(float total_depth);

// Moves a force 0.000005 away from zero (towards + for 0 itself), so that
// no later division meets an exact zero.
float nudged_away_from_zero(float value);

// Integer part of ten times the value (a 32-bit product), divided by ten:
// the one decimal the result blocks print.
float cut_to_one_decimal(float value);

