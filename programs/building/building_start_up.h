// Steps 1 to 3 of the building program: the frame, the unit prices and the
// start values.
#pragma once

#include "building_program.h"

// Steps 1 and 2: error handler, report texts, material file (its faults
// gathered for step 4), project file, unit prices. The prices follow the
// standard that "material.dat" selects, before the building forces
// DIN 1045-1.
void start_up_frame(building_program& program);

// Step 3: pi as a 32-bit value, the slab print mode of every bending block
// (111) and the start value 0.9 of the support-moment factor.
void set_start_values(building_program& program);
