// Thickness drop, rotation tables of types 2, 3 and 31, start size and the
// rounding to the size steps.
#include "trial_geometry.h"

#include <gtest/gtest.h>

#include <vector>

#include "bearing_catalogue.h"
#include "bearing_test_support.h"

namespace {

TEST(type_made_in, eighteen_of_thirty_six_trials_go_on_in_order) {
  std::vector<std::string> trials;
  for (const float thickness : variant_thickness) {
    for (const bearing_type& type : trial_type_sequence) {
      if (type_made_in(type.code, thickness)) trials.push_back(trial_name(type.code, thickness));
    }
  }
  EXPECT_EQ(trials, trials_not_dropped);
}

// One trial prepared: W x L, load, rotation class, type and variant.
bearing_values prepared(float max_width, float max_length, float load, float rotation_class,
                        float type_code, float variant) {
  bearing_values bearing = support_of(max_width, max_length, load, rotation_class);
  bearing.bearing_type_code = type_code;
  bearing.thickness_variant = variant;
  EXPECT_EQ(prepare_trial_geometry(bearing), geometry_step::sized);
  return bearing;
}

TEST(prepare_trial_geometry, type2_table_with_the_aspect_factor) {
  // W 300, L 600: ratio 2, factor 0.9 x 2 = 1.8; 200 kN, 10 mm: 0.012 / 1.8.
  // Reduction 0.3 x 600 = 180: start 120 x 240, rounded 125 x 250.
  const bearing_values b = prepared(300, 600, 200, 0.01F, 2, 1);
  EXPECT_FLOAT_EQ(b.aspect_factor_type2, 1.8F);
  EXPECT_EQ(b.rotation_class, static_cast<float>(0.012L / static_cast<float>(1.8)));
  EXPECT_EQ(b.rotation_reduction_code, 122);
  EXPECT_EQ(b.length_width_ratio, 2);
  EXPECT_EQ(b.size_reduction, 180);
  EXPECT_EQ(b.bearing_width, 125);
  EXPECT_EQ(b.bearing_length, 250);
}

TEST(prepare_trial_geometry, type31_table_with_the_aspect_factor) {
  // The same support, type 31 at 20 mm, 500 kN: 0.015 / 1.8 = 0.0083333.
  const bearing_values b = prepared(300, 600, 500, 0.025F, 31, 2);
  EXPECT_EQ(b.rotation_class, static_cast<float>(0.015L / static_cast<float>(1.8)));  // 0.0083333
  EXPECT_EQ(b.rotation_reduction_code, 111);
}

TEST(prepare_trial_geometry, load_bounds_belong_to_their_row) {
  // A square support (aspect factor 1) and a rotation class above every
  // limit: the class becomes the table value itself.
  const struct {
    float type_code, variant, load;
    double limit;
    float code;
  } cases[] = {
      {2, 1, 125, 0.014, 122},  {2, 1, 126, 0.012, 122}, {2, 1, 325, 0.012, 122},
      {2, 1, 925, 0.006, 122},  {2, 1, 926, 0.003, 122}, {2, 2, 200, 0.029, 122},
      {2, 3, 1000, 0.015, 122}, {3, 1, 225, 0.017, 111}, {3, 1, 400, 0.014, 111},
      {3, 1, 401, 0.01, 111},   {31, 1, 225, 0.03, 111}, {31, 2, 400, 0.02, 111},
      {31, 1, 401, 0.015, 111},
  };
  for (const auto& c : cases) {
    const bearing_values b = prepared(500, 500, c.load, 0.1F, c.type_code, c.variant);
    EXPECT_EQ(b.rotation_class, static_cast<float>(c.limit)) << c.type_code << " " << c.load;
    EXPECT_EQ(b.rotation_reduction_code, c.code);
  }
}

TEST(prepare_trial_geometry, a_class_at_or_below_the_limit_stays) {
  const bearing_values at_limit = prepared(500, 500, 100, static_cast<float>(0.014), 2, 1);
  EXPECT_EQ(at_limit.rotation_class, static_cast<float>(0.014));
  EXPECT_EQ(at_limit.rotation_reduction_code, 0);
  const bearing_values none = prepared(500, 500, 100, 0, 31, 1);
  EXPECT_EQ(none.rotation_class, 0);
  EXPECT_EQ(none.rotation_reduction_code, 0);
  // Other types keep their class here.
  const bearing_values type11 = prepared(500, 500, 100, 0.05F, 11, 1);
  EXPECT_EQ(type11.rotation_class, 0.05F);
  EXPECT_EQ(type11.rotation_reduction_code, 0);
}

TEST(prepare_trial_geometry, start_size_from_the_largest_size) {
  const struct {
    float max_width, max_length;
    float reduction, width, length;
  } cases[] = {
      {500, 500, 150, 350, 350},      // 0.3 x 500; 350 is a step
      {480, 480, 144, 350, 350},      // 336 rounded up
      {1500, 1500, 200, 1300, 1300},  // reduction held at 200; above 1000 not rounded
      {100, 500, 150, 50, 50},        // -50 x (500 - 5 x 150) = -250: minimum 50
      {40, 100, 40, 50, 50},          // 30 raised to 40: 0 x 0, minimum 50 > W
      {250, 140, 75, 175, 100},       // the sample: 175 x (140 - 0.56 x 75) = 98 -> 100
  };
  for (const auto& c : cases) {
    const bearing_values b = prepared(c.max_width, c.max_length, 100, 0, 11, 1);
    EXPECT_EQ(b.size_reduction, c.reduction) << c.max_width << " x " << c.max_length;
    EXPECT_EQ(b.bearing_width, c.width) << c.max_width << " x " << c.max_length;
    EXPECT_EQ(b.bearing_length, c.length) << c.max_width << " x " << c.max_length;
  }
}

TEST(prepare_trial_geometry, a_dropped_trial_sets_only_the_thickness) {
  bearing_values b = support_of(250, 140, 100);
  b.bearing_type_code = 3;
  b.thickness_variant = 2;
  b.bearing_width = 77;
  EXPECT_EQ(prepare_trial_geometry(b), geometry_step::dropped);
  EXPECT_EQ(b.bearing_thickness, 20);
  EXPECT_EQ(b.bearing_width, 77);
}

TEST(round_bearing_size, round_up_cap_then_minimum) {
  const struct {
    float width, length, max_width, max_length, rounded_width, rounded_length;
  } cases[] = {
      {51, 60, 2000, 2000, 60, 60},  // a step stays
      {100.5F, 901, 2000, 2000, 125, 1000},
      {1000.5F, 50, 2000, 2000, 1000.5F, 50},  // above 1000 and at 50: unchanged
      {180, 102.8F, 250, 140, 200, 125},
      {205, 127.8F, 250, 140, 225, 140},  // 150 capped at L
      {30, 20, 40, 45, 50, 50},           // minimum after the cap: above W and L
  };
  for (const auto& c : cases) {
    bearing_values b = support_of(c.max_width, c.max_length, 0);
    b.bearing_width = c.width;
    b.bearing_length = c.length;
    round_bearing_size(b);
    EXPECT_EQ(b.bearing_width, c.rounded_width) << c.width;
    EXPECT_EQ(b.bearing_length, c.rounded_length) << c.length;
  }
}

}  // namespace
