// Whole runs of the built program through the stud design of their passes:
// each cycle of the design prints one empty line on the text screen, so
// the headless output counts the stud proofs of a run. These runs check how
// the design ends, the verdict lines the listing gives it, the exit status,
// and the refusal of stud counts no plate carries.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "contact_plate_test_support.h"
#include "listing_test_support.h"
#include "program_folder_fixture.h"
#include "screen_words.h"
#include "stale_result_files.h"
#include "stud_count_refusal.h"

namespace {

class contact_plate_design_run : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_.add_program("contact_plate");
    folder_.add_sample_file("projekt.dat");
    folder_.add_sample_file("material.dat");  // DIN 1045-1, C 30/37: class 30, betaR 38
  }

  // "kv_konta.inp" in input mode 0 with the 17 values after the mode.
  void write_input(const std::array<std::string, 17>& values) {
    std::array<std::string, 18> pairs;
    // GCC 12: a one-letter text assigned as a character (cmake/gcc12_work_arounds.md).
    pairs[0] = '0';
    std::copy(values.begin(), values.end(), pairs.begin() + 1);
    folder_.write_file("kv_konta.inp", crlf_lines(input_file_lines(pairs, "Kontaktplatte")));
  }

  program_run_result run() { return folder_.run("contact_plate"); }

  // The listing's lines from the shear proof's result to the empty line
  // before the plate thickness.
  std::vector<std::string> proof_verdicts() const {
    const std::vector<std::string> lines = split_crlf_lines(folder_.read_file("ergebnis.003"));
    const auto from = std::find_if(lines.begin(), lines.end(), [](const std::string& line) {
      return line.rfind("Zul T =", 0) == 0 && line.find("vorh.") != std::string::npos;
    });
    const auto to = std::find(from, lines.end(), "Platten - Dicke :");
    if (to == lines.end() || to - from < 2) return {};
    return {from, to - 1};
  }

  bool listing_holds(const std::vector<std::string>& run_of_lines) const {
    const std::vector<std::string> lines = split_crlf_lines(folder_.read_file("ergebnis.003"));
    return std::search(lines.begin(), lines.end(), run_of_lines.begin(), run_of_lines.end()) !=
           lines.end();
  }

  // Empty lines of the design on the headless screen: one per stud proof.
  static int proofs(const program_run_result& result) {
    return result.standard_output == std::string(result.standard_output.size(), '\n')
               ? static_cast<int>(result.standard_output.size())
               : -1;
  }

  temporary_program_folder folder_;
};

TEST_F(contact_plate_design_run, the_sample_proves_14_then_16_mm_studs) {
  // 14 mm fails the pull-out proof (Zul Z 11.31 < Max Z 20.90), 16 mm
  // lengthened to 425 mm holds (27.47 > 21.00): two proofs.
  folder_.add_sample_file("kv_konta.inp");
  const program_run_result result = run();
  EXPECT_EQ(result.exit_status, 0);
  EXPECT_EQ(proofs(result), 2) << result.standard_output;
}

const std::string advice = "Bolzen - Anzahl oder Durchmesser und ggf. Plattengroesse NEU waehlen !";
const std::string shear_formula = "Zul Z = tau 1 / alpha 1 * 3.1416 * d * ef l";

