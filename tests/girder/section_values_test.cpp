// Section values of the 12-corner polygon against values worked out from
// the parts of each section (rectangles and haunch trapezoids), printed as
// the listing prints them ("####.#####").
#include "section_values.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "girder_test_support.h"
#include "number_text.h"

namespace {

struct section_case {
  const char* name;
  girder_dimensions dimensions;
  float web_height;  // cm
  // A, Eg, x,s, z,s, Ix,s, Iz,s as printed.
  const char* printed[6];
};

void PrintTo(const section_case& c, std::ostream* os) { *os << c.name; }

class section_values : public ::testing::TestWithParam<section_case> {};

TEST_P(section_values, match_the_parts_of_the_section) {
  const section_case& c = GetParam();
  girder_program program;
  set_dimensions(program, c.dimensions);
  section_values_polygon(program);
  const girder_values& g = program.girder;
  EXPECT_EQ(g.web_height, c.web_height);
  const float values[6] = {program.section.sec_ac, g.Eg,        g.centroid_x,
                           g.centroid_z,           g.inertia_x, g.inertia_z};
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(using_text("####.#####", values[i]), c.printed[i]) << c.name << ", value " << i;
  }
  // The section is computed afresh on every call: a second call agrees bit
  // for bit.
  const girder_values first = g;
  section_values_polygon(program);
  EXPECT_EQ(program.girder.inertia_x, first.inertia_x);
  EXPECT_EQ(program.girder.centroid_z, first.centroid_z);
}

INSTANTIATE_TEST_SUITE_P(shapes, section_values,
                         ::testing::Values(
                             // Flange 40 x 20 (800 cm2, z 10), haunch 40 -> 14 over 8 (216, z
                             // 23.358), web 14 x 72 (1008, z 64), haunch 14 -> 60 over 5 (185, z
                             // 103.018), flange 60 x 15 (900, z 112.5): A 3109 cm2, z,s 63.643 cm,
                             // Ix 0.0556825, Iz 0.0043856 m4.
                             section_case{"I-section",
                                          {60, 15, 5, 14, 40, 20, 8, 120},
                                          72,
                                          {"   0.31090", "   7.77250", "   0.20000", "   0.63643",
                                           "   0.05568", "   0.00439"}},
                             // Without bottom flange the origin lies on the web axis. Ix exactly
                             // 0.03463503; the 32-bit sums bring it just below 0.034635.
                             section_case{"T-section",
                                          {60, 15, 5, 14, 0, 0, 0, 120},
                                          100,
                                          {"   0.24850", "   6.21250", "   0.00000", "   0.76583",
                                           "   0.03463", "   0.00322"}},
                             // Corners 6 to 9 meet at the middle of the top edge: 800 + 216 +
                             // 14 x 92 = 2304 cm2, z,s 47.030 cm, Ix 0.0309108, Iz 0.0014387.
                             section_case{"inverted T",
                                          {0, 0, 0, 14, 40, 20, 8, 120},
                                          92,
                                          {"   0.23040", "   5.76000", "   0.20000", "   0.47030",
                                           "   0.03091", "   0.00144"}},
                             // 20 x 100: Ix = 0.2 x 1 / 12, Iz = 1 x 0.008 / 12; the first-moment
                             // sum of x ends at -2^-29 instead of 0: x,s prints with its minus.
                             section_case{"rectangle",
                                          {0, 0, 0, 20, 0, 0, 0, 100},
                                          100,
                                          {"   0.20000", "   5.00000", "  -0.00000", "   0.50000",
                                           "   0.01667", "   0.00067"}},
                             // No haunches, steps between flange and web: 800 + 14 x 85 + 900 =
                             // 2890 cm2, z,s = (8000 + 1190 x 62.5 + 900 x 112.5) / 2890 = 63.538
                             // cm, Ix 0.0521191, Iz (20 x 64 000 + 85 x 2744 + 15 x 216 000) / 12
                             // = 396 103 cm4.
                             section_case{"I-section without haunches",
                                          {60, 15, 0, 14, 40, 20, 0, 120},
                                          85,
                                          {"   0.28900", "   7.22500", "   0.20000", "   0.63538",
                                           "   0.05212", "   0.00396"}},
                             // Bottom flange narrower than the web (20 < 30, Hu 10, HVu 5), no top
                             // flange: 200 + 5 x 25 + 30 x 85 = 2875 cm2, x,s = Bu / 2 = 10 cm,
                             // z,s = (1000 + 125 x 12.667 + 2550 x 57.5) / 2875 = 51.899 cm,
                             // Ix 0.0224953, Iz (10 x 8000 + 5 x 50 x 1300 / 4 + 85 x 27 000) / 12
                             // = 204 688 cm4.
                             section_case{"narrow bottom flange",
                                          {0, 0, 0, 30, 20, 10, 5, 100},
                                          85,
                                          {"   0.28750", "   7.18750", "   0.10000", "   0.51899",
                                           "   0.02250", "   0.00205"}}));

}  // namespace
