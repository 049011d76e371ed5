#include "bending_design.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "bending_regimes.h"
#include "section_test_support.h"

namespace {

// A rectangular beam 30 / 60 cm in B 25 with BSt 500: d1 = 5 (0.08 * 60 =
// 4.8 -> 5), h = 55. In N and cm: beta_R = 1750 N/cm2, beta_S = 50000 N/cm2,
// b h2 beta_R = 30 * 3025 * 1750 = 158 812 500 Ncm, so the regime limits are
// M1 = 0.0985 * that = 15 643 031 Ncm (89.39 kNm), M2 = 0.275 * that =
// 43 673 438 Ncm (249.56 kNm), M3 = 0.338 * that = 53 678 625 Ncm (306.74 kNm).
section_design_data beam_30_60(float moment) {
  section_design_data s;
  s.sec_bu = 30;
  s.sec_d = 60;
  s.m_design = moment;
  return s;
}

bool same_bits(float a, float b) { return std::memcmp(&a, &b, sizeof a) == 0; }

}  // namespace

TEST(bending_design, slab_strip_of_20_cm_has_d1_4_and_h_16) {
  working_material_set m = b25_with_bst500();
  section_design_data s;
  s.sec_bu = 100;
  s.sec_d = 20;
  s.m_design = 20;
  compute_bending_reinforcement(s, m);
  EXPECT_EQ(s.d1_edge, 4);
  EXPECT_EQ(s.h_effective, 16);
  EXPECT_EQ(s.h_print, 16);
  EXPECT_EQ(s.b_effective, 100);
  EXPECT_EQ(s.b_before_flange, 100);
  EXPECT_EQ(s.work_d, 20);
  EXPECT_EQ(s.pi_value, static_cast<float>(3.1415927));
}

TEST(bending_design, width_override_replaces_the_web_width) {
  working_material_set m = b25_with_bst500();
  section_design_data s;
  s.sec_bu = 100;
  s.sec_b_override = 30;
  s.sec_d = 40;
  s.m_design = 50;
  compute_bending_reinforcement(s, m);
  EXPECT_EQ(s.b_before_flange, 30);
  EXPECT_EQ(s.b_effective, 30);
}

struct flange_case {
  float bo, web, flange, haunch, depth, moment;
  float width;  // expected b_effective
};

class flange_rule : public ::testing::TestWithParam<flange_case> {};

TEST_P(flange_rule, widens_the_web_by_the_moment_against_the_depth) {
  const flange_case& c = GetParam();
  working_material_set m = b25_with_bst500();
  section_design_data s;
  s.sec_bo = c.bo;
  s.sec_bu = c.web;
  s.sec_do_flange = c.flange;
  s.sec_do_haunch = c.haunch;
  s.sec_d = c.depth;
  s.m_design = c.moment;
  compute_bending_reinforcement(s, m);
  EXPECT_EQ(s.b_effective, c.width);
  EXPECT_EQ(s.b_before_flange, c.web);
}

// T section Bo = 120, b = 30, Do = 15, D = 60 (15 > 11, 15/120 = 0.125 >
// 0.11, 15/60 = 0.25 > 0.1): overhang w = 90; 10 D = 600, 15 D = 900,
// 20 D = 1200, 25 D = 1500 kNm.
INSTANTIATE_TEST_SUITE_P(
    t_sections, flange_rule,
    ::testing::Values(flange_case{120, 30, 15, 0, 60, 500, 120},   // |M| < 10 D: b = Bo
                      flange_case{120, 30, 15, 0, 60, -500, 120},  // the magnitude counts
                      flange_case{120, 30, 15, 0, 60, 600,
                                  97.5f},  // 10 D <= |M| (600.000005 -> 600): 30 + 0.75 w
                      flange_case{120, 30, 15, 0, 60, 1000, 75},     // 15 D .. 20 D: 30 + 0.5 w
                      flange_case{120, 30, 15, 0, 60, 1300, 52.5f},  // 20 D .. 25 D: 30 + 0.25 w
                      flange_case{120, 30, 15, 0, 60, 1500, 30},     // |M| >= 25 D: b stays
                      flange_case{120, 30, 11, 0, 60, 500, 30},      // Do = 11 does not exceed 11
                      flange_case{120, 30, 10, 2, 60, 500, 30},  // Do = 10 + 2 / 2 = 11: still not
                      flange_case{100, 30, 10, 2.2f, 60, 500,
                                  100},  // Do = 11.1 > 11, 11.1 / 100 > 0.11
                      flange_case{200, 30, 20, 0, 60, 500, 30},   // Do / Bo = 0.1, not above 0.11
                      flange_case{120, 30, 15, 0, 150, 500, 30},  // Do / D = 0.1, not above 0.1
                      flange_case{30, 30, 15, 0, 60, 500, 30}));  // Bo not wider than the web

