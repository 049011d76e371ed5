// The price of one square metre of flat slab from the unit prices:
// formwork (soffit, slab edges and thickenings), concrete and reinforcement
// (meshes and bars, thickenings, punching stirrups).
#pragma once

#include "building_program.h"

// After the three design points and the punching blocks of the slab: sets
// the quantities and parts of price_work and slab_price_m2 and writes the
// price block on result_channel. A slab without thickening (slab_hv 0) has
// no thickening terms.
void compute_slab_price(building_program& program);
