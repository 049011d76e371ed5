// Correction of the five inputs: each case changes one input of an
// otherwise valid set and checks the value after the twelve corrections.
#include <gtest/gtest.h>

#include "roof_input.h"

namespace {

roof_values valid_inputs() {
  roof_values roof;
  roof.beam_spacing = 5;
  roof.span_count = 2;
  roof.added_dead_load = 1;
  roof.live_snow_load = 1;
  roof.wind_uplift = 1;
  return roof;
}

struct correction_case {
  const char* what;
  float roof_values::*field;
  double input;
  double expected;
};

// Bounds: spacing 1..9 m (else 5), span count whole 1..9 (else 2), added
// dead load up to 19 kN/m2, live/snow load and uplift up to 9 kN/m2 (else 1).
// Negative values count by their magnitude.
const correction_case correction_cases[] = {
    {"spacing negative", &roof_values::beam_spacing, -4, 4},
    {"spacing below 1", &roof_values::beam_spacing, 0.99, 5},
    {"spacing 1 is a bound", &roof_values::beam_spacing, 1, 1},
    {"spacing 9 is a bound", &roof_values::beam_spacing, 9, 9},
    {"spacing above 9", &roof_values::beam_spacing, 9.01, 5},
    {"spacing -9.5: magnitude above 9", &roof_values::beam_spacing, -9.5, 5},
    {"spans 2.7: integer part", &roof_values::span_count, 2.7, 2},
    {"spans 9.99: integer part 9", &roof_values::span_count, 9.99, 9},
    {"spans 0.4: integer part 0 is out of range", &roof_values::span_count, 0.4, 2},
    {"spans -0.5: floor -1 first, then 1", &roof_values::span_count, -0.5, 1},
    {"spans -9.5: floor -10, magnitude 10", &roof_values::span_count, -9.5, 2},
    {"spans 1 is a bound", &roof_values::span_count, 1, 1},
    {"spans 9 is a bound", &roof_values::span_count, 9, 9},
    {"dead load 19 is a bound", &roof_values::added_dead_load, 19, 19},
    {"dead load above 19 falls to 1, not 19", &roof_values::added_dead_load, 19.5, 1},
    {"dead load negative", &roof_values::added_dead_load, -3, 3},
    {"dead load -25: magnitude above 19", &roof_values::added_dead_load, -25, 1},
    {"live load 9 is a bound", &roof_values::live_snow_load, 9, 9},
    {"live load above 9", &roof_values::live_snow_load, 9.01, 1},
    {"live load negative", &roof_values::live_snow_load, -2, 2},
    {"uplift 9 is a bound", &roof_values::wind_uplift, 9, 9},
    {"uplift above 9", &roof_values::wind_uplift, 9.01, 1},
    {"uplift negative", &roof_values::wind_uplift, -2, 2},
};

TEST(normalise_roof_input, corrects_each_value_in_order) {
  for (const correction_case& c : correction_cases) {
    SCOPED_TRACE(c.what);
    roof_values roof = valid_inputs();
    roof.*c.field = static_cast<float>(c.input);
    normalise_roof_input(roof);
    EXPECT_EQ(roof.*c.field, static_cast<float>(c.expected));
    EXPECT_EQ(roof.calc_mode, 1);
  }
}

TEST(normalise_roof_input, zeros_of_a_missing_file_become_the_defaults) {
  // Every number read from a file that did not open is 0.
  roof_values roof;
  normalise_roof_input(roof);
  EXPECT_EQ(roof.beam_spacing, 5);
  EXPECT_EQ(roof.span_count, 2);
  EXPECT_EQ(roof.added_dead_load, 0);
  EXPECT_EQ(roof.live_snow_load, 0);
  EXPECT_EQ(roof.wind_uplift, 0);
  EXPECT_EQ(roof.calc_mode, 1);
}

}  // namespace
