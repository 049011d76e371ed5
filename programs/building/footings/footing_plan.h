// Plan sizing of a single footing: the soil pressure under the footing and
// the edge pressures of the column load (DIN 1054), enlarged in steps of
// 0.05 m of side a, with b following by the plan ratio, until the pressure
// and eccentricity limits hold.
#pragma once

#include "single_footing_values.h"

// Enlargements of one footing before the plan loop stops (50 m of side a);
// the listing then states that the soil pressure check is not met.
inline constexpr int footing_plan_bound = 1000;

// Pressures, eccentricities and moments of the plan as it stands: G, et,
// ec, sigma, sigma1, sigma2 (trapezoid for ec < a / 6, else the triangle of
// a gaping joint over the contact length), the face pressure, Ma and Mb.
// A contact length L not longer than the cantilever c leaves the face
// without pressure: Ma = b sigma1 L / 2 (c - L / 3).
// With ec at or beyond a / 2 the column load has no contact length: the
// edge pressures, the face pressure and Ma are 0.
// The eccentricities are magnitudes (the column stands centred, so either
// sign of the moment gives the same footing); a footing without column load
// has no column-load eccentricity.
void compute_footing_pressures(single_footing_values& f);

// The first failing check of the plan: the column load at or beyond the
// footing edge (ec >= a / 2), |sigma| above the allowable pressure, an edge
// pressure above 1.3 times it, eg above a / 6, et above a / 3.
bool footing_plan_fails(const single_footing_values& f);

// The plan loop of one footing: the plan ratio q, fixed from the start
// plan, and the enlargements made so far. The bound counts every
// enlargement of the footing, also those after a height increase.
struct footing_plan_loop {
  float ratio = 0;
  int enlargements = 0;
};

// The loop of the start plan: q = a / b, for a slender footing halved and
// at least 5.
footing_plan_loop start_footing_plan(const single_footing_values& f);

// The plan loop from the plan and thickness as they stand: each
// enlargement a + 0.05, b = a / q. Leaves the pressures and moments of the
// final plan; at the bound it stops with those of the last plan and marks
// plan_bound_reached (a plan that passes clears the mark).
void size_footing_plan(single_footing_values& f, footing_plan_loop& loop);