TEST_F(contact_plate_design_run, passes_end_on_every_input) {
  struct run_case {
    const char* name;
    std::array<std::string, 17> values;  // section, loads, plate, studs, auto
    int proofs;
    std::vector<std::string> verdict_end;  // the last lines of the proofs
  };
  const run_case cases[] = {
      // Automatic off: the failed proof of 14 mm stays, one proof, and no
      // bound line. 14 mm: Zul T = 21.714 / 3 x 14^2.1 / 333 = 7.238 x 255.2
      // / 333 = 5.5 kN (alpha 1); Max T = 10 / 4 = 2.5; Zul Z = 0.9 / 0.7 x
      // 3.1416 x 14 x 200 / 1000 = 11.3 kN (200 > 12 x 14); Max Z = 38.333 /
      // 2 + 5 x 50 / (200 - 56) = 20.9 kN.
      {"automatic off",
       {"300", "500", "5", "10", "5", "0", "50", "200", "150", "12", "14", "2", "2", "200", "0",
        "g", "0"},
       1,
       {"Zul T =    5.5 kN > vorh. Max T=    2.5 kN", "Nachweis auf Zug :", shear_formula,
        "Zul Z =   11.3 kN < vorh. Max Z=   20.9 kN", advice}},
      // An entered 28 mm stud, 27 kNm: its loops need 196 mm between the
      // studs from the first cycle on, so the plate is 310 high at once;
      // fails on plates 310 to 330 high, holds on 340 (Max Z 27 / 290 x
      // 1000 / 2 = 46.6 < Zul Z 0.9 / 0.7 x 3.1416 x 28 x 425 / 1000 =
      // 48.1): four proofs, where the plate formerly grew without end.
      {"28 mm",
       {"400", "500", "27", "0", "0", "0", "0", "300", "300", "12", "28", "2", "2", "425", "0", "w",
        "1"},
       4,
       {shear_formula, "Zul Z =   48.1 kN > vorh. Max Z=   46.6 kN"}},
      // 10^9 kN shear on a plate 1,000,000 mm high: the rows grow by one per
      // proof until the bound of 10,000 proofs, which the listing names
      // after the failed shear proof and the pull-out proof that holds
      // (straight, L1 480 < 2000 - 60: Zul Z = 0.9 / 1.0 x 3.1416 x 12 x 300
      // / 1000 = 10.2 kN; 1 kNm over a lever of about 500 m: Max Z 0.0).
      {"proof bound",
       {"300", "2000", "1", "1e9", "0", "0", "0", "1000000", "230", "12", "12", "2", "2", "300",
        "0", "g", "1"},
       10000,
       {"Zul Z =   10.2 kN > vorh. Max Z=    0.0 kN",
        "*** Bolzennachweis nicht erfuellt: 10000 Nachweise erreicht ***"}},
  };
  for (const run_case& c : cases) {
    SCOPED_TRACE(c.name);
    write_input(c.values);
    const program_run_result result = run();
    EXPECT_EQ(result.exit_status, 0);
    EXPECT_EQ(proofs(result), c.proofs);
    const std::vector<std::string> verdicts = proof_verdicts();
    ASSERT_GE(verdicts.size(), c.verdict_end.size());
    EXPECT_EQ(std::vector<std::string>(verdicts.end() - static_cast<long>(c.verdict_end.size()),
                                       verdicts.end()),
              c.verdict_end);
  }
}

TEST_F(contact_plate_design_run, absurd_loads_end_normally_with_the_verdicts_of_their_bounds) {
  // 10^30 kN: the concrete stress, the 80 mm plate and the 100 weld sizes
  // all fall short, and the listing says so; with automatic dimensioning
  // the enlargement also stops at a bound.
  for (const char* automatic : {"0", "1"}) {
    SCOPED_TRACE(automatic);
    write_input({"300", "500", "1e30", "1e30", "1e30", "0", "50", "200", "150", "12", "14", "2",
                 "2", "200", "0", "g", automatic});
    const program_run_result result = run();
    EXPECT_EQ(result.exit_status, 0);
    EXPECT_GT(proofs(result), 0);
    EXPECT_TRUE(listing_holds({"Beton-Spannung zu gross, Plattengroesse NEU waehlen !", ""}));
    // The 12 mm typed: with automatic design off the 80 mm plate is a
    // correction of it, marked.
    EXPECT_TRUE(
        listing_holds({std::string("Vorgabe der Platten - Dicke (mm)        =  80 ") +
                           (std::string(automatic) == "0" ? "(korrigierte Eingabe)" : ""),
                       "            =================================",
                       "Platten - Dicke nicht ausreichend, Plattengroesse NEU waehlen !", ""}));
    EXPECT_TRUE(
        listing_holds({"Spannungen z.T. > zul. =  13.5  KN/cm2",
                       "*** Kehlnahtnachweis nicht erfuellt: 100 Nahtdicken versucht ***", ""}));
    const std::vector<std::string> verdicts = proof_verdicts();
    ASSERT_FALSE(verdicts.empty());
    EXPECT_EQ(verdicts.back().rfind("*** Bolzennachweis nicht erfuellt: ", 0) == 0,
              std::string(automatic) == "1")
        << verdicts.back();
  }
}

