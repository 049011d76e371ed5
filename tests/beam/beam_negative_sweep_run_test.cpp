// Whole runs of the sample beam (sample/files/kv_dlt.inp) with each value
// line typed negative, one row per line: a sample value X typed as -X, a
// sample 0 as -1. A count, code, spacing, factor, area load, length, width
// or depth has no direction and is refused on its line; the spans' own line
// loads, point loads and load positions keep their sign and are designed
// (a position is refused only where its span carries a point load, so both
// are swept).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "listing_test_support.h"
#include "negative_value_sweep.h"
#include "program_run_test.h"

namespace {

constexpr negative_outcome refused = negative_outcome::refused;
constexpr negative_outcome sign_kept = negative_outcome::sign_kept;

// A row of the line-load or point-load table of span `span`: three or four
// fields of nine columns after column 20.
std::string load_row(int span, const std::string& fields) {
  return blanks(18) + std::to_string(span) + fields;
}

const swept_program beam_program = {
    "beam",
    "kv_dlt.inp",
    "Der Durchlauftraeger wird nicht berechnet.",
    {"ergebnis.001", "ergebnis.003", "ergebnis.bmp", "tq-dlt.123", "TQ-DLT.222", "TQ-DLT.333",
     "TQ-DLT.shw", "TQ-DLT.bkb", "TQ-DLT.bke", "TQ-DLT.she", "TQ-DLT.erg"},
    {"material.dat", "preise.dat", "hea.dat", "HEB.dat", "HEM.dat"}};

class beam_negative_sweep : public program_run_test,
                            public ::testing::WithParamInterface<negative_value_line> {
 protected:
  beam_negative_sweep() : program_run_test("beam") {}
};

TEST_P(beam_negative_sweep, is_refused_on_its_line_or_keeps_its_sign) {
  expect_negative_value_outcome(folder_, beam_program, GetParam());
}

// Refused: the start of its message, "Zeile N (label):" with the label as
// the screen shows it (cut after 50 columns). Sign kept: the row of the
// load tables that lists the value with its sign; empty where no table
// lists it.
//
// The sample: 3 spans, hinged ends, a = 2.00, f = 1.10, g1 4.50, g2 1.50,
// q1 2.00, q2 0.75; spans 5 / 6 / 5 m, B OG 1.00, H OG 0.16, B 0.30,
// H 0.50; span 2 with g 1.50 and G 10 + Q 5 kN at 3 m. Line loads in
// total: g = 2.2 x 6 + 0.3 x 0.5 x 25 = 13.20 + 3.75 = 16.95 kN/m plus
// the span's own g, q = 2.2 x 2.75 = 6.05 kN/m plus the span's own q.
const std::vector<negative_value_line> sample_lines = {
    {7, refused, "Zeile 7 (Anzahl der Felder (1 bis 10)):", "-3"},
    {9, refused, "Zeile 9 (Lager am Traegeranfang...):", "-1"},
    {.line = 9,
     .outcome = refused,
     .text = "Zeile 9 (Lager am Traegeranfang...):",
     .other_negative = "-3"},
    {11, refused, "Zeile 11 (Lager am Traegerende...):", "-1"},
    {.line = 11,
     .outcome = refused,
     .text = "Zeile 11 (Lager am Traegerende...):",
     .other_negative = "-3"},
    {13, refused, "Zeile 13 (Achsmass des lasterzeugenden Quersystems a [m]):", "-2.00"},
    {15, refused, "Zeile 15 (Erhoehungsfaktor Durchlaufwirkung Quersystem):", "-1.10"},
    {17, refused, "Zeile 17 (Staendige Last Eigengewicht Quersystem g1 [kN/m2]):", "-4.50"},
    {19, refused, "Zeile 19 (Staendige zusaetzliche Last aus Belag g2 [kN/m2]):", "-1.50"},
    {21, refused, "Zeile 21 (Nutzlast des Quersystems q1 [kN/m2]):", "-2.00"},
    {23, refused, "Zeile 23 (Zuschlag Nutzlast fuer Trennwaende q2 [kN/m2]):", "-0.75"},
    // Span 1, lines 25 to 43.
    {25, refused, "Zeile 25 (Feld 1: Stuetzweite L [m]):", "-5.00"},
    // A point load on the span: the length bounds no position, its own
    // message alone.
    {25, refused, "Zeile 25 (Feld 1: Stuetzweite L [m]):", "-5.00", {{39, "10"}, {43, "1.0"}}},
    {27, refused, "Zeile 27 (Feld 1: Breite Obergurt B OG [m]):", "-1.00"},
    {29, refused, "Zeile 29 (Feld 1: Hoehe Obergurt H OG [m]):", "-0.16"},
    // Without a flange width the flange depth is judged all the same; with
    // a negative width both lines are named.
    {29, refused, "Zeile 29 (Feld 1: Hoehe Obergurt H OG [m]):", "-0.16", {{27, "0"}}},
    {29,
     refused,
     "Zeile 29 (Feld 1: Hoehe Obergurt H OG [m]):",
     "-0.16",
     {{27, "-1.00"}},
     {"Zeile 27 (Feld 1: Breite Obergurt B OG [m]):"}},
    {31, refused, "Zeile 31 (Feld 1: Stegbreite B [m]):", "-0.30"},
    // The depth bounds no flange depth: its own message alone.
    {33, refused, "Zeile 33 (Feld 1: Gesamthoehe H [m]):", "-0.50"},
    {35, sign_kept, load_row(1, "     -1.00      0.00     15.95      6.05"), "-1"},
    {37, sign_kept, load_row(1, "      0.00     -1.00     16.95      5.05"), "-1"},
    {39, sign_kept, load_row(1, "     -1.00      0.00      0.00"), "-1"},
    {41, sign_kept, load_row(1, "      0.00     -1.00      0.00"), "-1"},
    // The position without a load in its span, and with one.
    {43, sign_kept, load_row(1, "      0.00      0.00     -1.00"), "-1"},
    {43,
     refused,
     "Zeile 43 (Feld 1: Lage der Einzellast x [m] vom linken...):",
     "-1",
     {{39, "10.00"}}},
    // Span 2, lines 45 to 63: its point load at 3 m is not judged against
    // a length of -6 (the length's own message alone).
    {45, refused, "Zeile 45 (Feld 2: Stuetzweite L [m]):", "-6.00"},
    {47, refused, "Zeile 47 (Feld 2: Breite Obergurt B OG [m]):", "-1.00"},
    {49, refused, "Zeile 49 (Feld 2: Hoehe Obergurt H OG [m]):", "-0.16"},
    {51, refused, "Zeile 51 (Feld 2: Stegbreite B [m]):", "-0.30"},
    {53, refused, "Zeile 53 (Feld 2: Gesamthoehe H [m]):", "-0.50"},
    // 16.95 + 1.50 = 18.45 with the span's g; 16.95 - 1.50 = 15.45.
    {55, sign_kept, load_row(2, "     -1.50      0.00     15.45      6.05"), "-1.50"},
    {57, sign_kept, load_row(2, "      1.50     -1.00     18.45      5.05"), "-1"},
    {59, sign_kept, load_row(2, "    -10.00      5.00      3.00"), "-10.00"},
    {61, sign_kept, load_row(2, "     10.00     -5.00      3.00"), "-5.00"},
    {63, refused, "Zeile 63 (Feld 2: Lage der Einzellast x [m] vom linken...):", "-3.00"},
    // Without G and Q no span carries a point load: no table lists the
    // position.
    {63, sign_kept, "", "-3.00", {{59, "0.00"}, {61, "0.00"}}},
    // Span 3, lines 65 to 83.
    {65, refused, "Zeile 65 (Feld 3: Stuetzweite L [m]):", "-5.00"},
    {67, refused, "Zeile 67 (Feld 3: Breite Obergurt B OG [m]):", "-1.00"},
    {69, refused, "Zeile 69 (Feld 3: Hoehe Obergurt H OG [m]):", "-0.16"},
    {71, refused, "Zeile 71 (Feld 3: Stegbreite B [m]):", "-0.30"},
    {73, refused, "Zeile 73 (Feld 3: Gesamthoehe H [m]):", "-0.50"},
    {75, sign_kept, load_row(3, "     -1.00      0.00     15.95      6.05"), "-1"},
    {77, sign_kept, load_row(3, "      0.00     -1.00     16.95      5.05"), "-1"},
    {79, sign_kept, load_row(3, "     -1.00      0.00      0.00"), "-1"},
    {81, sign_kept, load_row(3, "      0.00     -1.00      0.00"), "-1"},
    {83, sign_kept, load_row(3, "      0.00      0.00     -1.00"), "-1"},
    {83,
     refused,
     "Zeile 83 (Feld 3: Lage der Einzellast x [m] vom linken...):",
     "-1",
     {{81, "5.00"}}},
};

INSTANTIATE_TEST_SUITE_P(sample, beam_negative_sweep, ::testing::ValuesIn(sample_lines),
                         negative_value_line_name);

TEST(beam_negative_sweep_table, holds_every_value_line_of_the_sample) {
  // The sample's three spans; lines 9 and 11 are the support codes.
  expect_every_value_line_swept(beam_program, sample_lines, {9, 11});
}

}  // namespace
