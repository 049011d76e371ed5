// Whole runs with negative values typed: every value line of the sample
// typed negative (the shared sweep), and the precast section that goes on
// to the contact plate's hand-over files.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "canopy_run_support.h"
#include "negative_value_sweep.h"
#include "stale_result_files.h"

namespace {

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
    {.line = 15,
     .outcome = refused,
     .text = "Zeile 15 (Randpfetten (1 = ja, 0 = nein)): -3" + flag,
     .other_negative = "-3"},
    {17, refused, "Zeile 17 (Mittelpfette (1 = ja, 0 = nein)): -1" + flag, "-1.0"},
    {.line = 17,
     .outcome = refused,
     .text = "Zeile 17 (Mittelpfette (1 = ja, 0 = nein)): -3" + flag,
     .other_negative = "-3"},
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
    {.line = 29,
     .outcome = refused,
     .text = "Zeile 29 (Schneeverwehung: groesste Verwehungslast /...): -3 - nicht negativ: 1 fuer "
             "keinen Schneesack, ab 2 mit Schneesack",
     .other_negative = "-3"},
};

class canopy_negative_sweep : public canopy_listing_run,
                              public ::testing::WithParamInterface<negative_value_line> {};

TEST_P(canopy_negative_sweep, each_value_line_typed_negative) {
  expect_negative_value_outcome(folder_, canopy_program, GetParam());
}

INSTANTIATE_TEST_SUITE_P(sample_lines, canopy_negative_sweep,
                         ::testing::ValuesIn(sample_lines_typed_negative),
                         negative_value_line_name);

TEST(canopy_negative_sweep_table, holds_every_value_line_of_the_sample) {
  // The purlin flags and the drift ratio are choices.
  expect_every_value_line_swept(canopy_program, sample_lines_typed_negative, {15, 17, 29});
}

TEST_F(canopy_program_folder, a_negative_precast_section_is_refused_on_its_line) {
  // Width and depth go into the hand-over files as the contact plate's
  // section, plate width (width - 100 within 100..150, height 1.5 x width up
  // to 200) and stud length (depth - 100): guards against -300 / -400
  // listed by their magnitude and handed on with their sign.
  const std::string width = "Zeile 25 (Breite des Fertigteilquerschnitts [mm]): ";
  const std::string depth = "Zeile 27 (Hoehe des Fertigteilquerschnitts [mm]): ";
  const std::string negative = " - darf nicht negativ sein";
  const std::vector<negative_value_line> refused_sections = {
      {27,
       refused,
       depth + "-400" + negative,
       "-400.0",
       {{25, "-300.0"}},
       {width + "-300" + negative}},
      {25, refused, width + "-300" + negative, "-300.0"},
      {27, refused, depth + "-400" + negative, "-400.0"},
      // Below 0 by a little is below 0.
      {.line = 27, .outcome = refused, .text = depth + "-0.5" + negative, .other_negative = "-0.5"},
  };
  for (const negative_value_line& row : refused_sections) {
    SCOPED_TRACE(::testing::PrintToString(row));
    expect_negative_value_outcome(folder_, canopy_program, row);
  }
  struct section_run {
    const char* width;
    const char* depth;
    // lines 3, 4, 10, 11 and 15 of the three files: section width and
    // depth, plate height and width, stud length
    std::vector<std::string> handed_on;
  };
  const section_run runs[] = {
      // 300 - 100 = 200, cut to 150; 1.5 x 150 = 225, cut to 200; 400 - 100.
      {"300.0", "400.0", {" 300 ", " 400 ", " 200 ", " 150 ", " 300 "}},
      // 0 - 100 raised to 100; 1.5 x 100 = 150; 0 - 100 = -100, as before.
      {"0", "0", {" 0 ", " 0 ", " 150 ", " 100 ", "-100 "}},
      // A minus before 0 is 0.
      {"-0", "-0.0", {" 0 ", " 0 ", " 150 ", " 100 ", "-100 "}},
  };
  for (const section_run& r : runs) {
    SCOPED_TRACE(std::string(r.width) + " x " + r.depth);
    write_sample_input_with({{25, r.width}, {27, r.depth}});
    plant_stale_result_files(folder_, canopy_result_files);
    const program_run_result result = folder_.run("canopy");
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
