// Whole runs of the built program on the sample "kv_konta.inp" with one
// value line typed negative (a sample 0 typed as -1): each line is refused
// on its line, or designed by its magnitude with the line that prints it
// marked. No line of
// this program keeps its sign: the loads, moments and distances have no
// direction on a contact plate (their magnitude is designed), and every size
// and count is a magnitude or refused. The plate thickness, stud diameter
// and length (lines 27, 29, 35), which the design changes after taking their
// magnitude, are run with line 41 at 0 and at 1. Line 39 holds the stud
// end's letter, a text with no sign.
//
// The sample's design (C 30/37, S 235, automatic design on) is worked by
// hand in the CAD run test: plate 200 x 150, thickness 15 mm (12 typed;
// required 16, table 15), 2 x 2 studs of 16 mm (14 typed fails the pull-out
// proof), 425 mm long (200 typed, lengthened to 500 - 75). With line 41 at
// 0 the typed 14 mm and 200 mm stay (2 x 2 studs of 14 mm fit the plate;
// 200 mm is longer than 5 x 14).
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "contact_plate_test_support.h"
#include "listing_test_support.h"
#include "program_folder_fixture.h"
#include "screen_words.h"
#include "stale_result_files.h"
#include "value_line_check.h"

namespace {

const std::string corrected = "(korrigierte Eingabe)";

enum class outcome {
  refused,
  magnitude_marked,  // the listing of the magnitude, the value's line marked
};

struct sweep_row {
  int line;               // of "kv_konta.inp"
  std::string typed;      // the negative typed on it
  std::string automatic;  // line 41: "1" as in the sample, or "0"
  outcome expected;
  // Refused: the words after "Zeile N (label): ". Marked: the listing line
  // of the run with the magnitude typed, which the negative run marks.
  std::string text;
};

const std::vector<sweep_row> sweep_rows = {
    {7, "-1", "1", outcome::refused,
     "-1 - zulaessig sind 0 (Eingabedatei) und 1 (Weiterleitungslasten Vordach)"},
    {9, "-300", "1", outcome::refused, "-300 - mindestens 100 mm"},
    {11, "-500", "1", outcome::refused, "-500 - mindestens 100 mm"},
    // Loads: the 1-fold value and 1.4 x it.
    {13, "-5", "1", outcome::magnitude_marked,
     "Moment             =    5.00 kNm           7.00 kNm"},
    {15, "-10", "1", outcome::magnitude_marked,
     "Querkraft          =   10.00 kN           14.00 kN"},
    {17, "-5", "1", outcome::magnitude_marked,
     "Horizontalkraft    =    5.00 kN            7.00 kN"},
    {19, "-1", "1", outcome::magnitude_marked, "Aussermitte zur Symmetrieachse (mm)     =  1 "},
    {21, "-50", "1", outcome::magnitude_marked, "Abstand Lastangriff, aussen (mm)        =  50 "},
    {23, "-200", "1", outcome::magnitude_marked, "Platten - Hoehe (mm)                =  200 "},
    {25, "-150", "1", outcome::magnitude_marked, "Platten - Breite (mm)               =  150 "},
    // The thickness the table chose from the 12 mm typed. With line 41 at 0
    // the 14 mm studs require 14 mm (elastic 12.09 is less), above 1.1 x 12,
    // and 0.9 x 14 < 15 gives 15 mm as well.
    {27, "-12", "1", outcome::magnitude_marked, "Vorgabe der Platten - Dicke (mm)        =  15 "},
    {27, "-12", "0", outcome::magnitude_marked, "Vorgabe der Platten - Dicke (mm)        =  15 "},
    // The 16 mm stud that the automatic design took for the 14 mm typed.
    {29, "-14", "1", outcome::magnitude_marked,
     "Vorgabe Bolzen - Durchmesser (mm)              =  16 "},
    {29, "-14", "0", outcome::magnitude_marked,
     "Vorgabe Bolzen - Durchmesser (mm)              =  14 "},
    {31, "-2", "1", outcome::magnitude_marked,
     "Vorgabe Bolzen - Anzahl, pro Reihe  (Stueck)   =  2 "},
    // The rows' lever coefficient, too, is that of their magnitude (1 for
    // 2 rows, not the 2 of an odd count).
    {33, "-2", "1", outcome::magnitude_marked,
     "Vorgabe Bolzen - Reihen, untereinander (Stueck)=  2 "},
    // The stud that the automatic design lengthened to 500 - 75 mm.
    {35, "-200", "1", outcome::magnitude_marked,
     "Vorgabe Verankerungstiefe = Bolzenlaenge (mm) =  425 "},
    {35, "-200", "0", outcome::magnitude_marked,
     "Vorgabe Verankerungstiefe = Bolzenlaenge (mm) =  200 "},
    {37, "-1", "1", outcome::magnitude_marked,
     "Auskragende Laenge des Bolzens  f  (mm)       =  1 "},
    {41, "-1", "1", outcome::refused, "-1 - zulaessig sind 1 (ja) und 0 (nein)"},
};

constexpr int automatic_line = 41;

// The listing line with its mark: a load line takes it one blank after the
// unit, a line that ends in its number's closing blank right after it.
std::string marked(const std::string& line) {
  return line + (line.back() == ' ' ? "" : " ") + corrected;
}

class contact_plate_negative_sweep : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_.add_program("contact_plate");
    folder_.add_sample_file("projekt.dat");
    folder_.add_sample_file("material.dat");
    folder_.add_sample_file("kv_konta.inp");
    sample_ = split_crlf_lines(folder_.read_file("kv_konta.inp"));
  }

  // The sample with line 41 and the row's line as given; runs it.
  program_run_result run_with(const sweep_row& row, const std::string& typed) {
    std::vector<std::string> lines = sample_;
    lines.at(automatic_line - 1) = row.automatic;
    lines.at(row.line - 1) = typed;
    folder_.write_file("kv_konta.inp", crlf_lines(lines));
    return folder_.run("contact_plate");
  }

  std::vector<std::string> listing() const {
    return split_crlf_lines(folder_.read_file("ergebnis.003"));
  }

  std::vector<std::string> sample_;
  temporary_program_folder folder_;
};

