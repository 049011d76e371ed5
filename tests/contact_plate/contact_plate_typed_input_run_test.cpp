// Whole runs of the built program on typed values of "kv_konta.inp" that
// the design would not take as typed: the answers and counts it refuses
// (exit 2, every message on one screen, no result file left) beside the
// forms it accepts, and the corrected inputs its listing marks.
//
// Material of every run (the sample "material.dat"): DIN 1045-1, C 30/37,
// class 30, betaR 21.714 MN/m2; tau 1 = 0.9, L1 = 40 d.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <utility>
#include <vector>

#include "contact_plate_test_support.h"
#include "listing_test_support.h"
#include "program_folder_fixture.h"
#include "screen_words.h"
#include "stale_result_files.h"

namespace {

const std::string corrected = "(korrigierte Eingabe)";

// Pairs of "kv_konta.inp" (0-based) that the tables change.
constexpr std::size_t mode_pair = 0;
constexpr std::size_t width_pair = 1;
constexpr std::size_t depth_pair = 2;
constexpr std::size_t diameter_pair = 11;
constexpr std::size_t per_row_pair = 12;
constexpr std::size_t rows_pair = 13;
constexpr std::size_t end_pair = 16;
constexpr std::size_t automatic_pair = 17;

// Section 300 x 800, M 5 kNm, V 10 kN, H 5 kN at a = 50 mm; plate 200 x 150
// x 15 (a thickness the design keeps), 2 x 2 studs of 14 mm, 200 mm long,
// end "g", automatic off.
//   Lever 150 mm: Z from M 33.333 kN; edge 28 (margin 75), axis 56; Max Z
//   = 38.333 / 2 + 10 / 2 x 50 / (200 - 56) = 20.9 kN. L1 = 560, not
//   deeper than 800 - 60: the end stays straight, Zul Z = 0.9 x 3.1416 x
//   14 x 200 / 1000 = 7.9 kN fails.
//   Automatic on: no more studs fit (per row INT(94 / 56) + 1 = 2, rows
//   INT(144 / 56) + 1 = 3), so 16 mm; the stud is lengthened to L1 640
//   (below 800 - 75), still straight: Zul Z = 0.9 x 3.1416 x 16 x 640 /
//   1000 = 29.0 > 21.0 and Zul T 7.3 > 2.5: 16 mm in two proofs.
const std::array<std::string, 18> base_values = {"0", "300", "800", "5",   "10", "5",
                                                 "0", "50",  "200", "150", "15", "14",
                                                 "2", "2",   "200", "0",   "g",  "0"};

const std::string straight_end = "Bolzen gerade/Winkel - Ende (g/w)             = gerade";
const std::string angled_end = "Bolzen gerade/Winkel - Ende (g/w)             = abgewinkelt";
const std::string automatic_off = "Vorgabe Bolzen - Durchmesser (mm)              =  14 ";
const std::string automatic_on = "Vorgabe Bolzen - Durchmesser (mm)              =  16 ";
const std::string from_the_file = "Tiefe (mm)             =  800 ";
const std::string handover_pass = "Fuer die untere Kontaktplatte  KP2  Lastfall Max";

std::string end_refusal(const std::string& typed) {
  return "Zeile 39 (Bolzenende): \"" + typed + "\" - zulaessig sind g (gerade) und w (abgewinkelt)";
}
std::string automatic_refusal(const std::string& typed) {
  return "Zeile 41 (Automatische Bemessung): " + typed + " - zulaessig sind 1 (ja) und 0 (nein)";
}
std::string mode_refusal(const std::string& typed) {
  return "Zeile 7 (Eingabeart): " + typed +
         " - zulaessig sind 0 (Eingabedatei) und 1 (Weiterleitungslasten Vordach)";
}
std::string section_refusal(int line, const std::string& label, const std::string& typed) {
  return "Zeile " + std::to_string(line) + " (" + label + "): " + typed + " - mindestens 100 mm";
}
std::string diameter_refusal(const std::string& typed, const std::string& magnitude = "") {
  return "Zeile 29 (Bolzendurchmesser [mm]): " + typed + " - " + magnitude +
         "nicht im Katalog 6, 8, 10, 12, 14, 16, 20, 25, 28 mm";
}
std::string not_whole(int line, const std::string& label, const std::string& typed) {
  return "Zeile " + std::to_string(line) + " (" + label + "): " + typed +
         " - eine Anzahl ist eine ganze Zahl";
}

class contact_plate_typed_input_run : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_.add_program("contact_plate");
    folder_.add_sample_file("projekt.dat");
    folder_.add_sample_file("material.dat");
  }

  void write_input(const std::array<std::string, 18>& values) {
    folder_.write_file("kv_konta.inp", crlf_lines(input_file_lines(values, "Kontaktplatte")));
  }

  std::string listing() const { return folder_.read_file("ergebnis.003"); }

  bool listing_has_line(const std::string& line) const {
    const std::vector<std::string> lines = split_crlf_lines(listing());
    return std::find(lines.begin(), lines.end(), line) != lines.end();
  }

  // A run from the base values with some lines changed: refused with these
  // messages (exit 2, on one screen in this order, no other line named, no
  // result file left), or, with none, designed with `listed` in its listing.
  struct typed_case {
    const char* name;
    std::vector<std::pair<std::size_t, std::string>> typed;  // changed from the base
    std::vector<std::string> refusals;                       // none: the run designs
    std::string listed;                                      // a line of the listing
  };

  void expect_typed_case(const typed_case& c) {
    SCOPED_TRACE(c.name);
    std::array<std::string, 18> values = base_values;
    for (const auto& [pair, text] : c.typed) values[pair] = text;
    write_input(values);
    plant_stale_result_files(folder_, refused_run_files);
    const program_run_result result = folder_.run("contact_plate");
    if (c.refusals.empty()) {
      EXPECT_EQ(result.exit_status, 0) << result.standard_output;
      EXPECT_TRUE(listing_has_line(c.listed)) << c.listed;
      return;
    }
    EXPECT_EQ(result.exit_status, 2);
    std::vector<std::string> screen = {"Eingabe-Fehler in kv_konta.inp"};
    screen.insert(screen.end(), c.refusals.begin(), c.refusals.end());
    screen.emplace_back("Die Kontaktplatte wird nicht berechnet.");
    EXPECT_TRUE(words_in_order(result.standard_output, screen));
    // No other line of the file is named.
    const auto named_lines =
        std::count_if(c.refusals.begin(), c.refusals.end(),
                      [](const std::string& m) { return m.rfind("Zeile ", 0) == 0; });
    EXPECT_EQ(occurrences(screen_words(result.standard_output), "Zeile "), named_lines);
    expect_result_files_gone(folder_, refused_run_files);
  }

  temporary_program_folder folder_;
};

