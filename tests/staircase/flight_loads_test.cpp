// Loads, support forces and moment of the flight, and the thickness raise.
#include "flight_loads.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "flight_geometry.h"
#include "staircase_test_support.h"

namespace {

TEST(flight_loads, worked_values_of_the_sample_flight) {
  // A = E = G = 0.20, B = D = F = 0.175 (even division of 3.40 and 2.80).
  // min d = 3.40 / 30 + 0.03 = 0.14333 < 0.16 x 1.1 = 0.176: no raise.
  // flight weight (0.175 x 0.20 x 0.5 + 0.16) x 25 = 4.4375;
  // slope sqrt(3.00^2 + 2.625^2) = 3.98630;
  // weight (5 x 0.2 + 5 x 0.2 + 4.4375 x 3.98630) x 1.15 = 22.6426;
  // self weight 22.6426 / 3.40 = 6.65959; load 1.0 + 0.5 + 3.5 + 6.65959
  // = 11.65959; A = 11.65959 x 1.70 = 19.8213 = Ag 13.8713 + Aq 5.95;
  // A(g + q/2) = (11.65959 - 1.75) x 1.70 = 16.8463; M = 3.40^2 x 11.65959 / 8
  // = 16.8481.
  staircase_values s = sample_flight();
  complete_flight_geometry(s);
  compute_flight_loads(s);
  EXPECT_EQ(s.static_stair_length, 3.4F);
  EXPECT_NEAR(s.min_stair_thickness, 0.143333, 1e-6);
  EXPECT_EQ(s.stair_thickness, 0.16F);
  EXPECT_FALSE(s.thickness_corrected);
  EXPECT_EQ(s.landing_weight_bottom, 5.0F);
  EXPECT_EQ(s.flight_weight, 4.4375F);
  EXPECT_NEAR(s.flight_slope_length, 3.986305, 2e-6);
  EXPECT_NEAR(s.stair_weight, 22.64261, 2e-5);
  EXPECT_NEAR(s.stair_self_weight, 6.659592, 2e-6);
  EXPECT_NEAR(s.stair_load, 11.659592, 2e-6);
  EXPECT_NEAR(s.support_force, 19.821306, 2e-5);
  EXPECT_NEAR(s.support_force_g, 13.871306, 2e-5);
  EXPECT_NEAR(s.support_force_q, 5.95, 1e-6);
  EXPECT_NEAR(s.support_force_g_half_q, 16.846306, 2e-5);
  EXPECT_NEAR(s.stair_moment, 16.848110, 2e-5);

  // A second pass gives the same values bit for bit.
  const staircase_values first = s;
  complete_flight_geometry(s);
  compute_flight_loads(s);
  EXPECT_EQ(s.stair_weight, first.stair_weight);
  EXPECT_EQ(s.support_force, first.support_force);
  EXPECT_EQ(s.stair_moment, first.stair_moment);
}

TEST(flight_loads, a_thickness_within_ten_percent_of_the_minimum_stays_a_thinner_one_is_raised) {
  // L = 4.00: min d = 4.00 / 30 + 0.03 = 0.163333.
  // d = 0.15: 0.165 >= 0.16333, stays; d = 0.14: 0.154 < 0.16333, raised
  // and marked, and the mark stays in a later pass.
  staircase_values s = sample_flight();
  s.stair_length = 4.0F;
  s.stair_thickness = 0.15F;
  complete_flight_geometry(s);
  compute_flight_loads(s);
  EXPECT_EQ(s.stair_thickness, 0.15F);
  EXPECT_FALSE(s.thickness_corrected);

  s.stair_thickness = 0.14F;
  compute_flight_loads(s);
  EXPECT_EQ(s.stair_thickness, s.min_stair_thickness);
  EXPECT_NEAR(s.stair_thickness, 0.163333, 1e-6);
  EXPECT_TRUE(s.thickness_corrected);
  compute_flight_loads(s);
  EXPECT_NEAR(s.stair_thickness, 0.163333, 1e-6);
  EXPECT_TRUE(s.thickness_corrected);
}

TEST(flight_loads, huge_loads_are_found_not_finite) {
  staircase_values s = sample_flight();
  complete_flight_geometry(s);
  compute_flight_loads(s);
  EXPECT_TRUE(flight_loads_are_finite(s));
  s.stair_live_load = std::numeric_limits<float>::max();
  s.stair_finish_load = std::numeric_limits<float>::max();
  compute_flight_loads(s);
  EXPECT_FALSE(flight_loads_are_finite(s));
}

}  // namespace
