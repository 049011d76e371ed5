// Whole runs of the built corbel program in a temporary program folder,
// headless, with no keys (end of input answers every key wait).
//
// Materials: DIN 1045-88 with B25 (betaR 17.5, tau012 0.75, tau02 1.8) or
// B35 (betaR 23, tau012 1.0, tau02 2.4; DIN 1045, Tab. 13) and BSt 500/550
// or BSt 420/500; DIN 1045-1 with C 20/25 (betaR 28 / 1.75 = 16, tau012
// 0.64, tau02 1.536) and BSt 500S(B) (f_yk 500).
//
// Formulas (lengths cm, forces kN): h = H1 + H2/2, h' = h - 4/5/6, z = 0.85
// min(h', 2a), M = F (a + SB/2) / 100, Zo = F a / z, alpha = atan(z/a),
// D = Zo / cos alpha, c = max(h'/4, 4), Sb = D / (KB/100) / (c/100), zul. Sb
// = 1000 betaR / 2.1, erf. As = 1.15 Zo 1.75 / (betaS / 10), Q = F x 0.5..0.8
// (a/h', 0.8 above 1.05). Bending in N/cm: Ms = 175 000 M against M1/M2/M3
// = 0.0985/0.275/0.338 b h'^2 betaR; shear tau0 = 10 Q / b / 0.85 h',
// as = tau b / betaS 175, stirrup spacing 0.5 pi ds^2 / as.
#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <string>
#include <vector>

#include "listing_test_support.h"
#include "program_folder_fixture.h"
#include "program_run_test.h"
#include "screen_words.h"
#include "stale_result_files.h"

namespace {

// DIN 1045-88 with B25 / BSt 500/550 or B35 / BSt 420/500; DIN 1045-1 with
// C 20/25 and BSt 500S(B).
const material_choice b25_bst500 = {standard::din_1045_88, "25", "500"};
const material_choice b35_bst420 = {standard::din_1045_88, "35", "420"};
const material_choice c20_bst500s = {standard::din_1045_1, "25", "500"};

struct corbel_run_input {
  const char* dynamic_code;
  const char* load_f;
  const char* kb;
  const char* a;
  const char* h1;
  const char* h2;
  const char* sb;
};

// The values of "kv_konso.aus" in number form without their blanks, group
// by group in the order of the file.
struct cad_values {
  std::array<const char*, 4> standard;  // norm code, its name, concrete class, steel
  std::array<const char*, 2> load;      // F, a
  std::array<const char*, 6> geometry;  // length, KB, H1, H2, SB, type
  std::array<const char*, 4> loops;     // Pos.1: top ds and count, bottom ds and count
  std::array<const char*, 6> stirrups;  // ds and count of Pos.2, Pos.3, Pos.4
  std::array<const char*, 3> wall_mat;  // Pos.4 ds and spacing, Pos.5 ds of a wall corbel
  std::array<const char*, 8> element;   // type, ds, spacing, b1, lue, h (mm), code, rows
};

// The 48 lines of the file: the fixed label lines, position and standard,
// and each value as " value ".
std::string expected_cad_file(const cad_values& v) {
  const auto n = [](const char* value) { return std::string(" ") + value + " "; };
  return crlf_lines({
      "Ergebnisdatei KV-Konsole zur Weiterverarbeitung in CAD zu Pos.:",
      "Pos. 7" + blanks(14),
      "Normerkennung   111 = alte 1045   112 = neue 1045",
      n(v.standard[0]),
      std::string(v.standard[1]) + " -> Beton -> Betonstahl",
      n(v.standard[2]),
      n(v.standard[3]),
      "Vertikale Last (KN) -> Abstand der Last vor der Stuetze (cm)",
      n(v.load[0]),
      n(v.load[1]),
      "Geometrie Konsole - Laenge -> Breite -> Hoehe -> Voute -> Stuetzen Breite (cm)",
      n(v.geometry[0]),
      n(v.geometry[1]),
      n(v.geometry[2]),
      n(v.geometry[3]),
      n(v.geometry[4]),
      "Konsol Typ  1 = Stuetze mit  2 = ohne  3 = Wand mit  4 = ohne  Voute",
      n(v.geometry[5]),
      "Horizontale Konsolschlaufen  (1) Oben D -> Anzahl -> Unten D -> Anzahl",
      n(v.loops[0]),
      n(v.loops[1]),
      n(v.loops[2]),
      n(v.loops[3]),
      "Vertikale Schubbuegel        (2)      D -> Anzahl",
      n(v.stirrups[0]),
      n(v.stirrups[1]),
      "Horizontale Umfassungsbuegel (3)      D -> Anzahl",
      n(v.stirrups[2]),
      n(v.stirrups[3]),
      "Vertikale Konsolbuegel       (4)      D -> Anzahl",
      n(v.stirrups[4]),
      n(v.stirrups[5]),
      "Vertikale Konsolbuegel (4) D -> Abstand  ->  D Laengseisen (5)",
      n(v.wall_mat[0]),
      n(v.wall_mat[1]),
      n(v.wall_mat[2]),
      "Alternative: Halfen HBT mit Buegel Typ 7   Typ -> D -> Abstand",
      n(v.element[0]),
      n(v.element[1]),
      n(v.element[2]),
      "laut Halfen Katalog weitere Masse          b1 -> lue -> h (mm)",
      n(v.element[3]),
      n(v.element[4]),
      n(v.element[5]),
      "zusaetzliche Buegel im nachtraeglichen Querschnitt erf. wenn = 111",
      n(v.element[6]),
      "Ausfuehrung" + n(v.element[7]) + "* untereinander anordnen.",
      n(v.element[7]),
  });
}

const std::array<const char*, 3> no_wall_mat = {"0", "0", "0"};
const std::array<const char*, 8> no_element = {"0", "0", "0", "0", "0", "0", "0", "0"};

// Cover, listing, sketch, picture, CAD file: what a refusal removes.
const std::vector<std::string> result_files = {"ergebnis.001", "ergebnis.003", "ergebnis.bmp",
                                               "kv-konso.jpg", "kv_konso.aus"};

std::string picture(int type) { return "kv-kons" + std::to_string(type) + ".jpg"; }

class corbel_run : public program_run_test {
 protected:
  corbel_run() : program_run_test("corbel") {}

  void SetUp() override {
    program_run_test::SetUp();
    for (int type = 1; type <= 4; ++type) folder_.add_sample_file(picture(type));
  }

  void use_material(const material_choice& m) {
    folder_.write_file("material.dat", material_file(m));
  }

  void write_input(const corbel_run_input& in) {
    folder_.write_lines("kv_Konso.inp", {"KV-Statik Eingabe Konsole",
                                         "Position:",
                                         "Pos. 7",
                                         "Titel:",
                                         "Konsole Achse B",
                                         "Konsole an Position:",
                                         "Stuetze B3",
                                         "Belastung aus Position:",
                                         "Unterzug Pos. 4",
                                         "Dynamische Last (111 = ja):",
                                         in.dynamic_code,
                                         "Last F [kN]:",
                                         in.load_f,
                                         "Konsol-Breite KB [cm]:",
                                         in.kb,
                                         "Abstand der Last a [cm]:",
                                         in.a,
                                         "Konsol-Hoehe H1 [cm]:",
                                         in.h1,
                                         "Voute-Hoehe H2 [cm]:",
                                         in.h2,
                                         "Stuetzen-Breite SB [cm]:",
                                         in.sb});
  }

