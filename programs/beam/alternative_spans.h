// The spans of the beam as entered that size the steel and timber
// alternatives. A rolled girder or a timber beam runs over every span, so
// every span counts: the largest span moment for bending, the span with the
// largest product of moment and length for the deflection (the deflection
// requirement is linear in M x L, so that span governs every other), and
// the longest span for the length surcharge and the timber height band.
#pragma once

#include "beam_model.h"
#include "beam_result.h"

struct alternative_spans {
  float m_span_largest = 0;     // kNm, largest span moment of all spans
  float m_span_deflection = 0;  // kNm, moment of the span with the largest M x L
  float l_span_deflection = 0;  // m, length of that span
  float l_span_longest = 0;     // m, longest span
};

// Characteristic span moment of span i: the larger of |max.MF| and |min.MF|.
float span_moment_magnitude(const beam_result& result, int span);

// The four values over every span of the analysed beam; on equal products
// M x L the first span keeps the deflection. All 0 without a valid span.
alternative_spans alternative_spans_of(const beam_model& model, const beam_result& result);
