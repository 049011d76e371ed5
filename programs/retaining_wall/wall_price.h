// The price of one metre of wall as in-situ concrete work: formwork,
// concrete and reinforcing steel with the unit prices of "preise.dat".
#pragma once

#include "retaining_wall_program.h"
#include "unit_prices.h"

// Quantities and prices per metre of wall from the final geometry and the
// four proposal areas; each step stored as a 32-bit value before the next.
void compute_wall_price(wall_values& wall, const unit_prices& prices);

// The seven lines of the price block on result_channel; the last column,
// the price per m2 of wall face, divides by the stem height H - H1 (0 for
// a stem height not above 0).
void write_wall_price(const wall_values& wall, const unit_prices& prices);

// Step 14: both, in this order.
void wall_price_estimate(retaining_wall_program& program);
