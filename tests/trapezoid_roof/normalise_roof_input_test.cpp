// Refusal and correction of the five inputs: each case changes one input
// of an otherwise valid set. A value beyond what the roof designs is
// refused; the corrections of the values that pass are marked.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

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
  bool roof_input_marks::*mark;
  double input;
  double expected;
  bool marked;
};

// Spacing below 1 m becomes 5 m, a span count left out becomes 2 and one
// above 9 becomes 9 (every count from 3 is the same continuous sheet);
// negative values count by their magnitude. A value left out (0) takes its
// default unmarked; every other change is marked.
const correction_case correction_cases[] = {
    {"spacing negative", &roof_values::beam_spacing, &roof_input_marks::beam_spacing, -4, 4, true},
    {"spacing below 1", &roof_values::beam_spacing, &roof_input_marks::beam_spacing, 0.99, 5, true},
    {"spacing -0.5: magnitude below 1", &roof_values::beam_spacing, &roof_input_marks::beam_spacing,
     -0.5, 5, true},
    {"spacing left out", &roof_values::beam_spacing, &roof_input_marks::beam_spacing, 0, 5, false},
    {"spacing 1 is a bound", &roof_values::beam_spacing, &roof_input_marks::beam_spacing, 1, 1,
     false},
    {"spacing 9 is a bound", &roof_values::beam_spacing, &roof_input_marks::beam_spacing, 9, 9,
     false},
    {"spans negative", &roof_values::span_count, &roof_input_marks::span_count, -3, 3, true},
    {"spans 10: above 9", &roof_values::span_count, &roof_input_marks::span_count, 10, 9, true},
    {"spans -12: magnitude above 9", &roof_values::span_count, &roof_input_marks::span_count, -12,
     9, true},
    {"spans 1000000: far above 9", &roof_values::span_count, &roof_input_marks::span_count, 1e6, 9,
     true},
    {"spans left out", &roof_values::span_count, &roof_input_marks::span_count, 0, 2, false},
    {"spans 1 is a bound", &roof_values::span_count, &roof_input_marks::span_count, 1, 1, false},
    {"spans 9 is a bound", &roof_values::span_count, &roof_input_marks::span_count, 9, 9, false},
    {"dead load 19 is a bound", &roof_values::added_dead_load, &roof_input_marks::added_dead_load,
     19, 19, false},
    {"dead load negative", &roof_values::added_dead_load, &roof_input_marks::added_dead_load, -3, 3,
     true},
    {"live load 9 is a bound", &roof_values::live_snow_load, &roof_input_marks::live_snow_load, 9,
     9, false},
    {"live load negative", &roof_values::live_snow_load, &roof_input_marks::live_snow_load, -2, 2,
     true},
    {"uplift 9 is a bound", &roof_values::wind_uplift, &roof_input_marks::wind_uplift, 9, 9, false},
    {"uplift negative", &roof_values::wind_uplift, &roof_input_marks::wind_uplift, -2, 2, true},
};

TEST(normalise_roof_input, corrects_and_marks_each_value) {
  for (const correction_case& c : correction_cases) {
    SCOPED_TRACE(c.what);
    roof_values roof = valid_inputs();
    roof.*c.field = static_cast<float>(c.input);
    normalise_roof_input(roof);
    EXPECT_EQ(roof.*c.field, static_cast<float>(c.expected));
    EXPECT_EQ(roof.corrected.*c.mark, c.marked);
    // No other value is marked.
    const roof_input_marks& m = roof.corrected;
    EXPECT_EQ(m.beam_spacing + m.span_count + m.added_dead_load + m.live_snow_load + m.wind_uplift,
              c.marked ? 1 : 0);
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

TEST(refused_roof_input, names_each_value_beyond_the_design_in_line_order) {
  // Magnitudes above 9 m, 19, 9 and 9 kN/m2 and a span count that is not
  // whole; the bounds themselves and "3.0" spans pass.
  struct refusal_case {
    const char* what;
    float spacing, spans, dead, live, wind;
    std::vector<int> refused_lines;
  };
  const refusal_case cases[] = {
      {"every value at its bound", 9, 3, 19, 9, 9, {}},
      {"negative bounds", -9, -3, -19, -9, -9, {}},
      {"spacing 9.01", 9.01f, 2, 1, 1, 1, {7}},
      {"spacing -9.5: magnitude", -9.5f, 2, 1, 1, 1, {7}},
      {"spans 2.7", 5, 2.7f, 1, 1, 1, {9}},
      {"spans -0.5", 5, -0.5f, 1, 1, 1, {9}},
      {"spans 0.4", 5, 0.4f, 1, 1, 1, {9}},
      {"dead load 19.5", 5, 2, 19.5f, 1, 1, {11}},
      {"dead load -25: magnitude", 5, 2, -25, 1, 1, {11}},
      {"live load 9.01", 5, 2, 1, 9.01f, 1, {13}},
      {"uplift 9.01", 5, 2, 1, 1, 9.01f, {15}},
      {"all five", 10, 2.5f, 20, 10, 10, {7, 9, 11, 13, 15}},
  };
  for (const refusal_case& c : cases) {
    SCOPED_TRACE(c.what);
    roof_typed_input typed;
    int line = 7;
    for (auto [field, value] : {std::pair{&roof_typed_input::beam_spacing, c.spacing},
                                {&roof_typed_input::span_count, c.spans},
                                {&roof_typed_input::added_dead_load, c.dead},
                                {&roof_typed_input::live_snow_load, c.live},
                                {&roof_typed_input::wind_uplift, c.wind}}) {
      typed.*field = {"Wert", line, value};
      line += 2;
    }
    std::vector<int> named;
    for (const input_fault& fault : refused_roof_input(typed).found) {
      named.push_back(fault.line_number);
      EXPECT_EQ(fault.file_name, "kv_trape.inp");
    }
    EXPECT_EQ(named, c.refused_lines);
  }
}

}  // namespace
