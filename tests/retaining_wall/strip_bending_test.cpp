// Bending design of a 1 m strip: the three ranges, their limits at
// equality, the search from its first step, zero and failing moments.
#include "strip_bending.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>

#include "wall_test_support.h"

namespace {

// A strip of the worked wall's material (betaR 1750 N/cm2, betaS 500).
wall_values strip(float moment, double depth_m, float beta_r = 1750) {
  wall_values w = worked_wall();
  w.design_moment = moment;
  w.strip_effective_depth = static_cast<float>(depth_m);
  w.beta_r = beta_r;
  w.zone_step = -1;  // untouched unless the range-1 search runs
  return w;
}

// The next 32-bit value below.
float just_below(float value) { return std::nextafter(value, 0.0f); }

TEST(strip_bending, range_1_searches_the_compression_zone) {
  // Stem of the worked example: M = 17.5 kNm/m, h = 25 cm. Mu = 17.5 x
  // 175000 = 3 062 500 Ncm <= limit 1 = 625 x 9.85 x 1750 = 10 773 438.
  // The search starts at x = 0.0212 x 25 = 0.53 cm, walks to 3.18 (too
  // much), refines to 0.053 steps, then 0.0053, and stops at x = 2.9468 cm
  // (zone moment within 0.1 %): Z = 2.9468^2 x 324 100 / 22.0532 = 127 617 N,
  // as = 127 617 / 500 / 100 = 2.552 cm2/m.
  wall_values w = strip(17.5f, 0.25);
  EXPECT_EQ(design_strip_bending(w, pass_kind::may_enlarge), check_outcome::go_on);
  EXPECT_EQ(w.ultimate_moment, 3062500);
  EXPECT_EQ(w.strip_effective_depth, 25);  // turned into cm in place
  EXPECT_NEAR(w.compression_zone, 2.9468, 1e-3);
  EXPECT_NEAR(w.steel_force, 127617, 30);
  EXPECT_NEAR(w.strip_steel_area, 2.552, 1e-3);
  EXPECT_GT(w.zone_step, 0);
}

TEST(strip_bending, range_2_closed_form_and_the_sign_of_the_moment) {
  // h = 20 cm, M = 80 kNm/m: Mu = 14 000 000 (mu = 0.2).
  // x = 20 - sqrt(400 x 0.7727 - 14e6 x 0.015453 / 1750) = 20 -
  // sqrt(309.08 - 123.624) = 6.3818 cm; Z = (6.3818 - 13.6182 x 0.135) x
  // 175 000 = 795 080 N; as = 15.90 cm2/m.
  for (const float moment : {80.0f, -80.0f}) {
    wall_values w = strip(moment, 0.20);
    EXPECT_EQ(design_strip_bending(w, pass_kind::may_enlarge), check_outcome::go_on);
    EXPECT_NEAR(w.compression_zone, 6.3818, 1e-3);
    EXPECT_NEAR(w.strip_steel_area, 15.90, 2e-3);
    EXPECT_EQ(w.zone_step, -1);
  }
}

TEST(strip_bending, the_first_step_can_overshoot) {
  // M = 0.01 kNm/m, h = 25: Mu = 1750 Ncm. The first zone x = 0.53 cm
  // carries 0.53^2 x 324 100 / 24.47 x 24.82 = 92 300 Ncm > Mu: back to 0,
  // on with 0.053 steps (0.053: 920 > Mu, back again), then 0.0053 steps to
  // x = 0.0734 cm: Z = 0.0734^2 x 324 100 / 24.93 = 70.06 N, as = 0.0014.
  wall_values w = strip(0.01f, 0.25);
  EXPECT_EQ(design_strip_bending(w, pass_kind::may_enlarge), check_outcome::go_on);
  EXPECT_NEAR(w.compression_zone, 0.0734, 1e-4);
  EXPECT_NEAR(w.strip_steel_area, 0.0014012, 1e-6);
}

TEST(strip_bending, zero_moment_gives_no_steel_before_any_conversion) {
  wall_values w = strip(0, 0.25);
  w.strip_steel_area = 9;
  EXPECT_EQ(design_strip_bending(w, pass_kind::may_enlarge), check_outcome::go_on);
  EXPECT_EQ(w.strip_steel_area, 0);
  EXPECT_EQ(w.strip_effective_depth, static_cast<float>(0.25));  // still in m
}

// Limits at equality, h = 10 cm and M = 8 kNm/m (Mu = 1 400 000 Ncm): betaR
// chosen so that the 32-bit limit is exactly Mu; one step less of betaR
// puts Mu above the limit.
struct limit_case {
  const char* name;
  float beta_r;
  bool searched_at;   // the range-1 search ran at equality
  double zone_at;     // cm
  double zone_above;  // cm; 0: the wall thickens
};

void PrintTo(const limit_case& c, std::ostream* os) { *os << c.name; }

class bending_limit : public ::testing::TestWithParam<limit_case> {};

TEST_P(bending_limit, at_equality_the_lower_range_above_it_the_next) {
  const limit_case& c = GetParam();
  wall_values at = strip(8, 0.1, c.beta_r);
  EXPECT_EQ(design_strip_bending(at, pass_kind::may_enlarge), check_outcome::go_on);
  EXPECT_EQ(at.zone_step > 0, c.searched_at);
  EXPECT_NEAR(at.compression_zone, c.zone_at, c.searched_at ? 0.01 : 1e-4);
  wall_values above = strip(8, 0.1, just_below(c.beta_r));
  if (c.zone_above == 0) {
    EXPECT_EQ(design_strip_bending(above, pass_kind::may_enlarge), check_outcome::restart);
    EXPECT_EQ(above.foot_height_h1,
              static_cast<float>(static_cast<long double>(entered(0.4)) + 0.01));
    EXPECT_EQ(above.wall_thickness_d,
              static_cast<float>(static_cast<long double>(entered(0.3)) + 0.01));
    EXPECT_TRUE(above.thickness_corrected);
    EXPECT_FALSE(above.heel_corrected);
    return;
  }
  EXPECT_EQ(design_strip_bending(above, pass_kind::may_enlarge), check_outcome::go_on);
  EXPECT_EQ(above.zone_step, -1);
  EXPECT_NEAR(above.compression_zone, c.zone_above, 1e-4);
}

INSTANTIATE_TEST_SUITE_P(table, bending_limit,
                         ::testing::Values(
                             // 100 x 9.85 x 1421.32 = 1.4e6: the search ends near 0.212 h; range 2
                             // above: x = 10 - sqrt(77.27 - 1.4e6 x 0.015453 / 1421.32) = 2.1229.
                             limit_case{"limit 1", 1421.31982421875f, true, 2.12, 2.1229},
                             // 100 x 27.5 x 509.09 = 1.4e6. Range 2: x = 10 - sqrt(77.27 - 1.4e6 x
                             // 0.015453 / 509.09) = 4.1030; range 3: x = 12.158 - sqrt(147.82 -
                             // 1.4e6 x 0.030126 / 509.09) = 4.0974.
                             limit_case{"limit 2", 509.0909118652344f, false, 4.1030, 4.0974},
                             // 100 x 33.8 x 414.20 = 1.4e6. Range 3: x = 12.158 - sqrt(147.82 -
                             // 101.825) = 5.3761; above it the section is too thin.
                             limit_case{"limit 3", 414.201171875f, false, 5.3761, 0}));

TEST(strip_bending, range_3_steel_at_its_limit) {
  // Z = 5.3761 x 80.71 x 414.2 = 179 724 N; as = 179 724 / 500 / 100 =
  // 3.594 cm2/m.
  wall_values w = strip(8, 0.1, 414.201171875f);
  EXPECT_EQ(design_strip_bending(w, pass_kind::may_enlarge), check_outcome::go_on);
  EXPECT_NEAR(w.strip_steel_area, 3.5945, 1e-3);
}

TEST(strip_bending, last_pass_records_a_failed_section_and_enlarges_nothing) {
  wall_values w = strip(8, 0.1, just_below(414.201171875f));
  EXPECT_EQ(design_strip_bending(w, pass_kind::last_pass), check_outcome::not_met);
  EXPECT_EQ(w.strip_steel_area, 0);
  EXPECT_EQ(w.foot_height_h1, entered(0.4));
  EXPECT_FALSE(w.thickness_corrected);
}

TEST(strip_bending, no_depth_or_an_undefined_moment_thickens_without_a_search) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  for (const auto& [moment, depth] :
       {std::pair{8.0f, 0.0}, std::pair{8.0f, -0.02}, std::pair{nan, 0.25}, std::pair{inf, 0.25}}) {
    wall_values w = strip(moment, depth);
    EXPECT_EQ(design_strip_bending(w, pass_kind::may_enlarge), check_outcome::restart);
    EXPECT_EQ(w.zone_step, -1);
    EXPECT_TRUE(w.thickness_corrected);
    wall_values last = strip(moment, depth);
    EXPECT_EQ(design_strip_bending(last, pass_kind::last_pass), check_outcome::not_met);
  }
}

}  // namespace
