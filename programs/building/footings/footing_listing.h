// The footing blocks of the building listing: the block "EINZELFUNDAMENT
// UNTER " of one designed footing, and the price block of all footings as
// the mean of one member position.
#pragma once

#include "building_program.h"
#include "single_footing_values.h"

// The block of the footing just designed, on result_channel. Side a is
// labelled Y when load_direction is 222, else X. Characteristic moments,
// punching force, stress and limit are printed beside their design values
// (times design_load_factor); the choice between "no punching steel" and
// the punching steel is made on the characteristic values.
void write_footing_block(const building_program& program, const single_footing_values& f);

// The price block: quantities, price parts and price of all footings, each
// divided by column_count.
void write_footing_price(const building_program& program);