TEST(excess_stud_count_lines, refuses_more_than_100_per_row_or_rows) {
  struct count_case {
    float per_row, rows;
    std::vector<std::string> lines;
  };
  const count_case cases[] = {
      {100, 100, {}},
      {-100, 2, {}},
      {101, 2, {"Bolzen je Reihe 101 ist unzulaessig: erlaubt sind hoechstens 100."}},
      {2,
       -200,
       {"Anzahl Bolzenreihen -200 ist unzulaessig: erlaubt ist ein Betrag von hoechstens 100."}},
      {100.5,
       1e30f,
       {"Bolzen je Reihe 100.5 ist unzulaessig: erlaubt sind hoechstens 100.",
        "Anzahl Bolzenreihen 1E+30 ist unzulaessig: erlaubt sind hoechstens 100."}},
  };
  for (const count_case& c : cases) {
    contact_plate_values plate;
    plate.studs_per_row = c.per_row;
    plate.stud_rows = c.rows;
    EXPECT_EQ(excess_stud_count_lines(plate), c.lines) << c.per_row;
  }
}

TEST_F(contact_plate_design_run, stud_counts_above_100_are_refused_before_any_result) {
  // From the input file: 101 studs per row.
  write_input({"300", "500", "5", "10", "5", "0", "50", "200", "150", "12", "14", "101", "2", "200",
               "0", "g", "1"});
  plant_stale_result_files(folder_, refused_run_files);
  program_run_result result = run();
  EXPECT_EQ(result.exit_status, 2);
  // On its line of "kv_konta.inp".
  EXPECT_TRUE(words_in_order(result.standard_output,
                             {"Eingabe-Fehler in kv_konta.inp",
                              "Zeile 31 (Bolzen je Reihe): Bolzen je Reihe 101 ist unzulaessig: "
                              "erlaubt sind hoechstens 100."}));
  expect_result_files_gone(folder_, refused_run_files);

  // From the second hand-over file: refused before pass 1 designs.
  std::array<std::string, 18> mode_1 = {"1",   "300", "500", "5", "10", "5",   "0", "50", "200",
                                        "150", "12",  "14",  "2", "2",  "200", "0", "g",  "1"};
  folder_.write_file("kv_konta.inp", crlf_lines(input_file_lines(mode_1, "Kontaktplatte")));
  folder_.write_file("KP2max.wll", crlf_lines(handover_lines(2)));
  std::vector<std::string> kp2_min = handover_lines(2);
  kp2_min[13] = " 200 ";  // line 14, stud rows
  folder_.write_file("KP2min.wll", crlf_lines(kp2_min));
  plant_stale_result_files(folder_, {"ergebnis.bmp"});
  result = run();
  EXPECT_EQ(result.exit_status, 2);
  // The hand-over file has no labels: the message names the file and the
  // line.
  EXPECT_TRUE(words_in_order(result.standard_output,
                             {"Eingabe-Fehler in KP2min.wll",
                              "Lastdatei KP2min.wll, Zeile 14: Anzahl Bolzenreihen 200 ist "
                              "unzulaessig: erlaubt sind hoechstens 100.",
                              "Die Kontaktplatte wird nicht berechnet."}));
  expect_result_files_gone(folder_, refused_run_files);
}