TEST_F(contact_plate_typed_input_run, answers_and_counts_take_their_choices_only) {
  const typed_case cases[] = {
      // The stud end: g or w in any case, blanks around; empty lets the
      // anchorage decide (straight in this deep section).
      {"g", {{end_pair, "g"}}, {}, straight_end},
      {"G", {{end_pair, "G"}}, {}, straight_end},
      {"empty end", {{end_pair, ""}}, {}, straight_end},
      {"w", {{end_pair, "w"}}, {}, angled_end},
      {"W", {{end_pair, "W"}}, {}, angled_end},
      {"blanks around w", {{end_pair, " w "}}, {}, angled_end},
      {"quoted blanks around W", {{end_pair, "\" W \""}}, {}, angled_end},
      {"abgewinkelt", {{end_pair, "abgewinkelt"}}, {end_refusal("abgewinkelt")}, ""},
      {"gerade", {{end_pair, "gerade"}}, {end_refusal("gerade")}, ""},
      {"x", {{end_pair, "x"}}, {end_refusal("x")}, ""},
      // Automatic dimensioning: 1 or 0; empty is 0.
      {"automatic 0", {{automatic_pair, "0"}}, {}, automatic_off},
      {"automatic empty", {{automatic_pair, ""}}, {}, automatic_off},
      {"automatic 1", {{automatic_pair, "1"}}, {}, automatic_on},
      {"automatic 1.0", {{automatic_pair, "1.0"}}, {}, automatic_on},
      {"automatic 0.5", {{automatic_pair, "0.5"}}, {automatic_refusal("0.5")}, ""},
      {"automatic 2", {{automatic_pair, "2"}}, {automatic_refusal("2")}, ""},
      {"automatic -1", {{automatic_pair, "-1"}}, {automatic_refusal("-1")}, ""},
      // The input mode: 0 (empty) or 1.
      {"mode 0", {{mode_pair, "0"}}, {}, from_the_file},
      {"mode empty", {{mode_pair, ""}}, {}, from_the_file},
      {"mode 1", {{mode_pair, "1"}}, {}, handover_pass},
      {"mode 1.0", {{mode_pair, "1.0"}}, {}, handover_pass},
      {"mode 2", {{mode_pair, "2"}}, {mode_refusal("2")}, ""},
      {"mode 0.5", {{mode_pair, "0.5"}}, {mode_refusal("0.5")}, ""},
      {"mode 1.5", {{mode_pair, "1.5"}}, {mode_refusal("1.5")}, ""},
      // Mode 1 takes every other value from the hand-over files: the
      // file's own are not looked at.
      {"mode 1, unused values",
       {{mode_pair, "1"}, {per_row_pair, "2.5"}, {end_pair, "abgewinkelt"}, {automatic_pair, "9"}},
       {},
       handover_pass},
      // Counts are whole; 3 rows fit the plate.
      {"2 per row",
       {{per_row_pair, "2"}},
       {},
       "Vorgabe Bolzen - Anzahl, pro Reihe  (Stueck)   =  2 "},
      {"2.0 per row",
       {{per_row_pair, "2.0"}},
       {},
       "Vorgabe Bolzen - Anzahl, pro Reihe  (Stueck)   =  2 "},
      {"3.0 rows",
       {{rows_pair, "3.0"}},
       {},
       "Vorgabe Bolzen - Reihen, untereinander (Stueck)=  3 "},
      {"2.5 per row", {{per_row_pair, "2.5"}}, {not_whole(31, "Bolzen je Reihe", "2.5")}, ""},
      // At most 100, by the magnitude.
      {"100 per row",
       {{per_row_pair, "100"}},
       {},
       "Vorgabe Bolzen - Anzahl, pro Reihe  (Stueck)   =  2 (korrigierte Eingabe)"},
      {"101 per row",
       {{per_row_pair, "101"}},
       {"Zeile 31 (Bolzen je Reihe): Bolzen je Reihe 101 ist unzulaessig: erlaubt sind "
        "hoechstens 100."},
       ""},
      {"-101 rows",
       {{rows_pair, "-101"}},
       {"Zeile 33 (Bolzenreihen): Anzahl Bolzenreihen -101 ist unzulaessig: erlaubt ist ein "
        "Betrag von hoechstens 100."},
       ""},
      {"-2.5 rows", {{rows_pair, "-2.5"}}, {not_whole(33, "Bolzenreihen", "-2.5")}, ""},
      // One screen names every refused value, in line order.
      {"all at once",
       {{mode_pair, "2"},
        {per_row_pair, "100.5"},
        {rows_pair, "2.5"},
        {end_pair, "x"},
        {automatic_pair, "9"}},
       {mode_refusal("2"), not_whole(31, "Bolzen je Reihe", "100.5"),
        "Zeile 31 (Bolzen je Reihe): Bolzen je Reihe 100.5 ist unzulaessig: erlaubt sind "
        "hoechstens 100.",
        not_whole(33, "Bolzenreihen", "2.5"), end_refusal("x"), automatic_refusal("9")},
       ""},
  };
  // Mode 1 reads these; mode 0 opens none of them.
  folder_.write_file("KP2max.wll", crlf_lines(handover_lines(2)));
  folder_.write_file("KP2min.wll", crlf_lines(handover_lines(2)));
  for (const typed_case& c : cases) expect_typed_case(c);
}

