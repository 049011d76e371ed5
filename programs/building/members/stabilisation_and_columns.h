// Step 10 of the building program: stabilisation by columns or walls,
// vertical, wind and earthquake loads, the column and wall design runs and
// their price.
#pragma once

#include "building_program.h"

// The vertical loads and the section "STATISCHES SYSTEM" are not built yet:
// the storey loads stay 0 and load_direction 0. The horizontal loads, the
// member runs and their price follow on them.
void stabilisation_and_columns(building_program& program);