// Guards: two studs set on a plate narrower than two edge distances and
// their axis distance.
TEST_F(contact_plate_design_run, the_plate_holds_the_studs_it_lists) {
  // The sample with M = 10 kNm. Automatic design ends with 2 x 2 angled
  // studs of 25 mm on the plate of the 20 mm cycle, 220 x 220: margin 40 >=
  // 25, edge 2 x 25 = 50, axis 7 x 25 = 175 (bending roller); (220 - 100) /
  // 175 gives one stud each way, so the plate takes two studs' 2 x 50 + 175
  // = 275 mm rounded up to 280. Laid out again on it: margin 10 < 25, edge
  // 3 x 25 = 75 (85 from the side face), 150 + 175 = 325 -> 330 mm, wider
  // than the 300 mm section: the edge 75 stays, the cycle stops there.
  // Loads as restarted on the entered 200 x 150 plate: Z from M 10 / 150 x
  // 1000 = 66.667, from V 10 x 50 / 1000 / 150 x 1000 = 3.333, total 75 kN,
  // sigma 75 / 200 / 150 x 100 = 0.25 kN/cm2.
  //   Max Z = (5 + 66.667) / 2 + 10 / 2 x 50 / (330 - 150) = 37.22.
  //   Zul T = 21.714 / 3 x 25^2.1 / 333 x ((-15 + 75) / 150)^2 = 18.755 x
  //   0.16 = 3.0 > 2.5; Zul Z = 0.9 / 0.7 x 3.1416 x 25 x 425 / 1000 =
  //   42.9 > 37.2: both met, yet the plate overhangs the section.
  //   Elastic 330 x 0.865 x (0.25 / 16)^0.5 = 35.68 mm; 35 > 1.1 x 14:
  //   35, 0.9 x 35 < 40: 40 mm.
  //   Weld a 6 (SQR(40) - 0.5 = 5.82): Aw = 0.6 x 3.1416 x 2.5 x 4 =
  //   18.850, I = (3.7^4 - 2.5^4) x 0.049 x 4 = 29.077, W = 29.077 / ((33
  //   - 15) / 2) = 3.2308; Sigma 1 = 10.5 / 3.2308 + 5 / 18.850 = 3.52.
  //   Weight: (19.635 x (425 + 87.5) / 10 + 4.0 x 33 x 33) x 0.00785 =
  //   42.09 kg.
  write_input({"300", "500", "10", "10", "5", "0", "50", "200", "150", "12", "14", "2", "2", "200",
               "0", "g", "1"});
  EXPECT_EQ(run().exit_status, 0);
  for (const char* line : {
           "Platten - Hoehe (mm)                =  330 ",
           "Platten - Breite (mm)               =  330 ",
           "Gewaehlt wurden  4  Bolzen  d= 25  mm  =  19.6 cm2",
           "Erf. Randabstand der Bolzen zur Kontaktplatte =  75  mm",
           "Erf. Achsabstand der Bolzen, untereinander    =  175  mm",
           "Max Z , Zug          =   37.2 kN",
           "erf. Platten - Dicke          =   36 mm",
           "Sigma 1 = M/W + N/Aw   =   3.5 KN/cm2",
           "       System - Skizze   Kontakt - Platte  ca   42.1 kg",
       }) {
    EXPECT_TRUE(listing_holds({line})) << line;
  }
  EXPECT_TRUE(listing_holds({"Zul T =    3.0 kN > vorh. Max T=    2.5 kN", "Nachweis auf Zug :",
                             shear_formula, "Zul Z =   42.9 kN > vorh. Max Z=   37.2 kN",
                             "*** Bolzennachweis nicht erfuellt: Platte breiter als Profil ***"}));
}

// The design runs of DIN 1045-88, B 55 (k 24, tau 1 1.5 N/mm2, betaR 30
// MN/m2), BSt 500, S 235: Zul T = 30 / 3 x 25^2.1 / 333 x alpha^2 = 25.896
// x alpha^2 kN for the 25 mm studs with no projection.
class contact_plate_b55_run : public contact_plate_design_run {
 protected:
  void SetUp() override {
    contact_plate_design_run::SetUp();
    folder_.write_lines("material.dat", {"KV-Statik Materialdatei", "Normauswahl", "DIN 1045-88",
                                         "Beton B", "55", "Betonstahl", "500", "Beton C", "30",
                                         "Betonstahl", "503", "Baustahl", "235", "Holz", "113"});
  }

  // The lines of the listing that name the plate, the studs and the proofs.
  std::vector<std::string> design_lines() const {
    static const char* const starts[] = {
        "Platten - Hoehe", "Platten - Breite", "Erf. Randabstand", "Erf. Achsabstand",
        "Max T ,",         "Max Z ,",          "Biegerollen",      "Bolzen gerade",
        "Zul T =  ",       "Zul Z =  ",        "Bolzen - Anzahl",  "*** Bolzennachweis"};
    std::vector<std::string> picked;
    for (const std::string& line : split_crlf_lines(folder_.read_file("ergebnis.003"))) {
      for (const char* start : starts) {
        if (line.rfind(start, 0) == 0) picked.push_back(line);
      }
    }
    return picked;
  }
};

