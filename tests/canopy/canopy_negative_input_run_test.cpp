// Whole runs with negative values typed: every value line of the sample
// typed negative, and the precast section that goes on to the contact
// plate's hand-over files.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "canopy_run_support.h"
#include "canopy_sample_listing.h"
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

enum class negative_outcome { refused, magnitude_marked };

// One value line of the sample typed negative (the sample has no 0).
struct negative_line {
  std::size_t line;
  const char* typed;
  negative_outcome outcome;
  // refused: the message in order of its pieces, from "Zeile N (label):";
  // marked: the sample's listing line and the same line with its mark.
  std::vector<std::string> expected;
};

TEST_F(canopy_listing_run, every_value_line_of_the_sample_typed_negative) {
  // Guards against a negative size designed with its sign or handed on to
  // the contact plate (lines 25, 27), and against a magnitude designed
  // without its mark. A magnitude designs the sample, so the listing is the
  // sample's worked by hand, with the one line marked. No line keeps its
  // sign: lengths, spacing and bays have no direction, the loads act by
  // their magnitude, flags and drift ratio are choices.
  const std::string mark = " (korrigierte Eingabe)";
  const std::string length = "Laenge der Vordachtraeger                     4.25 m";
  const std::string spacing = "Achsabstand der Vordachtraeger bzw. Stuetzen  5.00 m";
  const std::string bays = "Anzahl der betrachteten Felder                2     ";
  const std::string dead = "zusaetzliche staendige Ausbaulasten ohne EG T.Blech  0.50 KN/m2";
  const std::string live = "Nutzlasten incl. Schneelasten                        1.00 KN/m2";
  const std::string wind = "Sonderlastfall Windsog abhebend                      1.00 KN/m2";
  const std::string flag = " - zulaessig sind 1 (ja) und 0 (nein)";
  using enum negative_outcome;
  const negative_line lines[] = {
      {7, "-4.25", magnitude_marked, {length, length + mark}},
      // The height's mark stands after its label; -2.0 passes the rod-angle
      // rule as 2.0 (33.3 degrees).
      {9,
       "-2.0",
       magnitude_marked,
       {"Hoehe der Abhaengung                          2.00 m",
        "Hoehe der Abhaengung (korrigierte Eingabe)    2.00 m"}},
      {11, "-5.0", magnitude_marked, {spacing, spacing + mark}},
      {13, "-2.0", magnitude_marked, {bays, bays + mark}},
      {15, "-1.0", refused, {"Zeile 15 (Randpfetten (1 = ja, 0 = nein)): -1" + flag}},
      {17, "-1.0", refused, {"Zeile 17 (Mittelpfette (1 = ja, 0 = nein)): -1" + flag}},
      {19, "-0.5", magnitude_marked, {dead, dead + mark}},
      {21, "-1.0", magnitude_marked, {live, live + mark}},
      {23, "-1.0", magnitude_marked, {wind, wind + mark}},
      {25,
       "-300.0",
       refused,
       {"Zeile 25 (Breite des Fertigteilquerschnitts [mm]): -300 - darf nicht negativ sein"}},
      {27,
       "-400.0",
       refused,
       {"Zeile 27 (Hoehe des Fertigteilquerschnitts [mm]): -400 - darf nicht negativ sein"}},
      // The long label is cut on the screen: its first word, then the end.
      {29,
       "-1.0",
       refused,
       {"Zeile 29 (Schneeverwehung: ",
        "): -1 - nicht negativ: 1 fuer keinen Schneesack, ab 2 mit Schneesack"}},
  };
  for (const negative_line& l : lines) {
    SCOPED_TRACE(l.line);
    write_sample_input_with({{l.line, l.typed}});
    plant_stale_result_files(folder_, canopy_result_files);
    const program_run_result result = folder_.run("canopy");
    if (l.outcome == refused) {
      expect_refused(result, folder_, l.expected);
      continue;
    }
    EXPECT_NE(result.exit_status, 2) << result.standard_output;
    std::vector<std::string> expected = sample_type_6_body();
    const auto listed = std::find(expected.begin(), expected.end(), l.expected[0]);
    ASSERT_NE(listed, expected.end());
    *listed = l.expected[1];
    EXPECT_EQ(listing_body(), expected);
  }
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
