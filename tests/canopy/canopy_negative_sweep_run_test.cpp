// Whole runs with negative values typed: every value line of the sample
// typed negative (the shared sweep), and the precast section that goes on
// to the contact plate's hand-over files.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "canopy_run_support.h"
#include "negative_value_sweep.h"
#include "screen_words.h"
#include "stale_result_files.h"

namespace {

// A refusal run: exit status 2, the messages on the screen in order (each
// from "Zeile N (label):", in one piece or more), no other message, and no
// result file of an earlier run left.
void expect_refused(const program_run_result& result, const temporary_program_folder& folder,
                    const std::vector<std::string>& pieces) {
  EXPECT_EQ(result.exit_status, 2);
  std::vector<std::string> screen = {"Eingabe-Fehler in kv_vorda.inp"};
  screen.insert(screen.end(), pieces.begin(), pieces.end());
  screen.push_back("Das Vordach wird nicht berechnet.");
  EXPECT_TRUE(words_in_order(result.standard_output, screen));
  const auto messages = std::count_if(pieces.begin(), pieces.end(), [](const std::string& piece) {
    return piece.starts_with("Zeile ");
  });
  EXPECT_EQ(occurrences(result.standard_output, "Zeile "), messages) << result.standard_output;
  expect_result_files_gone(folder, canopy_result_files);
}

const swept_program canopy_program = {"canopy", "kv_vorda.inp", "Das Vordach wird nicht berechnet.",
                                      canopy_result_files};

// Guards against a negative size designed with its sign or handed on to
// the contact plate (lines 25, 27), and against a magnitude designed
// without its mark. A magnitude designs the sample (whose listing the
// listing run test works by hand), with the one line marked. No line keeps
// its sign: lengths, spacing and bays have no direction, the loads act by
// their magnitude, flags and drift ratio are choices. The sample has no 0.
const std::string mark = " (korrigierte Eingabe)";
const std::string length = "Laenge der Vordachtraeger                     4.25 m";
const std::string spacing = "Achsabstand der Vordachtraeger bzw. Stuetzen  5.00 m";
const std::string bays = "Anzahl der betrachteten Felder                2     ";
const std::string dead = "zusaetzliche staendige Ausbaulasten ohne EG T.Blech  0.50 KN/m2";
const std::string live = "Nutzlasten incl. Schneelasten                        1.00 KN/m2";
const std::string wind = "Sonderlastfall Windsog abhebend                      1.00 KN/m2";
const std::string flag = " - zulaessig sind 1 (ja) und 0 (nein)";

constexpr negative_outcome refused = negative_outcome::refused;
constexpr negative_outcome magnitude_marked = negative_outcome::magnitude_marked;

const std::vector<negative_value_line> sample_lines_typed_negative = {
    {7, magnitude_marked, length + mark, "-4.25"},
    // The height's mark stands after its label, over the blanks before its
    // value; -2.0 passes the rod-angle rule as 2.0 (33.3 degrees).
    {9, magnitude_marked, "Hoehe der Abhaengung (korrigierte Eingabe)    2.00 m", "-2.0"},
    {11, magnitude_marked, spacing + mark, "-5.0"},
    {13, magnitude_marked, bays + mark, "-2.0"},
    {15, refused, "Zeile 15 (Randpfetten (1 = ja, 0 = nein)): -1" + flag, "-1.0"},
    {17, refused, "Zeile 17 (Mittelpfette (1 = ja, 0 = nein)): -1" + flag, "-1.0"},
    {19, magnitude_marked, dead + mark, "-0.5"},
    {21, magnitude_marked, live + mark, "-1.0"},
    {23, magnitude_marked, wind + mark, "-1.0"},
    {25, refused,
     "Zeile 25 (Breite des Fertigteilquerschnitts [mm]): -300 - darf nicht negativ sein", "-300.0"},
    {27, refused,
     "Zeile 27 (Hoehe des Fertigteilquerschnitts [mm]): -400 - darf nicht negativ sein", "-400.0"},
    // The long label is cut on the screen at its last blank within 50
    // columns: "Schneeverwehung: groesste Verwehungslast /...".
    {29, refused,
     "Zeile 29 (Schneeverwehung: groesste Verwehungslast /...): -1 - nicht negativ: 1 fuer keinen "
     "Schneesack, ab 2 mit Schneesack",
     "-1.0"},
};

class canopy_negative_sweep : public canopy_listing_run,
                              public ::testing::WithParamInterface<negative_value_line> {};

TEST_P(canopy_negative_sweep, each_value_line_typed_negative) {
  expect_negative_value_outcome(folder_, canopy_program, GetParam());
}

INSTANTIATE_TEST_SUITE_P(sample_lines, canopy_negative_sweep,
                         ::testing::ValuesIn(sample_lines_typed_negative),
                         negative_value_line_name);

TEST(canopy_negative_sweep_table, holds_every_value_line_of_the_sample_once) {
  // The twelve values stand on lines 7, 9, ..., 29, each after its label.
  std::vector<int> value_lines;
  for (int line = 7; line <= 29; line += 2) value_lines.push_back(line);
  EXPECT_EQ(swept_lines(sample_lines_typed_negative), value_lines);
}

TEST_F(canopy_program_folder, a_negative_precast_section_is_refused_on_its_line) {
  // Width and depth go into the hand-over files as the contact plate's
  // section, plate width (width - 100 within 100..150, height 1.5 x width up
  // to 200) and stud length (depth - 100): guards against -300 / -400
  // listed by their magnitude and handed on with their sign.
  const std::string width = "Zeile 25 (Breite des Fertigteilquerschnitts [mm]): ";
  const std::string depth = "Zeile 27 (Hoehe des Fertigteilquerschnitts [mm]): ";
  const std::string negative = " - darf nicht negativ sein";
  struct section_run {
    const char* width;
    const char* depth;
    std::vector<std::string> messages;  // none: designed
    // lines 3, 4, 10, 11 and 15 of the three files: section width and
    // depth, plate height and width, stud length
    std::vector<std::string> handed_on;
  };
  const section_run runs[] = {
      {"-300.0", "-400.0", {width + "-300" + negative, depth + "-400" + negative}, {}},
      {"-300.0", "400.0", {width + "-300" + negative}, {}},
      {"300.0", "-400.0", {depth + "-400" + negative}, {}},
      // Below 0 by a little is below 0.
      {"300.0", "-0.5", {depth + "-0.5" + negative}, {}},
      // 300 - 100 = 200, cut to 150; 1.5 x 150 = 225, cut to 200; 400 - 100.
      {"300.0", "400.0", {}, {" 300 ", " 400 ", " 200 ", " 150 ", " 300 "}},
      // 0 - 100 raised to 100; 1.5 x 100 = 150; 0 - 100 = -100, as before.
      {"0", "0", {}, {" 0 ", " 0 ", " 150 ", " 100 ", "-100 "}},
      // A minus before 0 is 0.
      {"-0", "-0.0", {}, {" 0 ", " 0 ", " 150 ", " 100 ", "-100 "}},
  };
  for (const section_run& r : runs) {
    SCOPED_TRACE(std::string(r.width) + " x " + r.depth);
    write_sample_input_with({{25, r.width}, {27, r.depth}});
    plant_stale_result_files(folder_, canopy_result_files);
    const program_run_result result = folder_.run("canopy");
    if (!r.messages.empty()) {
      expect_refused(result, folder_, r.messages);
      continue;
    }
    EXPECT_NE(result.exit_status, 2) << result.standard_output;
    for (const char* name : {"KP2max.wll", "KP2min.wll", "KP1max.wll"}) {
      const std::vector<std::string> file = split_crlf_lines(folder_.read_file(name));
      ASSERT_EQ(file.size(), 19u) << name;
      EXPECT_EQ((std::vector<std::string>{file[2], file[3], file[9], file[10], file[14]}),
                r.handed_on)
          << name;
    }
  }
}

}  // namespace