// Guards: a plate widened for its studs proved with the side distance of
// the narrower plate it was, and a plate widened past its section listed as
// met.
TEST_F(contact_plate_b55_run, a_widened_plate_is_proved_with_its_own_side_distance) {
  // Section 300, 5 kNm, 60 kN at 50 mm, 5 kN; plate 200 x 150, 2 x 2 studs
  // of 25 mm, 400 mm long, end "g", automatic off. Z from M 5 / 150 x 1000
  // = 33.333 kN. L1 = 24 x 25 = 600.
  // Depth 660: 600 is not above 660 - 60, the end stays straight: edge 50
  // (margin 75), axis 100, INT(50 / 100) + 1 = 1: the plate grows to 200.
  // Laid out again: margin 50, edge 50, 100 from the side face (it was
  // 125 from the narrower plate's margin, Zul T 18.0).
  //   alpha 100 / 150, Zul T = 25.896 x 0.4444 = 11.5 < Max T 60 / 4 = 15.
  //   Max Z = 38.333 / 2 + 60 / 2 x 50 / (200 - 100) = 34.17; Zul Z = 1.5
  //   x 3.1416 x 25 x 400 / 1000 = 47.1.
  // The typed width 150 widened by the layout is a corrected input.
  write_input({"300", "660", "5", "60", "5", "0", "50", "200", "150", "15", "25", "2", "2", "400",
               "0", "g", "0"});
  EXPECT_EQ(run().exit_status, 0);
  EXPECT_EQ(design_lines(), std::vector<std::string>({
                                "Platten - Hoehe (mm)                =  200 ",
                                "Platten - Breite (mm)               =  200 (korrigierte Eingabe)",
                                "Erf. Randabstand der Bolzen zur Kontaktplatte =  50  mm",
                                "Erf. Achsabstand der Bolzen, untereinander    =  100  mm",
                                "Max T , Abscheren    =   15.0 kN",
                                "Max Z , Zug          =   34.2 kN",
                                "Biegerollen - Durchmesser  D br         =  175 mm",
                                "Bolzen gerade/Winkel - Ende (g/w)             = gerade",
                                "Zul T =   11.5 kN < vorh. Max T=   15.0 kN",
                                advice,
                                "Zul Z =   47.1 kN > vorh. Max Z=   34.2 kN",
                            }));
  // Depth 500: 600 > 440, the end turns angled and the cycle is laid out
  // again with the roller 7 x 25 = 175 as axis: 100 + 175 = 275 -> 280;
  // again: margin 10 < 25, edge 75 (85 from the face), 150 + 175 = 325 ->
  // 330 > 300: the plate overhangs the section and the cycle stops.
  //   Margin -15, -15 + 75 = 60 from the face: alpha 0.4, Zul T = 25.896 x
  //   0.16 = 4.1. Max Z = 19.167 + 30 x 50 / (330 - 150) = 27.5; Zul Z =
  //   1.5 / 0.7 x 3.1416 x 25 x 400 / 1000 = 67.3.
  // Both sides as the first cycle's layouts left them: corrected inputs.
  write_input({"300", "500", "5", "60", "5", "0", "50", "200", "150", "15", "25", "2", "2", "400",
               "0", "g", "0"});
  EXPECT_EQ(run().exit_status, 0);
  EXPECT_EQ(design_lines(), std::vector<std::string>({
                                "Platten - Hoehe (mm)                =  330 (korrigierte Eingabe)",
                                "Platten - Breite (mm)               =  330 (korrigierte Eingabe)",
                                "Erf. Randabstand der Bolzen zur Kontaktplatte =  75  mm",
                                "Erf. Achsabstand der Bolzen, untereinander    =  175  mm",
                                "Max T , Abscheren    =   15.0 kN",
                                "Max Z , Zug          =   27.5 kN",
                                "Biegerollen - Durchmesser  D br         =  175 mm",
                                "Bolzen gerade/Winkel - Ende (g/w)             = abgewinkelt",
                                "Zul T =    4.1 kN < vorh. Max T=   15.0 kN",
                                advice,
                                "Zul Z =   67.3 kN > vorh. Max Z=   27.5 kN",
                                "*** Bolzennachweis nicht erfuellt: Platte breiter als Profil ***",
                            }));
}

