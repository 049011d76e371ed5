// The span moment where the shear vanishes, by the statics of one span
// (left shear V, line load w, point load P at a, end moment Ml).
#include "beam_span_moment.h"

#include <gtest/gtest.h>

namespace {

struct span_moment_case {
  const char* what;
  double v, w, point, a, l, m_left, m_right;
  double x, m;  // expected
};

const span_moment_case span_moment_cases[] = {
    // Unloaded: straight moment line, its mean (-10 - 20) / 2 at L/2.
    {"no load", 0, 0, 0, 0, 6, -10, -20, 3, -15},
    // Point load alone: under the load, -4 + 5 * 2 = 6.
    {"point load alone", 5, 0, 10, 2, 6, -4, 0, 2, 6},
    // Simple span, w = 10, L = 6: V = 30, x = 3, M = 45.
    {"line load alone", 30, 10, 0, 0, 6, 0, 0, 3, 45},
    // Simple span, w = 10, P = 40 at 2: V = 30 + 40 * 4 / 6 = 56.667; shear
    // 36.667 left of the load, -3.333 right: M = 56.667 * 2 - 10 * 2 = 93.333.
    {"shear changes sign at the point load", 30 + 40.0 * 4 / 6, 10, 40, 2, 6, 0, 0, 2, 93.3333},
    // P = 10 at 5: V = 30 + 10 / 6 = 31.667 < w a: zero at 3.1667,
    // M = 31.667^2 / 20 = 50.139.
    {"zero shear before the point load", 30 + 10.0 / 6, 10, 10, 5, 6, 0, 0, 3.16667, 50.1389},
    // Mirror of the above, P = 10 at 1: V = 38.333, zero at 2.8333 behind the
    // load, M = 38.333 * 2.8333 - 5 * 2.8333^2 - 10 * 1.8333 = 50.139.
    {"zero shear behind the point load", 30 + 10.0 * 5 / 6, 10, 10, 1, 6, 0, 0, 2.83333, 50.1389},
    // Upward P = -20 at 2: V = 30 - 20 * 4 / 6 = 16.667; shear -3.333 left of
    // the load, +16.667 right. Zero points at 1.667 (M = 13.889) and at
    // (16.667 + 20) / 10 = 3.667 (M = 61.111 - 67.222 + 33.333 = 27.222):
    // the larger stands.
    {"upward point load", 30 - 20.0 * 4 / 6, 10, -20, 2, 6, 0, 0, 3.66667, 27.2222},
    // A cantilever's zero shear at its free end: no span moment.
    {"cantilever", 0, 10, 0, 0, 2, 0, -20, 0, 0},
    // Zero shear beyond the span (V = 80, w = 10, L = 6): none inside.
    {"zero shear beyond the span", 80, 10, 0, 0, 6, -200, 0, 0, 0},
};

TEST(beam_span_moment, at_the_point_of_zero_shear) {
  for (const span_moment_case& c : span_moment_cases) {
    SCOPED_TRACE(c.what);
    const span_moment_value value =
        span_moment(static_cast<float>(c.v), static_cast<float>(c.w), static_cast<float>(c.point),
                    static_cast<float>(c.a), static_cast<float>(c.l), static_cast<float>(c.m_left),
                    static_cast<float>(c.m_right));
    EXPECT_NEAR(value.x, c.x, 1e-4);
    EXPECT_NEAR(value.m, c.m, 1e-3);
  }
}

}  // namespace
