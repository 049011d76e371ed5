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
#include "stud_count_refusal.h"

namespace {

// Cover, listing and CAD hand-over file: what a run rewrites.
const char* const result_files[] = {"ergebnis.001", "ergebnis.003", "kv_konta.aus"};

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
    pairs[0] = "0";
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
      // An entered 28 mm stud, 27 kNm: fails on plates 300 to 330 high,
      // holds on 340 (Max Z 27 / 290 x 1000 / 2 = 46.6 < Zul Z 0.9 / 0.7 x
      // 3.1416 x 28 x 425 / 1000 = 48.1): five proofs, where the plate
      // formerly grew without end.
      {"28 mm",
       {"400", "500", "27", "0", "0", "0", "0", "300", "300", "12", "28", "2", "2", "425", "0", "w",
        "1"},
       5,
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
    EXPECT_TRUE(
        listing_holds({"Vorgabe der Platten - Dicke (mm)        =  80 ",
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
      {2, -200, {"Anzahl Bolzenreihen -200 ist unzulaessig: erlaubt sind hoechstens 100."}},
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
  for (const char* name : result_files) folder_.write_file(name, "old");
  program_run_result result = run();
  EXPECT_EQ(result.exit_status, 2);
  EXPECT_NE(result.standard_output.find("Eingabe-Fehler in kv_konta.inp"), std::string::npos);
  EXPECT_NE(result.standard_output.find(
                "Bolzen je Reihe 101 ist unzulaessig: erlaubt sind hoechstens 100."),
            std::string::npos)
      << result.standard_output;
  for (const char* name : result_files) EXPECT_FALSE(folder_.has_file(name)) << name;

  // From the second hand-over file: pass 1 has written its listing, which
  // the refusal removes again.
  std::array<std::string, 18> mode_1 = {"1",   "300", "500", "5", "10", "5",   "0", "50", "200",
                                        "150", "12",  "14",  "2", "2",  "200", "0", "g",  "1"};
  folder_.write_file("kv_konta.inp", crlf_lines(input_file_lines(mode_1, "Kontaktplatte")));
  folder_.write_file("KP2max.wll", crlf_lines(handover_lines(2)));
  std::vector<std::string> kp2_min = handover_lines(2);
  kp2_min[13] = " 200 ";  // line 14, stud rows
  folder_.write_file("KP2min.wll", crlf_lines(kp2_min));
  result = run();
  EXPECT_EQ(result.exit_status, 2);
  EXPECT_NE(result.standard_output.find("Eingabe-Fehler in KP2min.wll"), std::string::npos);
  EXPECT_NE(result.standard_output.find("Anzahl Bolzenreihen 200 ist unzulaessig"),
            std::string::npos);
  for (const char* name : result_files) EXPECT_FALSE(folder_.has_file(name)) << name;
}

// Guards: two studs set on a plate narrower than two edge distances and
// their axis distance.
TEST_F(contact_plate_design_run, the_plate_holds_the_studs_it_lists) {
  // The sample with M = 10 kNm. Automatic design ends with 2 x 2 angled
  // studs of 25 mm: edge 2 x 25 = 50, axis 7 x 25 = 175 (bending roller);
  // (200 - 100) / 175 gives one stud each way, so the plate takes two
  // studs' 2 x 50 + 175 = 275 mm rounded up to 280 (270 when it was rounded
  // down, 5 mm short). Loads as restarted on the entered 200 x 150 plate:
  // Z from M 10 / 150 x 1000 = 66.667, from V 10 x 50 / 1000 / 150 x 1000
  // = 3.333, total 75 kN, sigma 75 / 200 / 150 x 100 = 0.25 kN/cm2.
  //   Max Z = (5 + 66.667) / 2 + 10 / 2 x 50 / (280 - 100) = 37.22
  //   (37.30 on 270).
  //   Elastic 280 x 0.865 x (0.25 / 16)^0.5 = 30.28 mm; 30 > 1.1 x 14:
  //   30, 0.9 x 30 < 30: 30 mm.
  //   Weld a 5 (SQR(30) - 0.5 = 4.98): Aw = 0.5 x 3.1416 x 2.5 x 4 =
  //   15.708, I = (3.5^4 - 2.5^4) x 0.049 x 4 = 21.756, W = 21.756 / ((28
  //   - 10) / 2) = 2.4173; Sigma 1 = 10.5 / 2.4173 + 5 / 15.708 = 4.66.
  //   Weight: (19.635 x (425 + 87.5) / 10 + 3.0 x 28 x 28) x 0.00785 =
  //   26.36 kg (25.07 on 270).
  write_input({"300", "500", "10", "10", "5", "0", "50", "200", "150", "12", "14", "2", "2", "200",
               "0", "g", "1"});
  EXPECT_EQ(run().exit_status, 0);
  for (const char* line : {
           "Platten - Hoehe (mm)                =  280 ",
           "Platten - Breite (mm)               =  280 ",
           "Gewaehlt wurden  4  Bolzen  d= 25  mm  =  19.6 cm2",
           "Erf. Randabstand der Bolzen zur Kontaktplatte =  50  mm",
           "Erf. Achsabstand der Bolzen, untereinander    =  175  mm",
           "Max Z , Zug          =   37.2 kN",
           "erf. Platten - Dicke          =   30 mm",
           "Sigma 1 = M/W + N/Aw   =   4.7 KN/cm2",
           "       System - Skizze   Kontakt - Platte  ca   26.4 kg",
       }) {
    EXPECT_TRUE(listing_holds({line})) << line;
  }
}

}  // namespace
