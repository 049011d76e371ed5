// Collapse reinforcement of a flat slab: bottom bars through every column
// that hold the slab after a punching failure, sized for the inner
// column's load (doubled in earthquake zones above 1).
#pragma once

#include <string>

#include "building_program.h"

// Bars across a column side of `side` cm: one per 25 cm and one more, at
// least 2.
float collapse_bar_count(float side);

// The smallest listed diameter strictly larger than `diameter` (mm): "10",
// "12", "14", "16", "20", "25", "28", "32", "40", or "999" from 40 on.
std::string collapse_bar_text_for(float diameter);

// Sets the inner column as punch_load, punch_cx and punch_cy, the collapse
// values, and writes the block.
void write_collapse_reinforcement(building_program& program);
