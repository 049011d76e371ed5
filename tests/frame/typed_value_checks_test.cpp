// The faults of typed values a program refuses, and whole counts.
#include "typed_value_checks.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

// The text of a fault gathered on one line.
std::string only_fault_text(const input_faults& faults) {
  // A wrong count is reported without ending the function, so the return below still has to cope
  // with an empty list.
  EXPECT_EQ(faults.found.size(), 1u);
  return faults.found.empty() ? "" : fault_text(faults.found.front());
}

TEST(typed_value_fault, names_line_label_value_and_reason) {
  input_faults dynamic_load;
  // The label goes in with its closing colon and comes out without it, since the text puts its own
  // colon after the parenthesis.
  add_value_fault(dynamic_load, "kv_Konso.inp", {"Dynamische Last (111 = ja):", 11, 1},
                  "zulaessig sind 111 (ja) und 0 (nein)");
  EXPECT_EQ(only_fault_text(dynamic_load),
            "Zeile 11 (Dynamische Last (111 = ja)): 1 - zulaessig sind 111 (ja) und 0 (nein)");
  input_faults spacing;
  add_value_fault(spacing, "kv_trape.inp", {"Abstand [m]", 7, 0.5f}, "x");
  EXPECT_EQ(only_fault_text(spacing), "Zeile 7 (Abstand [m]): 0.5 - x");
  input_faults answer;
  // A typed text is quoted without its outer blanks, while a number, as in the two faults above,
  // stands without quotation marks.
  add_text_fault(answer, "kv_bopla.inp", {"Automatische Plattendicke", 19, " naja "},
                 "zulaessig sind ja und nein");
  EXPECT_EQ(only_fault_text(answer),
            "Zeile 19 (Automatische Plattendicke): \"naja\" - zulaessig sind ja und nein");
}

TEST(whole_count, a_count_is_whole_as_a_number) {
  // 1e7 lies below 2^24 = 16777216, up to which a float holds every whole number exactly.
  for (const float whole : {0.0f, 2.0f, 16.0f, -3.0f, 1e7f}) EXPECT_TRUE(is_whole_count(whole));
  // Infinity needs its own row: it equals its own floor, so a bare rounding comparison would take
  // it for whole.
  for (const float not_whole : {2.5f, 16.4f, 0.1f, std::numeric_limits<float>::quiet_NaN(),
                                std::numeric_limits<float>::infinity()}) {
    EXPECT_FALSE(is_whole_count(not_whole)) << not_whole;
  }
  input_faults risers;
  // The float nearest to 16.4 is about 16.3999996; the message must still show 16.4 as typed.
  add_value_fault(risers, "kv_trepp.inp", {"Anzahl der Steigungen", 11, 16.4f}, not_whole_reason);
  EXPECT_EQ(only_fault_text(risers),
            "Zeile 11 (Anzahl der Steigungen): 16.4 - eine Anzahl ist eine ganze Zahl");
}

// A value refused by its magnitude says so where it was typed negative; a
// value at its bound, of either sign, is designed.
TEST(typed_value_fault, names_the_magnitude_of_a_negative_value_beyond_its_bound) {
  const std::string bound = "hoechstens 9 m";
  struct row {
    float value;
    const char* text;  // empty: no fault
  };
  const row rows[] = {
      {-10, "Zeile 7 (Abstand der Dachtraeger [m]): -10 - Betrag hoechstens 9 m"},
      {10, "Zeile 7 (Abstand der Dachtraeger [m]): 10 - hoechstens 9 m"},
      {9, ""},
      {-9, ""},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(r.value);
    // A fresh list for each row, because only_fault_text expects exactly one fault.
    input_faults faults;
    add_fault_if_magnitude_above(faults, "kv_trape.inp",
                                 {"Abstand der Dachtraeger [m]", 7, r.value}, 9, bound);
    if (*r.text == '\0') {
      EXPECT_TRUE(faults.found.empty());
      // Without a fault there is no front element to read below.
      continue;
    }
    EXPECT_EQ(faults.found.front().line_number, 7);
    EXPECT_EQ(only_fault_text(faults), r.text);
  }
}

}  // namespace
