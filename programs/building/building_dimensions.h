// The values that the input listing derives while it writes: the building's
// dimensions, member counts, minimum widths of the slab thickenings, slab
// loads and the wind pressure; the results summary derives the dimensions
// and slab loads again.
#pragma once

#include "building_values.h"

// wall_count, column_count and other_column_count from the grid and the
// earthquake zone. Walls: one per X axis and band of middle spacings
// (1 up to 2 middle spacings, 2 above 2, 3 above 5, 4 above 10, 5 above
// 20), thinned out for long buildings (/ 1.5 above 7 spacings, / 1.75
// above 14, / 2 above 20) and added to by earthquake zone (x 1.1, 1.2,
// 1.4); INT of each long-double quotient and product.
void derive_member_counts(building_values& building, float quake_zone);

// Length, width and area of the building from the grid.
void derive_plan_dimensions(building_values& building);

// Height and volume of the building from the storeys and the plan area.
void derive_height_and_volume(building_values& building);

// Total load (kN/m2) of each slab from its self weight, finish and live
// load, over EG and OG with the partition load.
void derive_slab_totals(building_values& building);

// Minimum width (m) of a slab thickening of depth hv under a slab of depth
// h: the largest of 4 hv, 5 h, 4 h + the inner column's sizes, and for the
// slab over EG also a fifth of the largest spacing (0.1 x 2 x axis_max).
float thickening_width(float slab_h, float slab_hv, const building_values& building,
                       bool with_span_candidate);

// Characteristic wind pressure (kN/m2) of an inland site (DIN 1055-4) by
// wind zone 1 to 4 and building height: the base value of the zone's band
// (H <= 10, 10 < H <= 18, H > 18 m), stored, then times the height factor
// of a tall building (above 25, 33, 40, 50, 60 m: 1.2, 1.35, 1.5, 1.75, 2)
// and stored again. Another zone leaves `wind_qk` as it is.
void derive_wind_pressure(building_values& building);
