// Steps 7 to 9 of the building program: the flat slab over one floor, its
// depth iteration and its result block in the listing.
#pragma once

#include "building_program.h"

// Designs and lists the slab over `floor`. Not built yet: writes nothing.
void design_floor_slab(building_program& program, building_floor floor);