TEST_F(contact_plate_negative_sweep, every_value_line_typed_negative_is_refused_or_marked) {
  // Guards a negative designed as another value with no word of it: a
  // negative run lists exactly the run of its magnitude, with one mark on
  // the line that prints the value.
  for (const sweep_row& row : sweep_rows) {
    SCOPED_TRACE("line " + std::to_string(row.line) + " " + row.typed + ", line 41 " +
                 row.automatic);
    if (row.expected == outcome::refused) {
      plant_stale_result_files(folder_, refused_run_files);
      const program_run_result result = run_with(row, row.typed);
      EXPECT_EQ(result.exit_status, 2);
      const std::string message =
          line_and_label(row.line, sample_.at(row.line - 2)) + ": " + row.text;
      EXPECT_TRUE(words_in_order(
          result.standard_output,
          {"Eingabe-Fehler in kv_konta.inp", message, "Die Kontaktplatte wird nicht berechnet."}));
      EXPECT_EQ(occurrences(screen_words(result.standard_output), "Zeile "), 1);
      expect_result_files_gone(folder_, refused_run_files);
      continue;
    }
    const std::string magnitude = row.typed.substr(1);
    const program_run_result by_magnitude = run_with(row, magnitude);
    ASSERT_NE(by_magnitude.exit_status, 2) << by_magnitude.standard_output;
    std::vector<std::string> expected = listing();
    const auto at = std::find(expected.begin(), expected.end(), row.text);
    ASSERT_NE(at, expected.end()) << row.text;
    *at = marked(row.text);

    const program_run_result negative = run_with(row, row.typed);
    EXPECT_NE(negative.exit_status, 2) << negative.standard_output;
    EXPECT_EQ(listing(), expected);
  }
}

}  // namespace
