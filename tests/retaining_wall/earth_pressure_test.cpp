// Earth pressure, weights and sliding of the worked wall and the sliding
// restart.
#include "earth_pressure.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>

#include "wall_test_support.h"

namespace {

TEST(earth_pressure, worked_wall) {
  // Hw = 3.0 - 0.4 = 2.6, L = 0.5 + 0.3 + 1.5 = 2.3.
  // ka = (cos 30 / (sqrt(sin 30 sin 50 / cos 20) + 1))^2
  //    = (0.866025 / (sqrt(0.5 x 0.766044 / 0.939693) + 1))^2
  //    = (0.866025 / 1.638439)^2 = 0.279384.
  // e1 = 0.279384 x 5 = 1.39692; e2 = 18 x 0.279384 x 2.6 = 13.07517.
  // E1 = 1.39692 x 2.6 = 3.6320; E2 = 13.07517 x 1.3 = 16.9977;
  // E3 = 13.07517 x 0.4 = 5.2301; E4 = 18 x 0.279384 x 0.16 / 2 = 0.40231;
  // E5 = 1.39692 x 0.4 = 0.55877.
  // V1 = 0.5 x 0.5 x 18 = 4.5; V2 = 0.3 x 2.6 x 25 = 19.5; V3 = 2.3 x 0.4 x 25
  // = 23; V4 = 1.5 x 2.6 x 18 = 70.2; V5 = 1.5 x 5 = 7.5; V6 = 0.5 x 5 = 2.5.
  // a1 = (2.3 - 0.5) / 2 = 0.9; a2 = (2.3 - 0.3) / 2 - 0.5 = 0.5;
  // a4 = (2.3 - 1.5) / 2 = 0.4; z1 = 1.3 + 0.4 = 1.7; z2 = 0.8667 + 0.4 =
  // 1.2667; z3 = 0.2; z4 = 0.1333.
  wall_values w = worked_wall();
  compute_earth_pressure_and_weights(w);
  EXPECT_FLOAT_EQ(w.stem_height, 2.6f);
  EXPECT_FLOAT_EQ(w.total_length_l, 2.3f);
  EXPECT_NEAR(w.ka_horizontal, 0.279384, 1e-6);
  const double forces[6] = {0, 3.6320, 16.9977, 5.2301, 0.40231, 0.55877};
  const double heights[6] = {0, 1.7, 1.26667, 0.2, 0.133333, 0.2};
  for (int i = 1; i <= 5; ++i) {
    EXPECT_NEAR(w.earth_pressure_forces[i], forces[i], 1e-4) << "E" << i;
    EXPECT_NEAR(w.earth_pressure_levers[i], heights[i], 1e-5) << "z" << i;
  }
  const double loads[7] = {0, 4.5, 19.5, 23.0, 70.2, 7.5, 2.5};
  const double levers[7] = {0, 0.9, 0.5, 0, 0.4, 0.4, 0.9};
  for (int i = 1; i <= 6; ++i) {
    EXPECT_NEAR(w.vertical_loads[i], loads[i], 1e-5) << "V" << i;
    EXPECT_NEAR(w.vertical_load_levers[i], levers[i], 1e-6) << "a" << i;
  }
}

TEST(sliding, worked_wall_goes_on) {
  // Permanent: V = 70.2 + 23 + 19.5 = 112.7, H = 0.40231 + 5.2301 + 16.9977
  // = 22.6301: 112.7 x tan 30 / 22.6301 = 65.0677 / 22.6301 = 2.8753.
  // Full: the surcharge pushes (E1 + E5) but its weight V5 = 7.5 and the
  // surcharge in front V6 = 2.5 add no friction: V = 4.5 + 112.7 = 117.2,
  // H = 0.55877 + 3.6320 + 22.6301 = 26.8209: 67.6654 / 26.8209 = 2.5229
  // (with V5 and V6 it was 73.4389 / 26.8209 = 2.7381).
  wall_values w = worked_wall();
  compute_earth_pressure_and_weights(w);
  EXPECT_EQ(check_sliding(w, pass_kind::may_enlarge), check_outcome::go_on);
  EXPECT_NEAR(w.sliding_vertical_sum[1], 112.7, 1e-4);
  EXPECT_NEAR(w.sliding_vertical_sum[2], 117.2, 1e-4);
  EXPECT_NEAR(w.sliding_horizontal_sum[2], 26.8209, 1e-4);
  EXPECT_NEAR(w.sliding_safety[1], 2.8753, 1e-4);
  EXPECT_NEAR(w.sliding_safety[2], 2.5229, 1e-4);
  EXPECT_TRUE(w.sliding_line_load_taken);  // no line load: a tie, taken
  EXPECT_EQ(w.heel_length_l2, entered(1.5));
  EXPECT_FALSE(w.heel_corrected);
}

// The worked wall under a live line load on the crest: the full-load case
// keeps the smaller safety of the line load taken and not taken. Not taken:
// 117.2 x 0.577350 / 26.8209 = 2.5229.
struct line_load_sliding_case {
  const char* name;
  float vq, hq;  // kN/m
  bool taken;
  double vertical, horizontal, safety;
};

void PrintTo(const line_load_sliding_case& c, std::ostream* os) { *os << c.name; }

class line_load_sliding : public ::testing::TestWithParam<line_load_sliding_case> {};

TEST_P(line_load_sliding, keeps_the_smaller_safety) {
  const line_load_sliding_case& c = GetParam();
  wall_values w = worked_wall();
  w.line_loads[live_load][vertical_component] = c.vq;
  w.line_loads[live_load][horizontal_component] = c.hq;
  compute_earth_pressure_and_weights(w);
  EXPECT_EQ(check_sliding(w, pass_kind::may_enlarge), check_outcome::go_on);
  EXPECT_EQ(w.sliding_line_load_taken, c.taken);
  EXPECT_NEAR(w.sliding_vertical_sum[2], c.vertical, 1e-4);
  EXPECT_NEAR(w.sliding_horizontal_sum[2], c.horizontal, 1e-4);
  EXPECT_NEAR(w.sliding_safety[2], c.safety, 1e-4);
}

INSTANTIATE_TEST_SUITE_P(
    table, line_load_sliding,
    ::testing::Values(
        // Taken: 147.2 x 0.577350 / 26.8209 = 3.1687 > 2.5229: the load holds
        // the wall and is left away.
        line_load_sliding_case{"a vertical load holds it", 30, 0, false, 117.2, 26.8209, 2.5229},
        // Taken: 84.9859 / 36.8209 = 2.3081 < 2.5229: it pushes more than it
        // holds.
        line_load_sliding_case{"a horizontal load pushes it", 30, 10, true, 147.2, 36.8209, 2.3081},
        // Taken: 67.6654 / 31.8209 = 2.1265.
        line_load_sliding_case{"a horizontal load alone", 0, 5, true, 117.2, 31.8209, 2.1265}));

TEST(sliding, a_line_load_that_holds_the_wall_does_not_save_it) {
  // H 1.20, H1 0.30, H2 0.30, L1 0.30, D 0.25, L2 0.58; 19 kN/m3, phi 30,
  // delta 20, p 33.3 behind; ka 0.279384, Hw 0.9, L 1.13.
  // E1 + E5 = 0.279384 x 33.3 x 1.2 = 11.1642, E2 + E3 + E4 = 19 x ka x
  // 1.2^2 / 2 = 3.8220: 14.9862 kN/m.
  // V1 = 0.3 x 0.3 x 19 = 1.71, V2 = 0.25 x 0.9 x 25 = 5.625, V3 = 1.13 x
  // 0.3 x 25 = 8.475, V4 = 0.58 x 0.9 x 19 = 9.918: 25.728 kN/m without the
  // surcharge weight V5 = 19.314: 25.728 x 0.577350 / 14.9862 = 0.9912.
  // With a live line load of 10 kN/m: 35.728 x 0.577350 / 14.9862 = 1.3764;
  // the smaller, 0.9912, lengthens the heel.
  wall_values w = worked_wall();
  w.height_h = entered(1.2);
  w.foot_height_h1 = entered(0.3);
  w.front_cover_h2 = entered(0.3);
  w.toe_length_l1 = entered(0.3);
  w.wall_thickness_d = entered(0.25);
  w.heel_length_l2 = entered(0.58);
  w.soil_unit_weight = 19;
  w.live_load_top = entered(33.3);
  w.live_load_bottom = 0;
  w.line_loads[live_load][vertical_component] = 10;
  compute_earth_pressure_and_weights(w);
  EXPECT_EQ(check_sliding(w, pass_kind::may_enlarge), check_outcome::restart);
  EXPECT_FALSE(w.sliding_line_load_taken);
  EXPECT_NEAR(w.sliding_vertical_sum[2], 25.728, 1e-3);
  EXPECT_NEAR(w.sliding_horizontal_sum[2], 14.9862, 1e-4);
  EXPECT_NEAR(w.sliding_safety[2], 0.9912, 1e-4);
  EXPECT_EQ(w.heel_length_l2, static_cast<float>(static_cast<long double>(entered(0.58)) + 0.01));
  EXPECT_TRUE(w.heel_corrected);
}

TEST(sliding, a_failing_permanent_case_lengthens_before_the_full_load_case) {
  // A permanent horizontal line load of 100 kN/m: 65.0677 / 122.63 = 0.531.
  wall_values w = worked_wall();
  w.line_loads[permanent_load][horizontal_component] = 100;
  w.sliding_safety[2] = -7;  // stale entry of an earlier pass
  compute_earth_pressure_and_weights(w);
  EXPECT_EQ(check_sliding(w, pass_kind::may_enlarge), check_outcome::restart);
  EXPECT_NEAR(w.sliding_safety[1], 0.5306, 1e-4);
  EXPECT_EQ(w.sliding_safety[2], -7);  // not computed in this pass
  EXPECT_EQ(w.heel_length_l2, static_cast<float>(static_cast<long double>(entered(1.5)) + 0.01));
  EXPECT_TRUE(w.heel_corrected);
}

TEST(sliding, last_pass_computes_both_cases_and_enlarges_nothing) {
  wall_values w = worked_wall();
  w.line_loads[permanent_load][horizontal_component] = 100;
  compute_earth_pressure_and_weights(w);
  EXPECT_EQ(check_sliding(w, pass_kind::last_pass), check_outcome::not_met);
  // Full: 67.6654 / (100 + 26.8209) = 0.5336.
  EXPECT_NEAR(w.sliding_safety[2], 0.5336, 1e-4);
  EXPECT_EQ(w.heel_length_l2, entered(1.5));
  EXPECT_FALSE(w.heel_corrected);
}

TEST(sliding, without_horizontal_force_the_safety_is_infinite_and_passes) {
  wall_values w = worked_wall();
  w.soil_unit_weight = 0;
  w.live_load_top = 0;
  compute_earth_pressure_and_weights(w);
  EXPECT_EQ(check_sliding(w, pass_kind::may_enlarge), check_outcome::go_on);
  EXPECT_TRUE(std::isinf(w.sliding_safety[1]));
}

}  // namespace
