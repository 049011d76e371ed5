// Step 13 of the building program: the results summary of the building
// model with its final sizes, footings, slab depths and loads, and the cost
// estimate of the structural shell with its key figures per m2 of floor and
// m3 of building.
#pragma once

#include "building_program.h"

// Writes both blocks; sets the building's dimensions again from the input,
// the section areas, slab self weights and total loads from the designed
// sizes and slab depths, the price and steel totals, and the plan widths of
// the footings that the section plot draws.
void write_results_summary(building_program& program);