TEST_F(contact_plate_typed_input_run, sections_below_100_mm_and_studs_not_made_are_refused) {
  const std::string width = "Querschnittsbreite [mm]";
  const std::string depth = "Querschnittshoehe [mm]";
  const typed_case cases[] = {
      // A section side other than 0 is at least 100 mm (the design would
      // take 100); 0 takes the 100 mm, unmarked.
      {"width 80", {{width_pair, "80"}}, {section_refusal(9, width, "80")}, ""},
      {"width 99.9", {{width_pair, "99.9"}}, {section_refusal(9, width, "99.9")}, ""},
      {"width -300", {{width_pair, "-300"}}, {section_refusal(9, width, "-300")}, ""},
      {"width 100", {{width_pair, "100"}}, {}, "Breite (mm)            =  100 "},
      {"width 0", {{width_pair, "0"}}, {}, "Breite (mm)            =  100 "},
      {"depth 80", {{depth_pair, "80"}}, {section_refusal(11, depth, "80")}, ""},
      {"depth 0", {{depth_pair, "0"}}, {}, "Tiefe (mm)             =  100 "},
      // A stud diameter other than 0 is one of the nine made (the design
      // would take 12 mm), a negative one by its magnitude; 0 takes 12 mm,
      // unmarked.
      {"stud 22", {{diameter_pair, "22"}}, {diameter_refusal("22")}, ""},
      {"stud 30", {{diameter_pair, "30"}}, {diameter_refusal("30")}, ""},
      {"stud 13", {{diameter_pair, "13"}}, {diameter_refusal("13")}, ""},
      {"stud 7", {{diameter_pair, "7"}}, {diameter_refusal("7")}, ""},
      {"stud -22", {{diameter_pair, "-22"}}, {diameter_refusal("-22", "Betrag ")}, ""},
      {"stud 20",
       {{diameter_pair, "20"}},
       {},
       "Vorgabe Bolzen - Durchmesser (mm)              =  20 "},
      {"stud 6",
       {{diameter_pair, "6"}},
       {},
       "Vorgabe Bolzen - Durchmesser (mm)              =  6 "},
      {"stud 0",
       {{diameter_pair, "0"}},
       {},
       "Vorgabe Bolzen - Durchmesser (mm)              =  12 "},
      // One screen, in line order.
      {"all three",
       {{width_pair, "50"}, {depth_pair, "-1"}, {diameter_pair, "18"}},
       {section_refusal(9, width, "50"), section_refusal(11, depth, "-1"), diameter_refusal("18")},
       ""},
  };
  for (const typed_case& c : cases) expect_typed_case(c);
}

