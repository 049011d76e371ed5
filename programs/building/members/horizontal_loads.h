// Horizontal loads of the building: the earthquake mass and the equivalent
// force of the simplified method, the wind on the governing face and the
// extra loads entered per storey, each spread over the storeys and summed
// from the top down for one column and one wall. All loads characteristic.
#pragma once

#include "building_program.h"

// The earthquake mass from the storey slabs and the member self weights.
// Runs once the slab loads of the upper and top floors hold the ground-floor
// values where those slabs were not designed on their own.
void compute_quake_mass(building_values& building);

// Equivalent force, wind and extra loads, and their shears and moments at
// the foot of the ground floor (eg) and of the first upper floor (og).
void compute_horizontal_loads(building_values& building, float quake_zone);

// The earthquake section (zone 0 and above) and the two overview tables of
// horizontal loads and moments.
void write_horizontal_loads(const building_values& building, float quake_zone);
