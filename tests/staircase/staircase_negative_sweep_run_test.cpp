// Every value line of the sample "kv_trepp.inp" typed negative, one whole
// run each in the sample program folder: a size, a count or a dead load is
// refused, the live load is taken by its magnitude and marked.
//
// Sample: L 3.40, H 2.80, n 16, d 0.16, treads and risers 0 (completed),
// landings 0.20, corbels 0 (the landing's height, 0.15 m long), finish 1.0,
// soffit 0.5, live load 3.5 kN/m2.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "negative_value_sweep.h"
#include "program_run_test.h"

namespace {

// Its runs use the sample's project file and end within 20 s, as the
// staircase's other whole runs do.
const swept_program staircase_program = {
    "staircase",
    "kv_trepp.inp",
    "Die Treppe wird nicht berechnet.",
    {"ergebnis.001", "ergebnis.003", "ergebnis.bmp", "kv_trepp.aus"},
    {"material.dat", "projekt.dat", "preise.dat"},
    20};

constexpr negative_outcome refused = negative_outcome::refused;
constexpr negative_outcome magnitude_marked = negative_outcome::magnitude_marked;

const std::string tread_reason =
    " - mindestens 0 m, 0 ergaenzt das Programm: ein negativer Auftritt wird nicht bemessen";
const std::string riser_reason =
    " - mindestens 0 m, 0 ergaenzt das Programm: eine negative Steigung wird nicht bemessen";
const std::string corbel_height_reason =
    " - mindestens 0 m, 0 nimmt die Podesthoehe: eine negative Konsolhoehe wird nicht bemessen";
const std::string corbel_length_reason =
    " - mindestens 0 m, 0 nimmt 0.15 m: eine negative Konsollaenge wird nicht bemessen";
const std::string load_reason =
    " - mindestens 0 KN/m2: eine negative Last wuerde die Treppe entlasten";

const std::string landing_reason =
    " - mindestens 0 m: eine negative Podesthoehe wird nicht bemessen";

const std::vector<negative_value_line> sweep = {
    {7, refused,
     "Zeile 7 (Gesamt Laenge L [m]): Gesamt Laenge -3.4 m ist unzulaessig: sie muss groesser als "
     "0 sein."},
    {9, refused,
     "Zeile 9 (Gesamt Hoehe H [m]): Gesamt Hoehe -2.8 m ist unzulaessig: sie muss groesser als 0 "
     "sein."},
    {11, refused,
     "Zeile 11 (Anzahl der Steigungen n): Anzahl der Steigungen -16 ist unzulaessig: erlaubt sind "
     "3 bis 100."},
    // It used to be raised to the minimum 3.40 / 30 + 0.03 = 0.143 m, marked.
    {13, refused,
     "Zeile 13 (Treppendicke d [m]): -0.16 - die Treppendicke darf nicht negativ sein, 0 nimmt "
     "die Mindestdicke L/30 + 3 cm"},
    {15, refused, "Zeile 15 (Unten erste Auftrittslaenge A [m]...): -1" + tread_reason},
    {17, refused,
     "Zeile 17 (Allgemeine Auftrittslaenge E [m] (0 = aus L und n)): -1" + tread_reason},
    {19, refused, "Zeile 19 (Oben letzte Auftrittslaenge G [m]...): -1" + tread_reason},
    {21, refused,
     "Zeile 21 (Unten erste Steigungshoehe B [m] (0 = aus H und n)): -1" + riser_reason},
    {23, refused,
     "Zeile 23 (Allgemeine Steigungshoehe D [m] (0 = aus H und n)): -1" + riser_reason},
    {25, refused,
     "Zeile 25 (Oben letzte Steigungshoehe F [m] (0 = aus H und n)): -1" + riser_reason},
    // A negative landing would give its corbel (line left 0) the same
    // negative depth.
    {27, refused, "Zeile 27 (Podesthoehe unten [m]): -0.2" + landing_reason},
    {29, refused, "Zeile 29 (Konsolhoehe unten [m] (0 = Podesthoehe)): -1" + corbel_height_reason},
    {31, refused, "Zeile 31 (Konsollaenge unten [m] (0 = 0.15 m)): -1" + corbel_length_reason},
    {33, refused, "Zeile 33 (Podesthoehe oben [m]): -0.2" + landing_reason},
    {35, refused, "Zeile 35 (Konsolhoehe oben [m] (0 = Podesthoehe)): -1" + corbel_height_reason},
    {37, refused, "Zeile 37 (Konsollaenge oben [m] (0 = 0.15 m)): -1" + corbel_length_reason},
    {39, refused, "Zeile 39 (Treppenbelag [kN/m2]): -1" + load_reason},
    {41, refused, "Zeile 41 (Unterdecke/Putz [kN/m2]): -0.5" + load_reason},
    // The live load's magnitude, marked.
    {43, magnitude_marked, "Nutzlast             3.50 KN/m2  (korrigierte Eingabe)"},
};

class staircase_negative_sweep : public program_run_test,
                                 public ::testing::WithParamInterface<negative_value_line> {
 protected:
  staircase_negative_sweep() : program_run_test("staircase") {}
};

TEST_P(staircase_negative_sweep, each_value_line_typed_negative) {
  expect_negative_value_outcome(folder_, staircase_program, GetParam());
}

INSTANTIATE_TEST_SUITE_P(sample_lines, staircase_negative_sweep, ::testing::ValuesIn(sweep),
                         negative_value_line_name);

TEST(staircase_negative_sweep_table, holds_every_value_line_of_the_sample) {
  expect_every_value_line_swept(staircase_program, sweep);
}

}  // namespace
