// Whole runs of the building program with a negative size, count or height
// (lines 7 to 53): refused on its line, where it used to become the least
// size, 0 or none at all; the same line at 0 and at its magnitude designs as
// before. The magnitudes typed in the sample design the sample's listing,
// pinned byte for byte by sample_listing_byte_for_byte; the others run here.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "building_test_support.h"
#include "screen_words.h"
#include "stale_result_files.h"

namespace {

struct negative_size_case {
  const char* name;
  input_position at;
  const char* negative;
  const char* upper_floors;  // line 33 typed as this; nullptr: the sample's 2
  const char* message;
  // At 0: lines of the input block, and the start of a line it leaves out.
  std::vector<std::string> zero_lines;
  const char* zero_absent;
  // At the magnitude where the sample holds another value, with its lines.
  const char* magnitude;
  std::vector<std::string> magnitude_lines;
};

void PrintTo(const negative_size_case& c, std::ostream* os) { *os << c.name; }

// The input block of the listing: the opening " " and its 58 lines.
constexpr std::size_t input_block_lines = 59;

class negative_size_run : public building_run,
                          public ::testing::WithParamInterface<negative_size_case> {
 protected:
  // The sample with the value at `at` typed as `value`; the listing's input
  // block after a run that designs.
  std::vector<std::string> designed_block(const std::string& value) {
    const negative_size_case& c = GetParam();
    building_input_texts texts = sample_input_texts();
    set_input(texts, c.at, value);
    if (c.upper_floors != nullptr) set_input(texts, at_og_count, c.upper_floors);
    write_input(texts);
    const program_run_result run = folder_.run("building");
    EXPECT_NE(run.exit_status, 2) << value << "\n" << run.standard_output;
    const std::vector<std::string> lines = listing();
    if (lines.size() < input_block_lines) return lines;
    return {lines.begin(), lines.begin() + input_block_lines};
  }
};

TEST_P(negative_size_run, is_refused_where_0_and_its_magnitude_design) {
  const negative_size_case& c = GetParam();
  const std::vector<std::string> result_files = {"ergebnis.001", "ergebnis.003", "ergebnis.bmp"};
  plant_stale_result_files(folder_, result_files);
  building_input_texts texts = sample_input_texts();
  set_input(texts, c.at, c.negative);
  if (c.upper_floors != nullptr) set_input(texts, at_og_count, c.upper_floors);
  write_input(texts);
  const program_run_result refused = folder_.run("building");
  EXPECT_EQ(refused.exit_status, 2);
  EXPECT_TRUE(
      words_in_order(refused.standard_output, {"A C H T U N G ! Eingabe-Fehler in KV_Decke.inp",
                                               c.message, "Das Gebaeude wird nicht berechnet."}));
  expect_result_files_gone(folder_, result_files);

  const std::vector<std::string> zero = designed_block("0");
  for (const std::string& line : c.zero_lines) EXPECT_TRUE(has_line(zero, line)) << line;
  if (c.zero_absent != nullptr) {
    for (const std::string& line : zero) EXPECT_NE(line.rfind(c.zero_absent, 0), 0u) << line;
  }
  if (c.magnitude != nullptr) {
    const std::vector<std::string> magnitude = designed_block(c.magnitude);
    for (const std::string& line : c.magnitude_lines) {
      EXPECT_TRUE(has_line(magnitude, line)) << line;
    }
  }
}

// The lines at 0 by the corrections right after reading, unmarked as values
// left out: A1, the A1 count and H1 at least 1, inner columns and footings
// at least 0.15 m, outer columns and walls as read, a middle spacing with
// one middle count at least; length 4 x 6 = 24 m, width 6 + 6 + 7.5 =
// 19.5 m, height 3.5 + 2 x 3 + 3 = 12.5 m in the sample.
INSTANTIATE_TEST_SUITE_P(
    building, negative_size_run,
    ::testing::Values(
        // Length 4 x 1 = 4 m, area 4 x 19.5 = 78 m2.
        negative_size_case{"a1_minus_6",
                           at_axis_a1,
                           "-6.0",
                           nullptr,
                           "Zeile 7 (Wert 1): -6 - darf nicht negativ sein",
                           {"Allgemeiner Achsabstand   A1   1.00 m  Anzahl Achsen        4 ",
                            "Laenge    4.00 m   Breite   19.50 m   Flaeche     78.00 m2"},
                           nullptr,
                           nullptr,
                           {}},
        negative_size_case{"axis_count_minus_4",
                           at_axis_count,
                           "-4",
                           nullptr,
                           "Zeile 9 (Wert 2): -4 - darf nicht negativ sein",
                           {"Allgemeiner Achsabstand   A1   6.00 m  Anzahl Achsen        1 ",
                            "Laenge    6.00 m   Breite   19.50 m   Flaeche    117.00 m2"},
                           nullptr,
                           nullptr,
                           {}},
        // Width 0 + 0 + 7.5 = 7.5 m, area 180 m2.
        negative_size_case{"a2_minus_6",
                           at_axis_a2,
                           "-6.0",
                           nullptr,
                           "Zeile 11 (Wert 3): -6 - darf nicht negativ sein",
                           {"Achsabstand Aussen Achsen A2   0.00 m",
                            "Laenge   24.00 m   Breite    7.50 m   Flaeche    180.00 m2"},
                           nullptr,
                           nullptr,
                           {}},
        // Width 6 + 6 = 12 m, area 288 m2.
        negative_size_case{"a3_minus_7_5",
                           at_axis_a3,
                           "-7.5",
                           nullptr,
                           "Zeile 13 (Wert 4): -7.5 - darf nicht negativ sein",
                           {"Achsabstand Mittel Achsen A3   0.00 m  Anzahl Mittel Achsen 1 ",
                            "Laenge   24.00 m   Breite   12.00 m   Flaeche    288.00 m2"},
                           nullptr,
                           nullptr,
                           {}},
        // It used to become 1. Three middle spacings: width 6 + 6 + 3 x 7.5
        // = 34.5 m, area 24 x 34.5 = 828 m2.
        negative_size_case{"mid_axis_count_minus_3",
                           at_mid_axis_count,
                           "-3",
                           nullptr,
                           "Zeile 15 (Wert 5): -3 - darf nicht negativ sein",
                           {"Achsabstand Mittel Achsen A3   7.50 m  Anzahl Mittel Achsen 1 "},
                           nullptr,
                           "3",
                           {"Achsabstand Mittel Achsen A3   7.50 m  Anzahl Mittel Achsen 3 ",
                            "Laenge   24.00 m   Breite   34.50 m   Flaeche    828.00 m2"}},
        negative_size_case{"outer_sx_minus_0_3",
                           at_col_outer_sx,
                           "-0.30",
                           nullptr,
                           "Zeile 17 (Wert 6): -0.3 - darf nicht negativ sein",
                           {"Aussen Stuetzen Sx 1  0.00 m  Sy 1  0.30 m  Flaeche 1  0.000 m2"},
                           nullptr,
                           nullptr,
                           {}},
        negative_size_case{"outer_sy_minus_0_3",
                           at_col_outer_sy,
                           "-0.30",
                           nullptr,
                           "Zeile 19 (Wert 7): -0.3 - darf nicht negativ sein",
                           {"Aussen Stuetzen Sx 1  0.30 m  Sy 1  0.00 m  Flaeche 1  0.000 m2"},
                           nullptr,
                           nullptr,
                           {}},
        // 0.15 x 0.4 = 0.060 m2.
        negative_size_case{"inner_sx_minus_0_4",
                           at_col_inner_sx,
                           "-0.40",
                           nullptr,
                           "Zeile 21 (Wert 8): -0.4 - darf nicht negativ sein",
                           {"Innen Stuetzen  Sx 2  0.15 m  Sy 2  0.40 m  Flaeche 2  0.060 m2"},
                           nullptr,
                           nullptr,
                           {}},
        negative_size_case{"inner_sy_minus_0_4",
                           at_col_inner_sy,
                           "-0.40",
                           nullptr,
                           "Zeile 23 (Wert 9): -0.4 - darf nicht negativ sein",
                           {"Innen Stuetzen  Sx 2  0.40 m  Sy 2  0.15 m  Flaeche 2  0.060 m2"},
                           nullptr,
                           nullptr,
                           {}},
        negative_size_case{"wall_sx_minus_3",
                           at_wall_sx,
                           "-3.00",
                           nullptr,
                           "Zeile 25 (Wert 10): -3 - darf nicht negativ sein",
                           {"Innen Waende    Sx 3  0.00 m  Sy 3  0.25 m  Flaeche 3  0.000 m2"},
                           nullptr,
                           nullptr,
                           {}},
        negative_size_case{"wall_sy_minus_0_25",
                           at_wall_sy,
                           "-0.25",
                           nullptr,
                           "Zeile 27 (Wert 11): -0.25 - darf nicht negativ sein",
                           {"Innen Waende    Sx 3  3.00 m  Sy 3  0.00 m  Flaeche 3  0.000 m2"},
                           nullptr,
                           nullptr,
                           {}},
        // Height 1 + 2 x 3 + 3 = 10 m, volume 468 x 10 = 4680 m3.
        negative_size_case{
            "h1_minus_3_5",
            at_storey_h_eg,
            "-3.50",
            nullptr,
            "Zeile 29 (Wert 12): -3.5 - darf nicht negativ sein",
            {"Geschosshoehe im  EG H1    1.00 m", "Hoehe    10.00 m   Volumen   4680.00 m3"},
            nullptr,
            nullptr,
            {}},
        // Without upper floors H2 is cleared, 0 or 3 m typed: height 3.5 +
        // 3 = 6.5 m, volume 468 x 6.5 = 3042 m3; a negative one used to be
        // cleared the same way.
        negative_size_case{"h2_minus_3_without_upper_floors",
                           at_storey_h_og,
                           "-3.00",
                           "0",
                           "Zeile 31 (Wert 13): -3 - darf nicht negativ sein",
                           {"Geschosshoehe der OG H2    0.00 m  Anzahl der Obergeschosse 0 ",
                            "Hoehe     6.50 m   Volumen   3042.00 m3"},
                           nullptr,
                           "3.00",
                           {"Geschosshoehe der OG H2    0.00 m  Anzahl der Obergeschosse 0 ",
                            "Hoehe     6.50 m   Volumen   3042.00 m3"}},
        negative_size_case{"upper_floors_minus_2",
                           at_og_count,
                           "-2",
                           nullptr,
                           "Zeile 33 (Wert 14): -2 - darf nicht negativ sein (0 = keine "
                           "Obergeschosse)",
                           {"Geschosshoehe der OG H2    0.00 m  Anzahl der Obergeschosse 0 ",
                            "Hoehe     6.50 m   Volumen   3042.00 m3"},
                           "Deckenhoehe  H  OG",
                           nullptr,
                           {}},
        // No top floor: height 3.5 + 6 = 9.5 m, volume 468 x 9.5 = 4446 m3.
        negative_size_case{
            "h3_minus_3",
            at_storey_h_dg,
            "-3.00",
            nullptr,
            "Zeile 35 (Wert 15): -3 - darf nicht negativ sein (0 = kein DG)",
            {"Geschosshoehe im  DG H3    0.00 m", "Hoehe     9.50 m   Volumen   4446.00 m3"},
            "Deckenhoehe  H  DG",
            nullptr,
            {}},
        negative_size_case{"outer_footing_minus_0_6",
                           at_found_h_outer,
                           "-0.60",
                           nullptr,
                           "Zeile 37 (Wert 16): -0.6 - darf nicht negativ sein",
                           {"Hoehe der Fundamente aussen   0.15 m"},
                           nullptr,
                           nullptr,
                           {}},
        negative_size_case{"inner_footing_minus_0_8",
                           at_found_h_inner,
                           "-0.80",
                           nullptr,
                           "Zeile 39 (Wert 17): -0.8 - darf nicht negativ sein",
                           {"Hoehe der Fundamente innen    0.15 m"},
                           nullptr,
                           nullptr,
                           {}},
        // It used to design no footing at all, as 0 does.
        negative_size_case{"soil_pressure_minus_250",
                           at_soil_pressure,
                           "-250",
                           nullptr,
                           "Zeile 41 (Wert 18): -250 - darf nicht negativ sein (0 = ohne "
                           "Fundamente)",
                           {"Zul. Bodenpressung DIN 1054 / DIN EN 1997    0.00 kN/m2"},
                           nullptr,
                           nullptr,
                           {}},
        // A slab depth of 0 lists 0.00 and no self weight; the design
        // raises it to its start depth.
        negative_size_case{"slab_eg_minus_0_22",
                           at_slab_h_eg,
                           "-0.22",
                           nullptr,
                           "Zeile 43 (Wert 19): -0.22 - darf nicht negativ sein",
                           {"Deckenhoehe  H  EG  0.00 m",
                            "Decke ueber EG   0.00 kN/m2      1.50 kN/m2      5.00 kN/m2"},
                           nullptr,
                           nullptr,
                           {}},
        negative_size_case{"head_eg_minus_0_1",
                           at_slab_hv_eg,
                           "-0.10",
                           nullptr,
                           "Zeile 45 (Wert 20): -0.1 - darf nicht negativ sein (0 = keine)",
                           {"Deckenhoehe  H  EG  0.22 m"},
                           "Verstaerkung HV EG",
                           nullptr,
                           {}},
        // The OG head's least width from the depths: 4 x 0.1 = 0.4, 5 x 0,
        // 4 x 0 + 0.4: 0.40 m.
        negative_size_case{"slab_og_minus_0_22",
                           at_slab_h_og,
                           "-0.22",
                           nullptr,
                           "Zeile 47 (Wert 21): -0.22 - darf nicht negativ sein",
                           {"Deckenhoehe  H  OG  0.00 m",
                            "Verstaerkung HV OG  0.10 m   Mind. Breite BV OG  0.40 m"},
                           nullptr,
                           nullptr,
                           {}},
        negative_size_case{"head_og_minus_0_1",
                           at_slab_hv_og,
                           "-0.10",
                           nullptr,
                           "Zeile 49 (Wert 22): -0.1 - darf nicht negativ sein (0 = keine)",
                           {"Deckenhoehe  H  OG  0.22 m"},
                           "Verstaerkung HV OG",
                           nullptr,
                           {}},
        negative_size_case{"slab_dg_minus_0_2",
                           at_slab_h_dg,
                           "-0.20",
                           nullptr,
                           "Zeile 51 (Wert 23): -0.2 - darf nicht negativ sein",
                           {"Deckenhoehe  H  DG  0.00 m",
                            "Decke ueber DG   0.00 kN/m2      1.50 kN/m2      2.00 kN/m2"},
                           nullptr,
                           nullptr,
                           {}},
        // The sample has no DG head. At 0.10 its least width is the largest
        // of 4 x 0.1 = 0.4, 5 x 0.2 = 1.0 and 4 x 0.2 + 0.4 = 1.2: 1.20 m.
        negative_size_case{"head_dg_minus_0_1",
                           at_slab_hv_dg,
                           "-0.10",
                           nullptr,
                           "Zeile 53 (Wert 24): -0.1 - darf nicht negativ sein (0 = keine)",
                           {"Deckenhoehe  H  DG  0.20 m"},
                           "Verstaerkung HV DG",
                           "0.10",
                           {"Verstaerkung HV DG  0.10 m   Mind. Breite BV DG  1.20 m"}}));

}  // namespace
