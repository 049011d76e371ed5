// Classic results of continuous beams from the structural tables (moment
// coefficients of equal-span beams, clamped-end formulas), each derived by
// hand in the comment.
#include <gtest/gtest.h>

#include "beam_test_support.h"

namespace {

constexpr float hinged = support_hinged;
constexpr float fixed = support_fixed;
constexpr double tolerance = 1e-3;

TEST(beam_classic_results, simply_supported_span_w_l2_over_8) {
  // L = 7.5 m, w = 12 kN/m: M = 12 * 7.5^2 / 8 = 84.375 at L/2, R = 45.
  const beam_result r = analysed(test_beam(hinged, hinged, {{.l = 7.5, .g = 12}}));
  EXPECT_NEAR(r.span_m_max[1], 84.375, tolerance);
  EXPECT_NEAR(r.span_x_max[1], 3.75, tolerance);
  EXPECT_NEAR(r.sup_r_max[1], 45, tolerance);
  EXPECT_NEAR(r.sup_r_max[2], 45, tolerance);
}

TEST(beam_classic_results, two_equal_spans_under_dead_load) {
  // L = 5, g = 8: M_B = -g L^2 / 8 = -25; R_A = 3/8 g L = 15, R_B = 10/8 g L
  // = 50; span maximum 9/128 g L^2 = 14.0625 at 3/8 L = 1.875 m.
  const beam_result r = analysed(test_beam(hinged, hinged, {{.l = 5, .g = 8}, {.l = 5, .g = 8}}));
  EXPECT_NEAR(r.sup_m_min[2], -25, tolerance);
  EXPECT_NEAR(r.sup_m_max[2], -25, tolerance);
  EXPECT_NEAR(r.sup_r_max[1], 15, tolerance);
  EXPECT_NEAR(r.sup_r_max[2], 50, tolerance);
  EXPECT_NEAR(r.span_m_max[1], 14.0625, tolerance);
  EXPECT_NEAR(r.span_x_max[1], 1.875, tolerance);
  EXPECT_NEAR(r.span_m_max[2], 14.0625, tolerance);
  EXPECT_NEAR(r.span_x_max[2], 5 - 1.875, tolerance);
}

TEST(beam_classic_results, two_equal_spans_under_patterned_live_load) {
  // L = 5, q = 8, no dead load. One span loaded: M_B = -q L^2 / 16 = -12.5,
  // R_A = q L / 2 - 12.5 / 5 = 17.5, span max 17.5^2 / 16 = 19.141 = 49/512
  // q L^2 at 7/16 L = 2.1875 m; the unloaded span has its mean -6.25 at
  // mid-span. Both loaded: M_B = -q L^2 / 8 = -25, R_B = 50.
  const beam_result r = analysed(test_beam(hinged, hinged, {{.l = 5, .q = 8}, {.l = 5, .q = 8}}));
  EXPECT_NEAR(r.sup_m_max[2], -12.5, tolerance);
  EXPECT_NEAR(r.sup_m_min[2], -25, tolerance);
  EXPECT_NEAR(r.sup_r_max[2], 50, tolerance);
  EXPECT_NEAR(r.sup_r_max[1], 17.5, tolerance);
  // The unloaded span pulls the end support down: -12.5 / 5 = -2.5 kN.
  EXPECT_NEAR(r.sup_r_min[1], -2.5, tolerance);
  EXPECT_NEAR(r.span_m_max[1], 19.141, tolerance);
  EXPECT_NEAR(r.span_x_max[1], 2.1875, tolerance);
  EXPECT_NEAR(r.span_m_min[1], -6.25, tolerance);
  EXPECT_NEAR(r.span_x_min[1], 2.5, tolerance);
}

TEST(beam_classic_results, a_short_end_span_pulls_its_end_support_down) {
  // Spans 6 m under g = 10 kN/m and 2 m unloaded, hinged: three moments
  // 2 M_B (6 + 2) = -10 x 6^3 / 4 gives M_B = -33.75; the short span carries
  // the constant shear (0 + 33.75) / 2 = 16.875, so support 3 is pulled down
  // by 16.875 kN in every case. sup_r_max keeps 0 without a case; the
  // largest reaction is the true one with its shears.
  const beam_result r = analysed(test_beam(hinged, hinged, {{.l = 6, .g = 10}, {.l = 2}}));
  EXPECT_EQ(r.sup_r_max[3], 0.0f);
  EXPECT_EQ(r.sup_vl_max[3], 0.0f);
  EXPECT_NEAR(r.sup_r_largest[3], -16.875, tolerance);
  EXPECT_NEAR(r.sup_vl_largest[3], 16.875, tolerance);
  EXPECT_EQ(r.sup_vr_largest[3], 0.0f);
  EXPECT_NEAR(r.sup_r_min[3], -16.875, tolerance);
  // Support 1: 30 - 33.75 / 6 = 24.375, the same in both envelopes.
  EXPECT_NEAR(r.sup_r_largest[1], 24.375, tolerance);
  EXPECT_EQ(r.sup_r_largest[1], r.sup_r_max[1]);
  EXPECT_EQ(r.sup_vr_largest[1], r.sup_vr_max[1]);
}

TEST(beam_classic_results, three_equal_spans_under_dead_load) {
  // L = 5, g = 10, g L^2 = 250: coefficients 0.08 (end span at 0.4 L),
  // 0.025 (middle span at L/2), -0.1 (inner supports); reactions 0.4 g L
  // = 20 and 1.1 g L = 55.
  const beam_result r = analysed(
      test_beam(hinged, hinged, {{.l = 5, .g = 10}, {.l = 5, .g = 10}, {.l = 5, .g = 10}}));
  EXPECT_NEAR(r.span_m_max[1], 20, tolerance);
  EXPECT_NEAR(r.span_x_max[1], 2, tolerance);
  EXPECT_NEAR(r.span_m_max[2], 6.25, tolerance);
  EXPECT_NEAR(r.span_x_max[2], 2.5, tolerance);
  EXPECT_NEAR(r.span_m_max[3], 20, tolerance);
  EXPECT_NEAR(r.span_x_max[3], 3, tolerance);
  EXPECT_NEAR(r.sup_m_min[2], -25, tolerance);
  EXPECT_NEAR(r.sup_m_min[3], -25, tolerance);
  EXPECT_NEAR(r.sup_r_max[1], 20, tolerance);
  EXPECT_NEAR(r.sup_r_max[2], 55, tolerance);
}

TEST(beam_classic_results, three_equal_spans_under_patterned_live_load) {
  // L = 5, q = 10, q L^2 = 250; three-moment equations
  // 4 M_B + M_C = -(q1 + q2) L^2 / 4, M_B + 4 M_C = -(q2 + q3) L^2 / 4.
  // Spans 1 and 3 loaded: M_B = M_C = -q L^2 / 20 = -12.5, R_A = 0.45 q L,
  //   end-span max 0.10125 q L^2 = 25.3125 at 0.45 L = 2.25 m; the empty
  //   middle span has its least moment -12.5 at mid-span.
  // Span 2 alone: M_B = M_C = -12.5, middle max (0.125 - 0.05) q L^2 = 18.75.
  // Spans 1 and 2: M_B = -7/60 q L^2 = -29.167 (table value -0.117).
  // Span 3 alone: M_B = +1/60 q L^2 = 4.167, the largest moment over B.
  const beam_result r = analysed(
      test_beam(hinged, hinged, {{.l = 5, .q = 10}, {.l = 5, .q = 10}, {.l = 5, .q = 10}}));
  ASSERT_EQ(r.beam_cases, 6.0f);
  EXPECT_NEAR(r.span_m_max[1], 25.3125, tolerance);
  EXPECT_NEAR(r.span_x_max[1], 2.25, tolerance);
  EXPECT_NEAR(r.span_m_max[2], 18.75, tolerance);
  EXPECT_NEAR(r.span_x_max[2], 2.5, tolerance);
  EXPECT_NEAR(r.span_m_min[2], -12.5, tolerance);
  EXPECT_NEAR(r.span_x_min[2], 2.5, tolerance);
  EXPECT_NEAR(r.sup_m_min[2], -29.1667, tolerance);
  EXPECT_NEAR(r.sup_m_max[2], 4.1667, tolerance);
  EXPECT_NEAR(r.sup_m_min[3], -29.1667, tolerance);
  EXPECT_NEAR(r.sup_m_max[3], 4.1667, tolerance);
}

TEST(beam_classic_results, propped_cantilever) {
  // Fixed at the left, hinged at the right, L = 6, w = 10: M_A = -w L^2 / 8
  // = -45; R_A = 5/8 w L = 37.5, R_B = 3/8 w L = 22.5; span max 9/128 w L^2
  // = 25.3125 at 3/8 L from the hinge, i.e. 5/8 L = 3.75 m from the left.
  const beam_result r = analysed(test_beam(fixed, hinged, {{.l = 6, .g = 10}}));
  EXPECT_NEAR(r.sup_m_min[1], -45, tolerance);
  EXPECT_NEAR(r.sup_m_max[2], 0, tolerance);
  EXPECT_NEAR(r.sup_r_max[1], 37.5, tolerance);
  EXPECT_NEAR(r.sup_r_max[2], 22.5, tolerance);
  EXPECT_NEAR(r.span_m_max[1], 25.3125, tolerance);
  EXPECT_NEAR(r.span_x_max[1], 3.75, tolerance);
}

TEST(beam_classic_results, fixed_span_with_a_central_point_load) {
  // Both ends fixed, L = 6, P = 40 at L/2: end moments -P L / 8 = -30,
  // mid-span +P L / 8 = 30, reactions P / 2 = 20.
  const beam_result r = analysed(test_beam(fixed, fixed, {{.l = 6, .g_point = 40, .x_point = 3}}));
  EXPECT_NEAR(r.sup_m_min[1], -30, tolerance);
  EXPECT_NEAR(r.sup_m_min[2], -30, tolerance);
  EXPECT_NEAR(r.span_m_max[1], 30, tolerance);
  EXPECT_NEAR(r.span_x_max[1], 3, tolerance);
  EXPECT_NEAR(r.sup_r_max[1], 20, tolerance);
  EXPECT_NEAR(r.sup_r_max[2], 20, tolerance);
}

TEST(beam_classic_results, fixed_span_under_line_load) {
  // Both ends fixed, L = 6, w = 10: end moments -w L^2 / 12 = -30,
  // mid-span w L^2 / 24 = 15.
  const beam_result r = analysed(test_beam(fixed, fixed, {{.l = 6, .g = 10}}));
  EXPECT_NEAR(r.sup_m_min[1], -30, tolerance);
  EXPECT_NEAR(r.sup_m_min[2], -30, tolerance);
  EXPECT_NEAR(r.span_m_max[1], 15, tolerance);
  EXPECT_NEAR(r.span_x_max[1], 3, tolerance);
}

}  // namespace
