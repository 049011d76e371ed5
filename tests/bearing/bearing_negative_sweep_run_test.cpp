// Whole runs with each value line of the sample "kv_lager.inp" typed
// negative: a size is refused on its line, a load is designed by its
// magnitude and marked, the rotation is read by its magnitude unmarked.
#include <gtest/gtest.h>

#include <vector>

#include "bearing_run_fixture.h"
#include "negative_value_sweep.h"

namespace {

// Sample: beam 80, notch 30, support 20 x 30 cm, 250 kN, 25 kN, rotation
// 10 (per mille). The designation (line 7) is a text, no value.
const std::vector<negative_value_line> sample_lines_typed_negative = {
    // -80 under the notch of 30 cm: at least 30 + 12 = 42 cm.
    {9, negative_outcome::refused, "Zeile 9 (Traegerhoehe [cm]):"},
    {11, negative_outcome::refused, "Zeile 11 (Ausklinkungshoehe [cm]):"},
    // Not above 6 cm, not above 5 cm: no room for a bearing.
    {13, negative_outcome::refused, "Zeile 13 (Auflagerlaenge [cm]):"},
    {15, negative_outcome::refused, "Zeile 15 (Auflagerbreite [cm]):"},
    // 250 kN: the general part prints no vertical load; each proposal's
    // utilisation line does.
    {17, negative_outcome::magnitude_marked, "vorh.Auflagerkraft k  250.00 KN"},
    {19, negative_outcome::magnitude_marked, "horizontale Auflagerkraft von k  25.00 KN"},
    // The rotation's unit is taken from its size, so its magnitude is read;
    // it is listed as its class only.
    {21, negative_outcome::magnitude_unmarked, ""},
};

const swept_program bearing_program = {"bearing", "kv_lager.inp", "Es wird kein Lager berechnet.",
                                       result_files};

class bearing_negative_sweep : public bearing_run,
                               public ::testing::WithParamInterface<negative_value_line> {};

TEST_P(bearing_negative_sweep, refuses_or_designs_the_magnitude) {
  expect_negative_value_outcome(folder_, bearing_program, GetParam());
}

INSTANTIATE_TEST_SUITE_P(value_lines, bearing_negative_sweep,
                         ::testing::ValuesIn(sample_lines_typed_negative),
                         negative_value_line_name);

TEST(bearing_negative_sweep_table, holds_every_value_line_of_the_sample) {
  expect_every_value_line_swept(bearing_program, sample_lines_typed_negative);
}

}  // namespace
