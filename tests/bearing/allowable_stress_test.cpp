// The allowable stress of each bearing type and the rotation limit of the
// shape-factor types.
#include "allowable_stress.h"

#include <gtest/gtest.h>

#include "bearing_test_support.h"

namespace {

// A bearing of b x a at thickness t on a support large enough for it.
bearing_values bearing_of(float type_code, float thickness, float width, float length,
                          float rotation_class = 0) {
  return trial_bearing(type_code, thickness, width, length, 1000, 1000, 100, rotation_class);
}

TEST(compute_allowable_stress, shape_factor_types) {
  const struct {
    float type_code, thickness, width, length;
    float shape_factor, stress;
  } cases[] = {
      // Type 11: S = b a / (2 t (b + a)); (S x 5.3805 - 0.6536) / 1.4.
      {11, 20, 100, 100, 1.25F, 4.337161F},   // (6.725625 - 0.6536) / 1.4
      {11, 20, 150, 150, 1.875F, 6.739170F},  // (10.088438 - 0.6536) / 1.4
      {11, 10, 100, 100, 2.5F, 10},
      {11, 20, 125, 175, 1.822917F, 6.539002F},  // (9.808202 - 0.6536) / 1.4
      // Type 12: (S x 7.22 - 3.39) / 1.4 below 3.3, (S x 8.95 - 12.02) / 1.4 below 3.7.
      {12, 10, 125, 125, 3.125F, 13.694643F},
      {12, 10, 125, 150, 3.409091F, 13.208117F},  // lower than the smaller bearing
      {12, 10, 175, 250, 5.147059F, 15},
      // Type 40: step tables by thickness.
      {40, 10, 100, 100, 2.5F, 17.5F},
      {40, 20, 100, 100, 1.25F, 10},
      {40, 20, 150, 150, 1.875F, 15},
      // Type 41.
      {41, 20, 150, 200, 2.142857F, 15},
      {41, 10, 150, 150, 3.75F, 25},
      {41, 20, 100, 125, 1.388889F, 10},
      // Type 42: S of one 10 mm layer whatever the thickness.
      {42, 60, 100, 100, 2.5F, 20},
      {42, 40, 100, 100, 2.5F, 20},
      {42, 40, 100, 240, 3.529412F, 25},  // 24 000 / (340 x 20)
  };
  for (const auto& c : cases) {
    bearing_values b = bearing_of(c.type_code, c.thickness, c.width, c.length);
    ASSERT_EQ(compute_allowable_stress(b), stress_step::go_on);
    EXPECT_NEAR(b.shape_factor, c.shape_factor, 1e-6) << c.type_code << " " << c.width;
    EXPECT_NEAR(b.allowable_stress, c.stress, 1e-5) << c.type_code << " " << c.width;
  }
}

// Guards the drop of type 12 at S = 3.3, where its two lines do not meet.
TEST(compute_allowable_stress, type12_drops_at_s_3_3) {
  // S = 3.3 exactly as a 32-bit value is not reachable by sizes; the lines
  // themselves: just below 3.3 the first gives (3.3 x 7.22 - 3.39) / 1.4 =
  // 14.597, at 3.3 the second (3.3 x 8.95 - 12.02) / 1.4 = 12.511.
  bearing_values below = bearing_of(12, 10, 132, 132);  // S = 3.3
  compute_allowable_stress(below);
  EXPECT_FLOAT_EQ(below.shape_factor, 3.3F);
  EXPECT_NEAR(below.allowable_stress, 12.511, 1e-3);
  bearing_values just_below = bearing_of(12, 10, 131, 132);  // S = 3.2874
  compute_allowable_stress(just_below);
  EXPECT_GT(just_below.allowable_stress, 14.5);
}

TEST(compute_allowable_stress, side_stress_types) {
  const struct {
    float type_code, thickness, width, length, rotation_class;
    float by_width, by_length;
  } cases[] = {
      // Type 1: (7.5 - rot x 0.75 x (a / t)^2) x (shorter / t) x c.
      {1, 10, 100, 100, 0.01F, 14.04F, 14.04F},  // 6.75 x 10 x 0.208
      {1, 10, 200, 200, 0, 31.2F, 31.2F},        // 7.5 x 20 x 0.208
      {1, 10, 200, 200, 0.05F, -31.2F, -31.2F},  // 7.5 - 0.05 x 0.75 x 400 = -7.5
      {1, 10, 100, 250, 0, 20.025F, 20.025F},    // ratio 2.5: c 0.267, 7.5 x 10 x 0.267
      // Ratio 3: c 0.267; the rotation term takes a = 100 although b is
      // longer: (7.5 - 0.01 x 0.75 x 25) x 5 x 0.267 = 9.7621875.
      {1, 20, 300, 100, 0.01F, 9.7621875F, 9.7621875F},
      // Type 2: side table, one value per side.
      {2, 10, 60, 100, 0, 9, 15},
      {2, 10, 90, 91, 0, 13.5F, 15},
      // Type 3: a 125, b 200: 9.6; a 90, b 400: 6.3; a 150: 10.
      {3, 10, 200, 125, 0, 9.6F, 9.6F},
      {3, 10, 400, 90, 0, 6.3F, 6.3F},
      {3, 10, 50, 150, 0, 10, 10},
      {3, 10, 175, 100, 0, 8.6F, 8.6F},
      // Type 31: base 10 or 5 N/mm2 times the small-size factor.
      {31, 20, 90, 140, 0, 3.5F, 3.5F},
      {31, 20, 90, 90, 0, 2.5F, 2.5F},
      {31, 20, 100, 90, 0, 5, 5},
      {31, 10, 175, 100, 0, 10, 10},
  };
  for (const auto& c : cases) {
    bearing_values b = bearing_of(c.type_code, c.thickness, c.width, c.length, c.rotation_class);
    ASSERT_EQ(compute_allowable_stress(b), stress_step::go_on);
    EXPECT_NEAR(b.stress_by_width, c.by_width, 1e-5) << c.type_code << " " << c.width;
    EXPECT_NEAR(b.stress_by_length, c.by_length, 1e-5) << c.type_code << " " << c.width;
  }
}

TEST(compute_allowable_stress, rotation_limit_of_the_shape_factor_types) {
  // t 10, a 200: 0.2 x 10 / 200 = 0.01 rad; type 41 x 1.1 = 0.011.
  bearing_values cut = bearing_of(11, 10, 200, 200, 0.015F);
  compute_allowable_stress(cut);
  EXPECT_FLOAT_EQ(cut.rotation_class, 0.01F);
  EXPECT_EQ(cut.rotation_reduction_code, 1112);

  bearing_values type41 = bearing_of(41, 10, 200, 200, 0.015F);
  compute_allowable_stress(type41);
  EXPECT_FLOAT_EQ(type41.rotation_class, 0.011F);

  bearing_values equal = bearing_of(40, 10, 200, 200, 0.01F);
  compute_allowable_stress(equal);
  EXPECT_EQ(equal.rotation_class, 0.01F);
  EXPECT_EQ(equal.rotation_reduction_code, 0);
}

TEST(compute_allowable_stress, rotation_fails_only_after_a_cut_at_the_largest_size) {
  bearing_values b = bearing_of(12, 10, 200, 200, 0.015F);
  b.rotation_reduction_code = 1112;
  EXPECT_EQ(compute_allowable_stress(b), stress_step::go_on);  // can still grow
  EXPECT_FLOAT_EQ(b.rotation_class, 0.01F);

  b.max_bearing_width = 200;
  b.max_bearing_length = 200;
  b.rotation_class = 0.015F;
  EXPECT_EQ(compute_allowable_stress(b), stress_step::rotation_failed);
  EXPECT_EQ(b.rotation_class, 0.015F);

  b.rotation_reduction_code = 0;  // the first cut at the largest size is no failure
  EXPECT_EQ(compute_allowable_stress(b), stress_step::go_on);
}

}  // namespace
