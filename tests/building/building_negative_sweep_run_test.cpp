// Whole runs of the building program with each value line of the sample
// "KV_Decke.inp" typed negative, one run per line: a size, count or height
// is refused on its line, a load is taken by its magnitude and marked, the
// earthquake zone keeps its sign (below 0: no earthquake design). Guards a
// negative that becomes another component (a least size, none at all)
// without a word.
#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "building_test_support.h"
#include "screen_words.h"
#include "stale_result_files.h"

namespace {

enum class outcome {
  refused,    // exit 2, no result file, `text` the message on its line
  marked,     // designed; `text` the listing line that prints the value, with its mark
  sign_kept,  // designed unmarked; `text` the start of a listing line the sign leaves out
};

struct sweep_case {
  const char* name;
  int line;                  // the value line typed negative
  const char* typed;         // the sample's value with a minus (a sample 0 as -1)
  const char* upper_floors;  // line 33 typed as this; nullptr: the sample's 2
  outcome expected;
  std::string text;
};

void PrintTo(const sweep_case& c, std::ostream* os) { *os << c.name; }

// The sample's value on `line` typed negative: "0" as "-1", X as "-X".
std::string negated(const std::string& sample_value) {
  return sample_value == "0" ? "-1" : "-" + sample_value;
}

std::vector<std::string> result_files_in(const std::filesystem::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    const std::string name = entry.path().filename().string();
    if (name.rfind("ergebnis.", 0) == 0) names.push_back(name);
  }
  return names;
}

const std::string mark = "    (korrigierte Eingabe)";

// The input block of the listing: the opening " " and its 58 lines.
constexpr std::size_t input_block_lines = 59;

// The sample's listing lines of the slab loads (sample_input_block), the
// value typed negative listed by its magnitude.
const std::string eg_loads = "Decke ueber EG   5.50 kN/m2      1.50 kN/m2      5.00 kN/m2" + mark;
const std::string og_loads = "Decke ueber OG   5.50 kN/m2      1.50 kN/m2      2.00 kN/m2" + mark;
const std::string dg_loads = "Decke ueber DG   5.00 kN/m2      1.50 kN/m2      2.00 kN/m2" + mark;

