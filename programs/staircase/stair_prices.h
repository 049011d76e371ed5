// Rough prices of the flight for 1.00 m of stair width: formwork, concrete
// and reinforcement in situ, and the same flight as one precast element in
// two surface variants. Every step is stored as a 32-bit value; costs are
// in the currency of the price file.
#pragma once

#include "section_design_data.h"
#include "staircase_values.h"
#include "unit_prices.h"

// The three quantities (formwork area, concrete volume, steel weight) and
// the in-situ costs with their total.
void price_in_situ(staircase_values& stair, const section_design_data& section,
                   const unit_prices& prices);

// Variant 1, exposed concrete below and at the sides as in situ: piece,
// weight, concrete with the formed surface, reinforcement + 10 %.
void price_precast_variant_1(staircase_values& stair, const unit_prices& prices);

// Variant 2, every face finished: the finished surface is added to the
// concrete cost of variant 1 (which keeps its own surface term), the
// reinforcement + 20 %; piece and weight as in variant 1.
void price_precast_variant_2(staircase_values& stair, const unit_prices& prices);

// Percentage of a precast total in the in-situ total; 0 without an in-situ
// total (no price file).
float precast_percentage(float precast_total, float insitu_total);