TEST_F(contact_plate_typed_input_run, negatives_are_designed_by_their_magnitude_and_marked) {
  // The base design (see base_values): loads 5, 10, 5 kN(m), design loads
  // 1.4 x them; 2 x 2 studs of 14 mm fit the 200 x 150 plate (2 across, 3
  // down); the 200 mm stud is longer than 5 d. Plate thickness: the group
  // of 2 x 2 needs d = 14 mm (elastic 150 x 0.865 x SQR(0.139 / 16) = 12.1
  // mm is less), and a given 15 mm stays while 1.1 x 15 = 16.5 reaches 14.
  struct negative_case {
    std::vector<std::pair<std::size_t, std::string>> typed;
    std::string listed;
    int marks;  // in the whole listing
  };
  const negative_case cases[] = {
      {{{3, "-5"}}, "Moment             =    5.00 kNm           7.00 kNm (korrigierte Eingabe)", 1},
      {{{4, "-10"}}, "Querkraft          =   10.00 kN           14.00 kN (korrigierte Eingabe)", 1},
      {{{5, "-5"}}, "Horizontalkraft    =    5.00 kN            7.00 kN (korrigierte Eingabe)", 1},
      {{{6, "-10"}}, "Aussermitte zur Symmetrieachse (mm)     =  10 (korrigierte Eingabe)", 1},
      {{{7, "-50"}}, "Abstand Lastangriff, aussen (mm)        =  50 (korrigierte Eingabe)", 1},
      {{{8, "-200"}}, "Platten - Hoehe (mm)                =  200 (korrigierte Eingabe)", 1},
      {{{9, "-150"}}, "Platten - Breite (mm)               =  150 (korrigierte Eingabe)", 1},
      {{{10, "-15"}}, "Vorgabe der Platten - Dicke (mm)        =  15 (korrigierte Eingabe)", 1},
      {{{diameter_pair, "-14"}},
       "Vorgabe Bolzen - Durchmesser (mm)              =  14 (korrigierte Eingabe)",
       1},
      {{{per_row_pair, "-2"}},
       "Vorgabe Bolzen - Anzahl, pro Reihe  (Stueck)   =  2 (korrigierte Eingabe)",
       1},
      {{{rows_pair, "-2"}},
       "Vorgabe Bolzen - Reihen, untereinander (Stueck)=  2 (korrigierte Eingabe)",
       1},
      {{{14, "-200"}},
       "Vorgabe Verankerungstiefe = Bolzenlaenge (mm) =  200 (korrigierte Eingabe)",
       1},
      {{{15, "-5"}}, "Auskragende Laenge des Bolzens  f  (mm)       =  5 (korrigierte Eingabe)", 1},
      // A positive 15 mm plate is listed unmarked.
      {{{10, "15"}}, "Vorgabe der Platten - Dicke (mm)        =  15 ", 0},
      // With automatic design off, a positive 12 mm plate is the one typed:
      // required 14 > 1.1 x 12 gives 14, the table (0.9 x 14 < 15) 15 mm,
      // marked as corrected. Guards "Vorgabe" read as the value typed.
      {{{10, "12"}}, "Vorgabe der Platten - Dicke (mm)        =  15 (korrigierte Eingabe)", 1},
      // With it on, the same 15 mm is a result.
      {{{10, "12"}, {automatic_pair, "1"}}, "Vorgabe der Platten - Dicke (mm)        =  15 ", 0},
      // With automatic dimensioning the 16 mm stud that holds is a result
      // (see base_values), yet no listed diameter is the -14 mm typed: marked.
      {{{diameter_pair, "-14"}, {automatic_pair, "1"}}, automatic_on + corrected, 1},
      // The same for a plate that the automatic design enlarged: section
      // depth 500, M 10 kNm, automatic on give a 330 x 330 plate (worked in
      // the design run test, the_plate_holds_the_studs_it_lists).
      {{{depth_pair, "500"}, {3, "10"}, {8, "-200"}, {automatic_pair, "1"}},
       "Platten - Hoehe (mm)                =  330 (korrigierte Eingabe)",
       1},
  };
  for (const negative_case& c : cases) {
    SCOPED_TRACE(c.listed);
    std::array<std::string, 18> values = base_values;
    for (const auto& [pair, text] : c.typed) values[pair] = text;
    write_input(values);
    ASSERT_EQ(folder_.run("contact_plate").exit_status, 0);
    EXPECT_TRUE(listing_has_line(c.listed));
    EXPECT_EQ(occurrences(listing(), corrected), c.marks);
  }
}