TEST(bending_regimes, limits_and_each_boundary_belong_to_the_lower_regime) {
  // b = 30, h = 55, beta_R = 1750 N/cm2 (see beam_30_60).
  const stress_regime_limits l = stress_regime_limits_for(30, 55, 1750);
  EXPECT_FLOAT_EQ(l.m1, 15643031.25f);
  EXPECT_FLOAT_EQ(l.m2, 43673437.5f);
  EXPECT_FLOAT_EQ(l.m3, 53678625.0f);
  const auto above = [](float v) { return std::nextafter(v, 1e30f); };
  EXPECT_EQ(stress_regime(0, l), 1);
  EXPECT_EQ(stress_regime(l.m1, l), 1);  // Msd <= M1
  EXPECT_EQ(stress_regime(above(l.m1), l), 2);
  EXPECT_EQ(stress_regime(l.m2, l), 2);
  EXPECT_EQ(stress_regime(above(l.m2), l), 3);
  EXPECT_EQ(stress_regime(l.m3, l), 3);
  EXPECT_EQ(stress_regime(above(l.m3), l), 4);
}

// Required tension steel of the 30 / 60 beam, worked by hand from the
// formulas of each regime (see beam_30_60 for the section values).
TEST(bending_design, regime_1_agrees_with_the_hand_calculation) {
  // M = 60 kNm: Msd = 60 * 175000 = 1.05e7 Ncm < M1. Solving
  // 1750 * 1.852 * 30 * x2 / (55 - x) * (55 - x / 3) = 1.05e7 gives
  // x = 9.7197 cm; sigma = 1750 * 3.704 * 9.7197 / 45.2803 = 1391.40 N/cm2;
  // Dc = 1391.40 * 30 * 9.7197 / 2 = 202 859 N; As2 = Dc / 50000 = 4.0572 cm2.
  // The search stops within 0.1 % of the moment, so the areas agree to 0.15 %.
  working_material_set m = b25_with_bst500();
  section_design_data s = beam_30_60(60);
  compute_bending_reinforcement(s, m);
  EXPECT_NEAR(s.as2_required, 4.0572, 4.0572 * 0.0015);
  EXPECT_NEAR(s.x_compression, 9.7197, 9.7197 * 0.001);
  EXPECT_EQ(s.as1_required, 0);
  // Independent of the search: the internal moment of the depth found.
  const double x = s.x_compression;
  const double mx = 1750 * 1.852 * 30 * x * x / (55 - x) * (55 - x / 3);
  EXPECT_LT(std::fabs(mx - 1.05e7) / 1.05e7, 0.001);
}

TEST(bending_design, regime_2_agrees_with_the_hand_calculation) {
  // M = 200 kNm: Msd = 3.5e7 Ncm, between M1 and M2.
  // x = 55 - sqrt(0.7727 * 3025 - 1.5453 * 3.5e7 / 1750 / 30)
  //   = 55 - sqrt(2337.4175 - 1030.2) = 55 - 36.1555 = 18.8445 cm;
  // t = 0.27 * (55 - 18.8445) = 9.7620; Dc = (18.8445 - 4.8810) * 1750 * 30
  //   = 733 086 N; As2 = 14.6617 cm2.
  working_material_set m = b25_with_bst500();
  section_design_data s = beam_30_60(200);
  compute_bending_reinforcement(s, m);
  EXPECT_NEAR(s.x_compression, 18.8445, 1e-3);
  EXPECT_NEAR(s.as2_required, 14.6617, 1e-3);
  EXPECT_EQ(s.as1_required, 0);
  // rho_total = 14.6617 / (30 * 60) * 100 = 0.8145 %.
  EXPECT_NEAR(s.rho_total, 0.8145, 1e-4);
}

