// The bar-mat table: strict tests against the 32-bit thresholds.
#include "bar_mat_table.h"

#include <gtest/gtest.h>

namespace {

struct mat_case {
  float need;  // cm2/m
  const char* text;
};

TEST(bar_mat_table, the_layout_of_the_highest_threshold_passed) {
  const mat_case cases[] = {
      {1.8f, "  o6/15 = 1.88 cm2/m"},   // at the threshold: not passed
      {1.81f, "  o8/15 = 3.35 cm2/m"},  // just above
      {1.85f, "  o8/15 = 3.35 cm2/m"},  // 1.88 would do, but the threshold is passed
      {3.3f, "  o8/15 = 3.35 cm2/m"},
      {5.0f, "  o8/10 = 5.03 cm2/m"},
      // 7.8 as a 32-bit value is 7.80000019: against the 32-bit threshold it
      // is not greater; against a 64-bit 7.8 it would pass.
      {7.8f, " o10/10 = 7.85 cm2/m"},
      {7.81f, " o12/10 = 11.3 cm2/m"},
      {11.01f, " o14/10 = 15.4 cm2/m"},
      {15.01f, " o16/10 = 20.1 cm2/m"},
      {20.01f, " o20/10 = 31.4 cm2/m"},
      {31.0f, " o20/10 = 31.4 cm2/m"},
      {31.01f, " Manuell waehlen !  "},
      {0.0f, "  o6/15 = 1.88 cm2/m"},
      {-1.0f, "  o6/15 = 1.88 cm2/m"},
  };
  for (const mat_case& c : cases) {
    EXPECT_EQ(bar_mat_table(c.need), c.text) << c.need;
    EXPECT_EQ(bar_mat_table(c.need).size(), 20u) << c.need;
  }
}

}  // namespace