TEST_F(contact_plate_typed_input_run, the_listing_marks_the_inputs_the_design_corrected) {
  // Plate 60 x 400, studs of -12 mm, 9 per row in 1 row, 50 mm long, f = -5,
  // automatic off.
  //   Height 60 -> 100; width 400 -> the section's 300. Lever (100 - 50) / 2
  //   (1 row) = 25 mm.
  //   Layout: -12 taken as 12; 1 row -> 2. Margin 0 < 12: edge 36,
  //   0 + 36 < 60: 60; axis 48; two studs need 120 + 48 = 168 -> 170 mm.
  //   Per row INT((300 - 120) / 48) + 1 = 4; down the height 100 none fits:
  //   the plate grows to 170, which holds INT(50 / 48) + 1 = 2 rows; 9 per
  //   row -> 4. 8 studs: 8 x 1.2^2 x 3.1416 / 4 = 9.05 cm2.
  //   Anchorage: L1 480, straight (not below 800 - 60); 50 < 5 x 12 -> 60.
  //   f -5 taken as 5.
  //   Thickness: 4 per row, 1.25 x 12 = 15; elastic over the height 170 x
  //   0.865 x SQR(0.750 / 16) = 31.8 mm (the listed concrete stress); INT 31
  //   > 1.1 x 12: 31, table 0.9 x 31 < 30: 30 mm for the 12 typed, marked
  //   with automatic design off.
  write_input({"0", "300", "800", "5", "10", "5", "0", "50", "60", "400", "12", "-12", "9", "1",
               "50", "-5", "g", "0"});
  ASSERT_EQ(folder_.run("contact_plate").exit_status, 0);
  for (const char* line : {
           "Platten - Hoehe (mm)                =  170 (korrigierte Eingabe)",
           "Platten - Breite (mm)               =  300 (korrigierte Eingabe)",
           "Vorgabe Bolzen - Durchmesser (mm)              =  12 (korrigierte Eingabe)",
           "Vorgabe Bolzen - Anzahl, pro Reihe  (Stueck)   =  4 (korrigierte Eingabe)",
           "Vorgabe Bolzen - Reihen, untereinander (Stueck)=  2 (korrigierte Eingabe)",
           "Gewaehlt wurden  8  Bolzen  d= 12  mm  =   9.0 cm2",
           "Erf. Randabstand der Bolzen zur Kontaktplatte =  60  mm",
           "Erf. Achsabstand der Bolzen, untereinander    =  48  mm",
           "Vorgabe Verankerungstiefe = Bolzenlaenge (mm) =  60 (korrigierte Eingabe)",
           "Auskragende Laenge des Bolzens  f  (mm)       =  5 (korrigierte Eingabe)",
           "Bolzen gerade/Winkel - Ende (g/w)             = gerade",
           "Vorgabe der Platten - Dicke (mm)        =  30 (korrigierte Eingabe)",
       }) {
    EXPECT_TRUE(listing_has_line(line)) << line;
  }
  // Nothing else.
  EXPECT_EQ(occurrences(listing(), corrected), 8);
}

