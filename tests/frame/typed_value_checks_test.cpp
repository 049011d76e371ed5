// The messages of typed values a program refuses, and whole counts.
#include "typed_value_checks.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

TEST(typed_value_refusal, names_line_label_value_and_reason) {
  EXPECT_EQ(typed_value_refusal({"Dynamische Last (111 = ja):", 11, 1},
                                "zulaessig sind 111 (ja) und 0 (nein)"),
            "Zeile 11 (Dynamische Last (111 = ja)): 1 - zulaessig sind 111 (ja) und 0 (nein)");
  EXPECT_EQ(typed_value_refusal({"Abstand [m]", 7, 0.5f}, "x"), "Zeile 7 (Abstand [m]): 0.5 - x");
  EXPECT_EQ(
      typed_text_refusal({"Automatische Plattendicke", 19, " naja "}, "zulaessig sind ja und nein"),
      "Zeile 19 (Automatische Plattendicke): \"naja\" - zulaessig sind ja und nein");
}

TEST(whole_count, a_count_is_whole_as_a_number) {
  for (const float whole : {0.0f, 2.0f, 16.0f, -3.0f, 1e7f}) EXPECT_TRUE(is_whole_count(whole));
  for (const float not_whole : {2.5f, 16.4f, 0.1f, std::numeric_limits<float>::quiet_NaN(),
                                std::numeric_limits<float>::infinity()}) {
    EXPECT_FALSE(is_whole_count(not_whole)) << not_whole;
  }
  EXPECT_EQ(not_whole_refusal({"Anzahl der Steigungen", 11, 16.4f}),
            "Zeile 11 (Anzahl der Steigungen): 16.4 - eine Anzahl ist eine ganze Zahl");
}

}  // namespace

namespace {

// A value refused by its magnitude says so where it was typed negative, and
// a typed value's fault carries its line for the refusal to order by.
TEST(typed_value_fault, carries_its_line_and_names_the_magnitude_of_a_negative_value) {
  labelled_number spacing{"Abstand der Dachtraeger [m]", 7, -10};
  EXPECT_EQ(magnitude_reason(spacing, "hoechstens 9 m"), "Betrag hoechstens 9 m");
  input_faults faults;
  add_value_fault(faults, "kv_trape.inp", spacing, magnitude_reason(spacing, "hoechstens 9 m"));
  spacing.value = 10;
  EXPECT_EQ(magnitude_reason(spacing, "hoechstens 9 m"), "hoechstens 9 m");
  ASSERT_EQ(faults.found.size(), 1u);
  EXPECT_EQ(faults.found[0].line_number, 7);
  EXPECT_EQ(fault_text(faults.found[0]),
            "Zeile 7 (Abstand der Dachtraeger [m]): -10 - Betrag hoechstens 9 m");
}

}  // namespace
