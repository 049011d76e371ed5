// Punching check under the wall: geometry, ground pressure, stress, limits,
// verdict and the listing lines.
#include "wall_punching.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <ostream>
#include <utility>

#include "slab_test_support.h"

namespace {

constexpr double pi = std::numbers::pi;

// DIN 1045-88 B25 with BSt 500/550: tau_012 = 0.75, tau_011b = 0.5, tau_02
// = 1.8 MN/m2 (DIN 1045, Tab. 13).
working_material_set b25_bst500() {
  working_material_set working;
  working.tau_012 = 0.75F;
  working.tau_011b = 0.5F;
  working.tau_02 = 1.8F;
  working.beta_s = 500;
  return working;
}

// Outer wall with fixity, d = 20 cm, Vk = 100 kN/m, lv = 1.15 m (the
// laying length of this wall with sigma = 200 kN/m2).
ground_slab_values type_2_slab() {
  ground_slab_values slab;
  slab.wall_type = 2;
  slab.slab_thickness = 20;
  slab.entered_thickness = 20;
  slab.wall_load = 100;
  slab.laying_length = 1.15F;
  slab.slab_concrete_class = 25;
  slab.pi_value = static_cast<float>(pi);
  return slab;
}

TEST(wall_punching, geometry_and_loads_of_an_outer_wall) {
  wall_punching_result result;
  const wall_punching_figures f =
      compute_wall_punching_figures(type_2_slab(), b25_bst500(), result);
  EXPECT_FLOAT_EQ(f.a, 0.12F);
  EXPECT_FLOAT_EQ(f.b, 1.2F);
  EXPECT_FLOAT_EQ(f.b_loaded, 1.08F);
  EXPECT_FLOAT_EQ(f.h, 0.2F);
  EXPECT_FLOAT_EQ(f.nw, 120);        // 100 * 1.2
  EXPECT_NEAR(f.gs, 6.36, 0.00001);  // (25 * 0.2 + 2.5 * 0.12) * 1.2 = 5.3 * 1.2
  EXPECT_NEAR(f.n, 126.36, 0.0001);
  EXPECT_FLOAT_EQ(f.h_force, 12);
  EXPECT_FLOAT_EQ(f.mh, 12);
  // b' = 1.08 > 1.5 * 0.24 = 0.36: dst = 1.384 * 0.24 = 0.33216.
  EXPECT_NEAR(f.dst, 0.33216, 0.000001);
  EXPECT_NEAR(f.h1, 0.15, 0.000001);
  EXPECT_NEAR(f.h2, 0.138, 0.000001);
  EXPECT_NEAR(f.hm, 0.144, 0.000001);
  EXPECT_NEAR(f.dk, 0.62016, 0.000001);  // 0.33216 + 2 * 0.144, below b = 1.2
  EXPECT_NEAR(f.r, 0.31008, 0.000001);
  EXPECT_NEAR(f.dr, 0.47616, 0.000001);
}

TEST(wall_punching, stress_and_limits_of_an_outer_wall) {
  // x0 = 1.15 / 2 - 0.12 = 0.455; e = (12 - 126.36 * 0.455 + 12 * 0.2) / 126.36
  //   = -43.0938 / 126.36 = -0.34104 (< lv / 6: trapezoid)
  // sigma1 = (1 - 6 * 0.34104 / 1.15) * 126.36 / 1.15 / 1.2 = -0.77936 * 91.565 = -71.36
  // sigma2 = 2.77936 * 91.565 = 254.49 kN/m2
  // x1 = 1.15 - 0.12 - 0.31008 = 0.71992; x2 = 1.34008 > lv: the circle reaches
  // beyond the end of the piece.
  // p1 = -71.36 + 325.85 * 0.71992 / 1.15 = 132.63; p2 = sigma2 = 254.49
  // w = sqrt(0.31008^2 - 0.12^2) = 0.28592; psi = 2 atan(0.28592 / 0.12) = 2.34618
  // chi = pi - psi / 2 = 1.96850; A = 0.096150 * (2.34618 - 0.71409) / 2 = 0.078463
  // F1 = 254.49 * (0.30206 - 0.07846) = 56.90
  // F2 = (132.63 - 254.49) * (0.92185 - 0.26114 + 0.76284) * 0.029814 / 0.43008 = -12.03
  // Nr = 126.36 - 56.90 + 12.03 = 81.49 kN
  // k = 0.8 * (0.12 - 0.12) / (1.15 - 0.24) + 0.6 = 0.6; u = 0.6 * 0.47616 * pi = 0.89754
  // tau_r = 81.49 / 0.89754 / 0.144 / 1000 = 0.63047, e <> 0: * 1.4 = 0.88265 MN/m2
  // mu = ((0.24 + 1.08) / 2 + 2 * 0.577 * 0.2) / ((1.15 + 1.2) / 2) = 0.8908 / 1.175 = 0.75813
  // mu' = min(0.75813, 1.5, 25 * 25 / 500 = 1.25) = mu
  // limit 1 = 1.82 * sqrt(0.75813) * tau_011b 0.5 = 0.79234;
  // limit 2 = 0.63 * 0.87071 * 1.8 = 0.98738
  wall_punching_result result;
  const wall_punching_figures f =
      compute_wall_punching_figures(type_2_slab(), b25_bst500(), result);
  EXPECT_NEAR(f.e, -0.34104, 0.00001);
  EXPECT_NEAR(f.sigma1, -71.360, 0.001);
  EXPECT_NEAR(f.sigma2, 254.491, 0.001);
  EXPECT_NEAR(f.p1, 132.628, 0.001);
  EXPECT_NEAR(f.nr, 81.485, 0.001);
  EXPECT_NEAR(f.k, 0.6, 0.000001);
  EXPECT_NEAR(result.punching_stress, 0.88265, 0.00001);
  EXPECT_NEAR(f.mu, 0.75813, 0.00001);
  EXPECT_EQ(f.mu_reduced, f.mu);
  EXPECT_NEAR(result.punch_limit_1, 0.79234, 0.00001);
  EXPECT_NEAR(result.punch_limit_2, 0.98738, 0.00001);
}

TEST(wall_punching, a_circle_inside_the_piece_takes_the_mean_edge_pressure) {
  // Middle wall: a = lv / 2, e = (12 + 12 * 0.2) / 126.36... with lv = 3.0 m:
  // a = 1.5, Gs = (5 + 3.75) * 1.2 = 10.5, N = 130.5, x0 = 0,
  // e = (12 + 2.4) / 130.5 = 0.110345 (< 0.5: trapezoid), no relief beyond
  // the end: x2 = 3.0 - 1.5 + 0.31008 = 1.81008 < 3.0.
  // sigma1 = (1 + 6 * 0.110345 / 3) * 130.5 / 3 / 1.2 = 1.22069 * 36.25 = 44.250
  // sigma2 = 0.77931 * 36.25 = 28.250
  // p1 = 44.25 - 16.0 * 1.18992 / 3 = 37.904; p2 = 44.25 - 16.0 * 1.81008 / 3 = 34.596
  // Nr = 130.5 - (37.904 + 34.596) * pi * 0.31008^2 / 2 = 130.5 - 10.950 = 119.550
  // k = 0.8 * (1.5 - 0.12) / (3.0 - 0.24) + 0.6 = 1.0
  // tau_r = 119.550 / (1.0 * 0.47616 * pi) / 0.144 / 1000 * 1.4 = 0.77699
  ground_slab_values slab = type_2_slab();
  slab.wall_type = 1;
  slab.laying_length = 3.0F;
  wall_punching_result result;
  const wall_punching_figures f = compute_wall_punching_figures(slab, b25_bst500(), result);
  EXPECT_FLOAT_EQ(f.a, 1.5F);
  EXPECT_NEAR(f.e, 0.110345, 0.000001);
  EXPECT_NEAR(f.p1, 37.904, 0.001);
  EXPECT_NEAR(f.p2, 34.596, 0.001);
  EXPECT_NEAR(f.nr, 119.550, 0.001);
  EXPECT_NEAR(f.k, 1.0, 0.000001);
  EXPECT_NEAR(result.punching_stress, 0.77699, 0.00001);
}

// The loaded circle of a column or wall, shared with the building footings.
TEST(ground_punching, loaded_diameter) {
  EXPECT_NEAR(loaded_area_diameter(0.4F, 0.3F), 1.13 * std::sqrt(0.12), 1e-6);  // 0.391
  EXPECT_NEAR(loaded_area_diameter(0.6F, 0.3F), 0.4152, 1e-6);                  // 1.384 x 0.3
  EXPECT_NEAR(loaded_area_diameter(0.3F, 0.6F), 0.4152, 1e-6);
}

TEST(ground_punching, limits_of_the_slab_value_and_tau_02) {
  // The middle wall of 20 cm in C 30/37 with BSt 500S(B): mu = ((0.24 +
  // 1.08) / 2 + 2 x 0.577 x 0.2) / ((2.30 + 1.2) / 2) = 0.50903 = mu';
  // tau_011b = 0.868571 x 0.45 x 1.4 = 0.5472, tau_02 = 2.084571.
  // kappa1 = 1.82 sqrt(0.50903) = 1.29850, limit 1 = 0.71054; kappa2 = 0.63
  // sqrt(0.50903) = 0.44948, limit 2 = 0.93698.
  const punching_limits limits = form_punching_limits(0.50903F, 0.50903F, 500, 0.5472F, 2.084571F);
  EXPECT_NEAR(limits.kappa1, 1.29850, 0.00001);
  EXPECT_NEAR(limits.kappa2, 0.44948, 0.00001);
  EXPECT_NEAR(limits.limit_1, 0.71054, 0.00001);
  EXPECT_NEAR(limits.limit_2, 0.93698, 0.00001);
  // kappa2 takes the reduced ratio: sqrt(0.25) x 0.63 = 0.315.
  EXPECT_NEAR(form_punching_limits(1, 0.25F, 500, 1, 1).limit_2, 0.315, 1e-6);
  EXPECT_NEAR(form_punching_limits(1, 0.25F, 500, 1, 1).limit_1, 1.82, 1e-6);
}

struct range_case {
  const char* where;
  float tau;
  float limit_1;
  float limit_2;
  punching_range range;
};

void PrintTo(const range_case& c, std::ostream* os) { *os << c.where; }

class punching_stress_range : public ::testing::TestWithParam<range_case> {};

TEST_P(punching_stress_range, tests_limit_2_first_then_limit_1) {
  const range_case& c = GetParam();
  EXPECT_EQ(classify_punching_stress(c.tau, c.limit_1, c.limit_2), c.range) << c.where;
}

const float below_0_71 = std::nextafter(0.71F, 0.0F);
const float below_0_937 = std::nextafter(0.937F, 0.0F);

INSTANTIATE_TEST_SUITE_P(
    cases, punching_stress_range,
    ::testing::Values(
        range_case{"just below limit 1", below_0_71, 0.71F, 0.937F, punching_range::no_steel},
        range_case{"at limit 1", 0.71F, 0.71F, 0.937F, punching_range::punching_steel},
        range_case{"just below limit 2", below_0_937, 0.71F, 0.937F,
                   punching_range::punching_steel},
        range_case{"at limit 2", 0.937F, 0.71F, 0.937F, punching_range::too_thin},
        range_case{"above limit 2", 1.097F, 0.71F, 0.937F, punching_range::too_thin},
        // Limit 1 above limit 2 (a large ratio mu against a small mu'): no
        // middle range, and a stress between them is too high.
        range_case{"below both, limit 1 above limit 2", 0.5F, 0.9F, 0.6F, punching_range::no_steel},
        range_case{"between, limit 1 above limit 2", 0.7F, 0.9F, 0.6F, punching_range::too_thin},
        range_case{"not a number", std::numeric_limits<float>::quiet_NaN(), 0.71F, 0.937F,
                   punching_range::too_thin}));

TEST(wall_punching, overhang_moves_the_wall_axis) {
  // Types 4 and 5: a = overhang + 0.12.
  ground_slab_values slab = type_2_slab();
  slab.wall_type = 5;
  slab.overhang = 0.3F;
  slab.laying_length = 1.42F;
  wall_punching_result result;
  EXPECT_FLOAT_EQ(compute_wall_punching_figures(slab, b25_bst500(), result).a, 0.42F);
}

TEST(wall_punching, reinforcement_ratio_is_reduced_by_1_5_and_the_concrete_class) {
  // d = 100 cm: h = 1, b = 2, b' = 1.8; with lv = 0.174 m
  // mu = ((0.24 + 1.8) / 2 + 2 * 0.577 * 1) / ((0.174 + 2) / 2) = 2.174 / 1.087 = 2.0.
  // Class 35 with beta_s 500: 25 * 35 / 500 = 1.75, so mu' = 1.5.
  // kappa1 = 1.82 * sqrt(2.0) = 2.57387; kappa2 = 0.63 * sqrt(1.5) = 0.77159.
  ground_slab_values slab = type_2_slab();
  slab.wall_type = 1;
  slab.slab_thickness = 100;
  slab.laying_length = 0.174F;
  slab.slab_concrete_class = 35;
  wall_punching_result result;
  const wall_punching_figures f = compute_wall_punching_figures(slab, b25_bst500(), result);
  EXPECT_NEAR(f.mu, 2.0, 0.00001);
  EXPECT_FLOAT_EQ(f.mu_reduced, 1.5F);
  EXPECT_NEAR(f.kappa1, 2.57387, 0.00002);
  EXPECT_NEAR(f.kappa2, 0.77159, 0.00001);
  EXPECT_NEAR(result.punch_limit_1, 2.57387 * 0.5, 0.00002);
  EXPECT_NEAR(result.punch_limit_2, 0.77159 * 1.8, 0.00002);

  // Class 25: 25 * 25 / 500 = 1.25 governs.
  slab.slab_concrete_class = 25;
  EXPECT_FLOAT_EQ(compute_wall_punching_figures(slab, b25_bst500(), result).mu_reduced, 1.25F);
}

struct factor_case {
  float beta_s;
  double k1;
  double k2;
  const char* source;
};

void PrintTo(const factor_case& c, std::ostream* os) { *os << "beta_s " << c.beta_s; }

class punching_steel_factor : public ::testing::TestWithParam<factor_case> {};

TEST_P(punching_steel_factor, follows_the_table_and_interpolates_between_rows) {
  const punching_steel_factor_row row = punching_steel_factors(GetParam().beta_s);
  EXPECT_NEAR(row.k1, GetParam().k1, 1e-12) << GetParam().source;
  EXPECT_NEAR(row.k2, GetParam().k2, 1e-12) << GetParam().source;
}

INSTANTIATE_TEST_SUITE_P(
    cases, punching_steel_factor,
    ::testing::Values(factor_case{220, 1.3, 0.45, "BSt 220/340, DIN 1045-88 22.5.2"},
                      factor_case{420, 1.69, 0.585, "BSt 420/500"},
                      factor_case{500, 1.82, 0.63, "BSt 500/550"},
                      factor_case{550, 1.82, 0.63, "above 500: the 500 row"},
                      factor_case{600, 1.82, 0.63, "above 500: the 500 row"},
                      // 1.69 + 30/80 * 0.13 and 0.585 + 30/80 * 0.045
                      factor_case{450, 1.73875, 0.601875, "BSt 450S(E): between 420 and 500"},
                      factor_case{320, 1.495, 0.5175, "halfway between 220 and 420"}));

TEST(wall_punching, steel_450_has_limits_and_the_check_can_pass) {
  // Without factors for 450 both limits were 0 and the slab grew for ever.
  // k1 = 1.73875, k2 = 0.601875: limit 1 = 1.73875 * 0.87071 * 0.5 =
  // 0.75697, limit 2 = 0.601875 * 0.87071 * 1.8 = 0.94332; tau_r 0.88265
  // lies between them: punching steel, no thicker slab.
  working_material_set working = b25_bst500();
  working.beta_s = 450;
  ground_slab_values slab = type_2_slab();
  wall_punching_result result;
  EXPECT_EQ(wall_punching_check(slab, working, result), pass_end::go_on);
  EXPECT_NEAR(result.punch_limit_1, 0.75697, 0.00002);
  EXPECT_NEAR(result.punch_limit_2, 0.94332, 0.00002);
  EXPECT_GT(result.punching_steel, 0);
  EXPECT_EQ(slab.slab_thickness, 20);
}

// The outer wall of type_2_slab, tau_r = 0.88265, kappa1 = 1.58469, kappa2
// = 0.54855, against limits moved by the material values.
struct verdict_case {
  const char* where;
  float tau_011b;
  float tau_02;
  pass_end end;
  float steel;      // cm2
  float thickness;  // cm after the check
};

void PrintTo(const verdict_case& c, std::ostream* os) { *os << c.where; }

class wall_punching_verdict : public ::testing::TestWithParam<verdict_case> {};

TEST_P(wall_punching_verdict, follows_the_range_of_the_stress) {
  const verdict_case& c = GetParam();
  ground_slab_values slab = type_2_slab();
  working_material_set working = b25_bst500();
  working.tau_011b = c.tau_011b;
  working.tau_02 = c.tau_02;
  wall_punching_result result;
  EXPECT_EQ(wall_punching_check(slab, working, result), c.end);
  EXPECT_NEAR(result.punching_steel, c.steel, 0.0001);
  EXPECT_EQ(slab.slab_thickness, c.thickness);
  EXPECT_EQ(slab.thickness_corrected, c.thickness != 20);
  EXPECT_EQ(result.bound_reached, thickness_bound::none);
}

INSTANTIATE_TEST_SUITE_P(
    cases, wall_punching_verdict,
    ::testing::Values(
        // limit 1 = 1.58469 * 0.56 = 0.88743 just above tau_r: no steel.
        verdict_case{"just below limit 1", 0.56F, 1.8F, pass_end::go_on, 0, 20},
        // limit 1 = 0.79234 <= tau_r < limit 2 = 0.98738: steel = Nr * 13.125
        // / beta_s = 81.485 * 13.125 / 500 = 2.1390 cm2.
        verdict_case{"between the limits", 0.5F, 1.8F, pass_end::go_on, 2.1390F, 20},
        // limit 2 = 0.54855 * 1.5 = 0.82282 <= tau_r: 1 cm thicker.
        verdict_case{"above limit 2", 0.5F, 1.5F, pass_end::new_pass, 0, 21},
        // Limit 2 is tested first: limit 1 = 1.58469 * 0.75 = 1.18851 lies
        // above tau_r (the beam value tau_012 used to put it there), but
        // tau_r >= limit 2 = 0.82282: the slab grows.
        verdict_case{"above limit 2, below limit 1", 0.75F, 1.5F, pass_end::new_pass, 0, 21}));

TEST(wall_punching, stops_at_five_times_the_entered_thickness) {
  ground_slab_values slab = type_2_slab();
  slab.slab_thickness = 100;  // 5 * 20
  working_material_set working = b25_bst500();
  working.tau_011b = 0;  // both limits 0: the check cannot pass
  working.tau_02 = 0;
  wall_punching_result result;
  EXPECT_EQ(wall_punching_check(slab, working, result), pass_end::go_on);
  EXPECT_EQ(result.bound_reached, thickness_bound::five_fold);
  EXPECT_EQ(slab.slab_thickness, 100);
}

TEST(wall_punching, stops_after_the_raise_limit_of_the_run) {
  // Guards against millions of passes: a check that cannot pass stops after
  // 1000 raises, far below five times the entered thickness.
  ground_slab_values slab = type_2_slab();
  slab.thickness_raises = 1000;
  working_material_set working = b25_bst500();
  working.tau_011b = 0;
  working.tau_02 = 0;
  wall_punching_result result;
  EXPECT_EQ(wall_punching_check(slab, working, result), pass_end::go_on);
  EXPECT_EQ(result.bound_reached, thickness_bound::raise_count);
  EXPECT_EQ(slab.slab_thickness, 20);
}

// Triangular ground pressure p1 (1 - (x - x1) / (l3 - x1)) on the part of a
// circle of radius r, near edge x1, up to the end of the contact length l3,
// integrated numerically by strips across the circle.
double numeric_relief(double p1, double r, double x1, double l3) {
  const int strips = 200000;
  double sum = 0;
  const double end = std::min(l3, x1 + 2 * r);
  const double dx = (end - x1) / strips;
  for (int i = 0; i < strips; ++i) {
    const double x = x1 + (i + 0.5) * dx;
    const double s = x - (x1 + r);
    sum += p1 * (l3 - x) / (l3 - x1) * 2 * std::sqrt(r * r - s * s) * dx;
  }
  return sum;
}

struct relief_case {
  float l3;
  const char* where;
};

void PrintTo(const relief_case& c, std::ostream* os) { *os << c.where; }

class triangle_relief : public ::testing::TestWithParam<relief_case> {};

TEST_P(triangle_relief, equals_the_integral_of_the_pressure_inside_the_circle) {
  // Circle r = 0.3 from x1 = 1.0 to x2 = 1.6, p1 = 50 kN/m2.
  const float l3 = GetParam().l3;
  EXPECT_NEAR(static_cast<double>(triangle_ground_relief(50, 0.3F, 1.0F, l3, pi)),
              numeric_relief(50, 0.3, 1.0, l3), 0.0005)
      << GetParam().where;
}

INSTANTIATE_TEST_SUITE_P(cases, triangle_relief,
                         ::testing::Values(relief_case{1.6F, "contact ends at the far edge"},
                                           relief_case{1.45F, "contact ends beyond the centre"},
                                           relief_case{1.3F, "contact ends at the centre"},
                                           relief_case{1.1F, "contact ends before the centre"}));

TEST(triangle_relief, closed_values) {
  const long errors_before = runtime_errors().raised_count;
  // Contact ending at the far edge: the mean pressure p1 / 2 on pi r^2.
  EXPECT_NEAR(static_cast<double>(triangle_ground_relief(50, 0.3F, 1.0F, 1.6F, pi)),
              50 * pi * 0.09 / 2, 0.0001);
  // Centre exactly at the end of the contact length: 2/3 p1 r^2 (half
  // circle, pressure rising linearly from the chord), no division by 0.
  EXPECT_NEAR(static_cast<double>(triangle_ground_relief(50, 0.3F, 1.0F, 1.3F, pi)),
              2.0 / 3 * 50 * 0.09, 0.0001);
  // Circle wholly beyond the contact length, or touching its end: nothing.
  EXPECT_EQ(triangle_ground_relief(-20, 0.3F, 1.0F, 0.8F, pi), 0);
  EXPECT_EQ(triangle_ground_relief(0, 0.3F, 1.0F, 1.0F, pi), 0);
  // No square root of a negative number: no error screen.
  EXPECT_EQ(runtime_errors().raised_count, errors_before);
}

TEST(wall_punching, trapezoid_branches_meet_where_the_circle_reaches_the_end) {
  // Type 4 with a = overhang + 0.12 just above and below r = 0.31008: the
  // two formulas for the punching force give nearly the same value.
  ground_slab_values slab = type_2_slab();
  slab.wall_type = 4;
  slab.laying_length = 1.5F;
  wall_punching_result result;
  slab.overhang = 0.31008F - 0.12F - 0.0001F;
  const wall_punching_figures beyond = compute_wall_punching_figures(slab, b25_bst500(), result);
  slab.overhang = 0.31008F - 0.12F + 0.0001F;
  const wall_punching_figures inside = compute_wall_punching_figures(slab, b25_bst500(), result);
  EXPECT_GT(beyond.x2, 1.5F);
  EXPECT_LT(inside.x2, 1.5F);
  EXPECT_NEAR(beyond.nr, inside.nr, 0.05);
}

class punching_lines : public slab_in_temporary_folder {};

TEST_F(punching_lines, nothing_below_the_first_limit) {
  wall_punching_result result;
  result.punching_stress = 0.5F;
  result.punch_limit_1 = 0.6F;
  result.punch_limit_2 = 0.9F;
  EXPECT_TRUE(listing_of([&] { write_wall_punching_result(result); }).empty());
}

TEST_F(punching_lines, stress_and_steel_between_the_limits) {
  wall_punching_result result;
  result.punching_stress = 0.88265F;
  result.punch_limit_1 = 0.79F;
  result.punch_limit_2 = 0.99F;
  result.punching_steel = 2.139F;
  const std::vector<std::string> expected = {
      "",
      "Schubbewehrung",
      "--------------",
      "Schubspannung   Tau =    0.88 MN/m2",
      "Erf. Schubbewehrung =    2.14 cm2/m",
  };
  EXPECT_EQ(listing_of([&] { write_wall_punching_result(result); }), expected);
}

TEST_F(punching_lines, not_met_at_the_bound) {
  wall_punching_result result;
  result.punching_stress = 1.25F;
  result.punch_limit_1 = 0.79F;
  result.punch_limit_2 = 0.99F;
  const std::pair<thickness_bound, const char*> bounds[] = {
      {thickness_bound::five_fold,
       "*** Durchstanznachweis nicht erfuellt: Plattendicke 5-fach erreicht ***"},
      {thickness_bound::raise_count,
       "*** Durchstanznachweis nicht erfuellt: 1000 Erhoehungen der Plattendicke erreicht ***"},
      {thickness_bound::number_step,
       "*** Durchstanznachweis nicht erfuellt: Plattendicke um 1 cm nicht mehr erhoehbar ***"},
  };
  for (const auto& [bound, line] : bounds) {
    result.bound_reached = bound;
    const std::vector<std::string> expected = {
        "", "Schubbewehrung", "--------------", "Schubspannung   Tau =    1.25 MN/m2", line,
    };
    EXPECT_EQ(listing_of([&] { write_wall_punching_result(result); }), expected);
  }
  // A stress at or above limit 2 that is below limit 1 is not met either:
  // the lines are written.
  result.punch_limit_1 = 1.5F;
  result.bound_reached = thickness_bound::five_fold;
  EXPECT_EQ(listing_of([&] { write_wall_punching_result(result); }).size(), 5U);
}

}  // namespace
