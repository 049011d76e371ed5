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

#include <ostream>
#include <string>
#include <vector>

#include "listing_test_support.h"
#include "program_folder_fixture.h"

namespace {

const std::initializer_list<std::string> project_file = {
    "KV-Statik Projektdatei",
    "Bauvorhaben",
    "Neubau Lagerhalle",
    "Strasse",
    "Musterweg 1",
    "Ort",
    "12345 Musterstadt",
    "Bauherr",
    "Bauherr: Muster GmbH",
    "Auftrag",
    "2024-017",
    "Bauteil",
    "Statische Berechnung",
    "Verfasser",
    "Ingenieurbuero Beispiel",
};
// Centred in 65 columns (33 - INT(L/2) blanks before the value), or padded.
const std::string project_line_1 = blanks(25) + "Neubau Lagerhalle" + blanks(23);
const std::string project_line_2 = blanks(28) + "Musterweg 1" + blanks(26);
const std::string project_line_3 = blanks(25) + "12345 Musterstadt" + blanks(23);
const std::string project_line_4 = "Bauherr: Muster GmbH" + blanks(46);
const std::string order_number = "2024-017" + blanks(12);
const std::string project_line_6 = blanks(23) + "Statische Berechnung" + blanks(22);
const std::string project_line_7 = blanks(22) + "Ingenieurbuero Beispiel" + blanks(20);

struct material_choice {
  const char* standard;  // line 3 of "material.dat"
  const char* concrete_b;
  const char* rebar_b;
};
const material_choice b25_bst500 = {"DIN 1045-88", "25", "500"};
const material_choice b35_bst420 = {"DIN 1045-88", "35", "420"};
const material_choice c20_bst500s = {"DIN 1045-1", "25", "500"};

struct corbel_run_input {
  const char* dynamic_code;
  const char* load_f;
  const char* kb;
  const char* a;
  const char* h1;
  const char* h2;
  const char* sb;
};

std::string picture(int type) { return "kv-kons" + std::to_string(type) + ".jpg"; }

class corbel_run : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_.add_program("corbel");
    for (int type = 1; type <= 4; ++type) folder_.add_sample_file(picture(type));
    folder_.write_lines("projekt.dat", project_file);
  }

  void use_material(const material_choice& m) {
    folder_.write_lines("material.dat",
                        {"KV-Statik Materialdatei", "Normauswahl", m.standard, "Beton B",
                         m.concrete_b, "Betonstahl", m.rebar_b, "Beton C", "20", "Betonstahl",
                         "503", "Baustahl", "235", "Holz", "113"});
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

  // Results of an earlier run: each run must replace or remove them.
  void leave_stale_results() {
    folder_.write_file("kv-konso.jpg", "stale picture");
    folder_.write_file("ergebnis.001", "old cover");
    folder_.write_file("ergebnis.003", "old listing");
    folder_.write_file("kv_konso.aus", "old CAD file");
  }

  program_run_result run() { return folder_.run("corbel"); }

  static std::string expected_cover() {
    return crlf_lines(
        {ruler_61, "KV-Statik  Tragwerksplanung Beton/Stahl/Holz" + today() + " Seite:", ruler_66,
         project_line_1, project_line_2, project_line_3, ruler_66, project_line_4,
         "Auftrags Nr. " + order_number + "Position Nr. " + "Pos. 7" + blanks(14),
         "Konsole Achse B" + blanks(51), ruler_66, project_line_6, " "});
  }

  // Opening line, body, the " " after the shear block and the footer.
  static std::string expected_listing(const std::vector<std::string>& body) {
    std::vector<std::string> lines = {" "};
    lines.insert(lines.end(), body.begin(), body.end());
    lines.insert(lines.end(), {" ", " ", ruler_66, project_line_7, " "});
    return crlf_lines(lines);
  }

  void expect_results(const program_run_result& result, const std::vector<std::string>& body,
                      int type) {
    EXPECT_EQ(result.exit_status, 0) << result.standard_output;
    EXPECT_EQ(folder_.read_file("ergebnis.001"), expected_cover());
    EXPECT_EQ(folder_.read_file("ergebnis.003"), expected_listing(body));
    EXPECT_EQ(folder_.read_file("kv-konso.jpg"), folder_.read_file(picture(type)));
  }

  temporary_program_folder folder_;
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
                 2);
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
  // 10 mm at 10.77 -> 11; dynamic: torsion lock.
  use_material(b35_bst420);
  write_input({"111", "80", "30", "30", "30", "10", "40"});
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
                     "    Belastung       Fk =  160 KN",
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
                     "    Vertikale Buegel  o 10 mm, n=2,  alle  11 cm. (Pos.2)",
                     "    Torsions - Buegelschloss unten in Druckzone verlegen",
                 },
                 1);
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
  // 16: 28.0, 14: 21.4, 12: 15.8, 10: 10.94 -> 11; Sb = 10 903 above half of
  // 8333: torsion lock.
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
                     "    Vertikale Buegel  o 10 mm, n=2,  alle  11 cm. (Pos.2)",
                     "    Torsions - Buegelschloss unten in Druckzone verlegen",
                 },
                 2);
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
                 3);
}

