// The listing block of a flat slab that the depth iteration has just
// designed: strip tables and summary, depth and thickening, the three
// reinforcement points with their proposals, the punching blocks, the
// collapse reinforcement and the price per m2, with the floor's results.
#pragma once

#include "building_program.h"

// The laying lengths of the support reinforcement (cm) for the largest
// spacing L (cm): a tenth of L on each side of a support, at least 50.
struct support_bar_lengths {
  float side;   // s
  float total;  // t, both sides together
};
support_bar_lengths support_bar_lengths_for(float largest_spacing);

// The three punching blocks with the inputs of the iteration; the edge
// column takes slab_h + 2/3 slab_hv where no inner column is checked.
// Sets walls_none, the stirrup masses and the floor's head width.
void write_slab_punching(building_program& program, building_floor floor);

void write_slab_results(building_program& program, building_floor floor);
