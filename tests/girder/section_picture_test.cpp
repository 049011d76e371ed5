// Section shape, picture command and wall-plate route.
#include "section_picture.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

struct shape_case {
  const char* name;
  float Bo, B, Bu;
  float shape;
};

void PrintTo(const shape_case& c, std::ostream* os) { *os << c.name; }

class section_shapes : public ::testing::TestWithParam<shape_case> {};

TEST_P(section_shapes, follow_the_widths) {
  const shape_case& c = GetParam();
  EXPECT_EQ(section_shape(c.Bo, c.B, c.Bu), c.shape);
}

INSTANTIATE_TEST_SUITE_P(
    cases, section_shapes,
    ::testing::Values(shape_case{"I-section", 40, 12, 30, 1}, shape_case{"T-section", 40, 12, 0, 2},
                      shape_case{"rectangle", 0, 12, 0, 3}, shape_case{"inverted T", 0, 12, 30, 4},
                      // A top flange as wide as the web counts as none.
                      shape_case{"top flange as wide as the web", 12, 12, 30, 4},
                      // Bo <= B = Bu: both the rectangle and the inverted T
                      // hold; the later test wins.
                      shape_case{"bottom flange as wide as the web", 0, 12, 12, 4},
                      shape_case{"top flange wider, bottom as wide as the web", 40, 12, 12, 2}));

TEST(section_picture, command_per_shape) {
  EXPECT_EQ(section_picture_command(1), "cmd /c copy kv-kipp1.jpg kv-kipps.jpg");
  EXPECT_EQ(section_picture_command(4), "cmd /c copy kv-kipp4.jpg kv-kipps.jpg");
}

struct route_case {
  float shape;
  float ratio;  // L / (top_width / 100)
  float code;
};

TEST(wall_plate_route, only_rectangles_up_to_a_ratio_of_49_5) {
  // L 20, 22.5, 23.5, 24.75 and 25 m on a 50 cm wide rectangle.
  const route_case cases[] = {
      {3, 40, 222}, {3, 45, 222}, {3, 47, 333}, {3, 49.5, 333},
      {3, 50, 111}, {1, 40, 111}, {2, 47, 111}, {4, 40, 111},
  };
  for (const route_case& c : cases) {
    EXPECT_EQ(wall_plate_route(c.shape, c.ratio), c.code) << c.shape << " " << c.ratio;
  }
}

}  // namespace
