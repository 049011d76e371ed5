/*
 * Gathers, in one pass over the valid spans, the moments and lengths from which the girder sizing
 * later forms its forces.
 */
#include "alternative_spans.h"

#include <algorithm>
#include <cmath>

#include "beam_arithmetic.h"
#include "beam_stability.h"

float span_moment_magnitude(const beam_result& result, int span) {
  return std::max(std::fabs(result.span_m_max[span]), std::fabs(result.span_m_min[span]));
}

alternative_spans alternative_spans_of(const beam_model& model, const beam_result& result) {
  alternative_spans s;
  real largest_product = 0;
  bool deflection_span_found = false;
  const int spans = valid_span_count(model);
  for (int i = 1; i <= spans; ++i) {
    const float moment = span_moment_magnitude(result, i);
    const float length = model.span_l[i];
    if (moment > s.m_span_largest) s.m_span_largest = moment;
    if (length > s.l_span_longest) s.l_span_longest = length;
    const real product = static_cast<real>(moment) * length;
    // The flag admits the first span even at product 0, so an unloaded beam still gets a
    // deflection length. 50 kNm x 6 m = 300 yields to 40 kNm x 8 m = 320, while 50 stays the
    // largest moment.
    if (!deflection_span_found || product > largest_product) {
      deflection_span_found = true;
      largest_product = product;
      s.m_span_deflection = moment;
      s.l_span_deflection = length;
    }
  }
  return s;
}