TEST(bending_design, regime_3_agrees_with_the_hand_calculation) {
  // M = 280 kNm: Msd = 4.9e7 Ncm, between M2 and M3.
  // x = 1.2158 * 55 - sqrt(1.4782 * 3025 - 3.0126 * 4.9e7 / 52500)
  //   = 66.869 - sqrt(4471.555 - 2811.76) = 66.869 - 40.7406 = 26.1284 cm;
  // Dc = 0.8071 * 26.1284 * 30 * 1750 = 1 107 133 N; As2 = 22.1427 cm2.
  working_material_set m = b25_with_bst500();
  section_design_data s = beam_30_60(280);
  compute_bending_reinforcement(s, m);
  EXPECT_NEAR(s.x_compression, 26.1284, 1e-3);
  EXPECT_NEAR(s.as2_required, 22.1427, 1e-3);
  EXPECT_EQ(s.as1_required, 0);
}

TEST(bending_design, regime_4_agrees_with_the_hand_calculation) {
  // M = 350 kNm: Msd = 6.125e7 Ncm > M3 = 53 678 625.
  // dM = 7 571 375 Ncm; F1 = dM / (55 - 5) = 151 427.5 N;
  // eps = 3.5 * (1 - 1.859 * 5 / 55) = 2.9085 per mille, 21000 * eps =
  // 61 078.5 N/cm2 capped at beta_S = 50 000; As1 = 151 427.5 / 50 000 =
  // 3.0286 cm2; Dc = 0.4345 * 30 * 55 * 1750 = 1 254 618.75 N;
  // Z = 1 406 046.25 N; As2 = 28.1209 cm2.
  working_material_set m = b25_with_bst500();
  section_design_data s = beam_30_60(350);
  s.x_compression = 99;  // left from an earlier design
  compute_bending_reinforcement(s, m);
  EXPECT_NEAR(s.as1_required, 3.0286, 1e-3);
  EXPECT_NEAR(s.as2_required, 28.1209, 1e-3);
  // Reported depth: the regime-3 limit, 55 * (1.2158 - sqrt(1.4782 -
  // 3.0126 * 0.338)) = 55 * 0.537610 = 29.5686 cm, not the earlier 99.
  EXPECT_NEAR(s.x_compression, 29.5686, 1e-3);
}

TEST(bending_design, compression_steel_starts_right_above_the_third_limit) {
  // M3 = 306.735 kNm for the 30 / 60 beam.
  working_material_set m = b25_with_bst500();
  section_design_data below = beam_30_60(306.7f);
  compute_bending_reinforcement(below, m);
  EXPECT_EQ(below.as1_required, 0);
  section_design_data above = beam_30_60(306.8f);
  compute_bending_reinforcement(above, m);
  // As1 = (306.8 - 306.735) * 175000 / 50 / 50000 = 0.00455 cm2.
  EXPECT_NEAR(above.as1_required, 0.00455, 0.0002);
  EXPECT_GE(above.as2_required, above.as1_required);
  // The two sides of the limit give the same tension steel within 0.2 %.
  EXPECT_NEAR(above.as2_required, below.as2_required, below.as2_required * 0.002);
}

TEST(bending_design, parabolic_and_full_block_meet_at_the_second_limit) {
  // Just below M2 = 249.5625 kNm regime 2 holds, just above regime 3: the two
  // closed forms give 0.41030 h and 0.40974 h at the limit.
  working_material_set m = b25_with_bst500();
  section_design_data below = beam_30_60(249.5f);
  compute_bending_reinforcement(below, m);
  section_design_data above = beam_30_60(249.6f);
  compute_bending_reinforcement(above, m);
  EXPECT_NEAR(below.x_compression, 0.41030 * 55, 0.01);
  EXPECT_NEAR(above.x_compression, 0.40974 * 55, 0.01);
}

struct strength_case {
  float beta_r, beta_s;
};

class strength_restore : public ::testing::TestWithParam<strength_case> {};

TEST_P(strength_restore, scaled_strengths_come_back_bit_for_bit) {
  working_material_set m = b25_with_bst500();
  m.beta_r = GetParam().beta_r;
  m.beta_s = GetParam().beta_s;
  for (const float moment : {20.0f, 200.0f, 280.0f, 350.0f}) {  // regimes 1 to 4
    section_design_data s = beam_30_60(moment);
    compute_bending_reinforcement(s, m);
    EXPECT_TRUE(same_bits(m.beta_r, GetParam().beta_r)) << moment;
    EXPECT_TRUE(same_bits(m.beta_s, GetParam().beta_s)) << moment;
  }
}

