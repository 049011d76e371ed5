// The listing blocks of the slab strips: the tables of one direction (system
// sketch, support and span moments) and the summary of both directions.
// Moments are printed as design values, 1.42 times the characteristic
// values of the analysis.
#pragma once

#include "building_program.h"

// The design-load factor of the building listings.
inline constexpr double building_design_load_factor = 1.42;

// The tables of the direction just analysed (strip_direction 1 Y, 2 X),
// from the beam and the result of that pass. Sets design_load_factor.
void write_strip_tables(building_program& program);

// The summary of the last analyse_slab_strips. Sets design_load_factor.
void write_strip_summary(building_program& program);
