// The support values derived once per run: largest bearing size and the
// reinforcement of the plain or notched beam end.
#include "support_values.h"

#include <gtest/gtest.h>

#include <ostream>

#include "runtime_error.h"

namespace {

struct reinforcement_case {
  const char* name;
  float beam_height;     // cm
  float notch_height;    // cm, 0 = plain
  float support_length;  // cm
  float vertical_load;   // kN
  float loop_area;       // cm2
  float stirrup_area;    // cm2
  float inclined_area;   // cm2
};

void PrintTo(const reinforcement_case& c, std::ostream* os) { *os << c.name; }

class support_reinforcement : public ::testing::TestWithParam<reinforcement_case> {};

// beta_s = 500 MN/m2: steel stress 500 / 10 / 1.75 = 28.5714 kN/cm2.
TEST_P(support_reinforcement, takes_the_force_of_the_beam_end) {
  const reinforcement_case& c = GetParam();
  bearing_values bearing;
  bearing.beta_s = 500;
  bearing.beam_height = c.beam_height;
  bearing.notch_height = c.notch_height;
  bearing.support_length = c.support_length;
  bearing.vertical_load = c.vertical_load;
  compute_support_reinforcement(bearing);
  EXPECT_NEAR(bearing.loop_area, c.loop_area, 1e-5);
  EXPECT_NEAR(bearing.stirrup_area, c.stirrup_area, 1e-5);
  EXPECT_NEAR(bearing.inclined_bar_area, c.inclined_area, 1e-6);
}

INSTANTIATE_TEST_SUITE_P(
    cases, support_reinforcement,
    ::testing::Values(
        // Plain: loops 100 / 28.5714 = 3.5, stirrups x 0.25 = 0.875.
        reinforcement_case{"plain", 60, 0, 20, 100, 3.5F, 0.875F, 0},
        // Notch 60 / 30, length 15 -> 20 cm, lever (60 - 30 - 8) / 100 = 0.22 m:
        // 100 x 0.2 / 0.8 / 0.22 / 28.5714 = 3.97727; stirrups 100 x 1.225 /
        // 28.5714 = 4.2875; inclined 100 x 0.225 / 28.5714 x 0.707 = 0.556763.
        reinforcement_case{"notched, short support", 60, 30, 15, 100, 3.97727F, 4.2875F, 0.556763F},
        // Lever 0.72 m: 100 x 0.2 / 0.8 / 0.72 / 28.5714 = 1.21528 < 3.5: minimum.
        reinforcement_case{"notched, formula below the minimum", 100, 20, 20, 100, 3.5F, 4.2875F,
                           0.556763F},
        // Shortest lever 0.04 m: 100 x 0.2 / 0.8 / 0.04 / 28.5714 = 21.875.
        reinforcement_case{"notched, shortest lever", 42, 30, 20, 100, 21.875F, 4.2875F, 0.556763F},
        // The sample: lever 0.42 m, 250 x 0.2 / 0.8 / 0.42 / 28.5714 = 5.2083
        // < 250 / 28.5714 = 8.75; stirrups 250 x 1.225 / 28.5714 = 10.71875;
        // inclined 250 x 0.225 / 28.5714 x 0.707 = 1.391906.
        reinforcement_case{"sample", 80, 30, 20, 250, 8.75F, 10.71875F, 1.391906F}));

TEST(largest_bearing_size, keeps_five_and_six_centimetres_free) {
  bearing_values bearing;
  bearing.support_width = 30;
  bearing.support_length = 20;
  compute_largest_bearing_size(bearing);
  EXPECT_EQ(bearing.max_bearing_width, 250);   // (30 - 5) x 10
  EXPECT_EQ(bearing.max_bearing_length, 140);  // (20 - 6) x 10
}

TEST(derive_support_values, passes_point_20_between_dowel_and_rotation) {
  bearing_values bearing;
  bearing.beta_s = 500;
  bearing.beta_r = 30;
  bearing.support_width = 30;
  bearing.support_length = 20;
  bearing.vertical_load = 250;
  bearing.horizontal_load = 25;
  bearing.rotation_angle = 10;
  derive_support_values(bearing);
  EXPECT_EQ(runtime_errors().last_label_number, 20);
  EXPECT_EQ(bearing.dowel_diameter, 25);
  EXPECT_FLOAT_EQ(bearing.rotation_class_saved, 0.01F);
}

}  // namespace
