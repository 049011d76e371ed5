// The dowels for the horizontal force and the rotation class.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <ostream>
#include <vector>

#include "dowel_design.h"
#include "rotation_class.h"

namespace {

struct dowel_case {
  float beta_r;           // MN/m2
  float horizontal_load;  // kN
  float count;
  float diameter;  // mm or code
  float hole;      // mm
};

void PrintTo(const dowel_case& c, std::ostream* os) { *os << "H " << c.horizontal_load; }

class dowel_design_cases : public ::testing::TestWithParam<dowel_case> {};

// beta_s 500, beta_r 23 MN/m2: 0.38 x sqrt(50 x 2.3) = 4.07505 kN/cm2
// (beta_r 30: 0.38 x sqrt(50 x 3) = 4.65403). Required diameter
// INT(sqrt(H / n x 1.1 / 4.07505) x 10 x 1.025) mm.
TEST_P(dowel_design_cases, one_two_or_four_dowels) {
  const dowel_case& c = GetParam();
  bearing_values bearing;
  bearing.beta_s = 500;
  bearing.beta_r = c.beta_r;
  bearing.horizontal_load = c.horizontal_load;
  design_dowel(bearing);
  EXPECT_EQ(bearing.dowel_count, c.count);
  EXPECT_EQ(bearing.dowel_diameter, c.diameter);
  EXPECT_EQ(bearing.dowel_hole_diameter, c.hole);
}

INSTANTIATE_TEST_SUITE_P(
    cases, dowel_design_cases,
    ::testing::Values(dowel_case{23, 0, 0, 0, 0},        // no horizontal force
                      dowel_case{23, 0.5F, 1, 1111, 0},  // sqrt(0.134968) -> 3.77: 3 mm, friction
                      dowel_case{23, 0.8F, 1, 1111, 0},  // 4.76: 4 mm, friction
                      dowel_case{23, 0.9F, 1, 6, 20},    // 5.05: 5 mm -> 6, hole 20
                      dowel_case{23, 1, 1, 6, 20},       // 5.33: 5 mm
                      dowel_case{23, 10, 1, 16, 30},     // 16.84: 16 mm, hole INT(30 / 10) x 10
                      dowel_case{23, 30, 2, 20, 30},     // one 29.17 > 28; two 20.63: 20 mm
                      dowel_case{23, 100, 4, 28, 40},    // 53, 37, then four 26.63 -> 28
                      dowel_case{23, 200, 4, 37, 50},    // four 37.66: 37 mm, no catalogue size
                      // The sample: sqrt(25 x 1.1 / 4.65403) = 2.43081 cm -> 24.9
                      // -> 24 mm -> 25 mm, hole INT(39 / 10) x 10.
                      dowel_case{30, 25, 1, 25, 30}));

float class_of_input(float rotation) {
  bearing_values bearing;
  bearing.rotation_angle = rotation;
  classify_rotation(bearing);
  EXPECT_EQ(bearing.rotation_class, bearing.rotation_class_saved);
  return bearing.rotation_class;
}

TEST(classify_rotation, radians_degrees_and_per_mille) {
  const struct {
    float input;
    double rotation_class;
  } cases[] = {
      {0, 0},
      {0.005F, 0.005},  // a bound belongs to its class
      {0.0051F, 0.01},
      {0.06F, 0.05},  // 0.05 to 0.099 rad taken as 0.05
      {0.1F, 0.005},  // above 0.099: degrees
      {0.2865F, 0.005},
      {1.0F, 0.025},
      {3, 0.05},  // 2.865 to 4 degrees taken as 2.865
      {4, 0.05},
      {4.5F, 0.005},  // above 4: per mille, 0.0045 rad
      {5, 0.005},
      {10, 0.01},
      {50, 0.05},
      {60, 0.05},
      {100, 0.005},   // 0.1, then read as degrees
      {500, 0.01},    // 0.5 degrees
      {10000, 0.05},  // 10 degrees, cut to 2.865
      // A negative rotation is classified by its magnitude (it would pass
      // every bound and get 0.005).
      {-0.03F, 0.035},
      {-30, 0.035},
      // Exactly 0.099 after the per-mille step counts as radians.
      {0.099F, 0.05},
      {99, 0.05},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(class_of_input(c.input), static_cast<float>(c.rotation_class)) << c.input;
  }
}

// Guards against the clamp restarting for ever: 32-bit bounds end every input.
TEST(classify_rotation, every_input_ends_in_a_class) {
  const float classes[] = {0, 0.005F, 0.01F, 0.015F, 0.025F, 0.035F, 0.05F};
  const float specials[] = {std::numeric_limits<float>::max(),
                            -std::numeric_limits<float>::max(),
                            std::numeric_limits<float>::denorm_min(),
                            2.865F,
                            0.05F,
                            4.0001F};
  std::vector<float> inputs(std::begin(specials), std::end(specials));
  for (float r = -100; r <= 100; r += 0.0371F) inputs.push_back(r);
  for (float r = 1; r < 1e7F; r *= 1.37F) inputs.push_back(r);
  for (const float input : inputs) {
    const float found = class_of_input(input);
    EXPECT_NE(std::find(std::begin(classes), std::end(classes), found), std::end(classes)) << input;
  }
}

}  // namespace
