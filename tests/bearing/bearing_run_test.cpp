// Whole runs of the built bearing program in a temporary program folder,
// headless, with no keys (end of input answers every key wait): cover,
// listing and CAD file against values worked by hand, picture, refusals
// and exit status.
#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <ostream>
#include <string>
#include <vector>

#include "bearing_run_fixture.h"
#include "bearing_test_support.h"
#include "folder_test_support.h"
#include "listing_test_support.h"
#include "program_folder_fixture.h"
#include "program_run_test.h"
#include "screen_words.h"
#include "stale_result_files.h"

namespace {

// The cover of every run: position "Pos. 7" and the title of the input file.
std::string expected_cover() {
  return cover_file(warehouse_project, "Pos. 7" + blanks(14),
                    "Elastomerlager Binderauflager" + blanks(37));
}

TEST_F(bearing_run, first_run_of_the_sample_shows_no_error_screen) {
  // The shipped sample input in a fresh folder: there is no "kv-lager.jpg"
  // of an earlier run to delete, and that is no error.
  folder_.add_sample_file("kv_lager.inp");
  const program_run_result result = run();
  EXPECT_EQ(result.exit_status, 0);
  EXPECT_EQ(occurrences(result.standard_output, "ACHTUNG ! Fehler"), 0) << result.standard_output;
  // Notched end (notch 30 cm): the picture of the notched end.
  EXPECT_EQ(folder_.read_file("kv-lager.jpg"), folder_.read_file("kv-lage1.jpg"));
  EXPECT_EQ(folder_.read_file("ergebnis.001"), expected_cover());
  // The listing is opened at the first accepted trial and closed at the end.
  const std::string listing = folder_.read_file("ergebnis.003");
  EXPECT_EQ(listing.substr(0, 3), " \r\n");
  EXPECT_EQ(listing.substr(listing.size() - 3 - warehouse_project.author.printed.size() - 2),
            warehouse_project.author.printed + "\r\n \r\n");

  // The second run finds the picture: no error screen at all.
  const program_run_result again = run();
  EXPECT_EQ(again.exit_status, 0) << again.standard_output;
  EXPECT_EQ(occurrences(again.standard_output, "ACHTUNG"), 0);
}

TEST_F(bearing_run, plain_end_copies_the_plain_picture) {
  write_input("0", "20", "30", "250");
  folder_.write_file("kv-lager.jpg", "old picture");
  const program_run_result result = run();
  EXPECT_EQ(result.exit_status, 0) << result.standard_output;
  EXPECT_EQ(folder_.read_file("kv-lager.jpg"), folder_.read_file("kv-lage2.jpg"));
  EXPECT_TRUE(folder_.has_file("ergebnis.003"));
}

// Guards against a run that never ends: W = 2e8 mm, where a 5 mm step is
// lost in 32 bits, and a load that no bearing carries.
TEST_F(bearing_run, a_support_2e7_cm_wide_under_a_load_no_bearing_carries_ends) {
  write_input("0", "20", "20000000", "1000000000000");
  folder_.write_file("kv-lager.jpg", "old picture");
  const program_run_result result = run();
  EXPECT_EQ(result.exit_status, 0) << result.standard_output;
  EXPECT_TRUE(folder_.has_file("ergebnis.003"));
}

// Guards against a run that never ends: a support of 3e38 cm, whose largest
// bearing length overflows 32 bits and leaves the trial's length no number.
TEST_F(bearing_run, a_support_3e38_cm_long_ends) {
  write_input("30", "3e38", "30", "250");
  const program_run_result result = run();
  EXPECT_LE(result.exit_status, 1) << result.standard_output;
  EXPECT_TRUE(folder_.has_file("ergebnis.003"));
}

struct refused_support {
  const char* name;
  const char* length;
  const char* width;
  const char* message;
};

void PrintTo(const refused_support& c, std::ostream* os) { *os << c.name; }

class bearing_refusal : public bearing_run,
                        public ::testing::WithParamInterface<refused_support> {};

TEST_P(bearing_refusal, removes_old_results_and_ends_early) {
  write_input("30", GetParam().length, GetParam().width, "250");
  plant_stale_result_files(folder_, result_files);
  const program_run_result result = run();
  EXPECT_EQ(result.exit_status, 2);
  EXPECT_TRUE(words_in_order(result.standard_output,
                             {"Eingabe-Fehler in kv_lager.inp", GetParam().message}));
  EXPECT_EQ(occurrences(result.standard_output, "ACHTUNG ! Fehler"), 0);
  expect_result_files_gone(folder_, result_files);
}

INSTANTIATE_TEST_SUITE_P(
    cases, bearing_refusal,
    ::testing::Values(
        refused_support{"width 5", "20", "5",
                        "Zeile 15 (Auflagerbreite [cm]): Auflager - Breite 5 cm ist unzulaessig: "
                        "sie muss groesser als 5 cm sein."},
        refused_support{"width 4.9", "20", "4.9",
                        "Zeile 15 (Auflagerbreite [cm]): Auflager - Breite 4.9 cm ist "
                        "unzulaessig: sie muss groesser als 5 cm sein."},
        refused_support{"length 6", "6", "30",
                        "Zeile 13 (Auflagerlaenge [cm]): Auflager - Laenge 6 cm ist unzulaessig: "
                        "sie muss groesser als 6 cm sein."},
        refused_support{"length -1", "-1", "30",
                        "Zeile 13 (Auflagerlaenge [cm]): Auflager - Laenge -1 cm ist "
                        "unzulaessig: sie muss groesser als 6 cm sein."}));

TEST_F(bearing_run, missing_input_file_is_refused_without_error_screens) {
  plant_stale_result_files(folder_, result_files);
  const program_run_result result = run();
  EXPECT_EQ(result.exit_status, 2);
  EXPECT_NE(result.standard_output.find("Die Eingabedatei kv_lager.inp fehlt im Programmordner."),
            std::string::npos)
      << result.standard_output;
  EXPECT_EQ(occurrences(result.standard_output, "ACHTUNG ! Fehler"), 0);
  expect_result_files_gone(folder_, result_files);
}

// A decimal comma in the beam height of a support that leaves room for
// bearings: only the check of the line ends the run.
TEST_F(bearing_run, a_mistyped_value_line_is_refused_and_removes_every_result_file) {
  write_support("80,0", "30", "20", "30", "250", "25", "10");
  plant_stale_result_files(folder_, result_files);
  const program_run_result result = run();
  EXPECT_EQ(result.exit_status, 2);
  const std::string& screen = result.standard_output;
  EXPECT_NE(screen_position(screen, "Eingabe-Fehler in kv_lager.inp"), std::string::npos) << screen;
  EXPECT_NE(screen_position(screen, "Zeile 9 (Traegerhoehe [cm]): \"80,0\" ist keine Zahl"),
            std::string::npos)
      << screen;
  EXPECT_NE(screen_position(screen, "Es wird kein Lager berechnet."), std::string::npos) << screen;
  EXPECT_EQ(occurrences(screen, "ACHTUNG ! Fehler"), 0);
  expect_result_files_gone(folder_, result_files);
}

// Two faulty lines of the input file and a concrete key without a row in
// "material.dat" are named on one screen, the input file's first and each
// file's in line order. The length that reads 0 is not refused as a
// support too small: the faulty lines end the run before that check. The
// results of an earlier run are removed.
TEST_F(bearing_run, faults_of_the_input_file_and_the_material_file_are_named_together) {
  material_choice materials = bearing_materials;
  materials.concrete_b = "16";
  folder_.write_file("material.dat", material_file(materials));
  write_support("80", "30", "fuenf", "30", "250 kN", "25", "10");
  plant_stale_result_files(folder_, result_files);
  const program_run_result result = run();
  EXPECT_EQ(result.exit_status, 2);
  const std::string& screen = result.standard_output;
  EXPECT_NE(screen_position(screen, "Eingabe-Fehler in kv_lager.inp und material.dat"),
            std::string::npos)
      << screen;
  const std::size_t length = screen_position(
      screen, "kv_lager.inp, Zeile 13 (Auflagerlaenge [cm]): \"fuenf\" ist keine Zahl");
  const std::size_t load = screen_position(
      screen, "kv_lager.inp, Zeile 17 (Auflagerkraft vertikal [kN]): \"250 kN\" ist keine Zahl");
  const std::size_t key =
      screen_position(screen, "material.dat, Zeile 5 (Beton B): Schluessel 16 gibt es nicht");
  ASSERT_NE(length, std::string::npos) << screen;
  ASSERT_NE(load, std::string::npos) << screen;
  ASSERT_NE(key, std::string::npos) << screen;
  EXPECT_LT(length, load);
  EXPECT_LT(load, key);
  EXPECT_EQ(screen_position(screen, "Auflager - Laenge"), std::string::npos) << screen;
  expect_result_files_gone(folder_, result_files);
}

// ---------------------------------------------------------------------------
// Whole listings and CAD files against values worked by hand.
//
// Material DIN 1045-88 B 55 (betaR 30 MN/m2, leg factor 1.0) and BSt 500:
// steel stress 500 / 10 / 1.75 = 28.5714 kN/cm2, dowel resistance
// 0.38 x sqrt(50 x 3) = 4.65403 kN/cm2.

// A text right-aligned in a field of n columns.
std::string right(const std::string& text, std::size_t n) { return blanks(n - text.size()) + text; }

const std::vector<std::string> listing_footer = {" ", ruler_66, warehouse_project.author.printed,
                                                 " "};
const std::string material_b55 = "    Material    :   Beton  B55   Stahl  BSt 500/550";

std::vector<std::string> geometry_lines(const char* width, const char* length, const char* w,
                                        const char* l) {
  return {"LMW - BAULAGER   Auflager von Position: Achse B / 3",
          "==============",
          " ",
          "Lagerbemessung Geometrie",
          "========================",
          "    Balken/Auflager - Breite im Auflagerbereich " + right(width, 4) + " cm",
          "    Balken/Auflager - Laenge im Auflagerbereich " + right(length, 4) + " cm",
          "    Max. Lager - Breite (b) betraegt " + right(w, 5) + " mm",
          "    Max. Lager - Laenge (a) betraegt " + right(l, 5) + " mm",
          " "};
}

std::vector<std::string> closing_lines() {
  return {"    " + std::string(58, '='),
          material_b55,
          " ",
          " ",
          "Lagerbemessung analog DIN 4141-15 / DIN EN 1337-3 Vorschlaege",
          std::string(61, '=')};
}

// A plain beam end without horizontal load, 60 cm high.
std::vector<std::string> plain_end_without_h(const char* length, const char* loops,
                                             const char* stirrups) {
  return {" ",
          " ",
          "Traegerauflager",
          "===============                                   ##########",
          "                                                  #",
          "    Traegerhoehe am Auflager=   60 cm             #",
          "    Laenge des Auflagers    = " + right(length, 4) + " cm             ##########",
          " ",
          " ",
          " ",
          "    Horizontale Schlaufen  mit erf. AS =" + right(loops, 5) + " cm2",
          "    Vertikale Buegel       mit erf. AS =" + right(stirrups, 5) + " cm2",
          " "};
}

// The values of one proposal worked by hand, as they stand in its fields.
struct hand_proposal {
  const char* type_name;
  const char* thickness;  // mm
  const char* width;      // mm, b
  const char* length;     // mm, a
  const char* fire;       // ending of the length line
  const char* stress;     // N/mm2, k and d = 1.4 k
  const char* stress_d;
  const char* force;  // kN
  const char* force_d;
  const char* utilisation;  // %
};

const char* const r30 = "      (mind. R30 wird erreicht)";
const char* const r60 = "      (mind. R60 wird erreicht)";
const char* const no_fire_class = "  ";

// The proposal block (the first without separator) and its plan.
std::vector<std::string> proposal_lines(const hand_proposal& p, bool first,
                                        const std::vector<std::string>& dowel_lines,
                                        const char* load, const char* rotation,
                                        const std::vector<std::string>& remarks,
                                        const std::vector<std::string>& plan) {
  std::vector<std::string> lines;
  if (!first) lines.push_back("                - - -   oder   - - -");
  lines.insert(lines.end(),
               {" ", std::string("Typ  ") + p.type_name + "   Dicke " + p.thickness + " mm",
                std::string(52, '='), "    Lager Breite        " + right(p.width, 5) + " mm",
                "    Lager Laenge = Tiefe" + right(p.length, 5) + " mm" + p.fire});
  lines.insert(lines.end(), dowel_lines.begin(), dowel_lines.end());
  lines.insert(
      lines.end(),
      {" ",
       "    zul. Spannung      k" + right(p.stress, 8) + " N/mm2  d" + right(p.stress_d, 8) +
           " N/mm2",
       "    zul. Auflagerkraft k" + right(p.force, 8) + " KN     d" + right(p.force_d, 8) + " KN",
       "    " + std::string(51, '-'),
       "    vorh.Auflagerkraft k" + right(load, 8) + " KN  = " + right(p.utilisation, 3) +
           " % Ausnutzung",
       "    Drehwinkel - Klasse betraegt " + right(rotation, 6) + " rad (Bogenmass)"});
  lines.insert(lines.end(), remarks.begin(), remarks.end());
  lines.push_back(" ");
  lines.insert(lines.end(), plan.begin(), plan.end());
  lines.push_back(" ");
  return lines;
}

// A plan: the length line and the frame rows after 46 blanks, the width
// after the marked row.
std::vector<std::string> plan_lines(const hand_proposal& p, std::vector<std::string> rows,
                                    std::size_t width_row) {
  std::vector<std::string> lines = {blanks(46) + right(p.length, 5) + " mm"};
  for (std::size_t i = 0; i < rows.size(); ++i) {
    lines.push_back(blanks(46) + rows[i] + (i == width_row ? right(p.width, 5) + " mm" : ""));
  }
  return lines;
}

// Lines 1 to 8 of every CAD file of these runs (DIN 1045-88, B 55, BSt 500).
std::vector<std::string> cad_head(const char* vertical, const char* horizontal,
                                  const char* rotation) {
  return {"Ergebnisdatei KV-Lager zur Weiterverarbeitung in CAD zu Pos.:",
          "Pos. 7              ",
          "Normerkennung   111 = alte 1045   112 = neue 1045",
          " 111 ",
          "DIN 1045-88 -> Beton -> Betonstahl",
          " 55 ",
          " 500 ",
          "Vertikale Last  ->  Horizontale Last (KN)  ->  Drehwinkel (Bogenmass)",
          vertical,
          horizontal,
          rotation,
          "Geometrie  Max. Lager - Breite (b)  ->  Max. Lager Laenge (a)      (mm)"};
}

const char* const cad_loop_label =
    "Horizontale Schlaufen  erf. AS (cm2) Vorschlag  Anzahl - D - schnittig";
const char* const cad_stirrup_label =
    "Vertikale Buegel       erf. AS (cm2) Vorschlag  Anzahl - D - schnittig";
const char* const cad_size_label =
    "Elastomer Lager    Breite  ->  Laenge = Tiefe  ->  Dicke           (mm)";
const char* const cad_hole_label =
    "Elastomer Lager    Anzahl Dorn Bohrungen  ->  Durchmesser Bohrung  (mm)";
const char* const cad_dowel_label =
    "Querkraft Dorn     Anzahl  ->  Durchmesser (1111 bedeutet nur Reibung)";
const char* const cad_sleeve_label =
    "Alternativ Pfeifer Huelse(n) Rd   Typ 682 mit Gewindestange 8.8";
const char* const cad_support_label =
    "Traegerhoehe -> Breite -> Hoehe Ausklinkung -> Laenge Ausklinkung  (cm)";
const char* const cad_inclined_label =
    "Empfohlen Schraegeisen erf. AS (cm2) nur einbauen wenn sinnvoll";

// The listing of the sample support, worked by hand; `load_mark` ends the
// lines that print the loads.
// Beam 80 cm, notch 30 cm, support 20 cm long, 30 cm wide, 250 kN, 25 kN,
// rotation 10 per mille = class 0.01 rad.
// W = (30 - 5) x 10 = 250 mm, L = (20 - 6) x 10 = 140 mm.
// H: 25 x 1.4 = 35 kN; sqrt(25 x 1.1 / 4.65403) = 2.4308 cm, x 10 x 1.025
// = 24.9 -> 25 mm: one dowel of 25 mm, sleeves DH27 and Rd30; hole
// INT(39 / 10) x 10 = 30 mm.
// Notched end: loops max(250 x 0.2 / 0.8 / 0.42 / 28.5714 = 5.21,
// 250 / 28.5714 = 8.75) = 8.75 cm2 (below 12.32: 2 o14 4-legged, 45 cm);
// stirrups 250 x 1.225 / 28.5714 = 10.72 (below 11.31: 5 o12/6 2-legged);
// inclined 250 x 0.225 / 28.5714 x 0.707 = 1.39 cm2. Leg 20 + 9 + 45 + 30
// = 104 cm.
std::string sample_listing(const std::string& load_mark = "") {
  const std::vector<std::string> general_part =
      joined({geometry_lines("30", "20", "250", "140"),
              {"Ergebnisse Horizontalbemessung",
               "==============================",
               "    vorh.  horizontale Auflagerkraft von k  25.00 KN  d  35.00 KN" + load_mark,
               "    kann durch folgende Massnahme aufgenommen werden:",
               "    1 * Querkraft-Dorn mit D= 25 mm erforderlich.",
               "    " + std::string(45, '='),
               material_b55,
               "    Alternativ: Mueller Huelse DH27 Dorn o25 40cm in HWR o80x230",
               "    Alternativ: Pfeifer Huelse Rd30 Typ 682 mit Gewindestange 8.8",
               " ",
               " ",
               "Ausgeklinkte Traegerenden",
               "=========================                         ##########",
               "                                                  #",
               "    Traegerhoehe am Auflager=   80 cm             ####",
               "    Hoehe der Ausklinkung   =   30 cm                # ",
               "    Laenge der Ausklinkung  =   20 cm                #######",
               " ",
               "    Horizontale Schlaufen  mit erf. AS =  8.8 cm2",
               "    Vertikale Buegel       mit erf. AS = 10.7 cm2",
               "    empfohlen Schraegeisen mit erf. AS =  1.4 cm2",
               " ",
               "    Vorschlag :",
               "    2 Schlaufen o14 4-schnittig und 5 Buegel o12/6 2-schnittig",
               "      Schenkel > 104 cm    + 2 bis 3 weitere Buegel alle 10 cm"},
              closing_lines()});

  // Every trial starts at 175 x 100 mm (reduction 0.3 x 250 = 75 mm, ratio
  // L / W = 0.56: 250 - 75, 140 - 42 = 98 -> 100) and grows by 5 mm in
  // width and 2.8 mm in length, rounded up to the size steps and capped at
  // 250 x 140. Type 31 at 20 mm fails (5 N/mm2 x 250 x 140 = 175 kN); the
  // seventeen others are proposed. None is cut in its rotation (the
  // smallest limit, type 11 at 10 mm on 125 mm: 0.2 x 10 / 125 = 0.016).
  // None meets EN 1337: Sigma is at least 250 000 / 56 250 = 4.4 N/mm2,
  // above 1.4 G S (at most 1.4 x 1.52 x 3.18 = 6.8 for type 41 at 10 mm,
  // where 7 G = 10.6 but Sigma = 14.3).
  const hand_proposal proposals[] = {
      // 31: 10 x 0.7 (a 100, b 175) = 7 -> 122.5 kN; 200 x 125: 10 -> 250 kN,
      // exactly the load. R30 by 150 x 100.
      {"LMW Baulager TYP F", "10", "200", "125", r30, "10.00", "14.00", "250.00", "350.00", "100"},
      // 3: 175 x 100: 8.6 -> 150.5; 200 x 125: 9.6 -> 240; 225 x 140: 9.6 ->
      // 302.4 kN, 82.7 %. R60 by 150 x 100.
      {"LMW Baulager TYP C (LK1)", "10", "225", "140", r60, "9.60", "13.44", "302.40", "423.36",
       "83"},
      // 11: S = 17 500 / (20 x 275) = 3.18: 10 -> 175; 200 x 125: 250 kN.
      {"LMW Baulager Typ D", "10", "200", "125", r30, "10.00", "14.00", "250.00", "350.00", "100"},
      // 12: S 3.18: (3.18 x 7.22 - 3.39) / 1.4 = 13.99 -> 244.8 kN; 200 x
      // 125, S 3.85: 15 -> 375 kN, 66.7 %.
      {"LMW Baulager Typ E", "10", "200", "125", r30, "15.00", "21.00", "375.00", "525.00", "67"},
      // 40: S 3.18 at 10 mm: 20 -> 350 kN, 71.4 %.
      {"LMW Baulager TYP G", "10", "175", "100", r30, "20.00", "28.00", "350.00", "490.00", "71"},
      // 1: r = 1.75, c 0.246: (7.5 - 0.01 x 0.75 x 100) x 10 x 0.246 =
      // 16.605 -> 290.59 kN (d 23.25, 406.82), 86.0 %.
      {"LMW Baulager TYP A (LK1)", "10", "175", "100", r30, "16.61", "23.25", "290.59", "406.82",
       "86"},
      // 41: S 3.18 at 10 mm: 20 -> 350 kN.
      {"LMW Baulager TYP H", "10", "175", "100", r30, "20.00", "28.00", "350.00", "490.00", "71"},
      // 2: both sides above 90 mm: 15 -> 262.5 kN, 95.2 %.
      {"LMW Baulager TYP B", "10", "175", "100", r30, "15.00", "21.00", "262.50", "367.50", "95"},
      // 11 at 20 mm: S 1.59, 1.92, 2.16 give 98.8, 173, 246.5 kN; 250 x 140,
      // S = 35 000 / (40 x 390) = 2.2436: (2.2436 x 5.3805 - 0.6536) / 1.4
      // = 8.1556 -> 285.45 kN (d 11.42, 399.63), 87.6 %. No class at 20 mm
      // below 150 x 150.
      {"LMW Baulager Typ D", "20", "250", "140", no_fire_class, "8.16", "11.42", "285.45", "399.63",
       "88"},
      // 12 at 20 mm: 225 x 140, S = 31 500 / (40 x 365) = 2.1575:
      // (2.1575 x 7.22 - 3.39) / 1.4 = 8.7054 -> 274.22 kN, 91.2 %.
      {"LMW Baulager Typ E", "20", "225", "140", no_fire_class, "8.71", "12.19", "274.22", "383.90",
       "91"},
      // 40 at 20 mm: S 1.59 -> 15 -> 262.5 kN.
      {"LMW Baulager TYP G", "20", "175", "100", no_fire_class, "15.00", "21.00", "262.50",
       "367.50", "95"},
      // 1 at 20 mm: 175 x 100 carries 157 kN; 200 x 125, r 1.6, c 0.246:
      // (7.5 - 0.0075 x 6.25^2) x 6.25 x 0.246 = 11.0808 -> 277.02 kN
      // (d 15.51, 387.83), 90.2 %.
      {"LMW Baulager TYP A (LK1)", "20", "200", "125", no_fire_class, "11.08", "15.51", "277.02",
       "387.83", "90"},
      // 41 at 20 mm: S 1.59 -> 15.
      {"LMW Baulager TYP H", "20", "175", "100", no_fire_class, "15.00", "21.00", "262.50",
       "367.50", "95"},
      // 2 at 20 mm: 15; R30 by 150 x 100 (types 2, 42 up to 20 mm).
      {"LMW Baulager TYP B", "20", "175", "100", r30, "15.00", "21.00", "262.50", "367.50", "95"},
      // 2 at 40 mm: 15; from 30 mm the first class needs 150 x 150.
      {"LMW Baulager TYP B", "40", "175", "100", no_fire_class, "15.00", "21.00", "262.50",
       "367.50", "95"},
      // 42: S of a 10 mm layer 3.18: 20 -> 350 kN.
      {"LMW Baulager TYP H BEWEHRT", "40", "175", "100", no_fire_class, "20.00", "28.00", "350.00",
       "490.00", "71"},
      {"LMW Baulager TYP H BEWEHRT", "60", "175", "100", no_fire_class, "20.00", "28.00", "350.00",
       "490.00", "71"},
  };
  std::vector<std::string> expected = joined({{" "}, general_part});
  bool first = true;
  for (const hand_proposal& p : proposals) {
    // Wider than long: the tall plan with one hole.
    const std::vector<std::string> plan =
        plan_lines(p, {"#######", "#     #", "#  O  #", "#     #", "#######"}, 2);
    std::vector<std::string> block = proposal_lines(
        p, first, {"    mit 1 * Bohrung D= 30 mm fuer 1 * Querkraft-Dorn mit D= 25 mm"}, "250.00",
        "0.010", {}, plan);
    // The utilisation line prints the vertical load.
    for (std::string& line : block) {
      if (line.find("vorh.Auflagerkraft") != std::string::npos) line += load_mark;
    }
    expected.insert(expected.end(), block.begin(), block.end());
    first = false;
  }
  expected.insert(expected.end(), listing_footer.begin(), listing_footer.end());
  return crlf_lines(expected);
}

TEST_F(bearing_run, the_sample_listing_and_cad_file_as_worked_by_hand) {
  folder_.add_sample_file("kv_lager.inp");
  folder_.write_file("kv-lager.jpg", "old picture");
  const program_run_result result = run();
  EXPECT_EQ(result.exit_status, 0) << result.standard_output;
  EXPECT_EQ(folder_.read_file("ergebnis.001"), expected_cover());

  EXPECT_EQ(folder_.read_file("ergebnis.003"), sample_listing());

  // The CAD file of the first proposal, type 31 at 10 mm.
  EXPECT_EQ(folder_.read_file("kv_lager.aus"),
            crlf_lines(joined({cad_head(" 250 ", " 25 ", " .01 "),
                               {" 250 ",
                                " 140 ",
                                "LMW Baulager Bezeichnung",
                                " 31 ",
                                "LMW Baulager TYP F",
                                "LMW Baulager TYP F, 200* 125* 10mm, 1* Bohrung 30mm",
                                cad_size_label,
                                " 200 ",
                                " 125 ",
                                " 10 ",
                                cad_hole_label,
                                " 1 ",
                                " 30 ",
                                cad_dowel_label,
                                " 1 ",
                                " 25 ",
                                cad_sleeve_label,
                                " 30",
                                "Ausgeklinkte Traegerenden",
                                cad_support_label,
                                " 80 ",
                                " 30 ",
                                " 30 ",
                                " 20 ",
                                cad_loop_label,
                                " 8.75 ",
                                " 2 ",
                                " 14 ",
                                " 4 ",
                                cad_stirrup_label,
                                " 10.71875 ",
                                " 5 ",
                                " 12 ",
                                " 2 ",
                                cad_inclined_label,
                                " 1.391906 "}})));
}

TEST_F(bearing_run, only_the_reinforced_type_carries_600_kn) {
  // Plain support 30 cm long, 15 cm wide, beam 60 cm, 600 kN, no H,
  // rotation 0.02 rad (class 0.025). W = 100, L = 240 mm. Loops 600 /
  // 28.5714 = 21.0 cm2 (4 o16 4-legged, 52 cm: 30 + 9 + 52 = 91), stirrups
  // 600 x 0.25 / 28.5714 = 5.25 (below 7.85: 5 o10/6).
  // 16 trials fail: at 100 x 240 no other type reaches 600 kN. Type 42 at
  // 40 and 60 mm: S = 24 000 / (340 x 20) = 3.53 -> 25 N/mm2, 25 x 24 = 600
  // kN = the load, 100 %; d 35 and 840. Its limit 0.2 x 40 / 240 = 0.033
  // keeps the class 0.025. Fire: from 30 mm the first row needs 150 x 150.
  write_support("60", "0", "30", "15", "600", "0", "0.02");
  folder_.write_file("kv-lager.jpg", "old picture");
  const program_run_result result = run();
  EXPECT_EQ(result.exit_status, 0) << result.standard_output;
  const hand_proposal type_42[] = {{"LMW Baulager TYP H BEWEHRT", "40", "100", "240", no_fire_class,
                                    "25.00", "35.00", "600.00", "840.00", "100"},
                                   {"LMW Baulager TYP H BEWEHRT", "60", "100", "240", no_fire_class,
                                    "25.00", "35.00", "600.00", "840.00", "100"}};
  std::vector<std::string> expected =
      joined({{" "},
              geometry_lines("15", "30", "100", "240"),
              plain_end_without_h("30", "21.0", "5.3"),
              {"    Vorschlag :", "    4 Schlaufen o16 4-schnittig und 5 Buegel o10/6 2-schnittig",
               "      Schenkel >  91 cm "},
              closing_lines()});
  bool first = true;
  for (const hand_proposal& p : type_42) {
    // Longer than wide, no dowel: the wide plan without holes.
    const std::vector<std::string> block =
        proposal_lines(p, first, {}, "600.00", "0.025", {},
                       plan_lines(p, {"#########", "#       #", "#########"}, 1));
    expected.insert(expected.end(), block.begin(), block.end());
    first = false;
  }
  expected.insert(expected.end(), listing_footer.begin(), listing_footer.end());
  EXPECT_EQ(folder_.read_file("ergebnis.003"), crlf_lines(expected));

  // The CAD file describes type 42 at 40 mm, with its size (not 9999),
  // although sixteen trials failed before it.
  EXPECT_EQ(folder_.read_file("kv_lager.aus"),
            crlf_lines(joined({cad_head(" 600 ", " 0 ", " .025 "),
                               {" 100 ",
                                " 240 ",
                                "LMW Baulager Bezeichnung",
                                " 42 ",
                                "LMW Baulager TYP H BEWEHRT",
                                "LMW Baulager TYP H BEWEHRT, 100* 240* 40mm",
                                cad_size_label,
                                " 100 ",
                                " 240 ",
                                " 40 ",
                                cad_hole_label,
                                " 0 ",
                                " 0 ",
                                cad_dowel_label,
                                " 0 ",
                                " 0 ",
                                cad_sleeve_label,
                                " 0",
                                "Traegerauflager",
                                cad_support_label,
                                " 60 ",
                                " 15 ",
                                " 0 ",
                                " 30 ",
                                cad_loop_label,
                                " 21 ",
                                " 4 ",
                                " 16 ",
                                " 4 ",
                                cad_stirrup_label,
                                " 5.25 ",
                                " 5 ",
                                " 10 ",
                                " 2 ",
                                cad_inclined_label,
                                " 0 "}})));
}

TEST_F(bearing_run, a_support_where_every_trial_fails_gets_one_no_solution_block) {
  // Plain support 20 cm long, 15 cm wide, 5000 kN, no H: W 100, L 140 mm;
  // the strongest, 25 N/mm2 x 100 x 140 = 350 kN, is far below. Loops
  // 5000 / 28.5714 = 175 cm2 and stirrups 43.75 cm2: both by hand, no leg
  // line. The last trial, type 42 at 60 mm, ends at 100 x 140: N8 stands.
  write_support("60", "0", "20", "15", "5000", "0", "0");
  folder_.write_file("kv-lager.jpg", "old picture");
  const program_run_result result = run();
  EXPECT_EQ(result.exit_status, 0) << result.standard_output;
  const std::vector<std::string> expected =
      joined({{" "},
              geometry_lines("15", "20", "100", "140"),
              plain_end_without_h("20", "175.0", "43.8"),
              {"    Vorschlag :", "    Schlaufen manuel waehlen und Buegel manuel waehlen"},
              closing_lines(),
              {" ", "    Es ist zu der vorh. Geometrie und Belastung",
               "    keine Lagerbemessung moeglich!", "    ------------------------------", "",
               "    ggf. muessen die Auflagerflaechen vergroessert werden !",
               "    oder die Lager-Dicke verringern ! (z.B. auf 5 oder 10 mm)", " "},
              listing_footer});
  EXPECT_EQ(folder_.read_file("ergebnis.003"), crlf_lines(expected));
  const std::vector<std::string> cad = read_lines("kv_lager.aus");
  ASSERT_EQ(cad.size(), 48U);
  // Lines 16 to 22: the last trial, 9999 for width and length.
  EXPECT_EQ(std::vector<std::string>(cad.begin() + 15, cad.begin() + 22),
            (std::vector<std::string>{" 42 ", "LMW Baulager TYP H BEWEHRT",
                                      "LMW Baulager TYP H BEWEHRT, 100* 140* 60mm", cad_size_label,
                                      " 9999 ", " 9999 ", " 60 "}));
  // Lines 38 to 46: loops and stirrups by hand, 999, 20, 4.
  EXPECT_EQ(std::vector<std::string>(cad.begin() + 37, cad.begin() + 46),
            (std::vector<std::string>{" 175 ", " 999 ", " 20 ", " 4 ", cad_stirrup_label, " 43.75 ",
                                      " 999 ", " 20 ", " 4 "}));
}

// Guards against a dowel thinner than it must be and a type-1 pad listed
// where its rotation leaves it no capacity.
TEST_F(bearing_run, dowel_rounded_up_and_no_type_a_pad_without_capacity) {
  // Plain support 30 cm long, 60 cm wide, beam 80 cm, 100 kN, H 11 kN,
  // rotation 0.03 rad (class 0.035). W = (60 - 5) x 10 = 550, L = (30 - 6)
  // x 10 = 240 mm; every trial starts at 550 - 0.3 x 550 = 385 -> 400 and
  // 240 - 165 x 240 / 550 = 168 -> 175 mm.
  // Dowel: sqrt(11 x 1.1 / 4.65403) = 1.61242 cm, x 10 x 1.025 = 16.53 ->
  // 17 mm (16 mm would carry only 10.1 kN): 20 mm, sleeves DH23 and Rd20,
  // hole INT(34 / 10) x 10 = 30 mm.
  write_support("80", "0", "30", "60", "100", "11", "0.03");
  folder_.write_file("kv-lager.jpg", "old picture");
  const program_run_result result = run();
  EXPECT_EQ(result.exit_status, 0) << result.standard_output;
  const std::vector<std::string> lines = read_lines("ergebnis.003");
  EXPECT_TRUE(has_line(lines, "    1 * Querkraft-Dorn mit D= 20 mm erforderlich."));
  EXPECT_TRUE(has_line(lines, "    Alternativ: Mueller Huelse DH23 Dorn o20 36cm in HWR o80x200"));
  // Type 1 at 10 mm: 7.5 - 0.035 x 0.75 x 17.5^2 = -0.54 on 400 x 175,
  // more negative as a grows: no proposal. At 20 mm: 7.5 - 0.035 x 0.75 x
  // 8.75^2 = 5.4902, x 8.75 x c 0.267 (r 2.29) = 12.826 N/mm2 (d 17.96);
  // 12.826 x 400 x 175 / 1000 = 897.86 kN (d 1257.00), 100 / 897.86 = 11 %.
  std::vector<std::string> heads;
  for (const std::string& line : lines) {
    if (line.rfind("Typ  ", 0) == 0) heads.push_back(line);
  }
  EXPECT_EQ(
      heads,
      (std::vector<std::string>{
          "Typ  LMW Baulager TYP F   Dicke 10 mm", "Typ  LMW Baulager TYP C (LK1)   Dicke 10 mm",
          "Typ  LMW Baulager Typ D   Dicke 10 mm", "Typ  LMW Baulager Typ E   Dicke 10 mm",
          "Typ  LMW Baulager TYP G   Dicke 10 mm", "Typ  LMW Baulager TYP H   Dicke 10 mm",
          "Typ  LMW Baulager TYP B   Dicke 10 mm", "Typ  LMW Baulager TYP F   Dicke 20 mm",
          "Typ  LMW Baulager Typ D   Dicke 20 mm", "Typ  LMW Baulager Typ E   Dicke 20 mm",
          "Typ  LMW Baulager TYP G   Dicke 20 mm", "Typ  LMW Baulager TYP A (LK1)   Dicke 20 mm",
          "Typ  LMW Baulager TYP H   Dicke 20 mm", "Typ  LMW Baulager TYP B   Dicke 20 mm",
          "Typ  LMW Baulager TYP B   Dicke 40 mm", "Typ  LMW Baulager TYP H BEWEHRT   Dicke 40 mm",
          "Typ  LMW Baulager TYP H BEWEHRT   Dicke 60 mm"}));
  const auto type_a =
      std::find(lines.begin(), lines.end(), "Typ  LMW Baulager TYP A (LK1)   Dicke 20 mm");
  ASSERT_LT(std::distance(type_a, lines.end()), static_cast<long>(lines.size()));
  ASSERT_GT(std::distance(type_a, lines.end()), 10);
  EXPECT_EQ(
      std::vector<std::string>(type_a + 2, type_a + 11),
      (std::vector<std::string>{"    Lager Breite          400 mm",
                                "    Lager Laenge = Tiefe  175 mm      (mind. R60 wird erreicht)",
                                "    mit 1 * Bohrung D= 30 mm fuer 1 * Querkraft-Dorn mit D= 20 mm",
                                " ", "    zul. Spannung      k   12.83 N/mm2  d   17.96 N/mm2",
                                "    zul. Auflagerkraft k  897.86 KN     d 1257.00 KN",
                                "    ---------------------------------------------------",
                                "    vorh.Auflagerkraft k  100.00 KN  =  11 % Ausnutzung",
                                "    Drehwinkel - Klasse betraegt  0.035 rad (Bogenmass)"}));
}

TEST_F(bearing_run, a_small_plain_support_gets_all_eighteen_proposals) {
  // Plain support 20 cm long, 15 cm wide, 50 kN, no H, rotation 0: W 100, L
  // 140 mm, start 58 x 81.2 -> 60 x 90 mm (reduction 0.3 x 140 = 42, ratio
  // 1.4). Every trial carries 50 kN. Loops 1.75 cm2 (2 o10, 32 cm: 20 + 9 +
  // 32 = 61), stirrups 0.4375 cm2 (5 o8/5).
  write_support("60", "0", "20", "15", "50", "0", "0");
  folder_.write_file("kv-lager.jpg", "old picture");
  const program_run_result result = run();
  EXPECT_EQ(result.exit_status, 0) << result.standard_output;
  const std::vector<std::string> lines = read_lines("ergebnis.003");
  const std::vector<std::string> general_part =
      joined({{" "},
              geometry_lines("15", "20", "100", "140"),
              plain_end_without_h("20", "1.8", "0.4"),
              {"    Vorschlag :", "    2 Schlaufen o10 2-schnittig und 5 Buegel o8/5 2-schnittig",
               "      Schenkel >  61 cm "},
              closing_lines()});
  ASSERT_GT(lines.size(), general_part.size());
  EXPECT_EQ(std::vector<std::string>(lines.begin(),
                                     lines.begin() + static_cast<long>(general_part.size())),
            general_part);
  // Type 31 at 10 mm: 60 x 90 has 10 x 0.5 = 5 N/mm2 (27 kN); 70 x 100:
  // 0.7 -> 49 kN; 80 x 125: 7 N/mm2 -> 70 kN (d 9.8, 98), 71.4 %. Class 0:
  // the planarity remark. EN 1337: Sigma 5 above 1.4 x 0.79 x 2.44 = 2.70.
  const hand_proposal first = {"LMW Baulager TYP F",
                               "10",
                               "80",
                               "125",
                               no_fire_class,
                               "7.00",
                               "9.80",
                               "70.00",
                               "98.00",
                               "71"};
  const std::vector<std::string> first_block =
      proposal_lines(first, true, {}, "50.00", "0.000",
                     {" -> Erhoehte Anforderung an die Planparallelitaet der Bauteile!"},
                     plan_lines(first, {"#########", "#       #", "#########"}, 1));
  EXPECT_EQ(std::vector<std::string>(
                lines.begin() + static_cast<long>(general_part.size()),
                lines.begin() + static_cast<long>(general_part.size() + first_block.size())),
            first_block);
  // Eighteen proposals in trial order, seventeen separators.
  std::vector<std::string> heads;
  for (const std::string& line : lines) {
    if (line.rfind("Typ  ", 0) == 0) heads.push_back(line);
  }
  EXPECT_EQ(
      heads,
      (std::vector<std::string>{
          "Typ  LMW Baulager TYP F   Dicke 10 mm", "Typ  LMW Baulager TYP C (LK1)   Dicke 10 mm",
          "Typ  LMW Baulager Typ D   Dicke 10 mm", "Typ  LMW Baulager Typ E   Dicke 10 mm",
          "Typ  LMW Baulager TYP G   Dicke 10 mm", "Typ  LMW Baulager TYP A (LK1)   Dicke 10 mm",
          "Typ  LMW Baulager TYP H   Dicke 10 mm", "Typ  LMW Baulager TYP B   Dicke 10 mm",
          "Typ  LMW Baulager TYP F   Dicke 20 mm", "Typ  LMW Baulager Typ D   Dicke 20 mm",
          "Typ  LMW Baulager Typ E   Dicke 20 mm", "Typ  LMW Baulager TYP G   Dicke 20 mm",
          "Typ  LMW Baulager TYP A (LK1)   Dicke 20 mm", "Typ  LMW Baulager TYP H   Dicke 20 mm",
          "Typ  LMW Baulager TYP B   Dicke 20 mm", "Typ  LMW Baulager TYP B   Dicke 40 mm",
          "Typ  LMW Baulager TYP H BEWEHRT   Dicke 40 mm",
          "Typ  LMW Baulager TYP H BEWEHRT   Dicke 60 mm"}));
  EXPECT_EQ(occurrences(folder_.read_file("ergebnis.003"), "- - -   oder   - - -"), 17);
  EXPECT_EQ(occurrences(folder_.read_file("ergebnis.003"), "keine Lagerbemessung"), 0);
  const std::vector<std::string> cad = read_lines("kv_lager.aus");
  ASSERT_EQ(cad.size(), 48U);
  EXPECT_EQ(cad[17], "LMW Baulager TYP F, 80* 125* 10mm");
  EXPECT_EQ(cad[19], " 80 ");
  EXPECT_EQ(cad[20], " 125 ");
}

// ---------------------------------------------------------------------------
// Typed values that the program does not design as typed: refused, or
// corrected and marked in the listing.

const char* const corrected_mark = " (korrigierte Eingabe)";

TEST_F(bearing_run, negative_loads_are_designed_positive_and_marked) {
  // The sample support with both loads typed negative: the listing of the
  // sample, each line that prints a load marked; the CAD file takes the
  // loads as designed.
  write_support("80", "30", "20", "30", "-250", "-25", "10");
  folder_.write_file("kv-lager.jpg", "old picture");
  const program_run_result result = run();
  EXPECT_EQ(result.exit_status, 0) << result.standard_output;
  EXPECT_EQ(folder_.read_file("ergebnis.003"), sample_listing(corrected_mark));
  const std::vector<std::string> cad = read_lines("kv_lager.aus");
  ASSERT_EQ(cad.size(), 48U);
  EXPECT_EQ(std::vector<std::string>(cad.begin() + 8, cad.begin() + 11),
            (std::vector<std::string>{" 250 ", " 25 ", " .01 "}));
}

// The rotation of line 21 by its magnitude: above 4 per mille (then
// radians), up to 0.099 radians, else degrees; above 0.05 rad or 2.865
// degrees refused. On the support where every trial fails (W 100, L 140 mm,
// 5000 kN, no H) no trial cuts the class: the CAD file holds it (the last
// trial, type 42 at 60 mm, has the limit 0.2 x 60 / 140 = 0.086).
struct typed_rotation {
  const char* name;
  const char* rotation;
  const char* cad_class;  // CAD line 11, or empty when refused
  const char* message;    // after "Zeile 21 (Verdrehung): "
};

void PrintTo(const typed_rotation& c, std::ostream* os) { *os << c.name; }

class bearing_rotation_run : public bearing_run,
                             public ::testing::WithParamInterface<typed_rotation> {};

const std::string rotation_refusal_end =
    ", ein groesserer Drehwinkel wird nicht bemessen (Promille bis 4 als Bogenmass eingeben: 3 "
    "Promille = 0.003)";

TEST_P(bearing_rotation_run, designs_the_largest_class_or_refuses) {
  const typed_rotation& c = GetParam();
  write_support("60", "0", "20", "15", "5000", "0", c.rotation);
  if (*c.cad_class != '\0') {
    folder_.write_file("kv-lager.jpg", "old picture");
  } else {
    plant_stale_result_files(folder_, result_files);
  }
  const program_run_result result = run();
  const std::string& screen = result.standard_output;
  if (*c.cad_class != '\0') {
    EXPECT_EQ(result.exit_status, 0) << screen;
    const std::vector<std::string> cad = read_lines("kv_lager.aus");
    ASSERT_EQ(cad.size(), 48U);
    EXPECT_EQ(cad[10], c.cad_class);
    return;
  }
  EXPECT_EQ(result.exit_status, 2);
  EXPECT_NE(screen_position(
                screen, std::string("Zeile 21 (Verdrehung): ") + c.message + rotation_refusal_end),
            std::string::npos)
      << screen;
  EXPECT_EQ(occurrences(screen, "ACHTUNG ! Fehler"), 0);
  expect_result_files_gone(folder_, result_files);
}

INSTANTIATE_TEST_SUITE_P(
    cases, bearing_rotation_run,
    ::testing::Values(
        typed_rotation{"bound 0.05 rad", "0.05", " .05 ", ""},
        typed_rotation{"bound 2.865 degrees", "2.865", " .05 ", ""},
        typed_rotation{"bound 50 per mille", "50", " .05 ", ""},
        // 0.03 rad: class 0.035; without the magnitude -30 would be 0.005.
        typed_rotation{"-30 per mille", "-30", " .035 ", ""},
        typed_rotation{"0.06 rad", "0.06", "", "0.06 - als Bogenmass gelesen: hoechstens 0.05 rad"},
        typed_rotation{"3.5 degrees", "3.5", "",
                       "3.5 - als Grad gelesen: hoechstens 2.865 Grad (0.05 rad)"},
        typed_rotation{"60 per mille", "60", "",
                       "60 - als Promille gelesen (0.06 rad): hoechstens 50 Promille (0.05 rad)"},
        typed_rotation{"100 per mille", "100", "",
                       "100 - als Promille gelesen (0.1 rad): hoechstens 50 Promille (0.05 rad)"},
        typed_rotation{
            "-60 per mille", "-60", "",
            "-60 - Betrag als Promille gelesen (0.06 rad): hoechstens 50 Promille (0.05 rad)"}));

TEST_F(bearing_run, a_notch_that_leaves_12_cm_of_the_beam_is_designed) {
  // 80 - 68 = 12 cm: the notch of 68 cm stands in the listing as typed.
  write_support("80", "68", "20", "30", "250", "25", "10");
  folder_.write_file("kv-lager.jpg", "old picture");
  const program_run_result result = run();
  EXPECT_EQ(result.exit_status, 0) << result.standard_output;
  EXPECT_TRUE(has_line(read_lines("ergebnis.003"),
                       "    Hoehe der Ausklinkung   =   68 cm                # "));
}

// Every refused value of a run on one screen, in line order, each on its
// line: the notch (line 11; 80 - 70 = 10 cm left), the length (line 13)
// before the width (line 15), and the rotation (line 21).
TEST_F(bearing_run, refused_values_are_named_together_in_line_order) {
  write_support("80", "70", "6", "5", "250", "25", "60");
  plant_stale_result_files(folder_, result_files);
  const program_run_result result = run();
  EXPECT_EQ(result.exit_status, 2);
  EXPECT_TRUE(words_in_order(
      result.standard_output,
      {"Eingabe-Fehler in kv_lager.inp",
       "Zeile 11 (Ausklinkungshoehe [cm]): 70 - hoechstens 68 cm: vom 80 cm hohen Traeger "
       "bleiben ueber der Ausklinkung mindestens 12 cm, eine kleinere Resthoehe wird nicht "
       "bemessen",
       "Zeile 13 (Auflagerlaenge [cm]): Auflager - Laenge 6 cm ist unzulaessig: sie muss "
       "groesser als 6 cm sein.",
       "Zeile 15 (Auflagerbreite [cm]): Auflager - Breite 5 cm ist unzulaessig: sie muss "
       "groesser als 5 cm sein.",
       "Zeile 21 (Verdrehung): 60 - als Promille gelesen (0.06 rad)",
       "Es wird kein Lager berechnet."}));
  expect_result_files_gone(folder_, result_files);
}

}  // namespace
