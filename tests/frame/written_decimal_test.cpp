#include "written_decimal.h"

#include <gtest/gtest.h>

#include "corrected_input_mark.h"

namespace {

// Bounds formed from typed values: the binary sums and differences lie a unit
// off the decimal ones, the decimals decide.
TEST(WrittenDecimal, BoundsOfTypedValuesHoldOnTheirDecimals) {
  struct row {
    float value, a, b;
    int sign;  // of value - (a + b) on the decimals
  };
  constexpr row sums[] = {
      {23.3f, 10.0f, 13.3f, 0},  // girder depth at its flanges' sum
      {23.3f, 2.1f, 21.2f, 0},  {23.2f, 10.0f, 13.3f, -1},  {23.4f, 10.0f, 13.3f, 1},
      {0.3f, 0.1f, 0.2f, 0},    {-1.5f, -0.75f, -0.75f, 0},
  };
  for (const row& r : sums) {
    const auto order = decimal(r.value) <=> decimal(r.a) + decimal(r.b);
    EXPECT_EQ(order < 0 ? -1 : (order > 0 ? 1 : 0), r.sign) << r.value << " " << r.a << " " << r.b;
  }
  // A notch of 20.1 cm leaves exactly 12 cm of a 32.1 cm beam, though the
  // stored 32.1 - 12 lies below the stored 20.1.
  ASSERT_LT(32.1f - 12.0f, 20.1f);
  EXPECT_TRUE(decimal(20.1f) == decimal(32.1f) - shortest_decimal(12.0));
  EXPECT_TRUE(decimal(4.3f) == decimal(16.3f) - shortest_decimal(12.0));
  EXPECT_TRUE(decimal(20.2f) > decimal(32.1f) - shortest_decimal(12.0));
  // The wall's cover H2 against H - H1.
  EXPECT_TRUE(decimal(2.2f) == decimal(2.5f) - decimal(0.3f));
  EXPECT_TRUE(decimal(2.2f) == decimal(2.6f) - decimal(0.4f));
  EXPECT_TRUE(decimal(2.65f) == decimal(3.1f) - decimal(0.45f));
}

TEST(WrittenDecimal, StoredValueIsTheNearestFloatOfTheDecimal) {
  EXPECT_EQ(stored_value(decimal(32.1f) - shortest_decimal(12.0)), 20.1f);
  EXPECT_EQ(stored_value(decimal(3.1f) - decimal(0.45f)), 2.65f);
  EXPECT_EQ(stored_value(decimal(-0.5f) + decimal(0.5f)), 0.0f);
  EXPECT_EQ(stored_value(decimal(1e-30f) + decimal(1e10f)), 1e10f);
  EXPECT_EQ(stored_value(decimal(-7.25f)), -7.25f);
}

TEST(CorrectedInputMark, MarksOnlyAChangedValue) {
  EXPECT_EQ(with_corrected_mark("H2 : 2.20 m", true), "H2 : 2.20 m (korrigierte Eingabe)");
  EXPECT_EQ(with_corrected_mark("H2 : 2.20 m", true, 4), "H2 : 2.20 m    (korrigierte Eingabe)");
  EXPECT_EQ(with_corrected_mark("H2 : 2.20 m", false), "H2 : 2.20 m");

  bool mark = false;
  float h2 = 2.2f;
  cut_to_bound_marked(h2, decimal(2.5f) - decimal(0.3f), mark);
  EXPECT_FALSE(mark);
  EXPECT_EQ(h2, 2.2f);
  h2 = 2.3f;
  cut_to_bound_marked(h2, decimal(2.5f) - decimal(0.3f), mark);
  EXPECT_TRUE(mark);
  EXPECT_EQ(h2, 2.2f);
}

}  // namespace