TEST_F(contact_plate_b55_run, automatic_design_stops_at_a_plate_wider_than_its_section) {
  // Section 230 x 640, 30 kNm, 44 kN, 33 kN; plate 250 x 150, 2 x 2 studs
  // of 20 mm, 400 mm long, automatic on. Z from M 30 / 200 x 1000 = 150,
  // Max Z = 183 / 2 = 91.5, Max T = 44 / 4 = 11.
  // 20 mm (L1 480 <= 580: straight): edge 40, axis 80, the plate grows to
  // 160 (margin 35: edge 40, 75 from the face); Zul T = 10 x 20^2.1 / 333
  // x 0.625^2 = 6.3 < 11 and Zul Z = 1.5 x 3.1416 x 20 x 400 / 1000 = 37.7
  // < 91.5: the next diameter (per row and rows fit no more).
  // 25 mm: L1 600 > 580, angled; the stud grows to 640 - 75 = 565. The
  // straight layout of the cycle is made again from 250 x 160 with the
  // roller 175 as axis: margin 35, edge 50; 100 + 175 = 275 -> 280 each
  // way, past the 230 mm section: it stops there, the edge 50 kept, margin
  // -25, -25 + 75 = 50 from the face.
  //   Zul T = 25.896 x (50 / 150)^2 = 2.9 < 11; Zul Z = 1.5 / 0.7 x 3.1416
  //   x 25 x 565 / 1000 = 95.1 > 91.5.
  // Formerly the plate ended 370 wide, its studs listed as met.
  write_input({"230", "640", "30", "44", "33", "0", "0", "250", "150", "10", "20", "2", "2", "400",
               "0", "g", "1"});
  const program_run_result result = run();
  EXPECT_EQ(result.exit_status, 0);
  EXPECT_EQ(proofs(result), 2);
  EXPECT_EQ(design_lines(), std::vector<std::string>({
                                "Platten - Hoehe (mm)                =  280 ",
                                "Platten - Breite (mm)               =  280 ",
                                "Erf. Randabstand der Bolzen zur Kontaktplatte =  50  mm",
                                "Erf. Achsabstand der Bolzen, untereinander    =  175  mm",
                                "Max T , Abscheren    =   11.0 kN",
                                "Max Z , Zug          =   91.5 kN",
                                "Biegerollen - Durchmesser  D br         =  175 mm",
                                "Bolzen gerade/Winkel - Ende (g/w)             = abgewinkelt",
                                "Zul T =    2.9 kN < vorh. Max T=   11.0 kN",
                                advice,
                                "Zul Z =   95.1 kN > vorh. Max Z=   91.5 kN",
                                "*** Bolzennachweis nicht erfuellt: Platte breiter als Profil ***",
                            }));
  EXPECT_TRUE(listing_holds({"Vorgabe Verankerungstiefe = Bolzenlaenge (mm) =  565 "}));
}

