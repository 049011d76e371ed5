// State-I deflection of a cantilever from its characteristic loads: the line
// loads and the point load each by its elastic formula, with their signs.
#include "cantilever_deflection.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

// One span of 4 m with I = 0.0016 m4 (0.30 x 0.40 m) and E = 33 000 000
// kN/m2: EI = 52 800 kNm2, 8 EI = 422 400, 6 EI = 316 800, 4 EI = 211 200.
constexpr real e_modulus = 33000000;

struct load_case {
  const char* what;
  bool fixed_at_start;
  float g, q;     // kN/m, line loads with the self weight
  float gp, qp;   // kN, point loads
  float x;        // m, from the span's start
  real moment;    // kNm, the analysis' characteristic fixed-end moment
  real expected;  // mm, by hand
};

const std::vector<load_case> load_cases = {
    // 3 x 256 / 422 400 = 1.81818 mm, the same as M L^2 / (4 EI) with M =
    // 3 x 16 / 2 = 24: 24 x 16 / 211 200.
    {"a line load alone", true, 3, 0, 0, 0, 0, 24, 1.818182},
    // 1.81818 + 50 x 4^2 x (12 - 4) / 316 800 = 1.81818 + 20.20202 (P L^3 /
    // (3 EI)); the moment M L^2 / (4 EI) alone gave 224 x 16 / 211 200 =
    // 16.97 mm, three quarters of the tip load's share.
    {"a tip load", true, 3, 0, 50, 0, 4, 224, 22.020202},
    // Live point load 1 m from the fixed start: a = 1, 50 x 1 x 11 / 316 800
    // = 1.73611; the line loads 3 + 1 = 4: 4 x 256 / 422 400 = 2.42424.
    {"a live point load near the root", true, 3, 1, 0, 50, 1, 82, 4.160354},
    // Fixed at its end, 1 m from the free start: a = 3, 50 x 9 x 9 / 316 800
    // = 12.78409.
    {"a span fixed at its end", false, 3, 0, 50, 0, 1, 174, 14.602273},
    // An upward tip load of 6 kN: 1.81818 - 6 x 64 / 158 400 = 1.81818 -
    // 2.42424 = -0.60606, printed by its magnitude; the fixed-end moment is
    // 24 - 24 = 0 (the analysis' noise 1e-6 kNm).
    {"a point load lifting the tip", true, 3, 0, -6, 0, 4, 1e-6L, 0.606061},
    // A live line load of -2 kN/m against 3 kN/m: together 1 x 256 / 422 400
    // = 0.60606 mm, the dead load alone (the live load absent) 3 x 256 /
    // 422 400 = 1.81818 mm, which governs, as the moment 24 kNm does.
    {"a live load lifting", true, 3, -2, 0, 0, 0, 24, 1.818182},
    // A live tip load of -2 kN against 3 kN/m and a dead tip load of 1 kN:
    // absent 1.81818 + 1 x 64 / 158 400 = 2.22222 mm, present 1.81818 -
    // 1 x 64 / 158 400 = 1.41414 mm; the moments 28 and 20 kNm.
    {"a live tip load lifting", true, 3, 0, 1, -2, 4, 28, 2.222222},
};

TEST(cantilever_deflection, each_load_takes_its_elastic_formula_with_its_sign) {
  for (const load_case& c : load_cases) {
    SCOPED_TRACE(c.what);
    beam_model model;
    model.span_l[1] = 4;
    model.span_iy[1] = 0.0016f;
    model.span_g_total[1] = c.g;
    model.span_q_total[1] = c.q;
    model.span_g_point[1] = c.gp;
    model.span_q_point[1] = c.qp;
    model.span_x_point[1] = c.x;
    const real f = cantilever_state1_deflection(model, 1, c.fixed_at_start, c.moment, e_modulus);
    EXPECT_NEAR(static_cast<double>(1000 * f), static_cast<double>(c.expected), 1e-5);
  }
}

TEST(cantilever_deflection, a_line_load_takes_the_moment_the_support_table_shows) {
  // Guards the listing of a uniformly loaded cantilever: its values come
  // from the analysis' fixed-end moment, float noise included, as the
  // support table prints it (w L^4 / (8 EI) from the loads can differ in
  // the last place and cross a whole millimetre); a moment below 0.005 kNm
  // is noise and gives no deflection.
  beam_model model;
  model.span_l[1] = 4;
  model.span_iy[1] = 0.0016f;
  model.span_g_total[1] = 3;
  const real noisy = std::nextafter(24.0f, 25.0f);
  EXPECT_EQ(cantilever_state1_deflection(model, 1, true, noisy, e_modulus),
            0.25 * noisy * 16 / (e_modulus * model.span_iy[1]));
  EXPECT_EQ(cantilever_state1_deflection(model, 1, false, noisy, e_modulus),
            0.25 * noisy * 16 / (e_modulus * model.span_iy[1]));
  model.span_g_total[1] = 0.0002f;
  EXPECT_EQ(cantilever_state1_deflection(model, 1, true, 0.0016, e_modulus), 0);
}

}  // namespace
