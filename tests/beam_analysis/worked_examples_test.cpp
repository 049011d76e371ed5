// The worked examples of the continuous-beam analysis, each checked by hand
// from the statics of the spans (comments give the arithmetic).
#include <gtest/gtest.h>

#include "beam_test_support.h"

namespace {

constexpr float hinged = support_hinged;
constexpr float fixed = support_fixed;
constexpr float free_end = support_free_end;

// Values come out of float arithmetic; 1e-3 kN or kNm is far below the
// two decimals of the listings.
constexpr double tolerance = 1e-3;

TEST(beam_worked_examples, one_hinged_span_of_5_m) {
  // g = 10, q = 5 kN/m. Case 1 (live on): w = 15, M = 15 * 5^2 / 8 = 46.875
  // at 2.5 m, reactions 15 * 5 / 2 = 37.5. Case 2: w = 10, 31.25 kNm, 25 kN.
  const beam_model model = test_beam(hinged, hinged, {{.l = 5, .g = 10, .q = 5, .iy = 0.0054f}});
  const beam_result r = analysed(model);
  ASSERT_FALSE(r.system_unstable);
  EXPECT_EQ(r.beam_supports, 2.0f);
  EXPECT_EQ(r.beam_dofs, 4.0f);
  EXPECT_EQ(r.beam_cases, 2.0f);
  EXPECT_NEAR(r.span_m_max[1], 46.875, tolerance);
  EXPECT_NEAR(r.span_x_max[1], 2.5, tolerance);
  EXPECT_NEAR(r.span_m_min[1], 31.25, tolerance);
  EXPECT_NEAR(r.span_x_min[1], 2.5, tolerance);
  for (int k = 1; k <= 2; ++k) {
    EXPECT_NEAR(r.sup_r_max[k], 37.5, tolerance);
    EXPECT_NEAR(r.sup_r_min[k], 25, tolerance);
    EXPECT_NEAR(r.sup_m_max[k], 0, tolerance);
    EXPECT_NEAR(r.sup_m_min[k], 0, tolerance);
  }
  EXPECT_EQ(r.sup_vl_max[1], 0.0f);
  EXPECT_NEAR(r.sup_vr_max[1], 37.5, tolerance);
  EXPECT_NEAR(r.sup_vl_max[2], -37.5, tolerance);
  EXPECT_EQ(r.sup_vr_max[2], 0.0f);
  EXPECT_NEAR(r.sup_vr_min[1], 25, tolerance);
  EXPECT_NEAR(r.sup_vl_min[2], -25, tolerance);
}

TEST(beam_worked_examples, two_equal_spans_of_6_m) {
  // g = q = 10 kN/m. Three-moment equation with equal spans:
  // 4 M_B = -(w1 + w2) L^2 / 4. Cases 1 and 2 (one span 20, the other 10):
  // M_B = -30 * 36 / 16 = -67.5; case 3 (both 20): -20 * 36 / 8 = -90.
  const beam_model model =
      test_beam(hinged, hinged, {{.l = 6, .g = 10, .q = 10}, {.l = 6, .g = 10, .q = 10}});
  const beam_result r = analysed(model);
  ASSERT_FALSE(r.system_unstable);
  EXPECT_EQ(r.beam_cases, 3.0f);
  EXPECT_NEAR(r.sup_m_max[2], -67.5, tolerance);
  EXPECT_NEAR(r.sup_m_min[2], -90, tolerance);
  // Reaction at B: case 1: 20*3 + 67.5/6 + 10*3 + 67.5/6 = 112.5; case 3:
  // 2 * (60 + 90/6) = 150 with shears -75 and +75.
  EXPECT_NEAR(r.sup_r_max[2], 150, tolerance);
  EXPECT_NEAR(r.sup_vl_max[2], -75, tolerance);
  EXPECT_NEAR(r.sup_vr_max[2], 75, tolerance);
  EXPECT_NEAR(r.sup_r_min[2], 112.5, tolerance);
  // Case 1 keeps the minimum (earliest of two equal): left shear
  // 48.75 - 20*6 = -71.25, right 10*3 + 67.5/6 = 41.25.
  EXPECT_NEAR(r.sup_vl_min[2], -71.25, tolerance);
  EXPECT_NEAR(r.sup_vr_min[2], 41.25, tolerance);
  // Span 1, case 1: V_A = 60 - 67.5/6 = 48.75, x = 48.75/20 = 2.4375,
  // M = 48.75^2 / 40 = 59.414. Case 2: V_A = 30 - 11.25 = 18.75,
  // x = 1.875, M = 18.75^2 / 20 = 17.578.
  EXPECT_NEAR(r.span_m_max[1], 59.414, tolerance);
  EXPECT_NEAR(r.span_x_max[1], 2.4375, tolerance);
  EXPECT_NEAR(r.span_m_min[1], 17.578, tolerance);
  EXPECT_NEAR(r.span_x_min[1], 1.875, tolerance);
  EXPECT_NEAR(r.span_m_max[2], 59.414, tolerance);
  EXPECT_NEAR(r.span_x_max[2], 3.5625, tolerance);
  EXPECT_NEAR(r.span_m_min[2], 17.578, tolerance);
  EXPECT_NEAR(r.span_x_min[2], 4.125, tolerance);
  // End supports: 48.75 (own span loaded, other not) and 18.75.
  EXPECT_NEAR(r.sup_r_max[1], 48.75, tolerance);
  EXPECT_NEAR(r.sup_r_min[1], 18.75, tolerance);
  EXPECT_NEAR(r.sup_r_max[3], 48.75, tolerance);
  EXPECT_NEAR(r.sup_r_min[3], 18.75, tolerance);
}

TEST(beam_worked_examples, left_cantilever_before_a_hinged_span) {
  // Cantilever 2 m over a free start, then 6 m to a hinged end; g = 10,
  // q = 5 kN/m. M_B = -w * 2^2 / 2: -30 (cantilever loaded), -20 (not).
  const beam_model model =
      test_beam(free_end, hinged, {{.l = 2, .g = 10, .q = 5}, {.l = 6, .g = 10, .q = 5}});
  beam_result r;
  analyse_continuous_beam(model, r);
  ASSERT_FALSE(r.system_unstable);
  EXPECT_NEAR(r.sup_m_max[2], -20, tolerance);
  EXPECT_NEAR(r.sup_m_min[2], -30, tolerance);
  // Case 2 (span 2 alone loaded, w = 15): V = 45 + 20/6 = 48.333,
  // x = 48.333/15 = 3.222, M = -20 + 48.333^2 / 30 = 57.870.
  EXPECT_NEAR(r.span_m_max[2], 57.870, tolerance);
  EXPECT_NEAR(r.span_x_max[2], 3.2222, tolerance);
  // The cantilever's zero shear lies at its free end: no span moment.
  for (int j = 1; j <= 3; ++j) {
    analyse_load_case(model, r.work, 2, j);
    EXPECT_NEAR(r.work.case_span_m[1], 0, tolerance) << "case " << j;
    EXPECT_NEAR(r.work.case_span_x[1], 0, tolerance) << "case " << j;
    EXPECT_NEAR(r.work.case_reaction[1], 0, tolerance) << "case " << j;
  }
}

TEST(beam_worked_examples, fixed_span_with_a_point_load_alone) {
  // 4 m fixed at both ends, P = 20 kN at a = 1 m (b = 3 m), no line load:
  // M_A = -P a b^2 / L^2 = -11.25, M_B = -P a^2 b / L^2 = -3.75,
  // R_A = P b^2 (3a + b) / L^3 = 16.875, R_B = 3.125;
  // under the load M = -11.25 + 16.875 * 1 = 5.625 at x = 1 m, both cases.
  const beam_model model = test_beam(fixed, fixed, {{.l = 4, .g_point = 20, .x_point = 1}});
  const beam_result r = analysed(model);
  ASSERT_FALSE(r.system_unstable);
  EXPECT_NEAR(r.sup_m_min[1], -11.25, tolerance);
  EXPECT_NEAR(r.sup_m_max[1], -11.25, tolerance);
  EXPECT_NEAR(r.sup_m_min[2], -3.75, tolerance);
  EXPECT_NEAR(r.sup_r_max[1], 16.875, tolerance);
  EXPECT_NEAR(r.sup_r_min[1], 16.875, tolerance);
  EXPECT_NEAR(r.sup_r_max[2], 3.125, tolerance);
  EXPECT_NEAR(r.span_m_max[1], 5.625, tolerance);
  EXPECT_NEAR(r.span_x_max[1], 1, tolerance);
  EXPECT_NEAR(r.span_m_min[1], 5.625, tolerance);
  EXPECT_NEAR(r.span_x_min[1], 1, tolerance);
}

TEST(beam_worked_examples, shear_reaching_exactly_zero_at_the_point_load) {
  // Guards the span moment where a point load takes the shear exactly to 0:
  // the largest moment stands under the load, not nowhere.
  // 4 m fixed at both ends (all displacements 0, so every value is exact):
  // w = 5 kN/m, P = 32 kN at a = 1 m. V_A = P b^2 (3a + b) / L^3 + w L / 2
  // = 27 + 10 = 37; just left of the load 37 - 5 = 32, just right 0.
  // M_A = -(P a b^2 / L^2 + w L^2 / 12) = -(18 + 6.667) = -24.667;
  // M(1) = -24.667 + 37 - 5/2 = 9.833.
  const beam_model model = test_beam(fixed, fixed, {{.l = 4, .g = 5, .g_point = 32, .x_point = 1}});
  const beam_result r = analysed(model);
  ASSERT_FALSE(r.system_unstable);
  EXPECT_EQ(r.work.case_v_left[1], 37.0f);
  EXPECT_NEAR(r.span_m_max[1], 9.8333, tolerance);
  EXPECT_EQ(r.span_x_max[1], 1.0f);
}

TEST(beam_worked_examples, ten_spans_use_all_twenty_load_cases) {
  beam_model model = test_beam(hinged, hinged, {});
  model.beam_spans = 10;
  for (int i = 1; i <= 10; ++i) {
    model.span_l[i] = 5;
    model.span_iy[i] = 1;
    model.span_g_total[i] = 10;
    model.span_q_total[i] = 4;
  }
  const beam_result r = analysed(model);
  ASSERT_FALSE(r.system_unstable);
  EXPECT_EQ(r.beam_supports, 11.0f);
  EXPECT_EQ(r.beam_dofs, 22.0f);
  EXPECT_EQ(r.beam_cases, 20.0f);
  // The last case is row 20, which leaves span 10 without live load, and the
  // last span treated is span 10: w = 10.
  EXPECT_EQ(r.work.load_case, 20.0f);
  EXPECT_EQ(r.work.case_line_load, 10.0f);
  // Two fixed ends would restrain 13 degrees of freedom, the most there are.
  model.beam_support_start = fixed;
  model.beam_support_end = fixed;
  EXPECT_EQ(analysed(model).work.restrained_count, 13.0f);
}

}  // namespace
