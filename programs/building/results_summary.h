// Step 13 of the building program: the results summary with the cost
// estimate.
#pragma once

#include "building_program.h"

// Not built yet: writes nothing.
void write_results_summary(building_program& program);
