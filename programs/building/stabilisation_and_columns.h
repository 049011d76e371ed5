// Step 10 of the building program: stabilisation by columns or walls,
// vertical, wind and earthquake loads, the column and wall design runs and
// their price.
#pragma once

#include "building_program.h"

// Not built yet: writes nothing and leaves load_direction 0.
void stabilisation_and_columns(building_program& program);
