// The price blocks of the listing: the in-situ estimate and the two
// precast variants, 17 lines in all.
#pragma once

#include "section_design_data.h"
#include "staircase_values.h"
#include "unit_prices.h"

// Prices the flight and appends both blocks to result_channel: the in-situ
// block (nine lines), then each precast variant after its own pricing.
void stair_price_estimate(staircase_values& stair, const section_design_data& section,
                          const unit_prices& prices);
