// The spans that size the steel and timber girders: every span of the beam
// as entered counts, whichever span governs the concrete.
#include "alternative_spans.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct span_row {
  float l;      // m
  float m_max;  // kNm, max.MF
  float m_min;  // kNm, min.MF
};

struct span_choice_case {
  const char* what;
  float beam_spans;
  std::vector<span_row> spans;
  alternative_spans expected;
};

// Each expected row worked from the span rows: M = max(|max.MF|, |min.MF|),
// the largest M, the (M, L) of the largest M x L (the first on equal
// products), the largest L.
const std::vector<span_choice_case> span_choice_cases = {
    // The concrete would govern in span 1 (4.5 m, shallow, a point load: the
    // most steel at 125 kNm). M x L: 562.5, 1800, 2000, 1080.
    {"largest moment (2), largest M x L (3), longest span (4) all differ",
     4,
     {{4.5f, 125, 60}, {6, 300, 150}, {8, 250, 100}, {9, 120, -40}},
     {300, 250, 8, 9}},
    // Span 1 hogs under the pattern loads: |-80| > 10, M x L 400 > 250.
    {"the larger magnitude of max.MF and min.MF", 2, {{5, 10, -80}, {5, 50, 20}}, {80, 80, 5, 5}},
    // 200 x 4 = 100 x 8 = 800.
    {"equal products: the first span keeps the deflection",
     2,
     {{4, 200, 0}, {8, 100, 0}},
     {200, 200, 4, 8}},
    {"one span is every span", 1, {{6, 50, 0}}, {50, 50, 6, 6}},
    // No moment anywhere: span 1 with 0 kNm, the longest 3 m.
    {"no moment at all", 2, {{3, 0, 0}, {2, 0, 0}}, {0, 0, 3, 3}},
    // A third row beyond the two spans of the beam is not read; 40 x 5 =
    // 200 > 30 x 6 = 180.
    {"rows beyond the span count do not count",
     2,
     {{5, 40, 0}, {6, 30, 0}, {20, 900, 0}},
     {40, 40, 5, 6}},
};

TEST(alternative_spans, every_span_counts) {
  for (const span_choice_case& c : span_choice_cases) {
    SCOPED_TRACE(c.what);
    beam_model model;
    beam_result result;
    model.beam_spans = c.beam_spans;
    for (std::size_t k = 0; k < c.spans.size(); ++k) {
      const int i = static_cast<int>(k) + 1;
      model.span_l[i] = c.spans[k].l;
      result.span_m_max[i] = c.spans[k].m_max;
      result.span_m_min[i] = c.spans[k].m_min;
    }
    const alternative_spans s = alternative_spans_of(model, result);
    EXPECT_EQ(s.m_span_largest, c.expected.m_span_largest);
    EXPECT_EQ(s.m_span_deflection, c.expected.m_span_deflection);
    EXPECT_EQ(s.l_span_deflection, c.expected.l_span_deflection);
    EXPECT_EQ(s.l_span_longest, c.expected.l_span_longest);
  }
}

}  // namespace
