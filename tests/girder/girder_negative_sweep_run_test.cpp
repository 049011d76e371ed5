// Whole runs with each value line of the sample "kv_kipps.inp" typed
// negative: every section size and the span are refused on their line, the
// span moment and the support load are designed by their magnitude and
// marked.
#include <gtest/gtest.h>

#include <vector>

#include "negative_value_sweep.h"
#include "program_data_files.h"
#include "program_run_test.h"

namespace {

// Sample: Bo 60, Ho 15, HVo 5, B 14, Bu 40, Hu 20, HVu 8, H 120 cm, L 20 m,
// Mk 1000 kNm, Vk 200 kN; DIN 1045-88.
const std::vector<negative_value_line> sample_lines_typed_negative = {
    {7, negative_outcome::refused, "Zeile 7 (Breite Obergurt Bo [cm]):"},
    {9, negative_outcome::refused, "Zeile 9 (Hoehe Obergurt Ho [cm]):"},
    {11, negative_outcome::refused, "Zeile 11 (Hoehe der Voute oben HVo [cm]):"},
    // Below the 10 cm web; the flanges of 60 and 40 cm are not narrower
    // than a web of -14.
    {13, negative_outcome::refused, "Zeile 13 (Breite Steg B [cm]):"},
    {15, negative_outcome::refused, "Zeile 15 (Breite Untergurt Bu [cm]):"},
    {17, negative_outcome::refused, "Zeile 17 (Hoehe Untergurt Hu [cm]):"},
    {19, negative_outcome::refused, "Zeile 19 (Hoehe der Voute unten HVu [cm]):"},
    // Below the flanges 15 + 5 + 20 + 8 = 48 cm.
    {21, negative_outcome::refused, "Zeile 21 (Gesamthoehe H [cm]):"},
    {23, negative_outcome::refused, "Zeile 23 (Traegerlaenge L [m]):"},
    // 1000 kNm stays 1000 (the support load's moment is 2 x 200 / 20 x
    // 20^2 / 8 = 1000 kNm); uplift or hogging is not designed.
    {25, negative_outcome::magnitude_marked, "Max. Feldmoment   Mk"},
    {27, negative_outcome::magnitude_marked, "Max. Auflagerlast Vk"},
};

const swept_program girder_program = {
    "girder",
    "kv_kipps.inp",
    "Der Binder wird nicht berechnet.",
    {"ergebnis.001", "ergebnis.003", "ergebnis.bmp", "kv-kipps.jpg"},
    {"kv-kipp1.jpg", "kv-kipp2.jpg", "kv-kipp3.jpg", "kv-kipp4.jpg"}};

class girder_negative_sweep : public program_run_test,
                              public ::testing::WithParamInterface<negative_value_line> {
 protected:
  girder_negative_sweep() : program_run_test("girder") {}

  void SetUp() override {
    program_run_test::SetUp();
    folder_.write_file("material.dat", material_file({}));
  }
};

TEST_P(girder_negative_sweep, refuses_or_designs_the_magnitude) {
  expect_negative_value_outcome(folder_, girder_program, GetParam());
}

INSTANTIATE_TEST_SUITE_P(value_lines, girder_negative_sweep,
                         ::testing::ValuesIn(sample_lines_typed_negative),
                         negative_value_line_name);

TEST(girder_negative_sweep_table, holds_every_value_line_of_the_sample) {
  expect_every_value_line_swept(girder_program, sample_lines_typed_negative);
}

}  // namespace
