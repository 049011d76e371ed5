// Whole runs of the building program with each value line of the sample
// "KV_Decke.inp" typed negative, one run per line: a size, count or height
// is refused on its line, a load is taken by its magnitude and marked, the
// earthquake zone -1 keeps its meaning (no earthquake design) and any other
// negative zone is refused. Guards a negative that becomes another
// component (a least size, none at all) without a word.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "building_test_support.h"
#include "negative_value_sweep.h"

namespace {

// A load typed -1 where the sample has 0 designs as a load of 1: the run
// compared with types the magnitude.
const swept_program building_program = {"building",
                                        "KV_Decke.inp",
                                        "Das Gebaeude wird nicht berechnet.",
                                        {"ergebnis.001", "ergebnis.003", "ergebnis.bmp"},
                                        {},
                                        60,
                                        designed_run_compared_with::magnitude};

constexpr negative_outcome refused = negative_outcome::refused;
constexpr negative_outcome magnitude_marked = negative_outcome::magnitude_marked;
constexpr negative_outcome sign_kept = negative_outcome::sign_kept;

const std::string mark = "    (korrigierte Eingabe)";

// The sample's listing lines of the slab loads (sample_input_block), the
// value typed negative listed by its magnitude.
const std::string eg_loads = "Decke ueber EG   5.50 kN/m2      1.50 kN/m2      5.00 kN/m2" + mark;
const std::string og_loads = "Decke ueber OG   5.50 kN/m2      1.50 kN/m2      2.00 kN/m2" + mark;
const std::string dg_loads = "Decke ueber DG   5.00 kN/m2      1.50 kN/m2      2.00 kN/m2" + mark;

const std::vector<negative_value_line> sweep = {
    {7, refused, "Zeile 7 (Achsabstand A1 [m]): -6 - darf nicht negativ sein", "-6.0"},
    {9, refused, "Zeile 9 (Anzahl Achsabstaende A1): -4 - darf nicht negativ sein", "-4"},
    {11, refused, "Zeile 11 (Achsabstand Aussen Achsen A2 [m]): -6 - darf nicht negativ sein",
     "-6.0"},
    {13, refused, "Zeile 13 (Achsabstand Mittel Achsen A3 [m]): -7.5 - darf nicht negativ sein",
     "-7.5"},
    {15, refused, "Zeile 15 (Anzahl Mittel Achsen A3): -1 - darf nicht negativ sein", "-1"},
    {17, refused, "Zeile 17 (Aussen Stuetzen Sx 1 [m]): -0.3 - darf nicht negativ sein", "-0.30"},
    {19, refused, "Zeile 19 (Aussen Stuetzen Sy 1 [m]): -0.3 - darf nicht negativ sein", "-0.30"},
    {21, refused, "Zeile 21 (Innen Stuetzen Sx 2 [m]): -0.4 - darf nicht negativ sein", "-0.40"},
    {23, refused, "Zeile 23 (Innen Stuetzen Sy 2 [m]): -0.4 - darf nicht negativ sein", "-0.40"},
    {25, refused, "Zeile 25 (Innen Waende Sx 3 [m]): -3 - darf nicht negativ sein", "-3.00"},
    {27, refused, "Zeile 27 (Innen Waende Sy 3 [m]): -0.25 - darf nicht negativ sein", "-0.25"},
    {29, refused, "Zeile 29 (Geschosshoehe EG H1 [m]): -3.5 - darf nicht negativ sein", "-3.50"},
    // H2 with the sample's two upper floors keeps the message of a missing
    // height; without upper floors it is refused as negative.
    {31,
     refused,
     "Zeile 31 (Geschosshoehe OG H2 [m]): -3 - mit Obergeschossen (Zeile 33: 2) muss H2 "
     "groesser als 0 m sein: ohne Hoehe entfielen die Obergeschosse",
     "-3.00",
     {{33, "2"}}},
    {31,
     refused,
     "Zeile 31 (Geschosshoehe OG H2 [m]): -3 - darf nicht negativ sein",
     "-3.00",
     {{33, "0"}}},
    {33, refused,
     "Zeile 33 (Anzahl der Obergeschosse): -2 - darf nicht negativ sein (0 = keine "
     "Obergeschosse)",
     "-2"},
    {35, refused,
     "Zeile 35 (Geschosshoehe DG H3 [m] (0 = kein DG)): -3 - darf nicht negativ sein (0 = "
     "kein DG)",
     "-3.00"},
    {37, refused, "Zeile 37 (Hoehe der Fundamente aussen [m]): -0.6 - darf nicht negativ sein",
     "-0.60"},
    {39, refused, "Zeile 39 (Hoehe der Fundamente innen [m]): -0.8 - darf nicht negativ sein",
     "-0.80"},
    {41, refused,
     "Zeile 41 (Zul. Bodenpressung [kN/m2]): -250 - darf nicht negativ sein (0 = ohne "
     "Fundamente)",
     "-250"},
    {43, refused, "Zeile 43 (Deckenhoehe H EG [m]): -0.22 - darf nicht negativ sein", "-0.22"},
    {45, refused,
     "Zeile 45 (Verstaerkung HV EG [m] (0 = keine)): -0.1 - darf nicht negativ sein (0 = "
     "keine)",
     "-0.10"},
    {47, refused, "Zeile 47 (Deckenhoehe H OG [m]): -0.22 - darf nicht negativ sein", "-0.22"},
    {49, refused,
     "Zeile 49 (Verstaerkung HV OG [m] (0 = keine)): -0.1 - darf nicht negativ sein (0 = "
     "keine)",
     "-0.10"},
    {51, refused, "Zeile 51 (Deckenhoehe H DG [m]): -0.2 - darf nicht negativ sein", "-0.20"},
    {53, refused,
     "Zeile 53 (Verstaerkung HV DG [m] (0 = keine)): -1 - darf nicht negativ sein (0 = keine)",
     "-1"},
    // Loads and moments count by their magnitude, marked on the line that
    // prints them; a sample 0 typed -1 lists 1.00.
    {55, magnitude_marked, eg_loads, "-1.5"},
    {57, magnitude_marked, eg_loads, "-5.0"},
    {59, magnitude_marked,
     "Decke ueber EG horizontale Last    10.00 kN   Moment     0.00 kNm" + mark, "-10"},
    {61, magnitude_marked,
     "Decke ueber EG horizontale Last    10.00 kN   Moment     1.00 kNm" + mark, "-1"},
    {63, magnitude_marked, og_loads, "-1.5"},
    {65, magnitude_marked, og_loads, "-2.0"},
    {67, magnitude_marked,
     "Decke ueber OG horizontale Last     1.00 kN   Moment     0.00 kNm" + mark, "-1"},
    {69, magnitude_marked,
     "Decke ueber OG horizontale Last     0.00 kN   Moment     1.00 kNm" + mark, "-1"},
    {71, magnitude_marked, dg_loads, "-1.5"},
    {73, magnitude_marked, dg_loads, "-2.0"},
    {75, magnitude_marked,
     "Decke ueber DG horizontale Last     1.00 kN   Moment     0.00 kNm" + mark, "-1"},
    {77, magnitude_marked,
     "Decke ueber DG horizontale Last     0.00 kN   Moment     1.00 kNm" + mark, "-1"},
    // A negative partition load would lower the slab loads; a wind zone has
    // no negative code.
    {79, refused,
     "Zeile 79 (Trennwandzuschlag EG und OG [kN/m2]): -1.25 - mindestens 0 kN/m2: ein "
     "negativer Zuschlag minderte die Deckenlasten",
     "-1.25"},
    {81, refused,
     "Zeile 81 (Windzone (1 bis 4)): Windzone -2 ist unzulaessig: erlaubt ist eine ganze Zahl "
     "von 1 bis 4.",
     "-2"},
    {.line = 81,
     .outcome = refused,
     .text = "Zeile 81 (Windzone (1 bis 4)): Windzone -1 ist unzulaessig: erlaubt ist eine ganze "
             "Zahl von 1 bis 4.",
     .other_negative = "-1"},
    // The earthquake zone is a code: -1 means no earthquake design, its two
    // lines of the input block left out.
    {83,
     sign_kept,
     "",
     "-1",
     {},
     {},
     1,
     {"Ersatzlasten nach DIN 4149 / DIN EN 1998 fuer ERDBEBENZONE"}},
    // Any other negative zone is refused: -3 is zone 3 with a slipped sign
    // more likely than a building without earthquake.
    {.line = 83,
     .outcome = refused,
     .text = "Zeile 83 (Erdbebenzone (0 bis 3, -1 = ohne)): -3 - nur -1 (ohne Erdbeben) oder 0 "
             "bis 3",
     .other_negative = "-3"},
};

class building_negative_sweep : public building_run,
                                public ::testing::WithParamInterface<negative_value_line> {};

TEST_P(building_negative_sweep, each_value_line_typed_negative) {
  expect_negative_value_outcome(folder_, building_program, GetParam());
}

INSTANTIATE_TEST_SUITE_P(sample_lines, building_negative_sweep, ::testing::ValuesIn(sweep),
                         negative_value_line_name);

TEST(building_negative_sweep_table, holds_every_value_line_of_the_sample) {
  // Lines 81 and 83 are the wind and earthquake zones.
  expect_every_value_line_swept(building_program, sweep, {81, 83});
}

}  // namespace
