// Deflection of the governing span in three states (uncracked, cracked at
// the maximum load, cracked at the end of the service life), the camber
// recommended from them and the end rotation. A hand estimate from the span
// moment of a uniformly loaded span, not a result of the analysis; a
// cantilever span takes the elastic deflection of its loads, and the moment
// and the top steel at the support that holds it.
#pragma once

#include <vector>

#include "beam_program.h"

struct deflection_estimate {
  float span = 0;                   // the span estimated
  float deflection_state1_cm = 0;   // cm, state I before rounding
  float deflection_state1 = 0;      // mm, state I, rounded down
  float support_rotation = 0;       // rad
  float modular_ratio = 0;          // Es / Ec
  float deflection_rho = 0;         // reinforcement ratio as used here
  float state2_base = 0;            // cm
  float deflection_state2_max = 0;  // mm, state II at maximum load, rounded down
  float deflection_state2_end = 0;  // mm, state II with creep and shrinkage, rounded down
  float camber_recommended = 0;     // mm, rounded down
  float rotation_divisor = 0;       // 1, or 2 when a camber is recommended
};

// The estimate for span span_gov_index with m_span_gov and as_span_gov, by
// the concrete modulus of the working material set (kN/m2). A moment below
// 0.005 kNm counts as 0: state II max is then 0, state II end the shrinkage
// part alone, and a span's state I 0. A cantilever span (the only span of a beam with
// a free end, or a governing end span over a free end) has no span moment:
// its state I is the elastic deflection of its characteristic loads on a
// fixed root (cantilever_deflection.h), its cracked states take the larger
// characteristic moment at the support that holds it and the top steel of
// that support.
deflection_estimate estimate_deflection(const beam_program& program);

// The cantilever spans of a beam of two or more spans, in order: the first
// over a free start, the last over a free end. Their deflection depends on
// the rotation of the support that holds them, which the estimate does not
// know; the block names them for a check of their own.
std::vector<int> cantilever_spans_to_check(const beam_model& model);

void write_deflection_block(const beam_program& program);