const sweep_case sweep_cases[] = {
    {"line_07_a1", 7, "-6.0", nullptr, outcome::refused,
     "Zeile 7 (Achsabstand A1 [m]): -6 - darf nicht negativ sein"},
    {"line_09_axis_count", 9, "-4", nullptr, outcome::refused,
     "Zeile 9 (Anzahl Achsabstaende A1): -4 - darf nicht negativ sein"},
    {"line_11_a2", 11, "-6.0", nullptr, outcome::refused,
     "Zeile 11 (Achsabstand Aussen Achsen A2 [m]): -6 - darf nicht negativ sein"},
    {"line_13_a3", 13, "-7.5", nullptr, outcome::refused,
     "Zeile 13 (Achsabstand Mittel Achsen A3 [m]): -7.5 - darf nicht negativ sein"},
    {"line_15_mid_axis_count", 15, "-1", nullptr, outcome::refused,
     "Zeile 15 (Anzahl Mittel Achsen A3): -1 - darf nicht negativ sein"},
    {"line_17_outer_sx", 17, "-0.30", nullptr, outcome::refused,
     "Zeile 17 (Aussen Stuetzen Sx 1 [m]): -0.3 - darf nicht negativ sein"},
    {"line_19_outer_sy", 19, "-0.30", nullptr, outcome::refused,
     "Zeile 19 (Aussen Stuetzen Sy 1 [m]): -0.3 - darf nicht negativ sein"},
    {"line_21_inner_sx", 21, "-0.40", nullptr, outcome::refused,
     "Zeile 21 (Innen Stuetzen Sx 2 [m]): -0.4 - darf nicht negativ sein"},
    {"line_23_inner_sy", 23, "-0.40", nullptr, outcome::refused,
     "Zeile 23 (Innen Stuetzen Sy 2 [m]): -0.4 - darf nicht negativ sein"},
    {"line_25_wall_sx", 25, "-3.00", nullptr, outcome::refused,
     "Zeile 25 (Innen Waende Sx 3 [m]): -3 - darf nicht negativ sein"},
    {"line_27_wall_sy", 27, "-0.25", nullptr, outcome::refused,
     "Zeile 27 (Innen Waende Sy 3 [m]): -0.25 - darf nicht negativ sein"},
    {"line_29_h1", 29, "-3.50", nullptr, outcome::refused,
     "Zeile 29 (Geschosshoehe EG H1 [m]): -3.5 - darf nicht negativ sein"},
    // H2 with the sample's two upper floors keeps the message of a missing
    // height; without upper floors it is refused as negative.
    {"line_31_h2_with_2_upper_floors", 31, "-3.00", "2", outcome::refused,
     "Zeile 31 (Geschosshoehe OG H2 [m]): -3 - mit Obergeschossen (Zeile 33: 2) muss H2 "
     "groesser als 0 m sein: ohne Hoehe entfielen die Obergeschosse"},
    {"line_31_h2_without_upper_floors", 31, "-3.00", "0", outcome::refused,
     "Zeile 31 (Geschosshoehe OG H2 [m]): -3 - darf nicht negativ sein"},
    {"line_33_upper_floors", 33, "-2", nullptr, outcome::refused,
     "Zeile 33 (Anzahl der Obergeschosse): -2 - darf nicht negativ sein (0 = keine "
     "Obergeschosse)"},
    {"line_35_h3", 35, "-3.00", nullptr, outcome::refused,
     "Zeile 35 (Geschosshoehe DG H3 [m] (0 = kein DG)): -3 - darf nicht negativ sein (0 = "
     "kein DG)"},
    {"line_37_outer_footing", 37, "-0.60", nullptr, outcome::refused,
     "Zeile 37 (Hoehe der Fundamente aussen [m]): -0.6 - darf nicht negativ sein"},
    {"line_39_inner_footing", 39, "-0.80", nullptr, outcome::refused,
     "Zeile 39 (Hoehe der Fundamente innen [m]): -0.8 - darf nicht negativ sein"},
    {"line_41_soil_pressure", 41, "-250", nullptr, outcome::refused,
     "Zeile 41 (Zul. Bodenpressung [kN/m2]): -250 - darf nicht negativ sein (0 = ohne "
     "Fundamente)"},
    {"line_43_slab_eg", 43, "-0.22", nullptr, outcome::refused,
     "Zeile 43 (Deckenhoehe H EG [m]): -0.22 - darf nicht negativ sein"},
    {"line_45_head_eg", 45, "-0.10", nullptr, outcome::refused,
     "Zeile 45 (Verstaerkung HV EG [m] (0 = keine)): -0.1 - darf nicht negativ sein (0 = "
     "keine)"},
    {"line_47_slab_og", 47, "-0.22", nullptr, outcome::refused,
     "Zeile 47 (Deckenhoehe H OG [m]): -0.22 - darf nicht negativ sein"},
    {"line_49_head_og", 49, "-0.10", nullptr, outcome::refused,
     "Zeile 49 (Verstaerkung HV OG [m] (0 = keine)): -0.1 - darf nicht negativ sein (0 = "
     "keine)"},
    {"line_51_slab_dg", 51, "-0.20", nullptr, outcome::refused,
     "Zeile 51 (Deckenhoehe H DG [m]): -0.2 - darf nicht negativ sein"},
    {"line_53_head_dg", 53, "-1", nullptr, outcome::refused,
     "Zeile 53 (Verstaerkung HV DG [m] (0 = keine)): -1 - darf nicht negativ sein (0 = keine)"},
    // Loads and moments count by their magnitude, marked on the line that
    // prints them; a sample 0 typed -1 lists 1.00.
    {"line_55_finish_eg", 55, "-1.5", nullptr, outcome::marked, eg_loads},
    {"line_57_live_eg", 57, "-5.0", nullptr, outcome::marked, eg_loads},
    {"line_59_horizontal_eg", 59, "-10", nullptr, outcome::marked,
     "Decke ueber EG horizontale Last    10.00 kN   Moment     0.00 kNm" + mark},
    {"line_61_moment_eg", 61, "-1", nullptr, outcome::marked,
     "Decke ueber EG horizontale Last    10.00 kN   Moment     1.00 kNm" + mark},
    {"line_63_finish_og", 63, "-1.5", nullptr, outcome::marked, og_loads},
    {"line_65_live_og", 65, "-2.0", nullptr, outcome::marked, og_loads},
    {"line_67_horizontal_og", 67, "-1", nullptr, outcome::marked,
     "Decke ueber OG horizontale Last     1.00 kN   Moment     0.00 kNm" + mark},
    {"line_69_moment_og", 69, "-1", nullptr, outcome::marked,
     "Decke ueber OG horizontale Last     0.00 kN   Moment     1.00 kNm" + mark},
    {"line_71_finish_dg", 71, "-1.5", nullptr, outcome::marked, dg_loads},
    {"line_73_live_dg", 73, "-2.0", nullptr, outcome::marked, dg_loads},
    {"line_75_horizontal_dg", 75, "-1", nullptr, outcome::marked,
     "Decke ueber DG horizontale Last     1.00 kN   Moment     0.00 kNm" + mark},
    {"line_77_moment_dg", 77, "-1", nullptr, outcome::marked,
     "Decke ueber DG horizontale Last     0.00 kN   Moment     1.00 kNm" + mark},
    // A negative partition load would lower the slab loads; a wind zone has
    // no negative code.
    {"line_79_partition_load", 79, "-1.25", nullptr, outcome::refused,
     "Zeile 79 (Trennwandzuschlag EG und OG [kN/m2]): -1.25 - mindestens 0 kN/m2: ein "
     "negativer Zuschlag minderte die Deckenlasten"},
    {"line_81_wind_zone", 81, "-2", nullptr, outcome::refused,
     "Zeile 81 (Windzone (1 bis 4)): Windzone -2 ist unzulaessig: erlaubt ist eine ganze Zahl "
     "von 1 bis 4."},
    // The earthquake zone is a code: below 0 no earthquake design, its two
    // lines of the input block left out.
    {"line_83_quake_zone", 83, "-1", nullptr, outcome::sign_kept,
     "Ersatzlasten nach DIN 4149 / DIN EN 1998 fuer ERDBEBENZONE"},
};