// Guards: an entered angled end laid out with the straight axis distance
// of 4 d, closer than its bending roller.
TEST_F(contact_plate_b55_run, entered_angled_studs_stand_a_roller_apart) {
  // Plate 200 x 150, 2 x 2 angled studs of 25 mm, 10 kN at 50 mm, 5 kNm, 5
  // kN, automatic off: axis 7 x 25 = 175 from the first cycle on (it was
  // 100, on a 200 x 200 plate), edge 50 (margin 75), 100 + 175 = 275 ->
  // 280 each way. Max Z = 38.333 / 2 + 10 / 2 x 50 / (280 - 100) = 20.56.
  // Section 400: margin 60 keeps the edge 50, 110 from the face: Zul T =
  // 25.896 x (110 / 150)^2 = 13.9.
  // Section 300: margin 10 < 25: edge 75, 330 mm > 300, stopped; -15 + 75
  // = 60 from the face: Zul T 4.1; Max Z = 19.167 + 5 x 50 / 180 = 20.56.
  // Zul Z = 1.5 / 0.7 x 3.1416 x 25 x 400 / 1000 = 67.3.
  // Automatic off: the plate the layout made of the typed 200 x 150 is a
  // corrected input.
  struct section_case {
    const char* section_width;
    std::vector<std::string> lines;
  };
  const section_case cases[] = {
      {"400",
       {"Platten - Hoehe (mm)                =  280 (korrigierte Eingabe)",
        "Platten - Breite (mm)               =  280 (korrigierte Eingabe)",
        "Erf. Randabstand der Bolzen zur Kontaktplatte =  50  mm",
        "Erf. Achsabstand der Bolzen, untereinander    =  175  mm",
        "Max T , Abscheren    =    2.5 kN", "Max Z , Zug          =   20.6 kN",
        "Biegerollen - Durchmesser  D br         =  175 mm",
        "Bolzen gerade/Winkel - Ende (g/w)             = abgewinkelt",
        "Zul T =   13.9 kN > vorh. Max T=    2.5 kN",
        "Zul Z =   67.3 kN > vorh. Max Z=   20.6 kN"}},
      {"300",
       {"Platten - Hoehe (mm)                =  330 (korrigierte Eingabe)",
        "Platten - Breite (mm)               =  330 (korrigierte Eingabe)",
        "Erf. Randabstand der Bolzen zur Kontaktplatte =  75  mm",
        "Erf. Achsabstand der Bolzen, untereinander    =  175  mm",
        "Max T , Abscheren    =    2.5 kN", "Max Z , Zug          =   20.6 kN",
        "Biegerollen - Durchmesser  D br         =  175 mm",
        "Bolzen gerade/Winkel - Ende (g/w)             = abgewinkelt",
        "Zul T =    4.1 kN > vorh. Max T=    2.5 kN", "Zul Z =   67.3 kN > vorh. Max Z=   20.6 kN",
        "*** Bolzennachweis nicht erfuellt: Platte breiter als Profil ***"}},
  };
  for (const section_case& c : cases) {
    SCOPED_TRACE(c.section_width);
    write_input({c.section_width, "500", "5", "10", "5", "0", "50", "200", "150", "12", "25", "2",
                 "2", "400", "0", "w", "0"});
    EXPECT_EQ(run().exit_status, 0);
    EXPECT_EQ(design_lines(), c.lines);
  }
}

// Guards: the blank after "max" lost before a two-digit limit.
TEST_F(contact_plate_b55_run, the_weld_line_keeps_its_blank_before_a_two_digit_maximum) {
  // The design ends with 5 x 13 straight studs of 28 mm on a plate 1630 x
  // 800, edge 84, 50 mm thick: a <= 28 / 2 = 14.0. Moment 500 + 500 x
  // 150 / 1000 = 575 kNm; rows 163 - 16.8 = 146.2 cm apart, 65 rings:
  //   a 14: Aw = 1.4 x 3.1416 x 2.8 x 65 = 800.5, I = (5.6^4 - 2.8^4) x
  //   0.049 x 65 = 2936.5, W = 40.17; Sigma 1 = 14.31 + 0.62 = 14.94 >
  //   13.5.
  //   a 15: Aw 857.7, I = (5.8^4 - 2.8^4) x 3.185 = 3408.5, W = 46.63;
  //   Sigma 1 = 12.33 + 0.58 = 12.9 < 13.5.
  write_input({"800", "800", "500", "500", "500", "0", "150", "800", "800", "30", "28", "2", "2",
               "700", "0", "g", "1"});
  EXPECT_EQ(run().exit_status, 0);
  for (const char* line : {"Platten - Hoehe (mm)                =  1630 ",
                           "Gewaehlt wurden  65  Bolzen  d= 28  mm  = 400.2 cm2",
                           "Erf. Randabstand der Bolzen zur Kontaktplatte =  84  mm",
                           "Vorgabe der Platten - Dicke (mm)        =  50 "}) {
    EXPECT_TRUE(listing_holds({line})) << line;
  }
  EXPECT_TRUE(listing_holds({
      "a Kehl    >=   7 mm         a Kehl    <=  14 mm",
      "Vorschlag :  a Kehl =  15  mm",
      "             ================",
      "*** Kehlnahtnachweis nicht erfuellt: a Kehl = 15 mm > max 14.0 mm ***",
      "Sigma 1 = M/W + N/Aw   =  12.9 KN/cm2",
  }));
}

}  // namespace
