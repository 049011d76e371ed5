// Whole runs of the built program on the sample "kv_konta.inp" with one
// value line typed negative (a sample 0 typed as -1): each line is refused
// on its line, or designed by its magnitude with the line that prints it
// marked, against the run with the magnitude typed. No line of this
// program keeps its sign: the loads, moments and distances have no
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

#include <string>
#include <vector>

#include "contact_plate_test_support.h"
#include "negative_value_sweep.h"
#include "program_run_test.h"

namespace {

// A negative run lists exactly the run of its magnitude (a sample 0 typed
// as 1), with one mark on the line that prints the value: guards a negative
// designed as another value with no word of it.
const swept_program contact_plate_program = {"contact_plate",
                                             "kv_konta.inp",
                                             "Die Kontaktplatte wird nicht berechnet.",
                                             refused_run_files,
                                             {"projekt.dat", "material.dat"},
                                             60,
                                             designed_run_compared_with::magnitude};

constexpr negative_outcome refused = negative_outcome::refused;
constexpr negative_outcome magnitude_marked = negative_outcome::magnitude_marked;

// The listing line with its mark: a load line takes it one blank after the
// unit, a line that ends in its number's closing blank right after it.
std::string marked(const std::string& line) {
  return line + (line.back() == ' ' ? "" : " ") + "(korrigierte Eingabe)";
}

// Line 41 (automatic design) as in the sample, and off, for the values
// that the design changes after taking their magnitude.
const std::vector<sample_line_typed> automatic = {{41, "1"}};
const std::vector<sample_line_typed> by_hand = {{41, "0"}};

// Refused: the message from "Zeile N (label):", the label as the screen
// shows it (cut before a parenthesis that 50 columns leave open). Marked:
// the listing line of the run with the magnitude typed, marked.
const std::vector<negative_value_line> sweep = {
    {7, refused,
     "Zeile 7 (Eingabeart...): -1 - zulaessig sind 0 (Eingabedatei) und 1 (Weiterleitungslasten "
     "Vordach)",
     "-1"},
    {.line = 7,
     .outcome = refused,
     .text = "Zeile 7 (Eingabeart...): -3 - zulaessig sind 0 (Eingabedatei) und 1 "
             "(Weiterleitungslasten Vordach)",
     .other_negative = "-3"},
    {9, refused, "Zeile 9 (Querschnittsbreite [mm]): -300 - mindestens 100 mm", "-300"},
    {11, refused, "Zeile 11 (Querschnittshoehe [mm]): -500 - mindestens 100 mm", "-500"},
    // Loads: the 1-fold value and 1.4 x it.
    {13, magnitude_marked, marked("Moment             =    5.00 kNm           7.00 kNm"), "-5"},
    {15, magnitude_marked, marked("Querkraft          =   10.00 kN           14.00 kN"), "-10"},
    {17, magnitude_marked, marked("Horizontalkraft    =    5.00 kN            7.00 kN"), "-5"},
    {19, magnitude_marked, marked("Aussermitte zur Symmetrieachse (mm)     =  1 "), "-1"},
    {21, magnitude_marked, marked("Abstand Lastangriff, aussen (mm)        =  50 "), "-50"},
    {23, magnitude_marked, marked("Platten - Hoehe (mm)                =  200 "), "-200"},
    {25, magnitude_marked, marked("Platten - Breite (mm)               =  150 "), "-150"},
    // The thickness the table chose from the 12 mm typed. With line 41 at 0
    // the 14 mm studs require 14 mm (elastic 12.09 is less), above 1.1 x 12,
    // and 0.9 x 14 < 15 gives 15 mm as well; there the 12 mm typed is
    // marked too (with automatic design off, the plate changed from the one
    // typed), so the -12 run lists the run compared with, mark and all.
    {27, magnitude_marked, marked("Vorgabe der Platten - Dicke (mm)        =  15 "), "-12",
     automatic},
    {27, negative_outcome::magnitude_unmarked, "", "-12", by_hand},
    // The 16 mm stud that the automatic design took for the 14 mm typed.
    {29, magnitude_marked, marked("Vorgabe Bolzen - Durchmesser (mm)              =  16 "), "-14",
     automatic},
    {29, magnitude_marked, marked("Vorgabe Bolzen - Durchmesser (mm)              =  14 "), "-14",
     by_hand},
    {31, magnitude_marked, marked("Vorgabe Bolzen - Anzahl, pro Reihe  (Stueck)   =  2 "), "-2"},
    // The rows' lever coefficient, too, is that of their magnitude (1 for
    // 2 rows, not the 2 of an odd count).
    {33, magnitude_marked, marked("Vorgabe Bolzen - Reihen, untereinander (Stueck)=  2 "), "-2"},
    // The stud that the automatic design lengthened to 500 - 75 mm.
    {35, magnitude_marked, marked("Vorgabe Verankerungstiefe = Bolzenlaenge (mm) =  425 "), "-200",
     automatic},
    {35, magnitude_marked, marked("Vorgabe Verankerungstiefe = Bolzenlaenge (mm) =  200 "), "-200",
     by_hand},
    {37, magnitude_marked, marked("Auskragende Laenge des Bolzens  f  (mm)       =  1 "), "-1"},
    {41, refused,
     "Zeile 41 (Automatische Bemessung (1 = ja, 0 = nein)): -1 - zulaessig sind 1 (ja) und 0 "
     "(nein)",
     "-1"},
    {.line = 41,
     .outcome = refused,
     .text = "Zeile 41 (Automatische Bemessung (1 = ja, 0 = nein)): -3 - zulaessig sind 1 (ja) "
             "und 0 (nein)",
     .other_negative = "-3"},
};

class contact_plate_negative_sweep : public program_run_test,
                                     public ::testing::WithParamInterface<negative_value_line> {
 protected:
  contact_plate_negative_sweep() : program_run_test("contact_plate") {}
};

TEST_P(contact_plate_negative_sweep, is_refused_or_marked) {
  expect_negative_value_outcome(folder_, contact_plate_program, GetParam());
}

INSTANTIATE_TEST_SUITE_P(sample_lines, contact_plate_negative_sweep, ::testing::ValuesIn(sweep),
                         negative_value_line_name);

TEST(contact_plate_negative_sweep_table, holds_every_value_line_of_the_sample) {
  // Line 39 holds the stud end's letter (a text); lines 7 and 41 are
  // answers.
  expect_every_value_line_swept(contact_plate_program, sweep, {7, 41});
}

}  // namespace
