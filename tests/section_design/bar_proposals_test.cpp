#include "bar_proposals.h"

#include <gtest/gtest.h>

#include "section_geometry.h"

namespace {

// A section as the bending design leaves it for the proposals.
section_design_data designed(float as2, float width, float gross_area = 0) {
  section_design_data s;
  s.as2_required = as2;
  s.b_effective = width;
  s.sec_ac = gross_area;
  s.pi_value = pi_single;
  return s;
}

}  // namespace

struct minimum_case {
  float gross_area;  // m2
  float as_min;      // cm2
};

class minimum_reinforcement : public ::testing::TestWithParam<minimum_case> {};

TEST_P(minimum_reinforcement, is_0_07_percent_of_the_gross_area_and_at_least_1) {
  section_design_data s = designed(0, 100, GetParam().gross_area);
  propose_tension_bars(s);
  EXPECT_FLOAT_EQ(s.as_min, GetParam().as_min);
}

INSTANTIATE_TEST_SUITE_P(areas, minimum_reinforcement,
                         ::testing::Values(minimum_case{0.2f, 1.4f},  // 2000 cm2 * 0.07 %
                                           minimum_case{0.3f, 2.1f},  // 3000 cm2 * 0.07 %
                                           minimum_case{0.1f, 1},     // 0.7 raised to 1
                                           minimum_case{0, 1}));

TEST(bar_proposals, four_bars_of_12_read_as_the_listing_prints_them) {
  // Needed 4 cm2 (as_min 1), width 15 (two bars allowed); candidates between
  // 4 and 6 cm2 by rising count and falling diameter. Areas n * ds2 * pi / 4:
  // 2 x 16 = 4.021, 3 x 14 = 4.618, 4 x 12 = 4.524, 5 x 12 = 5.655,
  // 6 x 10 = 4.712, 7 x 10 = 5.498 (the text keeps the first five
  // characters " 5.49", it does not round).
  section_design_data s = designed(4, 15);
  propose_tension_bars(s);
  EXPECT_EQ(s.as_need_tension, 4);
  const bar_choice_texts expected = {" 2 Eisen o 16 = 4.02 cm2", " 3 Eisen o 14 = 4.61 cm2",
                                     " 4 Eisen o 12 = 4.52 cm2", " 5 Eisen o 12 = 5.65 cm2",
                                     " 6 Eisen o 10 = 4.71 cm2", " 7 Eisen o 10 = 5.49 cm2"};
  EXPECT_EQ(s.tension_choices, expected);
}

struct width_case {
  float width;  // cm
  bar_choice_texts choices;
};

class least_bar_count : public ::testing::TestWithParam<width_case> {};

// Needed 1 cm2 (as2 0, as_min 1): 2 x 8 = 1.005, 4 x 6 = 1.131 and
// 5 x 6 = 1.414 lie between 1 and 1.5 cm2; 3 x 8 = 1.508 does not.
TEST_P(least_bar_count, follows_the_width) {
  section_design_data s = designed(0, GetParam().width);
  propose_tension_bars(s);
  EXPECT_EQ(s.as_need_tension, 1);
  EXPECT_EQ(s.tension_choices, GetParam().choices);
}

INSTANTIATE_TEST_SUITE_P(
    widths, least_bar_count,
    ::testing::Values(
        width_case{15,
                   {" 2 Eisen o 8 = 1.00 cm2", " 4 Eisen o 6 = 1.13 cm2", " 5 Eisen o 6 = 1.41 cm2",
                    "", "", ""}},
        width_case{16,
                   {" 4 Eisen o 6 = 1.13 cm2", " 5 Eisen o 6 = 1.41 cm2", "", "", "",
                    ""}},  // 3 bars at least
        width_case{25,
                   {" 4 Eisen o 6 = 1.13 cm2", " 5 Eisen o 6 = 1.41 cm2", "", "", "",
                    ""}},                                                   // 4 bars at least
        width_case{30, {" 5 Eisen o 6 = 1.41 cm2", "", "", "", "", ""}}));  // 5 bars at least

TEST(bar_proposals, an_area_beyond_99_bars_of_28_leaves_every_choice_empty) {
  // 99 x 6.158 = 609.6 cm2 is the most a choice can give.
  section_design_data s = designed(700, 40);
  s.tension_choices[0] = "old";
  propose_tension_bars(s);
  EXPECT_EQ(s.tension_choices, bar_choice_texts{});
}

TEST(bar_proposals, compression_side_takes_a_fifth_of_the_tension_side_less_as_min) {
  // as1 = 0, as_need_tension 10, as_min 1: 0.2 * 10 - 1 = 1 cm2, candidates
  // up to 1.9 cm2: 2 x 10 = 1.571, 2 x 8 = 1.005, 3 x 8 = 1.508, 4 x 6 =
  // 1.131, 5 x 6 = 1.414, 6 x 6 = 1.696.
  section_design_data s = designed(10, 30);
  propose_tension_bars(s);
  ASSERT_EQ(s.as_need_tension, 10);
  ASSERT_EQ(s.as_min, 1);
  propose_compression_bars(s);
  EXPECT_EQ(s.as_need_compression, 1);
  const bar_choice_texts expected = {" 2 Eisen o 10 = 1.57 cm2", " 2 Eisen o 8 = 1.00 cm2",
                                     " 3 Eisen o 8 = 1.50 cm2",  " 4 Eisen o 6 = 1.13 cm2",
                                     " 5 Eisen o 6 = 1.41 cm2",  " 6 Eisen o 6 = 1.69 cm2"};
  EXPECT_EQ(s.compression_choices, expected);
}

TEST(bar_proposals, compression_steel_of_the_design_is_sized_as_required) {
  section_design_data s = designed(30, 30);
  s.as1_required = 3;
  propose_tension_bars(s);
  propose_compression_bars(s);
  EXPECT_EQ(s.as_need_compression, 3);
  // Between 3 and 1.9 * 3 = 5.7 cm2 the first candidates are 2 x 16 = 4.021
  // and 2 x 14 = 3.079.
  EXPECT_EQ(s.compression_choices[0], " 2 Eisen o 16 = 4.02 cm2");
  EXPECT_EQ(s.compression_choices[1], " 2 Eisen o 14 = 3.07 cm2");
}
