// Envelopes of a continuous-beam analysis over all live-load patterns.
//
// Characteristic values, no partial safety factors. Signs: a moment that
// causes tension at the bottom (sagging) is positive, so support moments of
// a continuous beam are mostly negative; a reaction is positive when the
// support pushes the beam upwards; a shear force is positive when the part of
// the beam left of the section is pushed upwards (a simply supported span
// under a line load w has +wL/2 at its left end, -wL/2 at its right end).
// Units: kNm, kN, m.
#pragma once

#include "beam_analysis_work.h"
#include "beam_model.h"

// Why an analysis gave no envelopes.
enum class beam_instability {
  none,
  invalid_span_count,        // beam_spans is not a whole number from 1 to 10
  span_length_not_positive,  // a span length of 0, below 0 or not finite
  stiffness_not_positive,    // a span_iy of 0, below 0 or not finite
  mechanism,                 // the supports cannot hold the beam (rigid-body motion)
  singular_matrix,           // a pivot of the elimination was 0, below 0 or not finite
  non_finite_result,         // a load case produced an infinite or undefined value
};

struct beam_result {
  // Counts set by the analysis; 0 when the span count is invalid.
  float beam_supports = 0;  // n + 1
  float beam_dofs = 0;      // 2 (n + 1), at most 22
  float beam_cases = 0;     // 2 n, but 3 for two spans

  // Per support 1 to n+1.
  support_array sup_m_max{};   // kNm, largest support moment
  support_array sup_m_min{};   // kNm, smallest support moment, never above 0
  support_array sup_r_max{};   // kN, largest reaction, never below 0
  support_array sup_r_min{};   // kN, smallest reaction (negative: uplift)
  support_array sup_vl_max{};  // kN, shear just left of the support in the case of sup_r_max
  support_array sup_vr_max{};  // kN, shear just right of the support in that case
  support_array sup_vl_min{};  // kN, the same for the case of sup_r_min
  support_array sup_vr_min{};
  // The largest reaction over every case, a true extreme like sup_r_min:
  // negative at a support that never pushes the beam up, where sup_r_max
  // stays 0 without a case. Wherever sup_r_max is above 0 these are
  // sup_r_max and its shears.
  support_array sup_r_largest{};   // kN
  support_array sup_vl_largest{};  // kN, shear just left of the support in its case
  support_array sup_vr_largest{};  // kN, shear just right of the support in that case

  // Per span 1 to n.
  span_array span_m_max{};  // kNm, largest span moment, never below 0
  span_array span_x_max{};  // m, its position from the span's left support
  span_array span_m_min{};  // kNm, smallest span moment
  span_array span_x_min{};  // m

  // A system that cannot carry load gets no envelope values (all of the
  // above stay 0) and says why; the calling program refuses it.
  bool system_unstable = false;
  beam_instability unstable_cause = beam_instability::none;
  int unstable_span = 0;  // the span whose length or stiffness is at fault, else 0

  beam_analysis_work work;
};