TEST_F(contact_plate_typed_input_run, what_the_automatic_enlargement_changed_is_a_result) {
  // The base with automatic on and a stud of 50 mm: the first cycle makes
  // it 5 x 14 = 70 (Zul Z = 0.9 x 3.1416 x 14 x (70 - 20) / 1000 = 2.0 <
  // 20.9), then 16 mm and the lengthening to L1 640 mm hold. Both are
  // listed as results.
  std::array<std::string, 18> values = base_values;
  values[14] = "50";
  values[automatic_pair] = "1";
  write_input(values);
  ASSERT_EQ(folder_.run("contact_plate").exit_status, 0);
  EXPECT_TRUE(listing_has_line(automatic_on));
  EXPECT_TRUE(listing_has_line("Vorgabe Verankerungstiefe = Bolzenlaenge (mm) =  640 "));
  EXPECT_EQ(occurrences(listing(), corrected), 0);
}

TEST_F(contact_plate_typed_input_run, hand_over_values_are_the_canopys_and_carry_no_mark) {
  // Both hand-over files with a plate 400 wide in the 300 mm section, 4
  // rows: the width is cut to 300; edge 60 (margin 0), axis 48,
  // INT((200 - 120) / 48) + 1 = 2 rows fit: 4 -> 2. The same corrections
  // as from the input file, listed without a mark. Loads small enough that
  // the first cycle's studs hold (Max T = 1 / 4 = 0.25 kN below Zul T), so
  // that the automatic design, on as the canopy writes it, changes nothing.
  std::vector<std::string> handover = handover_lines(2);
  handover[4] = " 1 ";     // line 5, moment
  handover[5] = " 1 ";     // line 6, shear
  handover[6] = " .5 ";    // line 7, horizontal force
  handover[10] = " 400 ";  // line 11, plate width
  folder_.write_file("KP2max.wll", crlf_lines(handover));
  folder_.write_file("KP2min.wll", crlf_lines(handover));
  std::array<std::string, 18> values = base_values;
  values[mode_pair] = "1";
  write_input(values);
  ASSERT_EQ(folder_.run("contact_plate").exit_status, 0);
  const std::string text = listing();
  EXPECT_EQ(occurrences(text, "Platten - Breite (mm)               =  300 \r\n"), 2);
  EXPECT_EQ(occurrences(text, "Vorgabe Bolzen - Reihen, untereinander (Stueck)=  2 \r\n"), 2);
  EXPECT_EQ(occurrences(text, corrected), 0);
}

}  // namespace
