// The allowable force, the dowel holes and the enlargement of a bearing.
#include "bearing_force_check.h"

#include <gtest/gtest.h>

#include <limits>

#include "allowable_stress.h"
#include "bearing_test_support.h"

namespace {

// One pass (stress and force check) of a bearing of b x a at 10 mm.
bearing_values checked(float type_code, float width, float length, float load, force_check expected,
                       float max_width = 1000, float max_length = 1000) {
  bearing_values b = trial_bearing(type_code, 10, width, length, max_width, max_length, load);
  compute_allowable_stress(b);
  EXPECT_EQ(check_bearing_force(b), expected) << type_code << " " << width << " x " << length;
  return b;
}

TEST(check_bearing_force, combined_side_stresses_and_type_ceilings) {
  const struct {
    float type_code, width, length, stress, force;
  } cases[] = {
      {2, 60, 100, 11.4F, 68.4F},   // 9 + 40 / 100 x (15 - 9); x 6000 / 1000
      {2, 90, 150, 14.4F, 194.4F},  // 13.5 + 0.6 x 1.5
      {2, 50, 300, 15, 225},        // 7.5 + 2.5 x 7.5 = 26.25 -> 25 -> ceiling 15
      {2, 100, 100, 15, 150},       // square: the lower side stress
      {1, 200, 200, 20, 800},       // 31.2 -> 25 -> ceiling 20
      {3, 200, 125, 9.6F, 240},    {31, 200, 125, 10, 250},
  };
  for (const auto& c : cases) {
    const bearing_values b = checked(c.type_code, c.width, c.length, 0, force_check::accepted);
    EXPECT_FLOAT_EQ(b.allowable_stress, c.stress) << c.type_code << " " << c.width;
    EXPECT_FLOAT_EQ(b.allowable_force, c.force) << c.type_code << " " << c.width;
  }
}

// Type 1 at 10 mm and 0.05 rad, square: 7.5 - 0.05 x 0.75 x (a / 10)^2 is
// +0.15 at a = 140 (x 14 x 0.208 = 0.4368 N/mm2, lifted to 1: 1 x 140 x 140
// / 1000 = 19.6 kN) and -0.384 at a = 145, where the pad carries nothing and
// grows like one whose load does not fit, or fails at its largest size.
TEST(check_bearing_force, type1_stress_at_0_from_both_sides) {
  const struct {
    float side;
    float max_side;
    force_check outcome;
    float width_after;
  } cases[] = {
      {140, 1000, force_check::accepted, 140},
      {145, 1000, force_check::enlarged, 150},
      {145, 145, force_check::failed, 145},
  };
  for (const auto& c : cases) {
    bearing_values b = trial_bearing(1, 10, c.side, c.side, c.max_side, c.max_side, 0, 0.05F);
    compute_allowable_stress(b);
    EXPECT_EQ(b.stress_by_width > 0, c.side == 140) << c.side;
    EXPECT_EQ(check_bearing_force(b), c.outcome) << c.side << " in " << c.max_side;
    EXPECT_EQ(b.bearing_width, c.width_after) << c.side << " in " << c.max_side;
    if (c.outcome == force_check::accepted) {
      EXPECT_EQ(b.allowable_stress, 1);
      EXPECT_FLOAT_EQ(b.allowable_force, 19.6F);
    }
  }
  // The formula's value itself at the limit: the smallest positive
  // stress is lifted to 1 N/mm2, 0 and below carry nothing, even no load.
  const struct {
    float stress;
    force_check outcome;
  } limits[] = {
      {std::numeric_limits<float>::denorm_min(), force_check::accepted},
      {0, force_check::failed},
      {-std::numeric_limits<float>::denorm_min(), force_check::failed},
      {-7.5F, force_check::failed},
  };
  for (const auto& c : limits) {
    bearing_values b = trial_bearing(1, 10, 200, 200, 200, 200, 0, 0.05F);
    b.stress_by_width = c.stress;
    b.stress_by_length = c.stress;
    EXPECT_EQ(check_bearing_force(b), c.outcome) << c.stress;
    EXPECT_EQ(b.allowable_stress, c.outcome == force_check::accepted ? 1 : 0) << c.stress;
  }
}

TEST(check_bearing_force, equal_force_passes_and_sets_the_utilisation) {
  // Type 31 at 10 mm, 200 x 125: 10 N/mm2, 250 kN; 100 x 200: 200 kN.
  const bearing_values exact = checked(31, 200, 125, 250, force_check::accepted);
  EXPECT_EQ(exact.utilisation_percent, 100);
  const bearing_values three_quarters = checked(31, 100, 200, 150, force_check::accepted);
  EXPECT_EQ(three_quarters.utilisation_percent, 75);  // 150 / 200 x 100
}

TEST(check_bearing_force, too_small_bearing_grows_and_is_rounded) {
  // The sample's type 31: 175 x 100 carries 175 kN < 250; width + 5 = 180 ->
  // 200, length + 5 x 0.56 = 102.8 -> 125.
  const bearing_values b = checked(31, 175, 100, 250, force_check::enlarged, 250, 140);
  EXPECT_EQ(b.bearing_width, 200);
  EXPECT_EQ(b.bearing_length, 125);
}

TEST(check_bearing_force, fails_at_the_largest_size) {
  // Type 31 at 20 mm is 5 N/mm2: 250 x 140 carries 175 kN.
  bearing_values b = trial_bearing(31, 20, 250, 140, 250, 140, 250);
  compute_allowable_stress(b);
  EXPECT_EQ(check_bearing_force(b), force_check::failed);
  EXPECT_EQ(b.allowable_force, 175);
}

// Guards against an enlargement lost in 32 bits repeating for ever.
TEST(check_bearing_force, an_enlargement_that_changes_nothing_fails) {
  // W = 2e8 mm: b + 5 rounds back to b (32-bit values are 16 apart there);
  // 139 + 5 x 140 / 2e8 is lost as well (32-bit values near 139 are
  // 1.5e-5 apart).
  bearing_values b = trial_bearing(42, 40, 2e8F - 192, 139, 2e8F, 140, 1e12F);
  compute_allowable_stress(b);
  EXPECT_EQ(check_bearing_force(b), force_check::failed);
  EXPECT_EQ(b.bearing_width, 2e8F - 192);
  EXPECT_EQ(b.bearing_length, 139);
}

// Guards against a trial enlarging for ever on a length that is no number.
TEST(check_bearing_force, an_enlargement_of_a_side_that_is_no_number_fails) {
  // A support of 3e38 cm: L = (3e38 - 6) x 10 overflows to inf, L / W is inf
  // and the start length inf - inf x 200 is NaN; NaN + 5 x inf stays NaN.
  const float infinite = std::numeric_limits<float>::infinity();
  bearing_values b = trial_bearing(31, 10, 250, std::numeric_limits<float>::quiet_NaN(), 250,
                                   infinite, 250);
  compute_allowable_stress(b);
  EXPECT_EQ(check_bearing_force(b), force_check::failed);
}

TEST(capped_dowel_hole, hole_kept_inside_the_bearing_and_around_the_dowel) {
  const struct {
    float dowel, width, length, hole;
  } cases[] = {
      {20, 100, 100, 30},                    // INT(34 / 10) x 10
      {12, 100, 100, 20}, {28, 50, 60, 30},  // 40 + 20 > 50 = b: b - 20
      {20, 60, 45, 25},                      // 30 + 20 > 45 = a: 25, then not above b
      {16, 30, 30, 20},                      // 10 raised to 20
      {37, 50, 50, 37},                      // 50 -> 30 by the caps, then the dowel's own size
  };
  for (const auto& c : cases) {
    EXPECT_EQ(capped_dowel_hole(c.dowel, c.width, c.length), c.hole) << c.dowel << " " << c.width;
  }
}

TEST(check_bearing_force, area_beside_the_dowel_holes) {
  // One 20 mm dowel in 100 x 100: hole 30, 10 000 / 706.86 = 14.147 >= 10.
  bearing_values one = trial_bearing(42, 40, 100, 100);
  one.dowel_diameter = 20;
  one.dowel_count = 1;
  compute_allowable_stress(one);
  ASSERT_EQ(check_bearing_force(one), force_check::accepted);
  EXPECT_NEAR(one.area_hole_ratio, 14.147, 1e-3);
  EXPECT_EQ(one.dowel_hole_diameter, 30);

  // Two in 70 x 70: 4 900 / (2 x 706.86) = 3.466 < 10: enlarged to 80 x 80.
  bearing_values two = one;
  two.bearing_width = 70;
  two.bearing_length = 70;
  two.dowel_count = 2;
  compute_allowable_stress(two);
  ASSERT_EQ(check_bearing_force(two), force_check::enlarged);
  EXPECT_NEAR(two.area_hole_ratio, 3.466, 1e-3);
  EXPECT_EQ(two.bearing_width, 80);
  EXPECT_EQ(two.bearing_length, 80);

  // Friction only or no horizontal force: no hole check, the hole stays.
  for (const float code : {1111.0F, 0.0F}) {
    bearing_values none = two;
    none.dowel_diameter = code;
    none.dowel_hole_diameter = 0;
    compute_allowable_stress(none);
    EXPECT_EQ(check_bearing_force(none), force_check::accepted);
    EXPECT_EQ(none.dowel_hole_diameter, 0);
  }
}

}  // namespace
