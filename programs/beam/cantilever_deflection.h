// State-I deflection of a cantilever span from its characteristic loads, as
// the elastic value of a fixed root: the rotation of a support that holds
// the cantilever inside a continuous beam is left out.
#pragma once

#include "beam_arithmetic.h"
#include "beam_model.h"

// Span `span` of `model`, fixed at its start (else at its end), with E (kN/m2)
// and its characteristic fixed-end moment as the analysis holds it
// (`fixed_end_moment`, kNm, the larger magnitude over the load cases).
// Each load adds with its sign (downwards positive):
//   the line loads w = g + q (self weight, added and transverse loads):
//     w L^4 / (8 E I);
//   the point load P = G + Q at a from the fixed support (a = x for a span
//   fixed at its start, L - x for one fixed at its end):
//     P a^2 (3 L - a) / (6 E I).
// Returns the magnitude of the sum, in m: the larger of the live loads
// absent (G and g alone) and present.
real cantilever_state1_deflection(const beam_model& model, int span, bool fixed_at_start,
                                  real fixed_end_moment, real e_modulus);
