// Stiffness analysis of a continuous beam of 1 to 10 spans under its
// permanent loads and the live-load patterns, into envelopes.
//
// Conventions of the solver, before any code:
// - Units: lengths m, second moments of area m4, line loads kN/m, point
//   loads kN, moments kNm, forces kN. The modulus E, equal for all spans, is
//   left out: span_iy alone is the bending stiffness, so displacements come
//   out multiplied by E while moments, shears and reactions are exact.
// - Degrees of freedom: node k (support k, from the left) has the deflection
//   2k-1 and the rotation 2k; span i joins nodes i and i+1 and owns
//   2i-1, 2i, 2i+1, 2i+2 (deflection left, rotation left, deflection right,
//   rotation right). Deflections and loads positive downwards, rotations
//   positive anticlockwise with support 1 drawn on the left.
// - Results: sagging moments positive, reactions positive upwards, a shear
//   force positive when the part left of the section is pushed upwards.
// - Arithmetic: every formula is evaluated in long double and stored as
//   float, as every value of the program state.
//
// Method: one beam element per span; supports restrain deflections (and the
// rotation at a fixed end) by zeroed rows and columns with a unit diagonal;
// the system matrix is inverted once by Gauss-Jordan elimination (no row
// exchanges: its pivots are positive for a beam that can carry load) and serves
// every load case by one product with the load vector. End moments and
// shears follow from the displacements and the clamped-end forces; the span
// moment stands where the shear vanishes.
#pragma once

#include "beam_model.h"
#include "beam_result.h"

// Analyses the beam of `model` (after prepare_beam_model: span_l, span_iy,
// span_g_total, span_q_total and the point loads) under load cases 1 to
// beam_cases of the live-load pattern table and fills `result`: the counts,
// the envelopes of spans 1..n and supports 1..n+1, and the working values.
// The result starts from nothing at every call, so an analysis never adds to
// an earlier one. A beam that cannot carry load is not analysed:
// result.system_unstable is set with its cause and all envelope values stay
// 0. Changes no value of `model`.
void analyse_continuous_beam(const beam_model& model, beam_result& result);

// The values of each span that no load case changes: its clamped-end forces
// with the live loads off and on, its element factors, and the free degrees
// of freedom. A step of analyse_continuous_beam, after the inversion.
void prepare_span_constants(const beam_model& model, beam_analysis_work& work, int spans);

// One load case j of an analysis whose system matrix is inverted and whose
// span constants are prepared (as analyse_continuous_beam leaves them): the
// load vector, the displacements and the case values (support moments, end
// shears, reactions, span moments) in the working values.
void analyse_load_case(const beam_model& model, beam_analysis_work& work, int spans, int load_case);

// Takes the case values of load case j into the envelopes. Comparisons are
// strict, so among equal extremes the earliest case stays.
void update_envelopes(beam_result& result, int spans, int load_case);
