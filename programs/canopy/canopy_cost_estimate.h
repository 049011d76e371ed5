// Guide-value estimate of the canopy's steel construction, material and
// erection together: the steel weight and the number of single steel parts
// are collected at the cost points while the dimensioning results are
// written, then priced with the steel unit prices (per part and per tonne).
// Trapezoidal sheets and contact plates are not included.
#pragma once

#include "canopy_design_values.h"
#include "canopy_listing_values.h"
#include "canopy_values.h"
#include "material_selection.h"
#include "unit_prices.h"

// Cost points, in the order the dimensioning results reach them
// (a = bay spacing, n = bay count, L = beam length):
// C0: weight and parts start at 0.
void start_cost_quantities(canopy_listing_values& listing);
// C1: two edge purlins per bay, each a long: 2 a n x kg/m, 2 n parts.
void count_edge_purlins(const canopy_values& c, const canopy_design_values& d,
                        canopy_listing_values& listing);
// C2: one middle purlin per bay: a n x kg/m, n parts.
void count_middle_purlin(const canopy_values& c, const canopy_design_values& d,
                         canopy_listing_values& listing);
// C3: a canopy beam at each of the n + 1 axes: L (n + 1) x kg/m.
void count_canopy_beams(const canopy_values& c, const canopy_design_values& d,
                        canopy_listing_values& listing);
// C4: a tension rod and a set of flat bars at each axis; the flat bars add
// weight, no part.
void count_rods_and_flat_bars(const canopy_values& c, const canopy_design_values& d,
                              canopy_listing_values& listing);
// C5: two diagonals in each braced bay.
void count_bracing_diagonals(const canopy_design_values& d, canopy_listing_values& listing);

// Writes the estimate block, the prices computed between its weight and
// its price lines. A member without an adequate section weighs 0 here; the
// listing says so where the member is dimensioned.
void canopy_cost_estimate(const canopy_values& c, const material_selection& materials,
                          const unit_prices& prices, canopy_listing_values& listing);
