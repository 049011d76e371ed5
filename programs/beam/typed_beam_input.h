// The values of "kv_dlt.inp" as typed, each with the line it stands on and
// the label line above it, so that a refusal names the line of every value
// it refuses. The beam model holds the same values for the design.
#pragma once

#include <array>

#include "beam_model.h"
#include "input_readers.h"

struct typed_beam_span {
  labelled_number l, b_og, h_og, b, h, g_add, q_add, g_point, q_point, x_point;
};

struct typed_beam_input {
  labelled_number spans, support_start, support_end;
  // The transverse system: axis spacing a (m), continuity factor f, area
  // loads g1, g2, q1, q2 (kN/m2).
  labelled_number trans_a, trans_f, trans_g1, trans_g2, trans_q1, trans_q2;
  std::array<typed_beam_span, max_beam_spans + 1> span;  // spans 1 to 10
};
