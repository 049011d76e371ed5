// Step 11 of the building program: the single footings under inner
// columns, edge columns and walls, their listing and price.
#pragma once

#include "building_program.h"

// Not built yet: writes nothing and leaves the footing sizes 0.
void footing_design(building_program& program);
