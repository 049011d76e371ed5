#include "section_geometry.h"

#include <gtest/gtest.h>

#include <cmath>

struct edge_case {
  float depth;  // cm
  float d1;     // cm
};

class edge_distance : public ::testing::TestWithParam<edge_case> {};

TEST_P(edge_distance, follows_the_depth) {
  EXPECT_EQ(edge_distance_for_depth(GetParam().depth), GetParam().d1);
}

// d1 = integer part of (0.08 D + 0.5), kept within 5 .. 15, then 4 for
// D <= 20 and 3 for D <= 12.
INSTANTIATE_TEST_SUITE_P(
    depths, edge_distance,
    ::testing::Values(edge_case{8, 3},         // 0.64 -> 1 -> 5 -> 4 -> 3
                      edge_case{12, 3},        // 0.96 + 0.5 -> 1, raised to 5, then 4, then 3
                      edge_case{12.1f, 4},     // above 12: only the D <= 20 rule
                      edge_case{20, 4},        // 1.6 + 0.5 -> 2, raised to 5, then 4
                      edge_case{21, 5},        // 1.68 + 0.5 = 2.18 -> 2, raised to 5
                      edge_case{62.5f, 5},     // 5.0 + 0.5 -> 5
                      edge_case{68.75f, 6},    // 5.5 + 0.5 = 6.0 -> 6 (half rounds up)
                      edge_case{100, 8},       // 8.0 + 0.5 -> 8
                      edge_case{187.5f, 15},   // 15.0 + 0.5 -> 15
                      edge_case{193.75f, 15},  // 15.5 + 0.5 = 16, capped at 15
                      edge_case{200, 15}));    // 16.0 + 0.5 -> 16, capped at 15

TEST(section_geometry, cut_keeps_one_decimal_by_the_integer_part) {
  EXPECT_EQ(cut_to_one_decimal(16.99f), 16.9f);  // 169.9 -> 169
  EXPECT_EQ(cut_to_one_decimal(12.3f), 12.3f);   // the 32-bit product 123.00000x -> 123
  EXPECT_EQ(cut_to_one_decimal(0.7f), 0.7f);
  EXPECT_EQ(cut_to_one_decimal(-0.05f), -0.1f);  // integer part is floor: -0.5 -> -1
}

TEST(section_geometry, nudge_moves_away_from_zero) {
  EXPECT_EQ(nudged_away_from_zero(0), static_cast<float>(0.000005));
  EXPECT_EQ(nudged_away_from_zero(-0.0f), static_cast<float>(0.000005));  // -0 counts as >= 0
  EXPECT_EQ(nudged_away_from_zero(-1), static_cast<float>(-1.000005));
  EXPECT_EQ(nudged_away_from_zero(30), static_cast<float>(30.000005));
}

TEST(section_geometry, pi_is_the_32_bit_value) {
  EXPECT_EQ(pi_single, static_cast<float>(M_PI));
  EXPECT_EQ(number_item(16), " 16 ");
  EXPECT_EQ(number_item(0.5f), " .5 ");
}
