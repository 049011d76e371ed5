// Earth pressure, weights and sliding of the worked wall and the sliding
// restart.
#include "earth_pressure.h"

#include <gtest/gtest.h>

#include <cmath>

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
  // Full: V = 2.5 + 7.5 + 4.5 + 112.7 = 127.2, H = 0.55877 + 3.6320 +
  // 22.6301 = 26.8209: 73.4389 / 26.8209 = 2.7381.
  wall_values w = worked_wall();
  compute_earth_pressure_and_weights(w);
  EXPECT_EQ(check_sliding(w, pass_kind::may_enlarge), check_outcome::go_on);
  EXPECT_NEAR(w.sliding_vertical_sum[1], 112.7, 1e-4);
  EXPECT_NEAR(w.sliding_vertical_sum[2], 127.2, 1e-4);
  EXPECT_NEAR(w.sliding_safety[1], 2.8753, 1e-4);
  EXPECT_NEAR(w.sliding_safety[2], 2.7381, 1e-4);
  EXPECT_EQ(w.heel_length_l2, entered(1.5));
  EXPECT_EQ(w.heel_corrected, 0);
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
  EXPECT_EQ(w.heel_corrected, 111);
}

TEST(sliding, last_pass_computes_both_cases_and_enlarges_nothing) {
  wall_values w = worked_wall();
  w.line_loads[permanent_load][horizontal_component] = 100;
  compute_earth_pressure_and_weights(w);
  EXPECT_EQ(check_sliding(w, pass_kind::last_pass), check_outcome::not_met);
  // Full: 73.4389 / (100 + 26.8209) = 0.5791.
  EXPECT_NEAR(w.sliding_safety[2], 0.5791, 1e-4);
  EXPECT_EQ(w.heel_length_l2, entered(1.5));
  EXPECT_EQ(w.heel_corrected, 0);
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
