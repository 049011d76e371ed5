// The first stretch of the stabilisation step (step 10): the characteristic
// normal forces of one edge column, one inner column and one wall, storey
// group by storey group from the column loads of the slabs; the statical
// system (which members stabilise, over how many axes the horizontal loads
// spread, which direction governs) and the tables of vertical loads.
#pragma once

#include "building_program.h"

// Live-load reduction alpha_n of the upper floors and the live share of
// the earthquake mass (EC 8) for a whole og_count; both 0 for a count that
// matches no row.
struct storey_factor_row {
  double alpha_n;
  double quake_live_share;
};
storey_factor_row storey_factors_for(float og_count);

// member_kind 0, the two factors, the self weights, the normal forces at
// the foot of the first upper floor and of the ground floor, and the slab
// loads of slabs not designed on their own replaced by those over EG.
void gather_storey_loads(building_program& program);

// The loaded widths per axis, load_direction (the width wins a tie),
// height_width_ratio and wind_force_factor.
void choose_load_direction(building_values& building);

// "STATISCHES SYSTEM" and the vertical-load tables.
void write_statical_system(const building_values& building);
void write_vertical_load_tables(const building_values& building);
