// The sample roof with each value line typed negative: the roof takes every
// value by its magnitude and marks it, so each run designs the sample's
// roof with that one input line marked. (A count that is not whole is
// refused whatever its sign.)
#include <gtest/gtest.h>

#include <vector>

#include "negative_value_sweep.h"
#include "program_run_test.h"

namespace {

const swept_program roof_program = {
    "trapezoid_roof",
    "kv_trape.inp",
    "Das Trapezblechdach wird nicht berechnet.",
    {"ergebnis.001", "ergebnis.003", "ergebnis.bmp", "kv-trape.jpg"},
    {"material.dat", "kv-tr050.jpg", "kv-tr085.jpg", "kv-tr100.jpg", "kv-tr106.jpg", "kv-tr135.jpg",
     "kv-tr150.jpg", "kv-tr160.jpg"}};

class trapezoid_roof_negative_sweep : public program_run_test,
                                      public ::testing::WithParamInterface<negative_value_line> {
 protected:
  trapezoid_roof_negative_sweep() : program_run_test("trapezoid_roof") {}
};

TEST_P(trapezoid_roof_negative_sweep, has_the_outcome_of_its_line) {
  expect_negative_value_outcome(folder_, roof_program, GetParam());
}

constexpr negative_outcome marked = negative_outcome::magnitude_marked;

// The sample: spacing 8.00 m, 2 spans, g 0.75, q 0.50, w 1.50 kN/m2.
const std::vector<negative_value_line> sweep = {
    {7, marked, "Achsabstand der Dachtraeger              8.00 m (korrigierte Eingabe)", "-8.00"},
    {9, marked, "Anzahl der betrachteten Felder           2      (korrigierte Eingabe)", "-2"},
    {11, marked,
     "zusaetzliche staendige Ausbaulasten ohne EG T.Blech  0.75 KN/m2 (korrigierte Eingabe)",
     "-0.75"},
    {13, marked,
     "Nutzlasten incl. Schneelasten                        0.50 KN/m2 (korrigierte Eingabe)",
     "-0.50"},
    {15, marked,
     "Sonderlastfall Windsog abhebend                      1.50 KN/m2 (korrigierte Eingabe)",
     "-1.50"},
};

INSTANTIATE_TEST_SUITE_P(sample_lines, trapezoid_roof_negative_sweep, ::testing::ValuesIn(sweep),
                         negative_value_line_name);

TEST(trapezoid_roof_negative_sweep_table, holds_every_value_line_of_the_sample) {
  expect_every_value_line_swept(roof_program, sweep);
}

}  // namespace
