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
// (beta_r 30: 0.38 x sqrt(50 x 3) = 4.65403; beta_r 21.714, C 30/37 under
// DIN 1045-1: 0.38 x sqrt(50 x 2.1714) = 3.95948). The dowel needs
// v = sqrt(H / n x 1.1 / R) x 10 x 1.025 mm: below 5 friction is enough,
// else v rounded up to whole mm and then to the next catalogue size.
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
                      dowel_case{23, 0.5F, 1, 1111, 0},  // sqrt(0.134968) -> 3.77: friction
                      dowel_case{23, 0.8F, 1, 1111, 0},  // 4.76 (not 5 rounded up): friction
                      dowel_case{23, 0.9F, 1, 6, 20},    // 5.05 -> 6 mm, hole 20
                      dowel_case{23, 1, 1, 6, 20},       // 5.33 -> 6 mm
                      // 16.84 -> 17 mm -> 20 (a 16 mm dowel would be too thin),
                      // hole INT(34 / 10) x 10.
                      dowel_case{23, 10, 1, 20, 30},
                      dowel_case{23, 30, 2, 25, 30},   // one 29.17 > 28; two 20.63 -> 21 -> 25
                      dowel_case{23, 100, 4, 28, 40},  // 53, 37.66, then four 26.63 -> 27 -> 28
                      dowel_case{23, 200, 4, 38, 50},  // four 37.66 -> 38 mm, no catalogue size
                      // H 27.6444645 kN: sqrt(27.6444645 x 1.1 / 4.07505) =
                      // 2.7317073 cm, v = 28 mm exactly (in 32 bits): one
                      // 28 mm dowel, hole 40. H 27.65: v = 28.003 -> 29 > 28,
                      // two: 1.93180 cm -> 19.80 -> 20 mm, hole 30.
                      dowel_case{23, 27.6444645F, 1, 28, 40}, dowel_case{23, 27.65F, 2, 20, 30},
                      // 29 kN: v 28.68 no longer passes as 28 mm: two of
                      // 1.97840 cm -> 20.28 -> 21 -> 25 mm.
                      dowel_case{23, 29, 2, 25, 30},
                      // Four dowels of 4 cm exactly (H = 64 x 4.07505 / 1.1 =
                      // 237.0936 kN; one 82, two 57.98): v = 41 mm exactly
                      // stays 41, hole INT(55 / 10) x 10. H 237.3: four of
                      // 4.00174 cm, v = 41.018 -> 42 mm, hole INT(56 / 10) x 10.
                      dowel_case{23, 237.0936F, 4, 41, 50}, dowel_case{23, 237.3F, 4, 42, 50},
                      // The sample: sqrt(25 x 1.1 / 4.65403) = 2.43081 cm -> 24.92
                      // -> 25 mm, hole INT(39 / 10) x 10.
                      dowel_case{30, 25, 1, 25, 30},
                      // C 30/37: 9.8 kN needs sqrt(9.8 x 1.1 / 3.95948) = 1.65002
                      // cm -> 16.91 -> 17 -> 20 mm; 1.6 kN 0.66671 cm -> 6.83 -> 7
                      // -> 8 mm, hole 20.
                      dowel_case{21.714F, 9.8F, 1, 20, 30}, dowel_case{21.714F, 1.6F, 1, 8, 20}));

float class_of_input(float rotation) {
  bearing_values bearing;
  bearing.rotation_angle = rotation;
  classify_rotation(bearing);
  EXPECT_EQ(bearing.rotation_class, bearing.rotation_class_saved);
  return bearing.rotation_class;
}

// How a typed rotation is read, whether it lies within the classes (32-bit
// bounds 0.05 rad and 2.865 degrees belong to the largest class) and the
// class of one that does.
TEST(classify_rotation, radians_degrees_and_per_mille) {
  constexpr rotation_unit rad = rotation_unit::radians;
  constexpr rotation_unit deg = rotation_unit::degrees;
  constexpr rotation_unit per_mille = rotation_unit::per_mille;
  constexpr double refused = -1;
  const struct {
    float input;
    rotation_unit unit;
    double read;  // rad (radians, per mille) or degrees
    double rotation_class;
  } cases[] = {
      {0, rad, 0, 0},
      {0.005F, rad, 0.005, 0.005},  // a bound belongs to its class
      {0.0051F, rad, 0.0051, 0.01},
      {0.05F, rad, 0.05, 0.05},
      {0.0501F, rad, 0.0501, refused},
      {0.06F, rad, 0.06, refused},
      {0.099F, rad, 0.099, refused},  // exactly 0.099 counts as radians
      {0.1F, deg, 0.1, 0.005},        // above 0.099: degrees
      {0.2865F, deg, 0.2865, 0.005},
      {1.0F, deg, 1.0, 0.025},
      {2.865F, deg, 2.865, 0.05},
      {2.866F, deg, 2.866, refused},
      {3.5F, deg, 3.5, refused},
      {4, deg, 4, refused},
      {4.5F, per_mille, 0.0045, 0.005},  // above 4: per mille, then radians
      {5, per_mille, 0.005, 0.005},
      {10, per_mille, 0.01, 0.01},
      {50, per_mille, 0.05, 0.05},
      {51, per_mille, 0.051, refused},
      {99, per_mille, 0.099, refused},
      {100, per_mille, 0.1, refused},  // 0.1 rad, not 0.1 degree
      {500, per_mille, 0.5, refused},
      {10000, per_mille, 10, refused},
      // A negative rotation is read by its magnitude (it would pass every
      // bound and get 0.005), before the per-mille step.
      {-0.03F, rad, 0.03, 0.035},
      {-2, deg, 2, 0.035},
      {-30, per_mille, 0.03, 0.035},
      {-60, per_mille, 0.06, refused},
  };
  for (const auto& c : cases) {
    const rotation_reading reading = read_rotation(c.input);
    EXPECT_EQ(reading.unit, c.unit) << c.input;
    EXPECT_EQ(reading.rotation, static_cast<float>(c.read)) << c.input;
    EXPECT_EQ(rotation_within_classes(reading), c.rotation_class != refused) << c.input;
    if (c.rotation_class != refused) {
      EXPECT_EQ(class_of_input(c.input), static_cast<float>(c.rotation_class)) << c.input;
    }
  }
}

// Every input, one refused before the design too, ends in one of the
// classes: none is left without a class or classified below what was read.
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
    if (!rotation_within_classes(read_rotation(input))) {
      EXPECT_EQ(found, 0.05F) << input;
    }
  }
}

}  // namespace