TEST_F(corbel_run, first_run_in_the_sample_folder_shows_one_error_screen) {
  // The sample folder as shipped: no "kv-konso.jpg" yet, so deleting it is
  // error 53 once; the run goes on to its end.
  for (const char* name : {"material.dat", "projekt.dat", "kv_Konso.inp"}) {
    folder_.add_sample_file(name);
  }
  const program_run_result result = run();
  EXPECT_EQ(result.exit_status, 1);
  EXPECT_EQ(occurrences(result.standard_output, "ACHTUNG ! Fehler"), 1) << result.standard_output;
  EXPECT_EQ(occurrences(result.standard_output, "Fehler  53 "), 1) << result.standard_output;
  EXPECT_EQ(folder_.read_file("kv-konso.jpg"), folder_.read_file(picture(2)));
  const std::string listing = folder_.read_file("ergebnis.003");
  EXPECT_NE(listing.find("    K O N S O L E"), std::string::npos);
  EXPECT_NE(listing.find("    BEWEHRUNGS-VORSCHLAG"), std::string::npos);

  const program_run_result again = run();
  EXPECT_EQ(again.exit_status, 0) << again.standard_output;
}

TEST_F(corbel_run, a_missing_source_picture_costs_one_line_and_the_run_goes_on) {
  use_material(b25_bst500);
  write_input({"0", "100", "30", "15", "40", "0", "30"});
  leave_stale_results();
  std::filesystem::remove(folder_.path() / picture(2));
  const program_run_result result = run();
  EXPECT_EQ(result.exit_status, 0) << result.standard_output;
  EXPECT_EQ(occurrences(result.standard_error, "\n"), 1) << result.standard_error;
  EXPECT_FALSE(folder_.has_file("kv-konso.jpg"));
  EXPECT_NE(folder_.read_file("ergebnis.003").find("    BEWEHRUNGS-VORSCHLAG"), std::string::npos);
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
  EXPECT_NE(result.standard_output.find(GetParam().message), std::string::npos)
      << result.standard_output;
  EXPECT_NE(result.standard_output.find("Die Konsole wird nicht berechnet."), std::string::npos);
  EXPECT_EQ(occurrences(result.standard_output, "ACHTUNG ! Fehler"), 0) << result.standard_output;
  for (const char* name : {"ergebnis.001", "ergebnis.003", "kv-konso.jpg", "kv_konso.aus"}) {
    EXPECT_FALSE(folder_.has_file(name)) << name;
  }
}

INSTANTIATE_TEST_SUITE_P(
    cases, corbel_refusal,
    ::testing::Values(
        refused_run{"no load",
                    {"0", "0", "30", "15", "40", "0", "30"},
                    "Belastung F 0 KN ist unzulaessig: die Last darf nicht 0 sein."},
        refused_run{"no width",
                    {"0", "100", "0", "15", "40", "0", "30"},
                    "Konsol-Breite KB 0 cm ist unzulaessig: sie muss groesser als 0 sein."},
        refused_run{"load at the face",
                    {"0", "100", "30", "0", "40", "0", "30"},
                    "Abstand A 0 cm ist unzulaessig: er muss groesser als 0 sein."},
        refused_run{"no height",
                    {"0", "100", "30", "15", "0", "0", "30"},
                    "Konsol-Hoehe H1 0 cm ist unzulaessig: sie muss groesser als 0 sein."},
        refused_run{"negative haunch",
                    {"0", "100", "30", "15", "40", "-5", "30"},
                    "Voute-Hoehe H2 -5 cm ist unzulaessig: sie darf nicht negativ sein."},
        refused_run{"no column",
                    {"0", "100", "30", "15", "40", "0", "0"},
                    "Stuetzen-Breite SB 0 cm ist unzulaessig: sie muss groesser als 0 sein."},
        refused_run{"depth 8 cm",
                    {"0", "100", "30", "15", "8", "0", "30"},
                    "Konsolhoehe H1 + H2/2 = 8 cm ist zu klein (erlaubt: ueber 8 cm)."}));

TEST_F(corbel_run, missing_input_file_is_refused_before_reading) {
  use_material(b25_bst500);
  leave_stale_results();
  const program_run_result result = run();
  EXPECT_EQ(result.exit_status, 2);
  EXPECT_NE(result.standard_output.find("Die Eingabedatei kv_Konso.inp fehlt im Programmordner."),
            std::string::npos)
      << result.standard_output;
  EXPECT_EQ(occurrences(result.standard_output, "ACHTUNG ! Fehler"), 0) << result.standard_output;
  EXPECT_FALSE(folder_.has_file("ergebnis.003"));
  EXPECT_FALSE(folder_.has_file("kv-konso.jpg"));
}

TEST_F(corbel_run, input_cut_after_line_22_shows_one_read_error_and_is_refused) {
  use_material(b25_bst500);
  write_input({"0", "100", "30", "15", "40", "0", "30"});
  std::string input = folder_.read_file("kv_Konso.inp");
  input.erase(input.size() - 4);  // "30" CR LF: the last line
  folder_.write_file("kv_Konso.inp", input);
  leave_stale_results();
  const program_run_result result = run();
  EXPECT_EQ(result.exit_status, 2);
  EXPECT_EQ(occurrences(result.standard_output, "ACHTUNG ! Fehler"), 1) << result.standard_output;
  EXPECT_EQ(occurrences(result.standard_output, "Fehler  62 "), 1) << result.standard_output;
  EXPECT_NE(result.standard_output.find(
                "Stuetzen-Breite SB 0 cm ist unzulaessig: sie muss groesser als 0 sein."),
            std::string::npos);
  EXPECT_FALSE(folder_.has_file("ergebnis.003"));
}

}  // namespace