INSTANTIATE_TEST_SUITE_P(grades, strength_restore,
                         ::testing::Values(strength_case{17.5f, 500},          // B 25, BSt 500
                                           strength_case{22.857143f, 420},     // (32 + 8) / 1.75
                                           strength_case{10.2400007f, 550}));  // see below

TEST(bending_design, restore_does_not_depend_on_the_scaling_round_trip) {
  // For this value * 100 / 100 in 32 bits does not give the value back; the
  // design restores it all the same (previous test).
  const float v = 10.2400007f;
  const float scaled = static_cast<float>(static_cast<long double>(v) * 100);
  EXPECT_NE(static_cast<float>(static_cast<long double>(scaled) / 100), v);
}

TEST(bending_design, moment_is_left_about_the_tension_steel) {
  // Strip D = 20: h - d1 = 16 - 4 = 12; N = 100 kN shifts by 100 * 12 / 200 = 6.
  working_material_set m = b25_with_bst500();
  section_design_data s;
  s.sec_bu = 100;
  s.sec_d = 20;
  s.m_design = 20;
  s.n_design = 100;
  compute_bending_reinforcement(s, m);
  EXPECT_EQ(s.m_print, static_cast<float>(20.000005));
  EXPECT_EQ(s.m_design, static_cast<float>(static_cast<long double>(s.m_print) - 6));
}

TEST(bending_design, zero_moment_gives_practically_no_steel) {
  // M = 0.000005 kNm after the nudge: Msd = 0.875 Ncm, Dc about 0.06 N.
  working_material_set m = b25_with_bst500();
  section_design_data s;
  s.sec_bu = 100;
  s.sec_d = 20;
  compute_bending_reinforcement(s, m);
  EXPECT_EQ(s.m_design, static_cast<float>(0.000005));
  EXPECT_LT(s.as2_required, 1e-5);
  EXPECT_EQ(s.as1_required, 0);
}

TEST(bending_design, no_moment_about_the_steel_gives_the_axial_force_to_the_steel) {
  // Guards against the endless regime-1 search for M_s = 0. D = 230: d1 = 15,
  // h = 215, h - d1 = 200, so M_s = M - N exactly; N equal to the nudged M.
  working_material_set m = b25_with_bst500();
  section_design_data s;
  s.sec_bu = 100;
  s.sec_d = 230;
  s.m_design = 6;
  s.n_design = static_cast<float>(6.000005);
  s.x_compression = 7;  // left from an earlier design
  compute_bending_reinforcement(s, m);
  EXPECT_EQ(s.m_design, 0);
  // As2 = N * 1750 / 50000 = 6.000005 * 0.035 = 0.21 cm2; no compression zone.
  EXPECT_NEAR(s.as2_required, 0.21, 1e-6);
  EXPECT_EQ(s.x_compression, 0);

  // The same with a compressive force: As2 would be negative and becomes 0.
  section_design_data c;
  c.sec_bu = 100;
  c.sec_d = 230;
  c.m_design = -6;
  c.n_design = static_cast<float>(-6.000005);
  compute_bending_reinforcement(c, m);
  EXPECT_EQ(c.m_design, 0);
  EXPECT_EQ(c.as2_required, 0);
}

TEST(bending_design, degenerate_depth_ends_the_search) {
  // Guards against a hang: D = 2 gives d1 = 3 and h = -1; the search runs
  // the wrong way and stops at its bound.
  working_material_set m = b25_with_bst500();
  section_design_data s;
  s.sec_bu = 100;
  s.sec_d = 2;
  s.m_design = static_cast<float>(0.05);
  compute_bending_reinforcement(s, m);
  EXPECT_EQ(s.h_effective, -1);
  EXPECT_EQ(m.beta_r, 17.5f);
}

TEST(bending_design, large_compression_leaves_no_tension_steel) {
  // Strip D = 20 with M = 5 kNm and N = -500 kN: M_s = 5 + 500 * 12 / 200 =
  // 35 kNm, Dc about 6.1e6 / 14.5 = 4.2e5 N against Nsd = -875 000 N: Z < 0.
  working_material_set m = b25_with_bst500();
  section_design_data s;
  s.sec_bu = 100;
  s.sec_d = 20;
  s.m_design = 5;
  s.n_design = -500;
  compute_bending_reinforcement(s, m);
  EXPECT_EQ(s.as2_required, 0);
  EXPECT_EQ(s.as1_required, 0);
}