  // Results of an earlier run, and the sketch of another program: each run
  // must replace or remove them.
  void leave_stale_results() { plant_stale_result_files(folder_, result_files); }

  static std::string expected_cover() {
    return cover_file(warehouse_project, "Pos. 7" + blanks(14), "Konsole Achse B" + blanks(51));
  }

  // Opening line, body up to the shear block, the " " after it, the
  // proposal and the footer.
  static std::string expected_listing(const std::vector<std::string>& body,
                                      const std::vector<std::string>& proposal) {
    std::vector<std::string> lines = {" "};
    lines.insert(lines.end(), body.begin(), body.end());
    lines.push_back(" ");
    lines.insert(lines.end(), proposal.begin(), proposal.end());
    lines.insert(lines.end(), {" ", ruler_66, warehouse_project.author.printed, " "});
    return crlf_lines(lines);
  }

  void expect_results(const program_run_result& result, const std::vector<std::string>& body,
                      const std::vector<std::string>& proposal, int type, const cad_values& cad) {
    EXPECT_EQ(result.exit_status, 0) << result.standard_output;
    EXPECT_EQ(folder_.read_file("ergebnis.001"), expected_cover());
    EXPECT_EQ(folder_.read_file("ergebnis.003"), expected_listing(body, proposal));
    EXPECT_EQ(folder_.read_file("kv-konso.jpg"), folder_.read_file(picture(type)));
    EXPECT_EQ(folder_.read_file("kv_konso.aus"), expected_cad_file(cad));
    EXPECT_FALSE(folder_.has_file("ergebnis.bmp"));
  }
};

TEST_F(corbel_run, worked_corbel_with_strut_and_tie_model) {
  // F 100 static, KB 30, a 15, H1 40, H2 0, SB 30; B25, BSt 500/550.
  // Head: type 2, R120 (30 and 40 reach 24); h' = 35, z = 0.85 x 30 = 25.5
  // -> 26, a/h' = 0.4286 -> 0.429 (met).
  // Strut: Zo = 1500 / 25.5 = 58.82 -> 59; tan 1.700, alpha 59.534, cos
  // 0.507; D = 116.02 -> 116; c = 8.75 -> 9; Sb = 116.02 / 0.3 / 0.0875 =
  // 4419.7 -> 4420 < 1.05 x 8333.3 = 8750; bending M = 30: regime 1, x =
  // 6.819, AS 2 = 160 429 / 50 000 = 3.21; erf. As = 58.82 / 28.571 x 1.15
  // = 2.37.
  // Shear Q = 0.5 x 100 = 50: tau0 = 500 / 30 / 29.75 = 0.56 (zone 1), as =
  // 0.224 x 30 / 500 x 175 = 2.35; 6 mm at 24.03 -> 24; Sb 4420 > 4167
  // (half of zul. Sb): torsion lock.
  // Loops: top max(3.21, 2.37) = 3.2086, window [3.21, 6.42]: 1 x 16 (4.02),
  // 1 x 20 (6.28), 2 x 12 (4.52, 2 x 4 x 1.2 + 8 = 17.6 <= 30), 2 x 14 (6.15);
  // chosen 1 x 16. Bottom 0.25 x 3.21 = 0.80, raised to 1.0, window [1, 5]:
  // 1 x 8 (1.005), 1 x 10, 1 x 12, 1 x 14; chosen 1 x 8. The CAD file hands
  // on the chosen loops.
  // Pos.3: INT(40 / 24.03) + 1 = 2, raised to 3 (h 40 > 30); shear ds 6 and
  // KB 30 < 40: o 6 and two corbel stirrups o 8; torsion advice. KB 30 < 40:
  // no element.
  // CAD: length 28; Pos.2 count INT(25 / 24.03 + 1.4) = INT(2.44) = 2.
  use_material(b25_bst500);
  write_input({"0", "100", "30", "15", "40", "0", "30"});
  leave_stale_results();
  expect_results(run(),
                 {
                     " ",
                     "    K O N S O L E",
                     "    =============",
                     "    Konsole an Position     : Stuetze B3",
                     "    Belastung aus Position  : Unterzug Pos. 4",
                     " ",
                     "    S Y S T E M    (R120 wird erreicht)",
                     "    =========== ",
                     "    Belastung       Fk =  100 KN",
                     "    Konsol-Breite   KB =   30 cm",
                     "    Abstand         A  =   15 cm",
                     "    Konsol-Hoehe    H1 =   40 cm",
                     "    Stuetzen-Breite SB =   30 cm",
                     " ",
                     "    Konsol - Bedingung",
                     "    ==================",
                     "    h,   = h - 4 / 6     =  35 cm",
                     "    z    = 0.85 * max h, =  26 cm",
                     "    a/h, = 0.429  < 1.0  d.h. Konsolbedingung erfuellt",
                     " ",
                     " ",
                     "",
                     " ",
                     "    Konsol - Bemessung   mit 1-fachen Lasten",
                     "    ==================",
                     "    Zo = F * a / z       =    59 KN",
                     "",
                     "    tan alpha = z / a    =  1.700",
                     "          ->  alpha      = 59.534",
                     "          ->  cos alpha  =  0.507",
                     " ",
                     "    D = Zo / cos alpha   =   116  KN",
                     "    c = ca. 0.25 * h,    =     9  cm",
                     "    vorh. Sb = D / b / c =  4420  KN/m2  < zul. Sb =  8333 KN/m2",
                     " ",
                     "    Zuschlag fuer Horizontal Last aus Dorn ist beruecksichtigt !",
                     "    Vergleich Biegebew.   As =   3.21 cm2",
                     "    erf. As = Zo / Bs / 1.75 =   2.37 cm2",
                     "    =====================================",
                     " ",
                     "    S C H U B B E M E S S U N G  DIN 1045-88",
                     "    ===========================",
                     "    Material    :   Beton  B25   Stahl  BSt 500/550",
                     "    Querschnitt : Bo/Do/Bu/D/h' = 0 / 0 / 30 / 40 / 35  cm",
                     "    Belastung   :    vorh. Q    =    50.00  KN",
                     "",
                     "    Schubbereich   1 ",
                     "    -----------------",
                     "    Erf. Stahlquerschnitte",
                     "    ----------------------",
                     "                    Tau o            =      0.56  MN/m2",
                     "                    erf. as          =      2.35  cm2/m",
                     " ",
                     "    BEWEHRUNGS-VORSCHLAG",
                     "    ====================",
                     "    Vertikale Buegel  o 6 mm, n=2,  alle  24 cm. (Pos.2)",
                     "    Torsions - Buegelschloss unten in Druckzone verlegen",
                 },
                 {
                     "    Bewehrungs - Vorschlag zu  SCHLAUFEN :       (Pos.1)",
                     "    --------------------------------------",
                     "    gewaehlt, oben  :  1 Schlaufe(n) o 16, n=2, = 4.02 cm2",
                     "              oder  :  1 Schlaufe(n) o 20, n=2, = 6.28 cm2",
                     "              oder  :  2 Schlaufe(n) o 12, n=2, = 4.52 cm2",
                     "              oder  :  2 Schlaufe(n) o 14, n=2, = 6.15 cm2",
                     " ",
                     "    gewaehlt, unten :  1 Schlaufe(n) o 8, n=2, = 1.00 cm2",
                     "              oder  :  1 Schlaufe(n) o 10, n=2, = 1.57 cm2",
                     "              oder  :  1 Schlaufe(n) o 12, n=2, = 2.26 cm2",
                     "              oder  :  1 Schlaufe(n) o 14, n=2, = 3.07 cm2",
                     " ",
                     "    sowie 3 horizontale Umfassungsbuegel o 6         (Pos.3)",
                     "    Empfehlung: Alle Buegel als Torsions - Buegel ausfuehren!",
                     "    und   2 vertikale konstruktive Konsolbuegel o 8  (Pos.4)",
                 },
                 2,
                 cad_values{{"111", "DIN 1045-88", "25", "500"},
                            {"100", "15"},
                            {"28", "30", "40", "0", "30", "2"},
                            {"16", "1", "8", "1"},
                            {"6", "2", "6", "3", "8", "2"},
                            no_wall_mat,
                            no_element});
}

TEST_F(corbel_run, dynamic_corbel_with_haunch) {
  // F 80 dynamic -> 160, KB 30, a 30, H1 30, H2 10, SB 40; B35, BSt 420/500.
  // Head: type 1; h = 35 (R120), h' = 30, z = 25.5 -> 26, a/h' = 1.000 (met).
  // Strut: Zo = 4800 / 25.5 = 188.24 -> 188; tan 0.850, alpha 40.365, cos
  // 0.762; D = 247.05 -> 247; c = 7.5 -> 8; Sb = 247.05 / 0.3 / 0.075 =
  // 10 979.9 -> 10980 above zul. Sb = 23 000 / 2.1 = 10 952.4 but below
  // 1.05 x 10 952.4 = 11 500: "<"; bending M = 160 x 50 / 100 = 80: regime 2
  // (14.0e6 > M1 6.12e6), x = 30 - sqrt(695.43 - 313.54) = 10.458, D = (10.458
  // - 0.27 x 19.542 / 2) 69 000 = 539 566 N, AS 2 = 12.85; erf. As = 188.24
  // / 24 x 1.15 = 9.02.
  // Shear Q = 0.8 x 160 = 128: tau0 = 1280 / 765 = 1.67 (zone 2), as = 14.58;
  // 10 mm at 10.77, listed as the whole 10 cm below it; dynamic: torsion
  // lock.
  // Loops: top 12.85 (AS 2 above the tie's 9.02), window [12.85, 25.70],
  // h 35 allows 13 loops, KB 30 no 20 mm from the third candidate on: 1 x 28
  // (12.32) is too little; 2 x 25 (19.63), 2 x 28 (24.63), 3 x 20 out (36 >
  // 30), 4 x 16 (16.08), 5 x 14 (15.39); chosen 2 x 25. Bottom 0.25 x 12.85 =
  // 3.21, window [3.21, 16.06]: 1 x 16 (4.02), 1 x 20 (6.28), 1 x 25 out
  // (43), 2 x 10 (3.14) too little, 2 x 12 (4.52), 2 x 14 (6.15); chosen 1 x
  // 16.
  // Pos.3: INT(35 / 10) + 1 = 4; ds 10 (6 < 10 <= 10, KB 30): o 8 and two
  // corbel stirrups o 10; torsion advice. No element (KB 30).
  // CAD: length 2 x 30 - 2 = 58; Pos.2 count INT(55 / 10 + 1.4) =
  // INT(6.9) = 6.
  // A load typed as -80 is designed the same; only its line is marked.
  struct typed_load {
    const char* load_f;
    std::string load_line;
  };
  for (const typed_load& c :
       {typed_load{"80", "    Belastung       Fk =  160 KN"},
        typed_load{"-80", "    Belastung       Fk =  160 KN  (korrigierte Eingabe)"}}) {
    SCOPED_TRACE(c.load_f);
    use_material(b35_bst420);
    write_input({"111", c.load_f, "30", "30", "30", "10", "40"});
    leave_stale_results();
    expect_results(run(),
                   {
                       " ",
                       "    K O N S O L E",
                       "    =============",
                       "    Konsole an Position     : Stuetze B3",
                       "    Belastung aus Position  : Unterzug Pos. 4",
                       " ",
                       "    S Y S T E M    (R120 wird erreicht)",
                       "    =========== ",
                       c.load_line,
                       "    incl. Zuschlag fuer dynamische Lasten",
                       "    Konsol-Breite   KB =   30 cm",
                       "    Abstand         A  =   30 cm",
                       "    Konsol-Hoehe    H1 =   30 cm",
                       "    Voute -Hoehe    H2 =   10 cm",
                       "    Stuetzen-Breite SB =   40 cm",
                       " ",
                       "    Konsol - Bedingung",
                       "    ==================",
                       "    h,   = h - 4 / 6     =  30 cm",
                       "    z    = 0.85 * max h, =  26 cm",
                       "    a/h, = 1.000  < 1.0  d.h. Konsolbedingung erfuellt",
                       " ",
                       " ",
                       " ",
                       "    Konsol - Bemessung   mit 1-fachen Lasten",
                       "    ==================",
                       "    Zo = F * a / z       =   188 KN",
                       "",
                       "    tan alpha = z / a    =  0.850",
                       "          ->  alpha      = 40.365",
                       "          ->  cos alpha  =  0.762",
                       " ",
                       "    D = Zo / cos alpha   =   247  KN",
                       "    c = ca. 0.25 * h,    =     8  cm",
                       "    vorh. Sb = D / b / c = 10980  KN/m2  < zul. Sb = 10952 KN/m2",
                       " ",
                       "    Zuschlag fuer Horizontal Last aus Dorn ist beruecksichtigt !",
                       "    Vergleich Biegebew.   As =  12.85 cm2",
                       "    erf. As = Zo / Bs / 1.75 =   9.02 cm2",
                       "    =====================================",
                       " ",
                       "    S C H U B B E M E S S U N G  DIN 1045-88",
                       "    ===========================",
                       "    Material    :   Beton  B35   Stahl  BSt 420/500",
                       "    Querschnitt : Bo/Do/Bu/D/h' = 0 / 0 / 30 / 35 / 30  cm",
                       "    Belastung   :    vorh. Q    =   128.00  KN",
                       "                     incl. Zuschlag fuer dynamische Lasten",
                       "",
                       "    Schubbereich   2 ",
                       "    -----------------",
                       "    Erf. Stahlquerschnitte",
                       "    ----------------------",
                       "                    Tau o            =      1.67  MN/m2",
                       "                    erf. as          =     14.58  cm2/m",
                       " ",
                       "    BEWEHRUNGS-VORSCHLAG",
                       "    ====================",
                       "    Vertikale Buegel  o 10 mm, n=2,  alle  10 cm. (Pos.2)",
                       "    Torsions - Buegelschloss unten in Druckzone verlegen",
                   },
                   {
                       "    Bewehrungs - Vorschlag zu  SCHLAUFEN :       (Pos.1)",
                       "    --------------------------------------",
                       "    gewaehlt, oben  :  2 Schlaufe(n) o 25, n=2, = 19.6 cm2",
                       "              oder  :  2 Schlaufe(n) o 28, n=2, = 24.6 cm2",
                       "              oder  :  4 Schlaufe(n) o 16, n=2, = 16.0 cm2",
                       "              oder  :  5 Schlaufe(n) o 14, n=2, = 15.3 cm2",
                       " ",
                       "    gewaehlt, unten :  1 Schlaufe(n) o 16, n=2, = 4.02 cm2",
                       "              oder  :  1 Schlaufe(n) o 20, n=2, = 6.28 cm2",
                       "              oder  :  2 Schlaufe(n) o 12, n=2, = 4.52 cm2",
                       "              oder  :  2 Schlaufe(n) o 14, n=2, = 6.15 cm2",
                       " ",
                       "    sowie 4 horizontale Umfassungsbuegel o 8         (Pos.3)",
                       "    Empfehlung: Alle Buegel als Torsions - Buegel ausfuehren!",
                       "    und   2 vertikale konstruktive Konsolbuegel o 10 (Pos.4)",
                   },
                   1,
                   cad_values{{"111", "DIN 1045-88", "35", "420"},
                              {"160", "30"},
                              {"58", "30", "30", "10", "40", "1"},
                              {"25", "2", "16", "1"},
                              {"10", "6", "8", "4", "10", "2"},
                              no_wall_mat,
                              no_element});
  }
}

TEST_F(corbel_run, long_corbel_designed_in_bending) {
  // F 100 static, KB 30, a 22, H1 25, H2 0, SB 30; B25, BSt 500/550.
  // Head: type 2, R120 (h 25); h' = 20, z = 0.85 x 20 = 17, a/h' = 1.100 >
  // 1.05: bending governs.
  // Bending M = 100 x 37 / 100 = 37: Ms = 6 475 000 between M2 = 5 775 000
  // and M3 = 7 098 000: regime 3, x = 24.316 - sqrt(591.28 - 371.55) = 9.493
  // (9.5; tension zone 25.5 - 9.493 - 0.5 = 15.5), D = 9.493 x 0.8071 x 52 500
  // = 402 238 N, AS 2 = 8.04 -> INT(4.001 + 0.99) = 4 bars = 8.04 cm2. The
  // block is handed h' + 5.5 = 25.5 and prints D 25, h' 20.
  // Shear Q = 0.8 x 100 = 80: tau0 = 800 / 30 / 17 = 1.57 (zone 2), tau =
  // 1.5686^2 / 1.8 = 1.367, as = 14.35; maximum min(0.6 x 25, 20) = 15:
  // 16: 28.0, 14: 21.4, 12: 15.8, 10: 10.94 -> 10; Sb = 10 903 above half of
  // 8333: torsion lock.
  // Loops: top AS 2 = 8.0448 (above the tie's 129.41 / 28.571 x 1.15 =
  // 5.21), window [8.04, 16.09], h 25 allows 8 loops: 1 x 25 (9.82), 1 x 28
  // (12.32), 2 x 16 (8.0425) just too little, 2 x 20 out (36 > 30), 3 x 14
  // (9.24), 3 x 16 (12.06); chosen 1 x 25. Bottom 0.25 x 8.0448 = 2.0112,
  // window [2.01, 10.06]: 1 x 12 (2.26), 1 x 14 (3.08), 1 x 16 (4.02), 1 x
  // 20 out, 2 x 8 (2.0106) just too little, 2 x 10 (3.14); chosen 1 x 12.
  // Pos.3: INT(25 / 10) + 1 = 3; ds 10: o 8, two corbel stirrups o 10.
  // CAD: length 42; Pos.2 count INT(39 / 10 + 1.4) = INT(5.3) = 5.
  use_material(b25_bst500);
  write_input({"0", "100", "30", "22", "25", "0", "30"});
  leave_stale_results();
  expect_results(run(),
                 {
                     " ",
                     "    K O N S O L E",
                     "    =============",
                     "    Konsole an Position     : Stuetze B3",
                     "    Belastung aus Position  : Unterzug Pos. 4",
                     " ",
                     "    S Y S T E M    (R120 wird erreicht)",
                     "    =========== ",
                     "    Belastung       Fk =  100 KN",
                     "    Konsol-Breite   KB =   30 cm",
                     "    Abstand         A  =   22 cm",
                     "    Konsol-Hoehe    H1 =   25 cm",
                     "    Stuetzen-Breite SB =   30 cm",
                     " ",
                     "    Konsol - Bedingung",
                     "    ==================",
                     "    h,   = h - 4 / 6     =  20 cm",
                     "    z    = 0.85 * max h, =  17 cm",
                     "    a/h, = 1.100  > 1.0  d.h. Biegebemessung massgebend",
                     " ",
                     "    B I E G E B E M E S S U N G  DIN 1045-88",
                     "    ===========================",
                     "    Material    :   Beton  B25   Stahl  BSt 500/550",
                     "    Querschnitt : Bo/Do/Bu/D/h' = 0 / 0 / 30 / 25 / 20  cm",
                     "    Belastung   :    vorh. M    =    37.00  KNm",
                     "                     vorh. N    =     0.00  KN",
                     "",
                     "    Erf. Stahlquerschnitte",
                     "    ----------------------",
                     "    Druckzone / Zugzone   =   9.5  /  15.5 cm",
                     "    Druckzone : erf. AS 1 =   0.00cm2 ,   0 o 16 mm =   0.00cm2",
                     "    Zugzone   : erf. AS 2 =   8.04cm2 ,   4 o 16 mm =   8.04cm2",
                     " ",
                     "    S C H U B B E M E S S U N G  DIN 1045-88",
                     "    ===========================",
                     "    Material    :   Beton  B25   Stahl  BSt 500/550",
                     "    Querschnitt : Bo/Do/Bu/D/h' = 0 / 0 / 30 / 25 / 20  cm",
                     "    Belastung   :    vorh. Q    =    80.00  KN",
                     "",
                     "    Schubbereich   2 ",
                     "    -----------------",
                     "    Erf. Stahlquerschnitte",
                     "    ----------------------",
                     "                    Tau o            =      1.57  MN/m2",
                     "                    erf. as          =     14.35  cm2/m",
                     " ",
                     "    BEWEHRUNGS-VORSCHLAG",
                     "    ====================",
                     "    Vertikale Buegel  o 10 mm, n=2,  alle  10 cm. (Pos.2)",
                     "    Torsions - Buegelschloss unten in Druckzone verlegen",
                 },
                 {
                     "    Bewehrungs - Vorschlag zu  SCHLAUFEN :       (Pos.1)",
                     "    --------------------------------------",
                     "    gewaehlt, oben  :  1 Schlaufe(n) o 25, n=2, = 9.81 cm2",
                     "              oder  :  1 Schlaufe(n) o 28, n=2, = 12.3 cm2",
                     "              oder  :  3 Schlaufe(n) o 14, n=2, = 9.23 cm2",
                     "              oder  :  3 Schlaufe(n) o 16, n=2, = 12.0 cm2",
                     " ",
                     "    gewaehlt, unten :  1 Schlaufe(n) o 12, n=2, = 2.26 cm2",
                     "              oder  :  1 Schlaufe(n) o 14, n=2, = 3.07 cm2",
                     "              oder  :  1 Schlaufe(n) o 16, n=2, = 4.02 cm2",
                     "              oder  :  2 Schlaufe(n) o 10, n=2, = 3.14 cm2",
                     " ",
                     "    sowie 3 horizontale Umfassungsbuegel o 8         (Pos.3)",
                     "    Empfehlung: Alle Buegel als Torsions - Buegel ausfuehren!",
                     "    und   2 vertikale konstruktive Konsolbuegel o 10 (Pos.4)",
                 },
                 2,
                 cad_values{{"111", "DIN 1045-88", "25", "500"},
                            {"100", "22"},
                            {"42", "30", "25", "0", "30", "2"},
                            {"25", "1", "12", "1"},
                            {"10", "5", "8", "3", "10", "2"},
                            no_wall_mat,
                            no_element});
}

TEST_F(corbel_run, wall_corbel_with_haunch_under_din_1045_1) {
  // F 60 static, KB 120, a 10, H1 20, H2 8, SB 24; C 20/25, BSt 500S(B).
  // Head: 120 >= 5 x 20: type 3; Fd = 1.42 x 60 = 85.2 -> 85; h = 24 (R120),
  // h' = 19, z = 0.85 x 19 = 16.15 -> 16, a/h' = 0.526 (met, factor 0.526).
  // Strut: Zo = 600 / 16.15 = 37.15 -> 37; tan 1.615, alpha 58.234, cos
  // 0.526; D = 70.57 -> 71; c = 4.75 -> 5; Sb = 70.57 / 1.2 / 0.0475 = 1238
  // < zul. Sb = 16 000 / 2.1 = 7619; bending M = 60 x 22 / 100 = 13.2: regime
  // 1 (2 310 000 <= M1 6 827 232), x = 2.433, AS 2 = 2.54; erf. As = 37.15
  // / 28.571 x 1.15 = 1.4954 -> 1.50.
  // Shear Q = 0.5263 x 60 = 31.58 (Vd = 44.84): tau0 = 315.79 / 120 / 16.15
  // = 0.163 (zone 1), as = 0.0652 x 120 / 500 x 175 = 2.74; no Pos.2 for a
  // wall corbel.
  // Mat: max(2.54, 2.74 / 2) x 1.1 = 2.79: above 1.8, not above 2.8: o6/10
  // with corner bars o8.
  // Element: 60 / 1.2 = 50 kN/m, 2.79 / 1.2 x 1.25 = 2.91 cm2/m; height 20 +
  // max(8 / 5, 2) = 22: type 190, INT(22 / 19) = 1 row; factor 1.536 / 1.8 x
  // 1.01 = 0.862, 50 <= 0.862 x 83.7 = 72.1; lue 2 x 10 - 2 - 3 = 15 <= 40:
  // spacing 15; 18 - 4 - 15 < 9; h 24 - 5 = 19; 2.91 / 6 = 0.485 < 0.5: 8
  // mm; b1 = max(INT(350 / 10) + 1 = 36, 28 x 1.25 = 35) - 9.5 = 26.5,
  // raised to INT(270 / 10) + 1 = 28. CAD: no loops and no Pos.2 to 5 of a
  // column corbel; the mat 6 / 10 / 8.
  use_material(c20_bst500s);
  write_input({"0", "60", "120", "10", "20", "8", "24"});
  leave_stale_results();
  expect_results(run(),
                 {
                     " ",
                     "    K O N S O L E",
                     "    =============",
                     "    Konsole an Position     : Stuetze B3",
                     "    Belastung aus Position  : Unterzug Pos. 4",
                     " ",
                     "    S Y S T E M    (R120 wird erreicht)",
                     "    =========== ",
                     "    Belastung       Fk =   60 KN",
                     "    Belastung       Fd =   85 KN",
                     "    Konsol-Breite   KB =  120 cm",
                     "    Abstand         A  =   10 cm",
                     "    Konsol-Hoehe    H1 =   20 cm",
                     "    Voute -Hoehe    H2 =    8 cm",
                     "    Stuetzen-Breite SB =   24 cm",
                     " ",
                     "    Konsol - Bedingung",
                     "    ==================",
                     "    h,   = h - 4 / 6     =  19 cm",
                     "    z    = 0.85 * max h, =  16 cm",
                     "    a/h, = 0.526  < 1.0  d.h. Konsolbedingung erfuellt",
                     " ",
                     " ",
                     " ",
                     "    Konsol - Bemessung   mit 1-fachen Lasten",
                     "    ==================",
                     "    Zo = F * a / z       =    37 KN",
                     "",
                     "    tan alpha = z / a    =  1.615",
                     "          ->  alpha      = 58.234",
                     "          ->  cos alpha  =  0.526",
                     " ",
                     "    D = Zo / cos alpha   =    71  KN",
                     "    c = ca. 0.25 * h,    =     5  cm",
                     "    vorh. Sb = D / b / c =  1238  KN/m2  < zul. Sb =  7619 KN/m2",
                     " ",
                     "    Zuschlag fuer Horizontal Last aus Dorn ist beruecksichtigt !",
                     "    Vergleich Biegebew.   As =   2.54 cm2",
                     "    erf. As = Zo / Bs / 1.75 =   1.50 cm2",
                     "    =====================================",
                     " ",
                     "    S C H U B B E M E S S U N G  DIN 1045-1 / DIN EN 1992",
                     "    ===========================",
                     "    Material    :   Beton  C 20/25   Stahl  BSt 500S(B)",
                     "    Querschnitt : Bo/Do/Bu/H/d' = 0 / 0 / 120 / 24 / 19  cm",
                     "    Belastung   :    vorh. Vd   =    44.84  KN",
                     "",
                     "    Erf. Stahlquerschnitte",
                     "    ----------------------",
                     "                    erf. as          =      2.74  cm2/m",
                     " ",
                     "    BEWEHRUNGS-VORSCHLAG",
                     "    ====================",
                 },
                 {
                     "    Bewehrungs - Vorschlag zu SCHLAUFEN :       (Pos.4)",
                     "    -------------------------------------",
                     "    Vertikale Buegel o6/10 = 2.83 cm2/m",
                     " ",
                     "    Bewehrungs - Vorschlag zu LAENGSEISEN :     (Pos.5)",
                     "    ---------------------------------------",
                     "    je Ecke 1 Eisen o8",
                     "",
                     "    Alternative: Halfen Bewehrungsanschluss Typ HBT",
                     "    -----------------------------------------------",
                     "    HBT 190 - 8 / 15  Buegel Typ 7  b1= 280 lue= 150 h= 190 mm",
                 },
                 3,
                 cad_values{{"112", "DIN 1045-1 / DIN EN 1992", "20", "500"},
                            {"60", "10"},
                            {"18", "120", "20", "8", "24", "3"},
                            {"0", "0", "0", "0"},
                            {"0", "0", "0", "0", "0", "0"},
                            {"6", "10", "8"},
                            {"190", "8", "15", "280", "150", "190", "0", "1"}});
}

// Guards the Pos.2 count of the CAD file cut one too low where its exact
// decimal value is whole. F 60 static, KB 30, H1 40, H2 0, SB 30; B25, BSt
// 500/550. Hand calculation: h 40, h' 35, a / h' = 1.0 (a 35) or 0.986 (a
// 34.5), both met, factor 0.8: Q = 48; tau0 = 480 / 30 / 29.75 = 0.538
// (zone 1), as = 0.215 x 30 / 500 x 175 = 2.259 cm2/m; maximum spacing
// min(0.8 x 40, 25) = 25; 6 mm stirrups at 0.5 pi 36 / 2.259 = 25.03, limited
// to 25. Length 2a - 2:
//  - a 35: 68, INT(65 / 25 + 1.4) = INT(4) = 4 (3 with the binary 1.4 cut);
//  - a 34.5: 67, INT(64 / 25 + 1.4) = INT(3.96) = 3 (the neighbour below).
TEST_F(corbel_run, pos2_count_whose_exact_value_is_whole_is_not_cut_lower) {
  struct count_case {
    const char* a;
    const char* length;
    const char* count;
  };
  const count_case cases[] = {{"35", " 68 ", " 4 "}, {"34.5", " 67 ", " 3 "}};
  for (const count_case& c : cases) {
    use_material(b25_bst500);
    write_input({"0", "60", "30", c.a, "40", "0", "30"});
    leave_stale_results();
    const program_run_result result = run();
    EXPECT_EQ(result.exit_status, 0) << result.standard_output;
    EXPECT_NE(folder_.read_file("ergebnis.003")
                  .find("    Vertikale Buegel  o 6 mm, n=2,  alle  25 cm. (Pos.2)\r\n"),
              std::string::npos);
    const std::vector<std::string> cad = read_lines("kv_konso.aus");
    ASSERT_EQ(cad.size(), 48u);
    EXPECT_EQ(cad[11], c.length);
    EXPECT_EQ(cad[23], "Vertikale Schubbuegel        (2)      D -> Anzahl");
    EXPECT_EQ(cad[24], " 6 ");
    EXPECT_EQ(cad[25], c.count) << "a " << c.a;
  }
}

// Guards a shear stress above tau03 designed without a verdict: the block
// keeps its values and says the section must grow. Static, KB 25, a 30, H1
// 30, H2 0, SB 50; B25 (tau02 1.8, tau03 3.0), BSt 500/550. Hand
// calculation: h 30, h' 25, a / h' = 1.2 > 1.05 (bending governs, factor
// 0.8), z = 0.85 x 25 = 21.25; maximum spacing 0.3 x 30 = 9 (zone 3);
// strut stress far above half of 8333 kN/m2: torsion lock.
//  - F 250: Q = 200, tau0 = 2000 / 25 / 21.25 = 3.765 > 3.0 (zone 3), as =
//    3.765 x 25 / 500 x 175 = 32.94; 16 mm 12.21 and 14 mm 9.35 above 9, 12
//    mm 6.87: listed 6 cm; not met.
//  - F 199.21875 (the neighbour): Q = 159.375, tau0 = 1593.75 / 25 / 21.25 =
//    3.0 exactly, not above tau03; as = 26.25; 16 mm 15.32, 14 mm 11.73, 12
//    mm 8.62: listed 8 cm; no verdict line.
TEST_F(corbel_run, shear_stress_above_tau03_is_marked_not_met) {
  struct tau_case {
    const char* load_f;
    std::vector<std::string> shear_lines;  // from "vorh. Q" to the Pos.2 line
  };
  const tau_case cases[] = {
      {"250",
       {"    Belastung   :    vorh. Q    =   200.00  KN", "", "    Schubbereich   3 ",
        "    -----------------", "    Erf. Stahlquerschnitte", "    ----------------------",
        "                    Tau o            =      3.76  MN/m2",
        "*** Schubnachweis nicht erfuellt: Konsole zu klein fuer Tau o3 ***",
        "                    erf. as          =     32.94  cm2/m", " ", "    BEWEHRUNGS-VORSCHLAG",
        "    ====================", "    Vertikale Buegel  o 12 mm, n=2,  alle   6 cm. (Pos.2)",
        "    Torsions - Buegelschloss unten in Druckzone verlegen"}},
      {"199.21875",
       {"    Belastung   :    vorh. Q    =   159.38  KN", "", "    Schubbereich   3 ",
        "    -----------------", "    Erf. Stahlquerschnitte", "    ----------------------",
        "                    Tau o            =      3.00  MN/m2",
        "                    erf. as          =     26.25  cm2/m", " ", "    BEWEHRUNGS-VORSCHLAG",
        "    ====================", "    Vertikale Buegel  o 12 mm, n=2,  alle   8 cm. (Pos.2)",
        "    Torsions - Buegelschloss unten in Druckzone verlegen"}},
  };
  for (const tau_case& c : cases) {
    use_material(b25_bst500);
    write_input({"0", c.load_f, "25", "30", "30", "0", "50"});
    leave_stale_results();
    const program_run_result result = run();
    EXPECT_EQ(result.exit_status, 0) << result.standard_output;
    const std::string listing = folder_.read_file("ergebnis.003");
    const std::string head = "    Querschnitt : Bo/Do/Bu/D/h' = 0 / 0 / 25 / 30 / 25  cm\r\n";
    EXPECT_NE(listing.find("    S C H U B B E M E S S U N G  DIN 1045-88\r\n" +
                           std::string("    ===========================\r\n") +
                           "    Material    :   Beton  B25   Stahl  BSt 500/550\r\n" + head +
                           crlf_lines(c.shear_lines)),
              std::string::npos)
        << listing;
  }
}

TEST_F(corbel_run, first_run_in_the_sample_folder_shows_no_error_screen) {
  // The sample folder as shipped: no "kv-konso.jpg" yet, so there is
  // nothing to delete, and that is no error.
  add_sample_files({"material.dat", "projekt.dat", "kv_Konso.inp"});
  const program_run_result result = run();
  EXPECT_EQ(result.exit_status, 0);
  EXPECT_EQ(occurrences(result.standard_output, "ACHTUNG ! Fehler"), 0) << result.standard_output;
  EXPECT_EQ(folder_.read_file("kv-konso.jpg"), folder_.read_file(picture(2)));
  const std::string listing = folder_.read_file("ergebnis.003");
  EXPECT_NE(listing.find("    K O N S O L E"), std::string::npos);
  EXPECT_NE(listing.find("    BEWEHRUNGS-VORSCHLAG"), std::string::npos);
  EXPECT_NE(listing.find("(Pos.4)"), std::string::npos);
  EXPECT_EQ(occurrences(folder_.read_file("kv_konso.aus"), "\r\n"), 48);
  // Top loops for the larger of the listed bending steel 3.19 and tie steel
  // 2.37 cm2, window [3.19, 6.38]: 1 x 14 (3.08) is too little, 1 x 16
  // (4.02) is chosen before 1 x 20 (6.28); bottom 0.25 x 3.19 raised to 1.0,
  // window [1, 5]: 1 x 8 (1.005) before 1 x 10. The CAD file hands on the
  // chosen loops.
  EXPECT_NE(listing.find("    gewaehlt, oben  :  1 Schlaufe(n) o 16, n=2, = 4.02 cm2\r\n"),
            std::string::npos);
  EXPECT_NE(listing.find("    gewaehlt, unten :  1 Schlaufe(n) o 8, n=2, = 1.00 cm2\r\n"),
            std::string::npos);
  const std::vector<std::string> cad = read_lines("kv_konso.aus");
  ASSERT_EQ(cad.size(), 48U);
  EXPECT_EQ(std::vector<std::string>(cad.begin() + 19, cad.begin() + 23),
            (std::vector<std::string>{" 16 ", " 1 ", " 8 ", " 1 "}));

  const program_run_result again = run();
  EXPECT_EQ(again.exit_status, 0) << again.standard_output;
}

TEST_F(corbel_run, a_missing_source_picture_is_named_and_the_run_goes_on) {
  // The lost picture is a fault of its own: one screen naming it, exit 1.
  use_material(b25_bst500);
  write_input({"0", "100", "30", "15", "40", "0", "30"});
  leave_stale_results();
  std::filesystem::remove(folder_.path() / picture(2));
  const program_run_result result = run();
  EXPECT_EQ(result.exit_status, 1) << result.standard_output;
  EXPECT_EQ(occurrences(result.standard_output, "ACHTUNG ! Fehler"), 1) << result.standard_output;
  EXPECT_NE(screen_words(result.standard_output).find("Quelldatei " + picture(2) + " fehlt"),
            std::string::npos)
      << result.standard_output;
  EXPECT_FALSE(folder_.has_file("kv-konso.jpg"));
  EXPECT_NE(folder_.read_file("ergebnis.003").find("    BEWEHRUNGS-VORSCHLAG"), std::string::npos);
}

TEST_F(corbel_run, a_cad_file_that_cannot_be_written_is_refused_by_name) {
  // A folder in the way of "kv_konso.aus": refused before the design,
  // naming it, with no error screen and no listing.
  use_material(b25_bst500);
  write_input({"0", "100", "30", "15", "40", "0", "30"});
  folder_.write_file("kv-konso.jpg", "stale picture");
  std::filesystem::create_directory(folder_.path() / "kv_konso.aus");
  const program_run_result result = run();
  EXPECT_EQ(result.exit_status, 2);
  EXPECT_EQ(occurrences(result.standard_output, "ACHTUNG ! Fehler"), 0) << result.standard_output;
  EXPECT_EQ(
      occurrences(result.standard_output, "Die Ergebnisdatei kv_konso.aus kann nicht geschrieben"),
      1)
      << result.standard_output;
  EXPECT_FALSE(folder_.has_file("ergebnis.003"));
  EXPECT_FALSE(folder_.has_file("kv-konso.jpg"));
}

struct refused_run {
  const char* name;
  corbel_run_input input;
  const char* message;
};

void PrintTo(const refused_run& c, std::ostream* os) { *os << c.name; }

class corbel_refusal : public corbel_run, public ::testing::WithParamInterface<refused_run> {};

TEST_P(corbel_refusal, removes_old_results_and_ends_early) {
  use_material(b25_bst500);
  write_input(GetParam().input);
  leave_stale_results();
  const program_run_result result = run();
  EXPECT_EQ(result.exit_status, 2);
  // As screen words: a long message is broken over two rows.
  EXPECT_TRUE(words_in_order(result.standard_output,
                             {GetParam().message, "Die Konsole wird nicht berechnet."}));
  EXPECT_EQ(occurrences(result.standard_output, "ACHTUNG ! Fehler"), 0) << result.standard_output;
  expect_result_files_gone(folder_, result_files);
}

INSTANTIATE_TEST_SUITE_P(
    cases, corbel_refusal,
    ::testing::Values(
        // Only 111 doubles the load: a 1 meant as yes would design half of it.
        refused_run{"dynamic answer 1",
                    {"1", "100", "30", "15", "40", "0", "30"},
                    "Zeile 11 (Dynamische Last (111 = ja)): 1 - zulaessig sind 111 (ja) und 0 "
                    "(nein)"},
        refused_run{"dynamic answer 2",
                    {"2", "100", "30", "15", "40", "0", "30"},
                    "Zeile 11 (Dynamische Last (111 = ja)): 2 - zulaessig sind 111 (ja) und 0 "
                    "(nein)"},
        refused_run{"no load",
                    {"0", "0", "30", "15", "40", "0", "30"},
                    "Zeile 13 (Last F [kN]): Belastung F 0 KN ist unzulaessig: die Last darf "
                    "nicht 0 sein."},
        refused_run{"no width",
                    {"0", "100", "0", "15", "40", "0", "30"},
                    "Zeile 15 (Konsol-Breite KB [cm]): Konsol-Breite KB 0 cm ist unzulaessig: "
                    "sie muss groesser als 0 sein."},
        refused_run{"load at the face",
                    {"0", "100", "30", "0", "40", "0", "30"},
                    "Zeile 17 (Abstand der Last a [cm]): Abstand A 0 cm ist unzulaessig: er "
                    "muss groesser als 0 sein."},
        refused_run{"no height",
                    {"0", "100", "30", "15", "0", "0", "30"},
                    "Zeile 19 (Konsol-Hoehe H1 [cm]): Konsol-Hoehe H1 0 cm ist unzulaessig: sie "
                    "muss groesser als 0 sein."},
        refused_run{"negative haunch",
                    {"0", "100", "30", "15", "40", "-5", "30"},
                    "Zeile 21 (Voute-Hoehe H2 [cm]): Voute-Hoehe H2 -5 cm ist unzulaessig: sie "
                    "darf nicht negativ sein."},
        refused_run{"no column",
                    {"0", "100", "30", "15", "40", "0", "0"},
                    "Zeile 23 (Stuetzen-Breite SB [cm]): Stuetzen-Breite SB 0 cm ist "
                    "unzulaessig: sie muss groesser als 0 sein."},
        refused_run{"depth 8 cm",
                    {"0", "100", "30", "15", "8", "0", "30"},
                    "Zeile 19 (Konsol-Hoehe H1 [cm]): Konsolhoehe H1 + H2/2 = 8 cm ist zu klein "
                    "(erlaubt: ueber 8 cm; H2 in Zeile 21)."},
        // A negative distance: its message begins with its line.
        refused_run{"negative distance",
                    {"0", "100", "30", "-15", "40", "0", "30"},
                    "Zeile 17 (Abstand der Last a [cm]): Abstand A -15 cm ist unzulaessig: er "
                    "muss groesser als 0 sein."}));

// Several values in one refusal, in line order: the answer (line 11), the
// load (13), the distance (17), the depth H1 + H2/2 on H1's line (19) and
// the column (23).
TEST_F(corbel_run, every_refused_value_is_named_in_line_order) {
  use_material(b25_bst500);
  write_input({"2", "0", "30", "-15", "6", "0", "0"});
  leave_stale_results();
  const program_run_result result = run();
  EXPECT_EQ(result.exit_status, 2);
  EXPECT_TRUE(words_in_order(
      result.standard_output,
      {"Eingabe-Fehler in kv_Konso.inp",
       "Zeile 11 (Dynamische Last (111 = ja)): 2 - zulaessig sind 111 (ja) und 0 (nein)",
       "Zeile 13 (Last F [kN]): Belastung F 0 KN ist unzulaessig",
       "Zeile 17 (Abstand der Last a [cm]): Abstand A -15 cm ist unzulaessig",
       "Zeile 19 (Konsol-Hoehe H1 [cm]): Konsolhoehe H1 + H2/2 = 6 cm ist zu klein",
       "Zeile 23 (Stuetzen-Breite SB [cm]): Stuetzen-Breite SB 0 cm ist unzulaessig",
       "Die Konsole wird nicht berechnet."}));
  expect_result_files_gone(folder_, result_files);
}

// The dynamic-load answers that design: 111 (also typed "111.0") doubles F
// 100 to 200 with the surcharge line, 0 or an empty line leaves it.
TEST_F(corbel_run, dynamic_answers_111_and_0_design) {
  const std::string dynamic =
      "    Belastung       Fk =  200 KN\r\n"
      "    incl. Zuschlag fuer dynamische Lasten\r\n"
      "    Konsol-Breite   KB =   30 cm\r\n";
  const std::string static_load =
      "    Belastung       Fk =  100 KN\r\n"
      "    Konsol-Breite   KB =   30 cm\r\n";
  struct answer_case {
    const char* answer;
    const std::string& lines;
  };
  for (const answer_case& c : {answer_case{"111", dynamic}, answer_case{"111.0", dynamic},
                               answer_case{"0", static_load}, answer_case{"", static_load}}) {
    SCOPED_TRACE(c.answer);
    use_material(b25_bst500);
    write_input({c.answer, "100", "30", "15", "40", "0", "30"});
    leave_stale_results();
    const program_run_result result = run();
    EXPECT_EQ(result.exit_status, 0) << result.standard_output;
    const std::string listing = folder_.read_file("ergebnis.003");
    EXPECT_NE(listing.find(c.lines), std::string::npos) << listing;
    EXPECT_EQ(listing.find("korrigierte"), std::string::npos);
  }
}

TEST_F(corbel_run, missing_input_file_is_refused_before_reading) {
  use_material(b25_bst500);
  leave_stale_results();
  const program_run_result result = run();
  EXPECT_EQ(result.exit_status, 2);
  EXPECT_NE(result.standard_output.find("Die Eingabedatei kv_Konso.inp fehlt im Programmordner."),
            std::string::npos)
      << result.standard_output;
  EXPECT_EQ(occurrences(result.standard_output, "ACHTUNG ! Fehler"), 0) << result.standard_output;
  expect_result_files_gone(folder_, result_files);
}

// A comma in the column's name would leave the rest of the line for the
// next read and shift every later value; a file cut after line 22 would
// design a column of width 0. Both are refused naming the line, without an
// error screen; the next run with a mended file designs the corbel.
TEST_F(corbel_run, a_comma_in_a_text_and_a_cut_file_are_refused_and_a_mended_run_designs) {
  use_material(b25_bst500);
  struct mistyped_file {
    const char* what;
    std::string from;  // in the written file
    std::string to;
    std::vector<std::string> message_lines;
  };
  const std::vector<mistyped_file> cases = {
      {"comma in the column name",
       "Stuetze B3\r\n",
       "Stuetze, B3\r\n",
       {"Zeile 7 (Konsole an Position): \"Stuetze, B3\" enthaelt ein Komma - den Text"}},
      {"cut after line 22",
       "30\r\n",
       "",
       {"Zeile 23 (Stuetzen-Breite SB [cm]) fehlt: die Datei endet nach Zeile 22."}},
  };
  for (const mistyped_file& c : cases) {
    SCOPED_TRACE(c.what);
    write_input({"0", "100", "30", "15", "40", "0", "30"});
    std::string input = folder_.read_file("kv_Konso.inp");
    const std::size_t at = c.to.empty() ? input.rfind(c.from) : input.find(c.from);
    input.replace(at, c.from.size(), c.to);
    folder_.write_file("kv_Konso.inp", input);
    leave_stale_results();
    const program_run_result result = run();
    EXPECT_EQ(result.exit_status, 2);
    EXPECT_NE(result.standard_output.find("Eingabe-Fehler in kv_Konso.inp"), std::string::npos);
    for (const std::string& line : c.message_lines) {
      EXPECT_NE(result.standard_output.find("     " + line), std::string::npos)
          << result.standard_output;
    }
    EXPECT_EQ(occurrences(result.standard_output, "ACHTUNG ! Fehler"), 0) << result.standard_output;
    expect_result_files_gone(folder_, result_files);
  }
  write_input({"0", "100", "30", "15", "40", "0", "30"});
  const program_run_result mended = run();
  EXPECT_NE(mended.exit_status, 2) << mended.standard_output;
  EXPECT_TRUE(folder_.has_file("ergebnis.003"));
  EXPECT_TRUE(folder_.has_file("kv_konso.aus"));
}

// Two mistyped values of "kv_Konso.inp" and a concrete key without a row in
// "material.dat": one screen names all three, the input file's lines first,
// and no check of the values read as 0 follows.
TEST_F(corbel_run, faulty_lines_of_the_input_and_material_files_are_refused_together) {
  material_choice b26 = b25_bst500;
  b26.concrete_b = "26";
  use_material(b26);
  write_input({"0", "100", "3,0", "15", "fuenf", "0", "30"});
  leave_stale_results();
  const program_run_result result = run();
  EXPECT_EQ(result.exit_status, 2);
  const std::string& screen = result.standard_output;
  std::size_t from = 0;
  for (const std::string text : {
           "Eingabe-Fehler in kv_Konso.inp und material.dat",
           "     kv_Konso.inp, Zeile 15 (Konsol-Breite KB [cm]): \"3,0\" ist keine Zahl",
           "     kv_Konso.inp, Zeile 19 (Konsol-Hoehe H1 [cm]): \"fuenf\" ist keine Zahl",
           "     material.dat, Zeile 5 (Beton B): Schluessel 26 gibt es nicht",
           "Die Konsole wird nicht berechnet.",
       }) {
    const std::size_t at = screen.find(text, from);
    ASSERT_NE(at, std::string::npos) << text << "\n" << screen;
    from = at + text.size();
  }
  EXPECT_EQ(screen.find("unzulaessig"), std::string::npos) << screen;
  EXPECT_EQ(occurrences(screen, "ACHTUNG ! Fehler"), 0) << screen;
  expect_result_files_gone(folder_, result_files);
}

// The staircase saves its sketch "ergebnis.bmp" beside its listing; a corbel
// run in the same folder afterwards replaces the listing and must not leave
// the staircase's sketch to pass for the corbel's.
TEST_F(corbel_run, a_corbel_after_the_staircase_leaves_no_sketch_of_the_staircase) {
  folder_.add_program("staircase");
  add_sample_files({"material.dat", "projekt.dat", "preise.dat", "kv_trepp.inp"});
  const program_run_result stairs = folder_.run("staircase", "", 20);
  ASSERT_EQ(stairs.exit_status, 0) << stairs.standard_output;
  ASSERT_TRUE(folder_.has_file("ergebnis.bmp"));

  write_input({"0", "100", "30", "15", "40", "0", "30"});
  folder_.write_file("kv-konso.jpg", "picture of an earlier corbel run");
  const program_run_result corbel = run();
  EXPECT_EQ(corbel.exit_status, 0) << corbel.standard_output;
  EXPECT_FALSE(folder_.has_file("ergebnis.bmp"));
  EXPECT_NE(folder_.read_file("ergebnis.003").find("    K O N S O L E"), std::string::npos);
  EXPECT_EQ(folder_.read_file("kv-konso.jpg"), folder_.read_file(picture(2)));
}

}  // namespace
