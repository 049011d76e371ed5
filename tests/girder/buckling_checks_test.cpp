// Torsion constant and the stability values after 'Franz', DIN 1045-1,
// EC 2 Part 1 and DIN EN 1992-1-1.
#include "buckling_checks.h"

#include <gtest/gtest.h>

#include "girder_test_support.h"
#include "torsion_constant.h"

namespace {

struct coefficient_case {
  float side_ratio;
  double eta;
};

TEST(torsion_coefficient, last_bound_reached_wins) {
  // The St.-Venant table: a bound itself takes its row; 0.333, not 1/3.
  const coefficient_case cases[] = {
      {0.3F, 0.14},   {1.0F, 0.14},   {1.2499F, 0.14}, {1.25F, 0.171}, {1.5F, 0.196},
      {1.99F, 0.196}, {2.0F, 0.229},  {3.0F, 0.263},   {4.0F, 0.281},  {6.0F, 0.299},
      {8.0F, 0.306},  {10.0F, 0.313}, {19.99F, 0.313}, {20.0F, 0.333}, {100.0F, 0.333},
  };
  for (const coefficient_case& c : cases) {
    EXPECT_EQ(torsion_coefficient(c.side_ratio), static_cast<float>(c.eta)) << c.side_ratio;
  }
}

struct torsion_case {
  const char* name;
  girder_dimensions section;
  double It;          // m4
  double side_ratio;  // of the web
  double eta;         // of the web
  double web_height;  // m
};

TEST(torsion_constant, sum_of_the_rectangles) {
  const torsion_case cases[] = {
      // 0.263 x 1.0 x 0.3^3 = 0.0071010 (ratio 100 / 30 = 3.33).
      {"rectangle 30 x 100", {0, 0, 0, 30, 0, 0, 0, 100}, 0.0071010, 3.3333333, 0.263, 1.0},
      // A web wider than high keeps its orientation: ratio 40 / 120 below 1,
      // 0.14 x 0.4 (height) x 1.2^3 (width) = 0.096768.
      {"web wider than high", {0, 0, 0, 120, 0, 0, 0, 40}, 0.096768, 0.3333333, 0.14, 0.4},
      // Top flange 60 x 17.5 (3.43: 0.263) 0.00084571, bottom flange 40 x 24
      // (1.67: 0.196) 0.0010838, web 14 x 78.5 (5.61: 0.281) 0.00060529.
      {"I-section", {60, 15, 5, 14, 40, 20, 8, 120}, 0.0025348, 5.6071429, 0.281, 0.785},
      // Without bottom flange: top flange 0.00084571, web 14 x 102.5 (7.32:
      // 0.299) 0.00084097.
      {"T-section", {60, 15, 5, 14, 0, 0, 0, 120}, 0.0016867, 7.3214286, 0.299, 1.025},
  };
  for (const torsion_case& c : cases) {
    girder_program program;
    set_stability_input(program, c.section, 20, 100);
    torsion_constant_table(program);
    const buckling_values& k = program.buckling;
    EXPECT_NEAR(k.It, c.It, 1e-7) << c.name;
    EXPECT_NEAR(k.side_ratio, c.side_ratio, 1e-6) << c.name;
    EXPECT_EQ(k.torsion_eta, static_cast<float>(c.eta)) << c.name;
    EXPECT_NEAR(k.torsion_web_height, c.web_height, 1e-6) << c.name;
  }
}

TEST(torsion_constant, mean_flange_depths) {
  girder_program program;
  set_stability_input(program, {60, 15, 5, 14, 40, 20, 8, 120}, 20, 100);
  torsion_constant_table(program);
  EXPECT_EQ(program.buckling.t_top_mean, 17.5F);
  EXPECT_EQ(program.buckling.t_bottom_mean, 24.0F);
}

// The rectangle of 30 x 100 cm (Iz = 1.0 x 0.3^3 / 12 = 0.00225 m4) on L 20
// m under Vk 150 kN with B25 (E 3.0e7, G 7.8e6 kN/m2).
void whole_example(girder_program& program) {
  set_stability_input(program, {0, 0, 0, 30, 0, 0, 0, 100}, 20, 150);
  program.girder.inertia_z = 0.00225F;
  program.working.e_modulus = 3.0e7F;
  program.working.g_modulus = 7.8e6F;
}

TEST(buckling_checks, whole_example) {
  // E Iz = 67 500, G It = 7.8e6 x 0.007101 = 55 387.8; critical load 15.15 /
  // 400 x sqrt(67 500 x 55 387.8) = 2315.86 kN, qk Kipp = 231.59 kN/m, qk
  // vorh. = 300 / 20 = 15, safety 15.44. b = ((20 / 50)^3 x 1.0)^(1/4) =
  // 0.50297 m, transient (20 / 70)^3 -> 0.39079 m; mean 44.688 > 30: factor
  // (44.688 / 30 - 1) / 2 + 1 = 1.24481, T = 150 x 20 / 300 x 1.24481 =
  // 12.448. EC 2: 10.5 m, 75 cm, (1.90476 + 1.33333) / 2 = 1.61905. DIN EN:
  // 70 x 0.3 / 3.33333^0.333333 = 14.0581 m, 105 cm, (1.42266 + 0.95238) / 2
  // = 1.18752.
  girder_program program;
  whole_example(program);
  compute_buckling_checks(program);
  const buckling_values& k = program.buckling;
  EXPECT_NEAR(k.It, 0.0071010, 1e-7);
  EXPECT_NEAR(k.e_iz, 67500, 1e-3);
  EXPECT_NEAR(k.g_it, 55387.8, 0.01);
  EXPECT_NEAR(k.kipp_load, 2315.86, 0.01);
  EXPECT_NEAR(k.qk_kipp, 231.586, 1e-3);
  EXPECT_EQ(k.qk_vorh, 15.0F);
  EXPECT_NEAR(k.kipp_safety, 15.4390, 1e-4);
  EXPECT_NEAR(k.b_required, 50.2973, 1e-4);
  EXPECT_NEAR(k.b_required_transient, 39.0795, 1e-4);
  EXPECT_NEAR(k.fork_factor, 1.24481, 1e-5);
  EXPECT_NEAR(k.torsion_moment_t, 12.4481, 1e-4);
  EXPECT_EQ(k.l_zul_ec2, 10.5F);
  EXPECT_EQ(k.h_zul_ec2, 75.0F);
  EXPECT_NEAR(k.ec2_ratio, 1.61905, 1e-5);
  EXPECT_NEAR(k.l_zul_transient, 14.0581, 1e-4);
  EXPECT_EQ(k.h_zul_transient, 105.0F);
  EXPECT_NEAR(k.en1992_ratio, 1.18752, 1e-5);
}

TEST(buckling_checks, limits_of_a_short_girder) {
  // L 12, H 100, top width 40: b = ((12 / 50)^3)^(1/4) = 34.29 cm,
  // transient 26.64 cm, mean 30.47 < 40: factor 1; EC 2 14.0 m, 100 cm,
  // (0.857 + 1.0) / 2 = 0.929; DIN EN 70 x 0.4 / 2.5^0.333333 = 28 /
  // 1.357209 = 20.6306 m, 140 cm, (0.58166 + 0.71429) / 2 = 0.64797. Top width 30: mean 30.4655 >
  // 30, factor (1.01552 - 1) / 2 + 1 = 1.00776.
  girder_program program;
  set_stability_input(program, {40, 15, 0, 12, 0, 0, 0, 100}, 12, 100);
  compute_buckling_checks(program);
  const buckling_values& k = program.buckling;
  EXPECT_NEAR(k.b_required, 34.289, 1e-3);
  EXPECT_NEAR(k.b_required_transient, 26.642, 1e-3);
  EXPECT_EQ(k.fork_factor, 1.0F);
  EXPECT_EQ(k.l_zul_ec2, 14.0F);
  EXPECT_EQ(k.h_zul_ec2, 100.0F);
  EXPECT_NEAR(k.ec2_ratio, 0.92857, 1e-5);
  EXPECT_NEAR(k.l_zul_transient, 20.6306, 1e-4);
  EXPECT_EQ(k.h_zul_transient, 140.0F);
  EXPECT_NEAR(k.en1992_ratio, 0.64797, 1e-5);

  set_stability_input(program, {30, 15, 0, 12, 0, 0, 0, 100}, 12, 100);
  compute_buckling_checks(program);
  EXPECT_NEAR(program.buckling.fork_factor, 1.00776, 1e-5);
}

TEST(buckling_checks, fork_factor_only_above_the_mean_width) {
  // L 14, H 100: the mean of the two required widths (38.4918 + 29.9070) / 2
  // = 34.1994 is itself a 32-bit value, so a top width can equal it: factor
  // 1. A top width of 34 gives (34.1994 / 34 - 1) / 2 + 1 = 1.00293.
  girder_program program;
  set_stability_input(program, {40, 15, 0, 12, 0, 0, 0, 100}, 14, 100);
  compute_buckling_checks(program);
  const long double mean = (static_cast<long double>(program.buckling.b_required) +
                            program.buckling.b_required_transient) /
                           2;
  ASSERT_EQ(static_cast<long double>(static_cast<float>(mean)), mean);
  program.girder.top_width = static_cast<float>(mean);
  compute_buckling_checks(program);
  EXPECT_EQ(program.buckling.fork_factor, 1.0F);
  program.girder.top_width = 34;
  compute_buckling_checks(program);
  EXPECT_NEAR(program.buckling.fork_factor, 1.00293, 1e-5);
}

}  // namespace
