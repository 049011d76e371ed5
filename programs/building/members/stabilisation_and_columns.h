// Step 10 of the building program after the vertical loads and the
// statical system (vertical_loads.h): the earthquake mass, the wind and
// earthquake loads, the column and wall design runs and their price.
#pragma once

#include "building_program.h"

// Works on the storey loads and the load_direction that the vertical loads
// left.
void stabilisation_and_columns(building_program& program);
