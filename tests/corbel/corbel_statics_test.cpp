// The corbel statics and strut-and-tie model against hand calculations.
//
// Formulas: h = H1 + H2/2; h' = h - 4 (h < 20), h - 6 (h > 40), else h - 5;
// z = 0.85 min(h', 2a); a/h' against 1.05; M = F (a + SB/2) / 100;
// Zo = F a / z; alpha = atan(z/a); D = Zo / cos alpha; c = max(0.25 h', 4);
// Sb = D / (KB/100) / (c/100); zul. Sb = betaR 1000 / 2.1;
// As = Zo / (betaS / 10 / 1.75) 1.15; Q = F factor.
#include "corbel_statics.h"

#include <gtest/gtest.h>

#include <cstring>
#include <ostream>

#include "corbel_test_support.h"

namespace {

struct statics_case {
  const char* name;
  corbel_case_input input;
  float norm_concrete;  // B grade key (DIN 1045-88)
  float norm_steel;
  // Expected.
  double h, h_eff, z, ratio, condition, factor, moment, zo, angle, cos_alpha, d, c, sb, sb_allowed,
      tie_as, q;
};

void PrintTo(const statics_case& c, std::ostream* os) { *os << c.name; }

class corbel_statics_table : public ::testing::TestWithParam<statics_case> {};

void expect_close(double actual, double expected, const char* what) {
  EXPECT_NEAR(actual, expected, 2e-6 * (expected < 0 ? -expected : expected) + 1e-6) << what;
}

TEST_P(corbel_statics_table, gives_the_hand_calculated_values) {
  const statics_case& c = GetParam();
  corbel_program p =
      make_corbel(c.input, make_materials(norm_din_1045_88, c.norm_concrete, c.norm_steel));
  corbel_statics(p);
  const corbel_statics_values& st = p.statics;
  expect_close(st.corbel_depth_h, c.h, "h");
  expect_close(st.effective_depth, c.h_eff, "h'");
  expect_close(st.lever_arm_z, c.z, "z");
  expect_close(st.ratio_a_h, c.ratio, "a/h'");
  EXPECT_EQ(st.corbel_condition, c.condition);
  expect_close(st.shear_force_factor, c.factor, "factor");
  expect_close(st.corbel_moment, c.moment, "M");
  expect_close(st.tie_force_zo, c.zo, "Zo");
  expect_close(st.strut_angle, c.angle, "alpha");
  expect_close(st.cos_alpha, c.cos_alpha, "cos alpha");
  expect_close(st.strut_force_d, c.d, "D");
  expect_close(st.node_depth_c, c.c, "c");
  expect_close(st.strut_stress, c.sb, "vorh. Sb");
  expect_close(st.strut_stress_allowed, c.sb_allowed, "zul. Sb");
  expect_close(st.tie_steel_required, c.tie_as, "erf. As");
  expect_close(st.shear_force_q, c.q, "Q");
  // The section handed to the designs: KB over h, h' at the column face.
  EXPECT_EQ(p.section.rect_b, c.input.kb);
  EXPECT_EQ(p.section.rect_h_eff, st.effective_depth);
  EXPECT_EQ(p.section.rect_h_total, st.corbel_depth_h);
  EXPECT_EQ(p.section.rect_m_given, st.corbel_moment);
}

// B25: betaR 17.5, zul. Sb 8333.333; B35: betaR 23, zul. Sb 10952.38.
// One row per case.
// clang-format off
INSTANTIATE_TEST_SUITE_P(
    cases, corbel_statics_table,
    ::testing::Values(
        // The worked corbel: h' 35, z = 0.85 x 30 (2a), a/h' = 15/35, factor
        // raised to 0.5; Zo = 1500 / 25.5; tan 1.7, alpha 59.53446 deg.
        statics_case{"worked corbel", {100, 0, 30, 15, 40, 0, 30}, 25, 500,
                     40, 35, 25.5, 0.4285714, 0, 0.5, 30, 58.82353, 59.53446, 0.5070201,
                     116.0181, 8.75, 4419.738, 8333.333, 2.367647, 50},
        // Dynamic: F = 160; h = 35, h' 30, z = 25.5; a/h' 1.0, factor 0.8;
        // M = 160 x 50 / 100 = 80; Zo = 4800 / 25.5; c = 7.5.
        statics_case{"dynamic corbel", {80, 111, 30, 30, 30, 10, 40}, 35, 420,
                     35, 30, 25.5, 1, 0, 0.8, 80, 188.2353, 40.36454, 0.7619393,
                     247.0476, 7.5, 10979.89, 10952.38, 9.019608, 128},
        // h 19.9 < 20: h' = 15.9, z = 13.515, c = 3.975 raised to 4.
        statics_case{"h 19.9", {100, 0, 30, 15, 19.9f, 0, 30}, 25, 500,
                     19.9f, 15.9f, 13.515f, 0.9433962, 0, 0.8, 30, 110.9878, 42.01885, 0.7429246,
                     149.3931, 4, 12449.42, 8333.333, 4.467259, 80},
        // h 20 is h - 5: h' = 15, z = 12.75, a/h' = 1.0.
        statics_case{"h 20", {100, 0, 30, 15, 20, 0, 30}, 25, 500,
                     20, 15, 12.75, 1, 0, 0.8, 30, 117.6471, 40.36454, 0.7619393,
                     154.4048, 4, 12867.06, 8333.333, 4.735294, 80},
        // h 40.5 > 40: h' = 34.5, c = 8.625; z from 2a = 30.
        statics_case{"h 40.5", {100, 0, 30, 15, 40.5f, 0, 30}, 25, 500,
                     40.5f, 34.5f, 25.5, 0.4347826, 0, 0.5, 30, 58.82353, 59.53446, 0.5070201,
                     116.0181, 8.625f, 4483.793, 8333.333, 2.367647, 50},
        // a 21 / h' 20 is the 32-bit 1.05: the condition holds, factor 0.8;
        // M = 100 x 36 / 100; Zo = 2100 / 17.
        statics_case{"a/h' 1.05", {100, 0, 30, 21, 25, 0, 30}, 25, 500,
                     25, 20, 17, 1.05f, 0, 0.8, 36, 123.5294, 38.99099, 0.7772449,
                     158.9324, 5, 10595.49, 8333.333, 4.972059, 80},
        // a 22 / h' 20 = 1.1: bending governs, factor 0.8.
        statics_case{"a/h' 1.1", {100, 0, 30, 22, 25, 0, 30}, 25, 500,
                     25, 20, 17, 1.1f, 111, 0.8, 37, 129.4118, 37.69424, 0.791285,
                     163.5463, 5, 10903.09, 8333.333, 5.208824, 80},
        // h 12, h' 8: c = 2 raised to 4; z = 6.8, a/h' 1.875.
        statics_case{"c raised to 4", {100, 0, 30, 15, 12, 0, 30}, 25, 500,
                     12, 8, 6.8f, 1.875, 111, 0.8, 30, 220.5882, 24.38637, 0.9107819,
                     242.1966, 4, 20183.05, 8333.333, 8.878676, 80},
        // A negative F is designed as |F|; code 1 (refused on input) is no
        // dynamic load here.
        statics_case{"negative F", {-100, 0, 30, 15, 40, 0, 30}, 25, 500,
                     40, 35, 25.5, 0.4285714, 0, 0.5, 30, 58.82353, 59.53446, 0.5070201,
                     116.0181, 8.75, 4419.738, 8333.333, 2.367647, 50},
        statics_case{"dynamic code 1", {100, 1, 30, 15, 40, 0, 30}, 25, 500,
                     40, 35, 25.5, 0.4285714, 0, 0.5, 30, 58.82353, 59.53446, 0.5070201,
                     116.0181, 8.75, 4419.738, 8333.333, 2.367647, 50}));
// clang-format on

TEST(corbel_statics, leaves_the_load_as_designed_and_restores_the_strengths_bit_for_bit) {
  // The bending design scales betaR and betaS by 100; 17.5 x 100 / 100 is
  // exact, so the check of the restore uses strengths that are not: C 35/45
  // gives betaR (35 + 8) / 1.75 = 24.571428...
  corbel_program p =
      make_corbel({-80, 111, 30, 30, 30, 10, 40}, make_materials(norm_din_1045_1, 35, 503));
  const corbel_material_values before = p.material;
  corbel_statics(p);
  EXPECT_EQ(p.input.load_f, 160);  // doubled, then |F|
  EXPECT_TRUE(p.input.load_made_positive);
  EXPECT_EQ(std::memcmp(&p.material.beta_r, &before.beta_r, sizeof(float)), 0);
  EXPECT_EQ(
      std::memcmp(&p.material.corbel_steel_strength, &before.corbel_steel_strength, sizeof(float)),
      0);
  // DIN 1045-1: the tie steel with f_yk 500, the allowed stress with beta_r_c:
  // zul. Sb = 24.571428 x 1000 / 2.1 = 11700.68; As = 188.2353 / (50 / 1.75)
  // x 1.15 = 7.576471.
  EXPECT_NEAR(p.statics.strut_stress_allowed, 11700.68, 0.01);
  EXPECT_NEAR(p.statics.tie_steel_required, 7.576471, 1e-5);
}

TEST(corbel_material, follows_the_active_standard) {
  // DIN 1045-88, B35 with BSt 420/500: betaS 420, betaR 23, tau 1.0 / 2.4.
  corbel_material_values b;
  select_corbel_material(make_materials(norm_din_1045_88, 35, 420), b);
  EXPECT_EQ(b.corbel_concrete_class, 35);
  EXPECT_EQ(b.corbel_steel_strength, 420);
  EXPECT_EQ(b.corbel_beta_r, 23);
  EXPECT_EQ(b.beta_r, 23);
  EXPECT_EQ(b.tau_012, 1.0f);
  EXPECT_EQ(b.tau_02, 2.4f);
  EXPECT_EQ(b.corbel_tau_02, 2.4f);
  // DIN 1045-1, C 20/25 with BSt 500S(B): betaR = 28 / 1.75 = 16 in both
  // names, f_yk 500, tau_012 = 16 x 0.04 = 0.64, tau_02 = 0.64 x 2.4.
  const material_selection m = make_materials(norm_din_1045_1, 20, 503);
  corbel_material_values c;
  select_corbel_material(m, c);
  EXPECT_EQ(c.corbel_concrete_class, 20);
  EXPECT_EQ(c.corbel_steel_strength, 500);
  EXPECT_EQ(c.corbel_beta_r, m.beta_r_c);
  EXPECT_EQ(c.beta_r, m.beta_r_c);
  EXPECT_FLOAT_EQ(c.beta_r, 16);
  EXPECT_EQ(c.tau_012, m.tau_012_c);
  EXPECT_EQ(c.tau_02, m.tau_02_c);
  EXPECT_EQ(c.corbel_tau_02, m.tau_02_c);
  EXPECT_FLOAT_EQ(c.tau_012, 0.64f);
}

}  // namespace
