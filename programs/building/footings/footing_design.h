// Step 11 of the building program: the single footings under an inner
// column, an edge column and a wall, each designed once for the
// ground-floor loads and sizes and taken for all footings of its kind, with
// their listing blocks, quantities and price.
#pragma once

#include "building_program.h"
#include "single_footing_values.h"

// The whole step. With soil_pressure_allow 0 no footing is designed and the
// price block shows zeros. Sets beta_r = 100 x beta_r_c (N/cm2) and beta_s =
// f_yk in the working set and leaves them so; may raise soil_pressure_allow
// (columns stabilising, the wall footing) and leaves it raised.
void footing_design(building_program& program);

// Plan, thickness and loads of a column footing: side a along the column
// side in the governing direction (Y for load_direction 222, else X), each
// side widened by footing_add_a / footing_add_b.
void set_column_footing(const building_values& b, float sx, float sy, float thickness,
                        single_footing_values& f);

// The same for the wall footing: side a along the wall, lw + 0.1; side b the
// thickness widened by k / 10 + 0.2 (+ 0.5 in place of 0.2 from earthquake
// zone 1) with k = INT((lw / tw + 7) / 10).
void set_wall_footing(const building_values& b, float quake_zone, single_footing_values& f);

// Quantities of all footings (edge and inner columns counted as one and two
// thirds of other_column_count, wall_count walls) and their price.
void price_footings(building_program& program);