class negative_sweep : public building_run, public ::testing::WithParamInterface<sweep_case> {};

TEST_P(negative_sweep, each_value_line_typed_negative) {
  const sweep_case& c = GetParam();
  folder_.add_sample_file("KV_Decke.inp");
  const std::string sample = folder_.read_file("KV_Decke.inp");
  ASSERT_EQ(negated(split_crlf_lines(sample).at(static_cast<std::size_t>(c.line - 1))), c.typed);
  std::string input = with_line(sample, c.line, c.typed);
  if (c.upper_floors != nullptr) input = with_line(input, 33, c.upper_floors);
  folder_.write_file("KV_Decke.inp", input);
  plant_stale_result_files(folder_, {"ergebnis.001", "ergebnis.003", "ergebnis.bmp"});

  const program_run_result run = folder_.run("building");
  if (c.expected == outcome::refused) {
    EXPECT_EQ(run.exit_status, 2);
    EXPECT_TRUE(result_files_in(folder_.path()).empty());
    EXPECT_TRUE(
        words_in_order(run.standard_output, {"A C H T U N G ! Eingabe-Fehler in KV_Decke.inp",
                                             c.text, "Das Gebaeude wird nicht berechnet."}));
    return;
  }
  EXPECT_NE(run.exit_status, 2) << run.standard_output;
  const std::vector<std::string> lines = listing();
  ASSERT_GT(lines.size(), input_block_lines);
  const std::vector<std::string> block(lines.begin(), lines.begin() + input_block_lines);
  std::vector<std::string> marked_lines;
  for (const std::string& line : block) {
    if (line.find(mark) != std::string::npos) marked_lines.push_back(line);
  }
  if (c.expected == outcome::marked) {
    EXPECT_EQ(marked_lines, std::vector<std::string>{c.text});
  } else {
    EXPECT_TRUE(marked_lines.empty());
    for (const std::string& line : lines) EXPECT_NE(line.rfind(c.text, 0), 0u) << line;
  }
}

std::string row_name(const ::testing::TestParamInfo<sweep_case>& row) { return row.param.name; }

INSTANTIATE_TEST_SUITE_P(building, negative_sweep, ::testing::ValuesIn(sweep_cases), row_name);

TEST(building_negative_sweep_table, holds_every_value_line_of_the_sample_once) {
  // Value p on line 2p + 5: lines 7 to 83, and line 31 twice (with and
  // without upper floors).
  std::vector<int> lines;
  for (const sweep_case& c : sweep_cases) {
    if (c.upper_floors == nullptr || std::string(c.upper_floors) == "2") lines.push_back(c.line);
  }
  std::vector<int> expected;
  for (int p = 1; p <= building_input_count; ++p) expected.push_back(2 * p + 5);
  EXPECT_EQ(lines, expected);
}

}  // namespace
