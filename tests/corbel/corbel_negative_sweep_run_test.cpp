// Every value line of the sample "kv_Konso.inp" typed negative, one whole
// run each in the sample program folder: the dynamic-load answer and every
// size are refused, the load is taken by its magnitude and marked.
//
// Sample: static load (0), F 100 kN, KB 30, a 15, H1 40, H2 0, SB 30 cm.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "negative_value_sweep.h"
#include "program_run_test.h"

namespace {

const swept_program corbel_program = {
    "corbel",
    "kv_Konso.inp",
    "Die Konsole wird nicht berechnet.",
    {"ergebnis.001", "ergebnis.003", "ergebnis.bmp", "kv-konso.jpg", "kv_konso.aus"},
    {"material.dat", "projekt.dat", "kv-kons1.jpg", "kv-kons2.jpg", "kv-kons3.jpg",
     "kv-kons4.jpg"}};

constexpr negative_outcome refused = negative_outcome::refused;
constexpr negative_outcome magnitude_marked = negative_outcome::magnitude_marked;

const std::vector<negative_value_line> sweep = {
    // Only 111 and 0 are answers.
    {11, refused,
     "Zeile 11 (Dynamische Last (111 = ja)): -1 - zulaessig sind 111 (ja) und 0 (nein)"},
    {.line = 11,
     .outcome = refused,
     .text = "Zeile 11 (Dynamische Last (111 = ja)): -3 - zulaessig sind 111 (ja) und 0 (nein)",
     .other_negative = "-3"},
    // Designed as F 100 kN, the mark after the load.
    {13, magnitude_marked, "    Belastung       Fk =  100 KN  (korrigierte Eingabe)"},
    {15, refused,
     "Zeile 15 (Konsol-Breite KB [cm]): Konsol-Breite KB -30 cm ist unzulaessig: sie muss "
     "groesser als 0 sein."},
    {17, refused,
     "Zeile 17 (Abstand der Last a [cm]): Abstand A -15 cm ist unzulaessig: er muss groesser als "
     "0 sein."},
    {19, refused,
     "Zeile 19 (Konsol-Hoehe H1 [cm]): Konsol-Hoehe H1 -40 cm ist unzulaessig: sie muss groesser "
     "als 0 sein."},
    {21, refused,
     "Zeile 21 (Voute-Hoehe H2 [cm]): Voute-Hoehe H2 -1 cm ist unzulaessig: sie darf nicht "
     "negativ sein."},
    {23, refused,
     "Zeile 23 (Stuetzen-Breite SB [cm]): Stuetzen-Breite SB -30 cm ist unzulaessig: sie muss "
     "groesser als 0 sein."},
};

class corbel_negative_sweep : public program_run_test,
                              public ::testing::WithParamInterface<negative_value_line> {
 protected:
  corbel_negative_sweep() : program_run_test("corbel") {}
};

TEST_P(corbel_negative_sweep, each_value_line_typed_negative) {
  expect_negative_value_outcome(folder_, corbel_program, GetParam());
}

INSTANTIATE_TEST_SUITE_P(sample_lines, corbel_negative_sweep, ::testing::ValuesIn(sweep),
                         negative_value_line_name);

TEST(corbel_negative_sweep_table, holds_every_value_line_of_the_sample) {
  // Lines 7 and 9 hold the two positions (texts); line 11 is an answer.
  expect_every_value_line_swept(corbel_program, sweep, {11});
}

}  // namespace
