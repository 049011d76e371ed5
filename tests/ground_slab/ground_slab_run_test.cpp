// Whole runs of the built ground slab program in a temporary program folder,
// headless, with no keys (end of input answers every key wait).
//
// Every run uses the same data files: the unit prices 20 per m2 of
// formwork, 100 per m3 of concrete and 1000 per t of reinforcement (P1 = P2
// = 1, P3 = 100, P4 = 20, P31 = 1000, no surcharges); DIN 1045-88 with B25
// and BSt 500/550 (betaR 17.5, tau_012 0.75, tau_02 1.8, tau_011a 0.35,
// tau_011b 0.5, tau_02 slab 1.8 MN/m2, E 3.0e7 kN/m2; DIN 1045, Tab. 13) or
// DIN 1045-1 with C 20/25 and BSt 500S(B) (betaR 28 / 1.75 = 16, tau_012
// 16 x 0.04 = 0.64, tau_02 1.536, tau_011a 0.288, tau_011b 0.4032 MN/m2,
// Ecm 3.0e7 kN/m2). Subgrade modulus 50 000 kN/m3 and allowable ground
// pressure 200 kN/m2 throughout.
//
// Section design values below: d1 = 4 cm up to d = 20, else 5 (DIN 1045-88,
// 17.2); regime 2 of the bending design: x = h - sqrt(0.7727 h^2 - 1.5453 Msd
// / betaR / b), Dc = (x - 0.27 (h - x) / 2) betaR b, as2 = Dc / betaS, with
// Msd = 175 000 M (N cm), betaR and betaS in N/cm2, b = 100 cm. Steel for
// the estimate: (top mesh + as2) x 0.785 x 2 x 1.25 x 1.15 = (top + as2) x
// 2.256875 kg/m2; price steel = that x 1.21 (x 1.4 with shear steel).
#include <gtest/gtest.h>

#include <chrono>
#include <ctime>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "listing_test_support.h"
#include "program_folder_fixture.h"
#include "program_run_test.h"
#include "screen_words.h"
#include "stale_result_files.h"

namespace {

struct slab_input {
  int wall_type;
  int thickness_cm;
  int wall_load;
  int overhang_cm;
  bool automatic;
  const char* thickness_text = nullptr;  // in place of thickness_cm
  int subgrade_modulus = 50000;          // kN/m3
  int allowable_pressure = 200;          // kN/m2
  const char* answer = nullptr;          // in place of "ja" / "nein"
  const char* wall_type_text = nullptr;  // in place of wall_type
};

// What a refusal removes: cover, listing, a sketch another program left and
// the system picture.
const std::vector<std::string> slab_result_files = {"ergebnis.001", "ergebnis.003", "ergebnis.bmp",
                                                    "kv-bopla.jpg"};

class ground_slab_run : public program_run_test {
 protected:
  ground_slab_run() : program_run_test("ground_slab") {}

  void SetUp() override {
    program_run_test::SetUp();
    for (int type = 1; type <= 5; ++type) folder_.add_sample_file(picture(type));
    folder_.write_file("preise.dat", price_file());
  }

  static std::string picture(int type) { return "kv-bp-" + std::to_string(type) + ".jpg"; }

  void use_standard(standard norm, const std::string& rebar_c = "503",
                    const std::string& concrete_b = "25", const std::string& rebar_b = "500") {
    folder_.write_file(
        "material.dat",
        material_file(
            {.norm = norm, .concrete_b = concrete_b, .rebar_b = rebar_b, .rebar_c = rebar_c}));
  }

  // The sample folder's material: DIN 1045-1, C 30/37, BSt 500S(B).
  void use_sample_material() {
    folder_.write_file(
        "material.dat",
        material_file({.norm = standard::din_1045_1, .concrete_c = "30", .rebar_c = "503"}));
  }

  void write_input(const slab_input& in) {
    const char* answer = in.automatic ? "ja" : "nein";
    if (in.answer != nullptr) answer = in.answer;
    folder_.write_lines(
        "kv_bopla.inp",
        {"KV-Statik Eingabe Bodenplatte", "Position", "Pos. 12", "Titel", "Bodenplatte unter Wand",
         "Plattendicke [cm]",
         in.thickness_text != nullptr ? in.thickness_text : std::to_string(in.thickness_cm),
         "Bettungsmodul [kN/m3]", std::to_string(in.subgrade_modulus), "zul. Bodenpressung [kN/m2]",
         std::to_string(in.allowable_pressure), "Streckenlast Vk [kN/m]",
         std::to_string(in.wall_load), "Wandtyp (1 bis 5)",
         in.wall_type_text != nullptr ? in.wall_type_text : std::to_string(in.wall_type),
         "Ueberstand [cm]", std::to_string(in.overhang_cm), "Automatische Plattendicke (ja/nein)",
         answer});
  }

  // A picture left by an earlier run: the run replaces it without an error
  // screen.
  void leave_stale_picture() { folder_.write_file("kv-bopla.jpg", "stale picture"); }

  std::vector<std::string> listing() const { return read_lines("ergebnis.003"); }

  static std::string expected_cover() {
    return cover_file(warehouse_project, "Pos. 12" + blanks(13),
                      "Bodenplatte unter Wand" + blanks(44));
  }

  // The listing: opening line, report head, body, footer.
  static std::string expected_listing(const std::string& type_line, const std::string& thickness,
                                      bool corrected, const std::string& load_line,
                                      const std::vector<std::string>& body) {
    std::vector<std::string> lines = {
        " ",
        "ELASTISCH GEBETTETE BODENPLATTE",
        "===============================",
        type_line,
        "",
        "",
        "                Boden-Platte",
        "          #######################         ",
        "          #                     # " + thickness + " cm",
        "          #######################",
        "                 100.00 cm",
        "",
        "",
        "   Plattendicke            " + thickness + " cm" +
            (corrected ? "    (korrigierte Eingabe)" : ""),
        "",
        "   Bettungs Modul          50000 kN/m3",
        "",
        "   zul. Bodenpressung        200 kN/m2",
        "",
        load_line,
    };
    lines.insert(lines.end(), 9, "");
    lines.insert(lines.end(), body.begin(), body.end());
    lines.insert(lines.end(), {" ", ruler_66, warehouse_project.author.printed, " "});
    return crlf_lines(lines);
  }

  static std::vector<std::string> price_block(const std::string& material,
                                              const std::string& prices) {
    return {" ",
            "RICHTPREIS ORTBETON Preisdatenbank Testpreise Ortbeton",
            ruler_66,
            "Querschnitt     Schalung- Beton-   BSt-   Gesamtpreis pro m2 ",
            ruler_66,
            "      Material" + material,
            "1.00 m2 Platte" + prices};
  }
};

TEST_F(ground_slab_run, outer_wall_with_fixity_needing_shear_steel) {
  // Type 2, DIN 1045-88, d = 20 cm, Vk = 100 kN/m, automatic thickness off.
  // L = (3000 * 20^3 / 0.15)^(1/4) = 112.468 cm -> 1.12468 m.
  // M = 100 * 0.5 * 1.12468 / (1 + 0.24 / 2.24936) = 56.234 / 1.106697 = 50.8125 kNm/m.
  // lc = max(20 + 72, 100 * 100 / 200 - 12 = 38, 115) = 115 cm -> lv = 1.15 m.
  // Bending, h = 16: Msd = 8 892 205 > M1 = 0.0985 * 100 * 256 * 1750 = 4 412 800:
  // regime 2, x = 16 - sqrt(197.811 - 78.521) = 5.078 cm (Zugzone 10.92),
  // Dc = (5.078 - 0.27 * 10.922 / 2) * 175 000 = 630 620 N, as2 = 12.61 cm2/m.
  // Meshes: 12.612 / 4 = 3.153 -> Q335 both faces; bars 12.612 - 3.35 = 9.262
  // -> o14/15 (10.26); steel (3.35 + 12.612) * 2.256875 = 36.02 kg/m2, / 0.20 = 180 kg/m3.
  // Shear Q = 0.85 * 100 = 85, 40 <= 85 < 100: k = 0.96, z = 0.85 * 16 = 13.6:
  // tau0 = 85 * 10 / 100 / 13.6 * 0.96 = 0.60 > 0.5 (kappa = 1): Tau o2, shear
  // steel needed; zone 1 (0.60 <= 0.75), as = 0.4 * 0.60 * 100 / 500 * 175 = 8.40.
  // Punching (see the unit test): limit 1 = 1.82 sqrt(0.75813) * tau_011b 0.5
  // = 0.79234 <= tau_r = 0.88265 < limit 2 = 0.63 sqrt(0.75813) * 1.8 =
  // 0.98738: the slab stays 20 cm and needs punching steel Nr * 13.125 /
  // 500 = 81.485 * 0.02625 = 2.14 cm2/m.
  // Price: 0.21 m2 * 20 = 4.20; 0.20 m3 * 100 = 20.00; steel 36.025 * 1.4 * 1.21
  // = 61.03 kg -> 61.03; total 85.23.
  use_standard(standard::din_1045_88);
  write_input({2, 20, 100, 0, false});
  leave_stale_picture();
  const program_run_result result = run();
  EXPECT_EQ(result.exit_status, 0) << result.standard_output;
  EXPECT_EQ(folder_.read_file("ergebnis.001"), expected_cover());
  const std::vector<std::string> body = {
      " ",
      "BIEGEBEMESSUNG  DIN 1045-88",
      "==============",
      "Material    :   Beton  B25   Stahl  BSt 500/550",
      "Querschnitt : Bo/Do/Bu/D/h' = 0 / 0 / 100 / 20 / 16  cm",
      "Belastung   :    vorh. M    =    50.81  KNm",
      "                 vorh. N    =     0.00  KN",
      " ",
      "Erf. Stahlquerschnitte",
      "----------------------",
      "Druckzone / Zugzone   =   5.1  /  10.9 cm",
      "Druckzone : erf. AS 1 =   0.0 cm2/m  ",
      "Zugzone   : erf. AS 2 =  12.6 cm2/m ",
      " ",
      "Vorschlag: oben Matte Q 335 A  unten Matte Q 335 A + o14/15",
      "Fuer die Kalkulation ca.   36 kg BSt/m2 =  180 kg BSt/m3",
      "",
      "Erf. min. Verlegelaenge der Bewehrung   1.15 m",
      "",
      " ",
      "SCHUBBEMESSUNG  DIN 1045-88",
      "==============",
      "Material    :   Beton  B25   Stahl  BSt 500/550",
      "Querschnitt : Bo/Do/Bu/D/h' = 0 / 0 / 100 / 20 / 16  cm",
      "Belastung   :   vorh. Q          =    85.00  KN",
      "",
      "Schubbereich   1 ",
      "-----------------",
      "Erf. Stahlquerschnitte",
      "----------------------",
      "                Tau o            =      0.60  MN/m2",
      "                erf. as          =      8.40  cm2/m",
      "",
      "(Fuer Platten Schubbereich Tau o2. Schubbewehrung erforderlich!)",
      "",
      "",
      "Schubbewehrung",
      "--------------",
      "Schubspannung   Tau =    0.88 MN/m2",
      "Erf. Schubbewehrung =    2.14 cm2/m",
  };
  std::vector<std::string> all = body;
  const std::vector<std::string> price =
      price_block("     0.21 m2  0.20 m3  61.03 kg", "     4.20    20.00     61.03     85.23");
  all.insert(all.end(), price.begin(), price.end());
  EXPECT_EQ(
      folder_.read_file("ergebnis.003"),
      expected_listing("Typ 2  Aussenwand ohne Ueberstand mit Wandeinspannung", "20.00", false,
                       "   Streckenlast Vk           100 kN/m   Vd      140 kN/m", all));
  EXPECT_EQ(folder_.read_file("kv-bopla.jpg"), folder_.read_file(picture(2)));
}

TEST_F(ground_slab_run, punching_under_a_middle_wall_enlarges_the_slab) {
  // Type 1, DIN 1045-1, d = 20 cm, Vk = 150 kN/m, automatic thickness off.
  // Punching (a = lv / 2 = 1.15, lv = 2.30, k = 0.8 * 1.03 / 2.06 + 0.6 = 1.0),
  // limit 1 = 1.82 sqrt(mu) * tau_011b 0.4032, limit 2 = 0.63 sqrt(mu) * 1.536:
  //   d = 20: N = 150 * 1.2 + (5 + 2.875) * 1.2 = 189.45, e = (18 + 3.6) / 189.45
  //   = 0.11401, sigma1/2 = 89.06 / 48.23, p1 = 74.15 at x1 = 0.83992, Nr = 168.72,
  //   tau_r = 168.72 / (0.47616 pi) / 0.144 / 1000 * 1.4 = 1.0965
  //   >= limit 2 = 0.63 sqrt(0.50903) * 1.536 = 0.6904: the slab grows;
  //   d = 25: tau_r = 0.7453 >= limit 2 = 0.7157: grows once more;
  //   d = 26: b = 1.26, hm = 0.204, r = 0.37008, N = 200.81, Nr = 171.00,
  //   tau_r = 171.00 / (0.53616 pi) / 0.204 / 1000 * 1.4 = 0.6967, mu =
  //   (0.687 + 0.30004) / 1.78 = 0.55452: limit 1 = 0.5464 <= tau_r < limit 2
  //   = 0.7206: passes with punching steel 171.00 * 13.125 / 500 = 4.49 cm2/m.
  // d = 26: L = (3000 * 17 576 / 0.15)^(1/4) = 136.927 cm;
  // M = |0.26 * 150 * 1.36927 - 0.24 * 150 / 8| = 53.401 - 4.5 = 48.901, Md = 1.42 M = 69.44.
  // lc = max(26 + 72, 100 * 150 / 400 = 37.5, 115) = 115 -> lv = 2 * 1.15 = 2.30 m.
  // Bending h = 21, betaR = 1600: Msd = 8 557 734 > M1 = 6 950 160: regime 2,
  // x = 21 - sqrt(340.761 - 82.651) = 4.934, Dc = (4.934 - 0.27 * 16.066 / 2) * 160 000
  // = 442 456 N, as2 = 8.85.
  // Meshes 8.849 / 4 = 2.212 -> Q257; bars 8.849 - 2.57 = 6.279 -> o12/15 (7.54);
  // steel (2.57 + 8.849) * 2.256875 = 25.77 kg/m2, / 0.26 = 99 kg/m3.
  // Shear Q = 0.45 * 150 = 67.5 on h = 21: below the 24 cm slab's tau0 =
  // 0.4012 <= 0.4032: no shear steel, no shear block.
  // Price: 0.273 * 20 = 5.46; 0.26 * 100 = 26.00; 25.772 * 1.21 = 31.18; total 62.64.
  use_standard(standard::din_1045_1);
  write_input({1, 20, 150, 0, false});
  leave_stale_picture();
  const program_run_result result = run();
  EXPECT_EQ(result.exit_status, 0) << result.standard_output;
  EXPECT_EQ(folder_.read_file("ergebnis.001"), expected_cover());
  std::vector<std::string> body = {
      " ",
      "BIEGEBEMESSUNG  DIN 1045-1 / DIN EN 1992",
      "==============",
      "Material    :   Beton  C 20/25   Stahl  BSt 500S(B)",
      "Querschnitt : Bo/Do/Bu/H/d' = 0 / 0 / 100 / 26 / 21  cm",
      "Belastung   :    vorh. Md   =    69.44  KNm",
      "                 vorh. Nd   =     0.00  KN",
      " ",
      "Erf. Stahlquerschnitte",
      "----------------------",
      "Druckzone / Zugzone   =   4.9  /  16.1 cm",
      "Druckzone : erf. AS 1 =   0.0 cm2/m  ",
      "Zugzone   : erf. AS 2 =   8.8 cm2/m ",
      " ",
      "Vorschlag: oben Matte Q 257 A  unten Matte Q 257 A + o12/15",
      "Fuer die Kalkulation ca.   26 kg BSt/m2 =   99 kg BSt/m3",
      "",
      "Erf. min. Verlegelaenge der Bewehrung   2.30 m",
      "",
      "",
      "Schubbewehrung",
      "--------------",
      "Schubspannung   Tau =    0.70 MN/m2",
      "Erf. Schubbewehrung =    4.49 cm2/m",
  };
  const std::vector<std::string> price =
      price_block("     0.27 m2  0.26 m3  31.18 kg", "     5.46    26.00     31.18     62.64");
  body.insert(body.end(), price.begin(), price.end());
  EXPECT_EQ(folder_.read_file("ergebnis.003"),
            expected_listing("Typ 1  Mittelwand steht auf beidseitiger Bodenplatte", "26.00", true,
                             "   Streckenlast Vk           150 kN/m   Vd      210 kN/m", body));
  EXPECT_EQ(folder_.read_file("kv-bopla.jpg"), folder_.read_file(picture(1)));
}

TEST_F(ground_slab_run, punching_not_met_at_five_times_the_entered_thickness) {
  // Type 1, DIN 1045-88, d = 8 cm, Vk = 600 kN/m: zone 3 and punching raise the
  // slab; at 40 cm = 5 * 8 the punching check still fails and the listing says so.
  // d = 40: L = (3000 * 64 000 / 0.15)^(1/4) = 189.148 cm;
  // M = |0.26 * 600 * 1.89148 - 0.24 * 600 / 8| = 295.071 - 18 = 277.07 kNm/m.
  // lc = max(112, 100 * 600 / 400 = 150, 115) = 150 -> lv = 3.00 m.
  // Bending h = 35: Msd = 48 487 495, M1 = 21 115 938 < Msd <= M2 = 58 953 125:
  // x = 35 - sqrt(946.558 - 428.157) = 12.232 (Zugzone 22.77), Dc = (12.232 -
  // 0.27 * 22.768 / 2) * 175 000 = 1 602 700 N, as2 = 32.05.
  // Meshes: 32.05 / 4 = 8.01 > 6.36: no mesh fits. The bottom face's bars
  // carry all 32.05 (mesh printed 9999) -> o25/15 (32.72); the top face takes
  // Q636 and bars for 8.013 - 6.36 = 1.653 -> o6/15 (1.88). Steel counts the
  // 8.01 cm2/m the top face needs: (8.013 + 32.053) * 2.256875 = 90.42
  // kg/m2, / 0.40 = 226 kg/m3.
  // Shear Q = 270, 200 <= 270 < 400: k = 0.97, z = 29.75: tau0 = 0.8803;
  // kappa = min(0.83, 0.9) = 0.83: 0.415 < 0.8803 <= 1.494: Tau o2; zone 2
  // (0.75 < 0.88 <= 1.8): tau_d = 0.8803^2 / 1.8 = 0.4305, as = 0.4305 * 100 / 500 * 175 = 15.07.
  // Punching: a = 1.5, b = 1.4, b' = 1.26, N = 840 + (10 + 3.75) * 1.4 = 859.25,
  // e = (84 + 84 * 0.4) / 859.25 = 0.13686 < 0.5; sigma1 = 1.27373 * 204.583
  // = 260.58, sigma2 = 148.58; hm = 0.344, dk = 0.33216 + 0.688 = 1.02016,
  // r = 0.51008, dr = 0.67616, x1 = 0.98992, x2 = 2.01008; p1 = 223.63,
  // p2 = 185.54, Nr = 859.25 - 409.17 * pi * 0.51008^2 / 2 = 692.03;
  // k = 0.8 * 1.38 / 2.76 + 0.6 = 1.0; tau_r = 692.03 / (0.67616 pi) / 0.344
  // / 1000 * 1.4 = 1.3258 >= limit 2 = 0.63 sqrt(0.55073) * 1.8 = 0.8415.
  // Price: 0.42 * 20 = 8.40; 40.00; 90.423 * 1.4 * 1.21 = 153.18; total 201.58.
  use_standard(standard::din_1045_88);
  write_input({1, 8, 600, 0, false});
  leave_stale_picture();
  const program_run_result result = run();
  EXPECT_EQ(result.exit_status, 0) << result.standard_output;
  std::vector<std::string> body = {
      " ",
      "BIEGEBEMESSUNG  DIN 1045-88",
      "==============",
      "Material    :   Beton  B25   Stahl  BSt 500/550",
      "Querschnitt : Bo/Do/Bu/D/h' = 0 / 0 / 100 / 40 / 35  cm",
      "Belastung   :    vorh. M    =   277.07  KNm",
      "                 vorh. N    =     0.00  KN",
      " ",
      "Erf. Stahlquerschnitte",
      "----------------------",
      "Druckzone / Zugzone   =  12.2  /  22.8 cm",
      "Druckzone : erf. AS 1 =   0.0 cm2/m  ",
      "Zugzone   : erf. AS 2 =  32.1 cm2/m ",
      " ",
      "Vorschlag: oben Matte Q 636 A + o6/15  unten Matte Q 9999 A + o25/15",
      "Fuer die Kalkulation ca.   90 kg BSt/m2 =  226 kg BSt/m3",
      "",
      "Erf. min. Verlegelaenge der Bewehrung   3.00 m",
      "",
      " ",
      "SCHUBBEMESSUNG  DIN 1045-88",
      "==============",
      "Material    :   Beton  B25   Stahl  BSt 500/550",
      "Querschnitt : Bo/Do/Bu/D/h' = 0 / 0 / 100 / 40 / 35  cm",
      "Belastung   :   vorh. Q          =   270.00  KN",
      "",
      "Schubbereich   2 ",
      "-----------------",
      "Erf. Stahlquerschnitte",
      "----------------------",
      "                Tau o            =      0.88  MN/m2",
      "                erf. as          =     15.07  cm2/m",
      "",
      "(Fuer Platten Schubbereich Tau o2. Schubbewehrung erforderlich!)",
      "",
      "",
      "Schubbewehrung",
      "--------------",
      "Schubspannung   Tau =    1.33 MN/m2",
      "*** Durchstanznachweis nicht erfuellt: Plattendicke 5-fach erreicht ***",
  };
  const std::vector<std::string> price =
      price_block("     0.42 m2  0.40 m3 153.18 kg", "     8.40    40.00    153.18    201.58");
  body.insert(body.end(), price.begin(), price.end());
  EXPECT_EQ(folder_.read_file("ergebnis.003"),
            expected_listing("Typ 1  Mittelwand steht auf beidseitiger Bodenplatte", "40.00", true,
                             "   Streckenlast Vk           600 kN/m   Vd      840 kN/m", body));
}

// Key lines of runs over the wall types, both standards and both answers.
struct key_line_case {
  const char* name;
  standard norm;
  slab_input input;
  std::vector<std::string> lines;  // each must appear in the listing
  bool shear_block;
};

void PrintTo(const key_line_case& c, std::ostream* os) { *os << c.name; }

class ground_slab_key_lines : public ground_slab_run,
                              public ::testing::WithParamInterface<key_line_case> {};

TEST_P(ground_slab_key_lines, appear_in_the_listing) {
  const key_line_case& c = GetParam();
  use_standard(c.norm);
  write_input(c.input);
  leave_stale_picture();
  const program_run_result result = run();
  EXPECT_EQ(result.exit_status, 0) << result.standard_output;
  const std::vector<std::string> lines = listing();
  for (const std::string& line : c.lines)
    EXPECT_TRUE(has_line(lines, line)) << c.name << ": " << line;
  EXPECT_EQ(
      has_line(lines, c.norm == standard::din_1045_88 ? "SCHUBBEMESSUNG  DIN 1045-88"
                                                      : "SCHUBBEMESSUNG  DIN 1045-1 / DIN EN 1992"),
      c.shear_block)
      << c.name;
  EXPECT_EQ(folder_.read_file("kv-bopla.jpg"), folder_.read_file(picture(c.input.wall_type)))
      << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    cases, ground_slab_key_lines,
    ::testing::Values(
        // Type 1, B25, d 20, Vk 100, automatic: L = 1.12468; M = 29.242 - 3 =
        // 26.24; lc = max(92, 25, 115) -> lv = 2.30; regime 2 (Msd = 4 592 298 >
        // 4 412 800): x = 16 - sqrt(197.811 - 40.551) = 3.460, Dc = (3.460 - 1.693)
        // * 175 000 -> as2 = 6.18; Q188 both (1.546), bars 4.30 -> o10/15; steel
        // (1.88 + 6.18) * 2.256875 = 18.20, / 0.2 = 91. Shear 45: tau0 = 45 / 136
        // * 0.96 = 0.318 <= 0.35: none, so automatic mode keeps 20 cm; punching
        // 0.749 < 0.974. Price 4.20 + 20.00 + 18.198 * 1.21 = 22.02 -> 46.22.
        key_line_case{
            "type 1, DIN 1045-88, automatic",
            standard::din_1045_88,
            {1, 20, 100, 0, true},
            {"Typ 1  Mittelwand steht auf beidseitiger Bodenplatte",
             "   Plattendicke            20.00 cm", "Belastung   :    vorh. M    =    26.24  KNm",
             "Zugzone   : erf. AS 2 =   6.2 cm2/m ",
             "Vorschlag: oben Matte Q 188 A  unten Matte Q 188 A + o10/15",
             "Fuer die Kalkulation ca.   18 kg BSt/m2 =   91 kg BSt/m3",
             "Erf. min. Verlegelaenge der Bewehrung   2.30 m",
             "1.00 m2 Platte     4.20    20.00     22.02     46.22"},
            false},
        // Type 2, C20, d 20, Vk 100, automatic: shear steel needed up to 28 cm
        // (d = 28: z = 19.55, tau0 = 85 / 195.5 * 0.96 = 0.4174 > 0.4032); d = 29:
        // z = 20.4, tau0 = 0.4000 <= 0.4032. L = (3000 * 24 389 / 0.15)^(1/4) =
        // 148.613; M = 74.307 / (1 + 0.24 / 2.97226) = 68.755, Md = 97.63; lv 1.15.
        // h = 24: regime 2, x = 24 - sqrt(445.075 - 116.207) = 5.865, as2 = 10.93;
        // Q335 (2.73), bars 7.58 -> o14/15; steel (3.35 + 10.935) * 2.256875 =
        // 32.24, / 0.29 = 111. Price 6.09 + 29.00 + 39.01 = 74.10.
        key_line_case{
            "type 2, DIN 1045-1, automatic",
            standard::din_1045_1,
            {2, 20, 100, 0, true},
            {"   Plattendicke            29.00 cm    (korrigierte Eingabe)",
             "Belastung   :    vorh. Md   =    97.63  KNm", "Zugzone   : erf. AS 2 =  10.9 cm2/m ",
             "Vorschlag: oben Matte Q 335 A  unten Matte Q 335 A + o14/15",
             "Fuer die Kalkulation ca.   32 kg BSt/m2 =  111 kg BSt/m3",
             "Erf. min. Verlegelaenge der Bewehrung   1.15 m",
             "1.00 m2 Platte     6.09    29.00     39.01     74.10"},
            false},
        // Type 3, B25, d 20, Vk 100, automatic: shear steel needed up to 24 cm
        // (tau0 = 85 / 161.5 * 0.96 = 0.505 > 0.5); d = 25: 85 / 170 * 0.96 = 0.48.
        // L = (3000 * 15 625 / 0.15)^(1/4) = 132.957; M = 0.32 * 100 * 1.32957 =
        // 42.55; lv = max(0.8 * 1.33, 2.30) = 2.30. h = 20: x = 20 - sqrt(309.08 -
        // 65.747) = 4.401, as2 = 8.03; Q257 (2.01), bars 5.46 -> o12/15; main face
        // at the top; steel (2.57 + 8.032) * 2.256875 = 23.93, / 0.25 = 96.
        // Price 5.25 + 25.00 + 28.95 = 59.20.
        key_line_case{
            "type 3, DIN 1045-88, automatic",
            standard::din_1045_88,
            {3, 20, 100, 0, true},
            {"Typ 3  Aussenwand ohne Ueberstand ohne Wandeinspannung",
             "   Plattendicke            25.00 cm    (korrigierte Eingabe)",
             "Belastung   :    vorh. M    =    42.55  KNm", "Zugzone   : erf. AS 2 =   8.0 cm2/m ",
             "Vorschlag: unten Matte Q 257 A  oben Matte Q 257 A + o12/15",
             "Fuer die Kalkulation ca.   24 kg BSt/m2 =   96 kg BSt/m3",
             "Erf. min. Verlegelaenge der Bewehrung   2.30 m",
             "1.00 m2 Platte     5.25    25.00     28.95     59.20"},
            false},
        // Type 3, C20, d 20, Vk 100, no automatic thickness: punching raises the
        // slab (lv 2.30, a 0.12, k 0.6) while tau_r >= limit 2 = 0.63 sqrt(mu) *
        // 1.536: d 24: 0.737 >= 0.711; d 25: N = 133.19, e = -0.91268, Nr =
        // 93.83, tau_r = 93.83 / (0.6 * 0.52616 pi) / 0.194 / 1000 * 1.4 = 0.6827
        // < limit 2 = 0.63 * 0.73962 * 1.536 = 0.7157, >= limit 1 = 1.82 *
        // 0.73962 * 0.4032 = 0.5427: punching steel 93.83 * 0.02625 = 2.46.
        // L = (3000 * 15 625 / 0.15)^(1/4) = 132.957; M = 0.32 * 100 * 1.32957 =
        // 42.546, Md = 60.42; h = 20: x = 20 - sqrt(309.08 - 65.747) = 4.600,
        // as2 = 8.07; Q257 (2.02), bars 5.50 -> o12/15; steel (2.57 + 8.066) *
        // 2.256875 = 24.00, / 0.25 = 96. Shear tau0 = 85 / 170 * 0.96 = 0.48 >
        // 0.4032: shear block, price steel 24.004 * 1.4 * 1.21 = 40.66.
        key_line_case{
            "type 3, DIN 1045-1, manual",
            standard::din_1045_1,
            {3, 20, 100, 0, false},
            {"   Plattendicke            25.00 cm    (korrigierte Eingabe)",
             "Belastung   :    vorh. Md   =    60.42  KNm", "Zugzone   : erf. AS 2 =   8.1 cm2/m ",
             "Vorschlag: unten Matte Q 257 A  oben Matte Q 257 A + o12/15",
             "Fuer die Kalkulation ca.   24 kg BSt/m2 =   96 kg BSt/m3",
             "Erf. min. Verlegelaenge der Bewehrung   2.30 m",
             "Schubspannung   Tau =    0.68 MN/m2", "Erf. Schubbewehrung =    2.46 cm2/m",
             "1.00 m2 Platte     5.25    25.00     40.66     70.91"},
            true},
        // Type 4, B25, d 25, Vk 120, overhang 40 cm (below L / 2 = 0.665):
        // M = max(79.774 / (1 + 0.4 / 1.32957) = 61.32, 14.4, 55.77); lc = max(25
        // + 72 + 40, 60, 115) = 137 -> 1.37. h = 20: x = 20 - sqrt(309.08 - 94.766)
        // = 5.361, as2 = 11.84; Q335 (2.96), bars 8.49 -> o14/15; steel (3.35 +
        // 11.845) * 2.256875 = 34.29, / 0.25 = 137. Shear 0.85 * 120 = 102 (as
        // type 2): tau0 = 102 / 170 * 0.96 = 0.576 > 0.5: shear steel, zone 1,
        // as = 0.4 * 0.576 * 100 / 500 * 175 = 8.06. Punching tau_r 0.591 <
        // limit 1 0.783: no lines. Price 5.25 + 25.00 + 34.293 * 1.4 * 1.21 =
        // 58.09 -> 88.34.
        key_line_case{
            "type 4, DIN 1045-88, manual",
            standard::din_1045_88,
            {4, 25, 120, 40, false},
            {"Typ 4  Aussenwand mit  40.00 cm Ueberstand mit Wandeinspannung",
             "   Plattendicke            25.00 cm", "Belastung   :    vorh. M    =    61.32  KNm",
             "Zugzone   : erf. AS 2 =  11.8 cm2/m ",
             "Vorschlag: oben Matte Q 335 A  unten Matte Q 335 A + o14/15",
             "Fuer die Kalkulation ca.   34 kg BSt/m2 =  137 kg BSt/m3",
             "Erf. min. Verlegelaenge der Bewehrung   1.37 m",
             "Belastung   :   vorh. Q          =   102.00  KN",
             "                Tau o            =      0.58  MN/m2",
             "                erf. as          =      8.06  cm2/m",
             "1.00 m2 Platte     5.25    25.00     58.09     88.34"},
            true},
        // Type 4, C20, d 20, Vk 80, overhang 40, automatic: shear 0.85 * 80 =
        // 68 (it was 0.65 * 80 = 52, which kept 20 cm): tau0 = 68 / (0.85 h) *
        // 0.96 is above 0.4032 up to d 24 (h 19: 0.4042), at d 25 (h 20) 0.384.
        // d 25: L = 1.32957, M = max(53.183 / 1.30085 = 40.883, 9.6, 37.18), Md
        // = 58.05; lc = max(137, 40, 115) -> 1.37. h = 20: x = 20 - sqrt(309.08 -
        // 69.100) = 4.509, as2 = 7.74; Q257 (1.93), bars 5.17 -> o10/15; steel
        // (2.57 + 7.736) * 2.256875 = 23.26, / 0.25 = 93. Punching tau_r 0.405 <
        // limit 1 0.632. Price 5.25 + 25.00 + 23.258 * 1.21 = 28.14 -> 58.39.
        key_line_case{
            "type 4, DIN 1045-1, automatic",
            standard::din_1045_1,
            {4, 20, 80, 40, true},
            {"Typ 4  Aussenwand mit  40.00 cm Ueberstand mit Wandeinspannung",
             "   Plattendicke            25.00 cm    (korrigierte Eingabe)",
             "Belastung   :    vorh. Md   =    58.05  KNm", "Zugzone   : erf. AS 2 =   7.7 cm2/m ",
             "Vorschlag: oben Matte Q 257 A  unten Matte Q 257 A + o10/15",
             "Fuer die Kalkulation ca.   23 kg BSt/m2 =   93 kg BSt/m3",
             "Erf. min. Verlegelaenge der Bewehrung   1.37 m",
             "1.00 m2 Platte     5.25    25.00     28.14     58.39"},
            false},
        // Type 5, B25, d 20, Vk 60, overhang 30, automatic: M = max((1 - 0.45 /
        // 1.12468) * 0.32 * 60 * 1.12468 = 12.95, 5.4, 5.40); lc = max(122, 30,
        // 115) = 122 -> 1.22 > 0.85 L = 0.956. Regime 1 (Msd = 2 266 930 < M1):
        // x = 2.497 from 324 100 x^2 (16 - x/3) / (16 - x) = Msd, Dc = 1198.6 * 100
        // * 2.497 / 2 = 149 650 N, as2 = 2.99; Q188 (0.75), bars 1.11 -> o6/20;
        // steel (1.88 + 2.992) * 2.256875 = 11.00, / 0.2 = 55. Price 13.30 -> 37.50.
        key_line_case{
            "type 5, DIN 1045-88, automatic",
            standard::din_1045_88,
            {5, 20, 60, 30, true},
            {"Typ 5  Aussenwand mit  30.00 cm Ueberstand ohne Wandeinspannung",
             "   Plattendicke            20.00 cm", "Belastung   :    vorh. M    =    12.95  KNm",
             "Zugzone   : erf. AS 2 =   3.0 cm2/m ",
             "Vorschlag: unten Matte Q 188 A  oben Matte Q 188 A + o6/20",
             "Fuer die Kalkulation ca.   11 kg BSt/m2 =   55 kg BSt/m3",
             "Erf. min. Verlegelaenge der Bewehrung   1.22 m",
             "1.00 m2 Platte     4.20    20.00     13.30     37.50"},
            false},
        // Type 5, C20, d 25, Vk 100, overhang 80 cm > L / 2 = 0.665: clamped to
        // INT(66.48 + 1) / 100 = 0.67. M = max(0.2441 * 42.546 = 10.39, 0.3 * 100
        // * 0.67 = 20.1, 10.64) = 20.1, Md = 28.54; lc = 25 + 72 + 67 = 164 ->
        // 1.64 > 1.13. Regime 1: as2 = 3.72; bars 3.72 - 0.93 -> o6/15 (top
        // face: Q188 for 3.72 / 4 = 0.93). The bottom face under the wall carries
        // the overhang moment 0.3 Vk u = 20.1 too, the governing one here: 3.72
        // -> Q424 (it had the secondary Q188); steel (4.24 + 3.721) * 2.256875 =
        // 17.97, / 0.25 = 72. Price 17.967 * 1.21 = 21.74 -> 51.99.
        key_line_case{
            "type 5, DIN 1045-1, manual, overhang clamped",
            standard::din_1045_1,
            {5, 25, 100, 80, false},
            {"Typ 5  Aussenwand mit  67.00 cm Ueberstand ohne Wandeinspannung    (korrigierte "
             "Eingabe)",
             "   Plattendicke            25.00 cm", "Belastung   :    vorh. Md   =    28.54  KNm",
             "Zugzone   : erf. AS 2 =   3.7 cm2/m ",
             "Vorschlag: unten Matte Q 424 A  oben Matte Q 188 A + o6/15",
             "Fuer die Kalkulation ca.   18 kg BSt/m2 =   72 kg BSt/m3",
             "Erf. min. Verlegelaenge der Bewehrung   1.64 m",
             "1.00 m2 Platte     5.25    25.00     21.74     51.99"},
            false},
        // Shear iteration to its limit: type 2, C20, d 40, Vk 400, automatic.
        // Shear steel is needed at every thickness up to 200 cm (d = 200: h = 185,
        // z = 157.25, tau0 = 340 / 1572.5 * 0.95 = 0.2054 > kappa 0.5 * 0.4032 =
        // 0.2016), so the slab goes back to 40 cm with shear steel and automatic
        // mode off. lc = max(112, 100 * 400 / 200 - 12 = 188, 115) -> 1.88.
        // Punching then raises it (a 0.12, k 0.6; limit 2 = 0.63 sqrt(mu) *
        // 1.536): d 40: tau_r 0.8934 >= 0.8317; d 41: 0.8413 >= 0.8360; d 42:
        // N = 583.34, e = -0.68173, r = 0.53008, Nr = 270.39, tau_r = 270.39 /
        // (0.6 * 0.69616 pi) / 0.364 / 1000 * 1.4 = 0.7925 < limit 2 = 0.8401,
        // >= limit 1 = 1.82 sqrt(0.75375) * 0.4032 = 0.6371: punching steel
        // 270.39 * 0.02625 = 7.10.
        // d 42: L = (3000 * 74 088 / 0.15)^(1/4) = 196.198 cm; M = 392.396 / (1 +
        // 0.24 / 3.92396) = 369.78, Md = 525.09; h = 37, regime 3 (M2 = 60.24e6
        // < Msd = 64.71e6 <= M3): x = 44.985 - sqrt(2023.656 - 1218.434) =
        // 16.608, as2 = 0.8071 * 16.608 * 160 000 / 50 000 = 42.89; no mesh fits
        // 10.72: bottom bars 42.89 -> o25/10 (49.09, mesh printed 9999), top
        // Q636 + bars 10.724 - 6.36 = 4.364 -> o10/15 (5.24); steel (10.724 + 42.894) *
        // 2.256875 = 121.01, / 0.42 = 288. Shear 340: 5 D <= 340 < 10 D, k =
        // 0.97, tau0 = 340 / 314.5 * 0.97 = 1.0487 (zone 2, below kappa 0.80619
        // * 1.536 = 1.2383): tau_d = 1.0487^2 / 1.536 = 0.71593, as = 25.06.
        // Price 8.82 + 42.00 + 121.009 * 1.4 * 1.21 = 204.99 -> 255.81.
        key_line_case{
            "type 2, DIN 1045-1, automatic mode to its limit",
            standard::din_1045_1,
            {2, 40, 400, 0, true},
            {"   Plattendicke            42.00 cm    (korrigierte Eingabe)",
             "Belastung   :    vorh. Md   =   525.09  KNm", "Zugzone   : erf. AS 2 =  42.9 cm2/m ",
             "Vorschlag: oben Matte Q 636 A + o10/15  unten Matte Q 9999 A + o25/10",
             "Fuer die Kalkulation ca.  121 kg BSt/m2 =  288 kg BSt/m3",
             "Erf. min. Verlegelaenge der Bewehrung   1.88 m",
             "                erf. as          =     25.06  cm2/m",
             "Schubspannung   Tau =    0.79 MN/m2", "Erf. Schubbewehrung =    7.10 cm2/m",
             "1.00 m2 Platte     8.82    42.00    204.99    255.81"},
            true}));

// A slab whose shear stress lies above the third slab limit under DIN
// 1045-1. Guards the shear block's last line: it said "Platten
// Schubbewehrung ist erforderlich!" with a steel area as if stirrups could
// carry the stress; it now names the verdict as DIN 1045-88 does.
// C 16/20 and BSt 600 M/S: fcm 24, tau_012 = 24 / 1.75 x 0.04 = 0.548571,
// tau_02 = tau_02 slab = 2.4 x 0.548571 = 1.316571, tau_011b = 0.548571 x
// 0.45 x 1.4 = 0.3456 MN/m2, Ecm 2.9e7 kN/m2, betaS 600. Type 3 under Vk 500
// kN/m: Q = 0.85 x 500 = 425 kN/m, Vd = 1.42 x 425 = 603.50; subgrade
// modulus 100 000 kN/m3, allowable pressure 260 kN/m2, overhang 20 cm.
class ground_slab_shear_too_high : public ground_slab_run {
 protected:
  void SetUp() override {
    ground_slab_run::SetUp();
    folder_.write_file(
        "material.dat",
        material_file({.norm = standard::din_1045_1, .concrete_c = "16", .rebar_c = "600"}));
  }

  static slab_input input(int thickness_cm, bool automatic) {
    return {3, thickness_cm, 500, 20, automatic, nullptr, 100000, 260};
  }

  // The shear block of a slab d cm thick (h = d - 5) with its steel area
  // and verdict line, and the empty line after it.
  static std::string shear_block(const std::string& d_and_h, const std::string& as_shear,
                                 const std::string& verdict) {
    return crlf_lines({
        " ",
        "SCHUBBEMESSUNG  DIN 1045-1 / DIN EN 1992",
        "==============",
        "Material    :   Beton  C 16/20   Stahl  BSt 600 M/S",
        "Querschnitt : Bo/Ho/Bu/H/d' = 0 / 0 / 100 / " + d_and_h + "  cm",
        "Belastung   :   vorh. Vd         =   603.50  KN",
        "",
        "Erf. Stahlquerschnitte",
        "----------------------",
        "                erf. as          =     " + as_shear + "  cm2/m",
        "",
        verdict,
        "",
    });
  }
};

const std::string too_high_verdict =
    "(Fuer Platten Schubbereich > Tau o2 !.  Schubspannung zu hoch!)";
const std::string required_verdict = "                Platten Schubbewehrung ist erforderlich!";

TEST_F(ground_slab_shear_too_high, automatic_thickness_ends_on_punching_with_the_verdict_named) {
  // Automatic from 32 cm: shear steel is needed at every thickness up to
  // 159 cm (h = 146, k = 0.96, tau = 42.5 / 124.1 x 0.96 = 0.3288 > kappa
  // 0.5 x 0.3456 = 0.1728), so at 160 = 5 x 32 the slab goes back to 32 cm
  // with automatic mode off. Punching then raises it (trapezoid, the
  // circle reaching past the wall end, lv = 2.30, a = 0.12, k = 0.6; mu' =
  // 25 x 16 / 600 = 2/3, limit 2 = 0.63 sqrt(2/3) x 1.316571 = 0.6772):
  //   d = 47: L = (2900 x 47^3 / 0.3)^(1/4) = 177.99 cm, lv = max(1.42,
  //   2.30); b = 1.47, N = 735 + (11.75 + 0.3) x 1.47 = 752.71, e = (73.5 -
  //   752.71 x 1.03 + 73.5 x 0.47) / 752.71 = -0.8865: sigma1 = -292.20,
  //   sigma2 = 737.46; hm = 0.414, dk = 0.33216 + 0.828 = 1.16016, r =
  //   0.58008, x2 = 2.76008 > lv; p1 = 424.05, Nr = 351.36; tau_r = 351.36
  //   / (0.6 x 0.74616 pi) / 0.414 / 1000 x 1.4 = 0.8448 >= limit 2: fails;
  //   d = 51: tau_r = 0.6828 >= 0.6772: fails;
  //   d = 52: b = 1.52, N = 780.22, hm = 0.464, r = 0.63008, Nr = 322.04,
  //   tau_r = 322.04 / (0.6 x 0.79616 pi) / 0.464 / 1000 x 1.4 = 0.6475 <
  //   limit 2; mu = (0.804 + 0.60008) / 1.91 = 0.73512, limit 1 = 1.82
  //   sqrt(0.73512) x 0.3456 = 0.5393 <= tau_r: punching steel 322.04 x
  //   13.125 / 600 = 7.04 cm2/m.
  // Shear at 52: h = 47, z = 39.95, k = 0.97: tau = 42.5 / 39.95 x 0.97 =
  // 1.0319 > kappa min(0.2 / 0.52 + 0.33, 0.12 / 0.52 + 0.6) = 0.71462 x
  // 1.316571 = 0.9409: too high; zone 2: tau_d = 1.0319^2 / 1.316571 =
  // 0.80879, as = 0.80879 x 100 / 600 x 175 = 23.59.
  write_input(input(32, true));
  leave_stale_picture();
  const program_run_result result = run();
  EXPECT_EQ(result.exit_status, 0) << result.standard_output;
  const std::vector<std::string> lines = listing();
  EXPECT_TRUE(has_line(lines, "   Plattendicke            52.00 cm    (korrigierte Eingabe)"));
  const std::string bytes = folder_.read_file("ergebnis.003");
  // The shear block, then the punching lines between the limits.
  EXPECT_NE(bytes.find(shear_block("52 / 47", "23.59", too_high_verdict) +
                       crlf_lines({"", "Schubbewehrung", "--------------",
                                   "Schubspannung   Tau =    0.65 MN/m2",
                                   "Erf. Schubbewehrung =    7.04 cm2/m", " "}) +
                       "RICHTPREIS"),
            std::string::npos)
      << bytes;
  EXPECT_FALSE(has_line(lines, required_verdict));
}

// Both sides of the third slab limit with the thickness entered (automatic
// off; punching passes at either without punching steel: tau_r 0.421 <
// limit 1 = 1.82 sqrt(0.78585) x 0.3456 = 0.558 and 0.399 < 0.560).
// d1 = 5, k = 0.97 (5 D <= 425 < 10 D), tau = 42.5 / (0.85 h) x 0.97; zone 2.
struct slab_limit_case {
  int thickness_cm;
  const char* d_and_h;
  const char* as_shear;
  const std::string* verdict;
};

class ground_slab_shear_limit : public ground_slab_shear_too_high,
                                public ::testing::WithParamInterface<slab_limit_case> {};

TEST_P(ground_slab_shear_limit, names_the_verdict_on_its_side) {
  const slab_limit_case& c = GetParam();
  write_input(input(c.thickness_cm, false));
  leave_stale_picture();
  const program_run_result result = run();
  EXPECT_EQ(result.exit_status, 0) << result.standard_output;
  const std::string bytes = folder_.read_file("ergebnis.003");
  EXPECT_NE(bytes.find(shear_block(c.d_and_h, c.as_shear, *c.verdict)), std::string::npos) << bytes;
  EXPECT_TRUE(has_line(listing(),
                       "   Plattendicke            " + std::to_string(c.thickness_cm) + ".00 cm"));
}

INSTANTIATE_TEST_SUITE_P(thicknesses, ground_slab_shear_limit,
                         ::testing::Values(
                             // d 60: h 55, tau = 42.5 / 46.75 x 0.97 = 0.88182 > kappa min(0.2 /
                             // 0.6 + 0.33, 0.12 / 0.6 + 0.6) = 0.66333 x 1.316571 = 0.87333: too
                             // high; tau_d = 0.88182^2 / 1.316571 = 0.59064, as = 17.23.
                             slab_limit_case{60, "60 / 55", "17.23", &too_high_verdict},
                             // d 61: h 56, tau = 42.5 / 47.6 x 0.97 = 0.86607 <= 0.65787 x
                             // 1.316571 = 0.86613: reinforcement required, as before; tau_d =
                             // 0.86607^2 / 1.316571 = 0.56972, as = 16.62.
                             slab_limit_case{61, "61 / 56", "16.62", &required_verdict}));

// The punching ranges end to end: the sample material (DIN 1045-1, C 30/37,
// BSt 500S(B): tau_011b = 0.868571 x 0.45 x 1.4 = 0.5472, tau_02 = 2.084571,
// class 30), a middle wall on 20 cm, automatic thickness off. lv = 2.30, a
// = 1.15, k = 1.0, r = 0.31008, hm = 0.144, dr = 0.47616; mu = mu' = 0.50903:
// limit 1 = 1.82 sqrt(0.50903) x 0.5472 = 0.71054, limit 2 = 0.63
// sqrt(0.50903) x 2.084571 = 0.93698. Guards the limits that let every
// stress below 1.2 x limit 2 pass without punching steel.
struct punching_range_case {
  const char* where;
  int wall_load;  // kN/m
  bool automatic;
  std::vector<std::string> lines;  // the thickness line, then the punching lines
};

void PrintTo(const punching_range_case& c, std::ostream* os) { *os << c.where; }

class ground_slab_punching_range : public ground_slab_run,
                                   public ::testing::WithParamInterface<punching_range_case> {
 protected:
  void SetUp() override {
    ground_slab_run::SetUp();
    use_sample_material();
  }
};

TEST_P(ground_slab_punching_range, lists_the_range_of_the_stress) {
  const punching_range_case& c = GetParam();
  write_input({1, 20, c.wall_load, 0, c.automatic});
  leave_stale_picture();
  const program_run_result result = run();
  EXPECT_EQ(result.exit_status, 0) << result.standard_output;
  const std::vector<std::string> lines = listing();
  for (const std::string& line : c.lines)
    EXPECT_TRUE(has_line(lines, line)) << c.where << ": " << line;
  if (c.lines.size() == 1) {
    EXPECT_FALSE(has_line(lines, "Schubbewehrung")) << c.where;
  }
  EXPECT_FALSE(has_line(lines, "Durchstanznachweis nicht erfuellt")) << c.where;
}

INSTANTIATE_TEST_SUITE_P(
    sample_material, ground_slab_punching_range,
    ::testing::Values(
        // Vk 94: N = 94 x 1.2 + 9.45 = 122.25, e = (11.28 + 2.256) / 122.25 =
        // 0.11072, sigma1/2 = 57.09 / 31.50, p1 = 47.75, p2 = 40.84, Nr = 122.25
        // - 88.59 x pi x 0.096150 / 2 = 108.87; tau_r = 108.87 / (0.47616 pi) /
        // 0.144 / 1000 x 1.4 = 0.70758 < limit 1: no punching lines.
        punching_range_case{
            "just below limit 1", 94, false, {"   Plattendicke            20.00 cm"}},
        // Vk 95: N = 123.45, Nr = 109.94, tau_r = 0.71452 >= limit 1: punching
        // steel Nr x 13.125 / 500 = 2.89 cm2/m.
        punching_range_case{
            "just above limit 1",
            95,
            false,
            {"   Plattendicke            20.00 cm", "Schubspannung   Tau =    0.71 MN/m2",
             "Erf. Schubbewehrung =    2.89 cm2/m"}},
        // Vk 127: N = 161.85, Nr = 144.14, tau_r = 0.93678 < limit 2: the slab
        // stays, steel 144.14 x 0.02625 = 3.78.
        punching_range_case{
            "just below limit 2",
            127,
            false,
            {"   Plattendicke            20.00 cm", "Schubspannung   Tau =    0.94 MN/m2",
             "Erf. Schubbewehrung =    3.78 cm2/m"}},
        // Vk 128: tau_r = 0.95067 >= limit 2: 21 cm; there N = 164.71, r =
        // 0.32008, hm = 0.154, Nr = 145.66, tau_r = 145.66 / (0.48616 pi) /
        // 0.154 / 1000 x 1.4 = 0.86701 between limit 1 = 0.71589 and limit 2 =
        // 0.94403 (mu = 0.51672): steel 145.66 x 0.02625 = 3.82.
        punching_range_case{
            "above limit 2",
            128,
            false,
            {"   Plattendicke            21.00 cm    (korrigierte Eingabe)",
             "Schubspannung   Tau =    0.87 MN/m2", "Erf. Schubbewehrung =    3.82 cm2/m"}},
        // The reported slab, Vk 150 with automatic thickness: at 20 cm tau_r =
        // 168.72 / (0.47616 pi) / 0.144 / 1000 x 1.4 = 1.0965 >= 0.93698 (it
        // used to pass against kappa1 x tau_012 = 1.1279); 21 cm: 1.0071 >=
        // 0.94403; 22 cm: N = 193.22, r = 0.33008, hm = 0.164, Nr = 169.65,
        // tau_r = 169.65 / (0.49616 pi) / 0.164 / 1000 x 1.4 = 0.92910 between
        // 0.72116 and 0.95098 (mu = 0.52436): steel 169.65 x 0.02625 = 4.45.
        // Shear at 22: tau0 = 67.5 / 144.5 x 0.96 = 0.448 <= 0.5472 (kappa 1):
        // the automatic thickness adds nothing.
        punching_range_case{
            "the reported slab",
            150,
            true,
            {"   Plattendicke            22.00 cm    (korrigierte Eingabe)",
             "Schubspannung   Tau =    0.93 MN/m2", "Erf. Schubbewehrung =    4.45 cm2/m"}}));

// Type 5, the overhang moment on the bottom face under the wall (sample
// material, beta_R = 38 / 1.75 = 21.714 MN/m2, Ecm 3.3e7 kN/m2).
// 26 cm, ks 30 000, Vk 150, overhang 70 cm: L = (3300 x 17 576 / 0.09)^(1/4)
// = 159.33 cm, 0.70 <= L / 2 stays; M = max((1 - 1.05 / 1.5933) x 0.32 x
// 150 x 1.5933 = 26.08, 0.3 x 150 x 0.7 = 31.5, 0.08 x 150 x 1.5933 =
// 19.12) = 31.5, Md = 44.73. h = 21, Msd = 5 512 500 < M1 = 9 432 360:
// regime 1, x = 3.479 from 185.2 x 2171.4 x x^2 (21 - x / 3) / (21 - x) =
// Msd, Dc = 402 140 x 3.479^2 / 17.521 = 277 840 N, as2 = 5.56. The top
// face: Q188 (1.39) + bars 3.68 -> o10/20. The bottom face carries the same
// 31.5 kNm/m (the overhang moment governs): 5.56 -> Q636 (it had the
// secondary Q188, half of what a beam on springs gives there).
TEST_F(ground_slab_run, overhang_moment_pulls_the_bottom_face_under_the_wall) {
  use_sample_material();
  write_input({5, 26, 150, 70, false, nullptr, 30000, 200});
  leave_stale_picture();
  const program_run_result result = run();
  EXPECT_EQ(result.exit_status, 0) << result.standard_output;
  const std::vector<std::string> lines = listing();
  for (const char* line :
       {"Typ 5  Aussenwand mit  70.00 cm Ueberstand ohne Wandeinspannung",
        "Belastung   :    vorh. Md   =    44.73  KNm", "Zugzone   : erf. AS 2 =   5.6 cm2/m ",
        "Vorschlag: unten Matte Q 636 A  oben Matte Q 188 A + o10/20"}) {
    EXPECT_TRUE(has_line(lines, line)) << line;
  }
}

// The bottom face under a type-5 wall needs more than the largest mesh
// (sample material, d 20, ks 20 000, sigma 250, Vk 133, overhang 114 cm,
// automatic thickness off). It used to be listed as "Matte Q 9999 A" with no
// bars. L = (3300 x 8000 / 0.06)^(1/4) = 144.83 cm: u = INT(72.41 + 1) /
// 100 = 0.73 m. M = 0.3 x 133 x 0.73 = 29.127 kNm/m governs, Md = 1.42 x
// 29.127 = 41.36. h = 16, betaR 3800 / 1.75 = 2171.43 N/cm2: Msd = 5 097 225
// < M1 = 0.0985 x 100 x 256 x 2171.43 = 5 475 474: regime 1, the search
// for 2171.43 x 1.852 x 100 x x^2 / (16 - x) x (16 - x / 3) = Msd stops at x =
// 3.2868 (Zugzone 12.7), Dc = 2171.43 x 3.704 x 3.2868 / 12.7132 x 100 x
// 3.2868 / 2 = 341 730 N, as2 = 6.835. The overhang face is designed for the same moment: 6.835
// > 6.36 -> Q636 + bars for 0.475 -> o6/20 (1.41). The top face: 6.835 / 4 = 1.71 -> Q188,
// bars 6.835 - 1.88 = 4.955 -> o10/15 (5.24). Steel (6.835 + 6.835) x 2.256875 = 30.85 kg/m2, /
// 0.20 = 154 kg/m3. Shear 0.65 x 133 = 86.45: tau0 = 8.645 / 13.6 x 0.96 = 0.610 > kappa 1 x
// tau_011b 0.5472: shear steel, steel mass 30.85 x 1.4 x 1.21 = 52.26 kg. Price 0.21 x 20 = 4.20,
// 0.20 x 100 = 20.00, 52.26, total 76.46.
TEST_F(ground_slab_run, bottom_face_beyond_the_largest_mesh_takes_bars_for_the_rest) {
  use_sample_material();
  write_input({5, 20, 133, 114, false, nullptr, 20000, 250});
  leave_stale_picture();
  const program_run_result result = run();
  EXPECT_EQ(result.exit_status, 0) << result.standard_output;
  const std::vector<std::string> lines = listing();
  for (const char* line :
       {"Typ 5  Aussenwand mit  73.00 cm Ueberstand ohne Wandeinspannung    (korrigierte Eingabe)",
        "   Plattendicke            20.00 cm", "Belastung   :    vorh. Md   =    41.36  KNm",
        "Druckzone / Zugzone   =   3.3  /  12.7 cm", "Zugzone   : erf. AS 2 =   6.8 cm2/m ",
        "Vorschlag: unten Matte Q 636 A + o6/20  oben Matte Q 188 A + o10/15",
        "Fuer die Kalkulation ca.   31 kg BSt/m2 =  154 kg BSt/m3",
        "                Platten Schubbewehrung ist erforderlich!",
        "      Material     0.21 m2  0.20 m3  52.26 kg",
        "1.00 m2 Platte     4.20    20.00     52.26     76.46"}) {
    EXPECT_TRUE(has_line(lines, line)) << line;
  }
}

// Type 4 takes 0.85 Vk like type 2 (DIN 1045-88, B25, BSt 500/550, tau_011b
// 0.5): 34 cm, ks 30 000, Vk 200, overhang 1 cm, automatic thickness.
// Q = 170: at 65 cm (h 60, z 51, 2 D <= 170 < 5 D: k 0.96) tau0 = 17 / 51 x
// 0.96 = 0.3200 > kappa 0.2 / 0.65 + 0.33 = 0.63769 x 0.5 = 0.31885: shear
// steel, 1 cm more; at 66 cm tau0 = 17 / 51.85 x 0.96 = 0.31476 <= 0.63303 x
// 0.5 = 0.31652: ends, as the same wall without overhang (type 2) does. With
// 0.65 Vk = 130 it ended at 41 cm: tau0 = 13 / 30.6 x 0.96 = 0.4078 <=
// 0.8178 x 0.5 = 0.4089.
TEST_F(ground_slab_run, type_4_takes_the_shear_of_a_wall_with_fixity) {
  use_standard(standard::din_1045_88);
  for (const int type : {4, 2}) {
    write_input({type, 34, 200, type == 4 ? 1 : 0, true, nullptr, 30000, 200});
    leave_stale_picture();
    const program_run_result result = run();
    EXPECT_EQ(result.exit_status, 0) << result.standard_output;
    const std::vector<std::string> lines = listing();
    EXPECT_TRUE(has_line(lines, "   Plattendicke            66.00 cm    (korrigierte Eingabe)"))
        << "type " << type;
    EXPECT_FALSE(has_line(lines, "SCHUBBEMESSUNG  DIN 1045-88")) << "type " << type;
  }
}

// Every pass clamps the entered overhang (sample material, ks 50 000, Vk
// 150, overhang 80 cm, automatic thickness from 20 cm). Shear 0.65 x 150 =
// 97.5: at 25 cm tau0 = 9.75 / 17 x 0.96 = 0.5506 > 0.5472 (kappa 1), at 26
// cm 9.75 / 17.85 x 0.96 = 0.5244: ends at 26 cm. There L = (3300 x 17 576 /
// 0.15)^(1/4) = 140.23 cm, 0.80 > 0.701: u = INT(70.11 + 1) / 100 = 0.71 m
// (the 20 cm pass had clamped it to 0.58 m, and 0.58 stayed). M = max(0.2405
// x 67.31 = 16.19, 0.3 x 150 x 0.71 = 31.95, 16.83) = 31.95, Md = 45.37;
// regime 1: x = 3.502, as2 = 5.64 (with 0.58 m: 4.6); lc = 26 + 72 + 71 =
// 169 -> 1.69 m.
TEST_F(ground_slab_run, a_thicker_slab_clamps_the_entered_overhang_anew) {
  use_sample_material();
  write_input({5, 20, 150, 80, true});
  leave_stale_picture();
  const program_run_result result = run();
  EXPECT_EQ(result.exit_status, 0) << result.standard_output;
  const std::vector<std::string> lines = listing();
  for (const char* line :
       {"Typ 5  Aussenwand mit  71.00 cm Ueberstand ohne Wandeinspannung    (korrigierte Eingabe)",
        "   Plattendicke            26.00 cm    (korrigierte Eingabe)",
        "Belastung   :    vorh. Md   =    45.37  KNm", "Zugzone   : erf. AS 2 =   5.6 cm2/m ",
        "Erf. min. Verlegelaenge der Bewehrung   1.69 m"}) {
    EXPECT_TRUE(has_line(lines, line)) << line;
  }
}

TEST_F(ground_slab_run, no_wall_load_designs_nothing_but_prices_the_concrete) {
  // Vk = 0: moment and shear force 0, neither design runs; no bending block,
  // proposal or laying length; the price has no steel: 4.20 + 20.00 = 24.20.
  use_standard(standard::din_1045_88);
  write_input({2, 20, 0, 0, false});
  leave_stale_picture();
  EXPECT_EQ(run().exit_status, 0);
  const std::vector<std::string> lines = listing();
  const std::string bytes = folder_.read_file("ergebnis.003");
  EXPECT_EQ(bytes.find("BIEGEBEMESSUNG"), std::string::npos);
  EXPECT_EQ(bytes.find("Vorschlag"), std::string::npos);
  EXPECT_EQ(bytes.find("Verlegelaenge"), std::string::npos);
  EXPECT_TRUE(has_line(lines, "1.00 m2 Platte     4.20    20.00      0.00     24.20"));
}

TEST_F(ground_slab_run, steel_450_ends_with_interpolated_punching_factors) {
  // BSt 450S(E): punching factors between the 420 and 500 rows (k1 =
  // 1.73875, k2 = 0.601875); the check ends instead of raising the slab for
  // ever. d = 20: tau_r 0.88265 >= limit 2 = 0.601875 * 0.87071 * 1.536 =
  // 0.80496: 1 cm thicker. d = 21: b = 1.21, N = 127.716, e = -0.34036,
  // r = 0.32008, Nr = 80.575, tau_r = 80.575 / (0.6 * 0.48616 pi) / 0.154 /
  // 1000 * 1.4 = 0.79933; mu = (0.6645 + 0.24234) / 1.18 = 0.76851: limit 1
  // = 1.73875 * 0.87665 * 0.4032 = 0.61457 <= tau_r < limit 2 = 0.601875 *
  // 0.87665 * 1.536 = 0.81044: punching steel 80.575 * 13.125 / 450 = 2.35.
  use_standard(standard::din_1045_1, "450");
  write_input({2, 20, 100, 0, false});
  leave_stale_picture();
  const program_run_result result = run();
  EXPECT_EQ(result.exit_status, 0) << result.standard_output;
  const std::vector<std::string> lines = listing();
  EXPECT_TRUE(has_line(lines, "Material    :   Beton  C 20/25   Stahl  BSt 450S(E)"));
  EXPECT_TRUE(has_line(lines, "   Plattendicke            21.00 cm    (korrigierte Eingabe)"));
  EXPECT_TRUE(has_line(lines, "Schubspannung   Tau =    0.80 MN/m2"));
  EXPECT_TRUE(has_line(lines, "Erf. Schubbewehrung =    2.35 cm2/m"));
}

TEST_F(ground_slab_run, din_1045_88_keys_without_a_row_are_refused_and_b55_is_designed_and_priced) {
  // Concrete key 16 and steel key 300 have no row: both are refused on one
  // screen (they used to be listed as B55 and BSt 500/550), and a stale
  // picture is removed. Keys 55 / 500 then design and price B55 and BSt
  // 500/550 with their surcharges:
  // Type 2, d = 20 cm, Vk = 100 kN/m, automatic thickness off; B55: betaR 30,
  // tau_011a 0.55, tau_011b 0.8, E 3.9e7 kN/m2 (DIN 1045, Tab. 11, 13).
  // L = (3900 * 20^3 / 0.15)^(1/4) = 120.092 cm -> 1.20092 m.
  // M = 100 * 0.5 * 1.20092 / (1 + 0.24 / 2.40185) = 60.046 / 1.099923 = 54.59 kNm/m.
  // lc = max(92, 38, 115) = 115 cm -> lv = 1.15 m.
  // Bending, h = 16, betaR 3000 N/cm2: Msd = 175 000 * 54.5913 = 9 553 480 >
  // M1 = 0.0985 * 100 * 256 * 3000 = 7 564 800, <= M2 = 21 120 000: regime 2,
  // x = 16 - sqrt(197.811 - 1.5453 * 9 553 480 / 3000 / 100 = 49.210) = 3.810
  // (Zugzone 12.19), Dc = (3.810 - 0.27 * 12.190 / 2) * 300 000 = 649 233 N,
  // as2 = 649 233 / 50 000 = 12.98 cm2/m (with beta_s 300: 21.64).
  // Meshes: 12.985 / 4 = 3.246 -> Q335 both faces; bars 12.985 - 3.35 = 9.635
  // -> o14/15 (10.26); steel (3.35 + 12.985) * 2.256875 = 36.87 kg/m2, / 0.20 = 184 kg/m3.
  // Shear Q = 85: tau0 = 85 * 10 / 100 / 13.6 * 0.96 = 0.60 <= kappa 1 *
  // tau_011b 0.8: no shear steel, no shear block.
  // Punching: tau_r = 0.88265 < limit 1 = 1.82 * 0.87071 * 1.25 = 1.981: no lines.
  // Prices with the surcharges: concrete 100 + 20 = 120 per m3, steel 1000 +
  // 200 = 1200 per t. 0.21 m2 * 20 = 4.20; 0.20 m3 * 120 = 24.00 (20.00
  // without the B55 surcharge); steel 36.865 * 1.21 = 44.61 kg, * 1.2 =
  // 53.53; total 81.73.
  folder_.write_file("preise.dat", price_file(true));
  use_standard(standard::din_1045_88, "503", "16", "300");
  write_input({2, 20, 100, 0, false});
  plant_stale_result_files(folder_, slab_result_files);
  const program_run_result refused = run();
  EXPECT_EQ(refused.exit_status, 2);
  for (const char* line :
       {"     Zeile 5 (Beton B): Schluessel 16 gibt es nicht - zulaessig sind 15,",
        "     Zeile 7 (Betonstahl): Schluessel 300 gibt es nicht - zulaessig sind",
        "     Die Bodenplatte wird nicht berechnet."}) {
    EXPECT_NE(refused.standard_output.find(line), std::string::npos) << line << "\n"
                                                                     << refused.standard_output;
  }
  expect_result_files_gone(folder_, slab_result_files);

  use_standard(standard::din_1045_88, "503", "55", "500");
  leave_stale_picture();
  const program_run_result result = run();
  EXPECT_EQ(result.exit_status, 0) << result.standard_output;
  const std::vector<std::string> lines = listing();
  for (const char* line :
       {"Material    :   Beton  B55   Stahl  BSt 500/550",
        "Belastung   :    vorh. M    =    54.59  KNm", "Druckzone / Zugzone   =   3.8  /  12.2 cm",
        "Zugzone   : erf. AS 2 =  13.0 cm2/m ",
        "Vorschlag: oben Matte Q 335 A  unten Matte Q 335 A + o14/15",
        "Fuer die Kalkulation ca.   37 kg BSt/m2 =  184 kg BSt/m3",
        "Erf. min. Verlegelaenge der Bewehrung   1.15 m",
        "      Material     0.21 m2  0.20 m3  44.61 kg",
        "1.00 m2 Platte     4.20    24.00     53.53     81.73"}) {
    EXPECT_TRUE(has_line(lines, line)) << line;
  }
  const std::string bytes = folder_.read_file("ergebnis.003");
  EXPECT_EQ(bytes.find("SCHUBBEMESSUNG"), std::string::npos);
  EXPECT_EQ(bytes.find("Schubbewehrung"), std::string::npos);
}

TEST_F(ground_slab_run, first_run_in_a_fresh_folder_shows_no_error_screen) {
  // The sample folder as shipped: no "kv-bopla.jpg" yet, so there is
  // nothing to delete, and that is no error; the run goes on to its end.
  add_sample_files({"material.dat", "projekt.dat", "preise.dat", "kv_bopla.inp"});
  const program_run_result result = run();
  EXPECT_EQ(result.exit_status, 0);
  EXPECT_EQ(occurrences(result.standard_output, "ACHTUNG ! Fehler"), 0) << result.standard_output;
  EXPECT_TRUE(folder_.has_file("ergebnis.001"));
  EXPECT_EQ(folder_.read_file("kv-bopla.jpg"), folder_.read_file(picture(2)));
  const std::string listing_bytes = folder_.read_file("ergebnis.003");
  EXPECT_NE(listing_bytes.find("ELASTISCH GEBETTETE BODENPLATTE"), std::string::npos);
  EXPECT_NE(listing_bytes.find("RICHTPREIS ORTBETON"), std::string::npos);

  // The second run finds the picture: no error screen at all.
  const program_run_result again = run();
  EXPECT_EQ(again.exit_status, 0) << again.standard_output;
  EXPECT_EQ(occurrences(again.standard_output, "ACHTUNG"), 0);
}

struct refused_input {
  const char* name;
  slab_input input;
  const char* message;
};

void PrintTo(const refused_input& c, std::ostream* os) { *os << c.name; }

class ground_slab_refusal : public ground_slab_run,
                            public ::testing::WithParamInterface<refused_input> {};

TEST_P(ground_slab_refusal, removes_old_results_and_ends_early) {
  use_standard(standard::din_1045_88);
  write_input(GetParam().input);
  plant_stale_result_files(folder_, slab_result_files);
  const program_run_result result = run();
  EXPECT_EQ(result.exit_status, 2);
  EXPECT_TRUE(
      words_in_order(result.standard_output, {"Eingabe-Fehler in kv_bopla.inp", GetParam().message,
                                              "Die Bodenplatte wird nicht berechnet."}));
  expect_result_files_gone(folder_, slab_result_files);
}

// Each message begins with the line and label of the value it refuses
// (write_input: thickness line 7, wall load 13, wall type 15, overhang 17).
INSTANTIATE_TEST_SUITE_P(
    cases, ground_slab_refusal,
    ::testing::Values(
        refused_input{"wall type",
                      {7, 20, 100, 0, false},
                      "Zeile 15 (Wandtyp (1 bis 5)): Wandtyp 7 ist unzulaessig: erlaubt ist eine "
                      "ganze Zahl von 1 bis 5."},
        // 2.5 lies between 1 and 5: the bound says whole number.
        refused_input{"wall type between two types",
                      {2, 20, 100, 0, false, nullptr, 50000, 200, nullptr, "2.5"},
                      "Zeile 15 (Wandtyp (1 bis 5)): Wandtyp 2.5 ist unzulaessig: erlaubt ist "
                      "eine ganze Zahl von 1 bis 5."},
        refused_input{"thickness",
                      {2, 0, 100, 0, false},
                      "Zeile 7 (Plattendicke [cm]): Plattendicke 0 cm ist unzulaessig: sie muss "
                      "groesser als 0 sein."},
        // Effective depth d - d1 (d1 = 3 cm up to 12 cm) not above 0: a
        // thickness typed in metres used to pass with d' = -2.8 cm.
        refused_input{"thickness in metres",
                      {2, 0, 100, 0, false, "0.2"},
                      "Zeile 7 (Plattendicke [cm]): Plattendicke 0.2 cm ist unzulaessig: sie "
                      "muss groesser als 3 cm sein."},
        refused_input{"thickness below the edge distance",
                      {2, 2, 100, 0, false},
                      "Zeile 7 (Plattendicke [cm]): Plattendicke 2 cm ist unzulaessig: sie muss "
                      "groesser als 3 cm sein."},
        // A negative overhang used to print "%-500.00 cm Ueberstand".
        refused_input{"negative overhang",
                      {4, 20, 100, -1, false},
                      "Zeile 17 (Ueberstand [cm]): Ueberstand -1 cm ist unzulaessig: er darf "
                      "nicht negativ sein."},
        // A negative wall load used to be designed like the positive one.
        refused_input{"negative wall load",
                      {2, 20, -100, 0, false},
                      "Zeile 13 (Streckenlast Vk [kN/m]): Streckenlast Vk -100 kN/m ist "
                      "unzulaessig: sie darf nicht negativ sein."}));

// Several values: one refusal, in line order (the wall type on line 15 was
// named first once), the answer last.
TEST_F(ground_slab_run, every_refused_value_is_named_in_line_order) {
  use_standard(standard::din_1045_88);
  write_input({2, 0, -100, -1, false, nullptr, 50000, 200, "naja", "2.5"});
  plant_stale_result_files(folder_, slab_result_files);
  const program_run_result result = run();
  EXPECT_EQ(result.exit_status, 2);
  EXPECT_TRUE(words_in_order(
      result.standard_output,
      {"Eingabe-Fehler in kv_bopla.inp",
       "Zeile 7 (Plattendicke [cm]): Plattendicke 0 cm ist unzulaessig",
       "Zeile 13 (Streckenlast Vk [kN/m]): Streckenlast Vk -100 kN/m ist unzulaessig",
       "Zeile 15 (Wandtyp (1 bis 5)): Wandtyp 2.5 ist unzulaessig",
       "Zeile 17 (Ueberstand [cm]): Ueberstand -1 cm ist unzulaessig",
       "Zeile 19 (Automatische Plattendicke (ja/nein)): \"naja\" - zulaessig sind ja und nein",
       "Die Bodenplatte wird nicht berechnet."}));
  expect_result_files_gone(folder_, slab_result_files);
}

// The answer to "Automatische Plattendicke" as typed: "ja" or "nein" in
// any letter case with blanks around, empty for "nein"; any other text is
// refused naming the choices (it used to mean yes where it held "ja" and
// no otherwise). Type 2, DIN 1045-88, d 20, Vk 100 (the strip of
// outer_wall_with_fixity_needing_shear_steel): Q = 0.85 x 100 = 85 kN/m, k
// 0.96. "nein" keeps 20 cm with shear steel (tau0 0.60 > 0.5). "ja" raises
// the slab while tau0 > 0.5: d 24, h 19: 85 / (0.85 x 19) / 10 x 0.96 =
// 0.505; d 25, h 20: 0.48 <= 0.5. The punching stress, below limit 2 at 20
// cm already, falls as the slab grows: 25 cm.
struct answer_run_case {
  const char* answer;
  int wall_type;
  std::string thickness_line;             // of a designed run
  std::vector<std::string> refusal = {};  // of a refused run, in order
};

void PrintTo(const answer_run_case& c, std::ostream* os) { *os << '"' << c.answer << '"'; }

class ground_slab_answer : public ground_slab_run,
                           public ::testing::WithParamInterface<answer_run_case> {};

TEST_P(ground_slab_answer, takes_ja_or_nein_and_refuses_any_other_text) {
  const answer_run_case& c = GetParam();
  use_standard(standard::din_1045_88);
  write_input({c.wall_type, 20, 100, 0, false, nullptr, 50000, 200, c.answer});
  plant_stale_result_files(folder_, slab_result_files);
  const program_run_result result = run();
  if (c.refusal.empty()) {
    EXPECT_EQ(result.exit_status, 0) << result.standard_output;
    EXPECT_TRUE(has_line(listing(), c.thickness_line)) << c.thickness_line;
    return;
  }
  EXPECT_EQ(result.exit_status, 2);
  std::vector<std::string> words = {"Eingabe-Fehler in kv_bopla.inp"};
  words.insert(words.end(), c.refusal.begin(), c.refusal.end());
  words.push_back("Die Bodenplatte wird nicht berechnet.");
  EXPECT_TRUE(words_in_order(result.standard_output, words));
  expect_result_files_gone(folder_, slab_result_files);
}

const std::string raised_to_25 = "   Plattendicke            25.00 cm    (korrigierte Eingabe)";
const std::string kept_at_20 = "   Plattendicke            20.00 cm";

std::string answer_refusal(const std::string& typed) {
  return "Zeile 19 (Automatische Plattendicke (ja/nein)): \"" + typed +
         "\" - zulaessig sind ja und nein";
}

INSTANTIATE_TEST_SUITE_P(
    answers, ground_slab_answer,
    ::testing::Values(answer_run_case{"ja", 2, raised_to_25},
                      answer_run_case{"JA", 2, raised_to_25},
                      answer_run_case{" jA ", 2, raised_to_25},
                      answer_run_case{"nein", 2, kept_at_20},
                      answer_run_case{" Nein ", 2, kept_at_20}, answer_run_case{"", 2, kept_at_20},
                      answer_run_case{"naja", 2, "", {answer_refusal("naja")}},
                      answer_run_case{"nicht ja", 2, "", {answer_refusal("nicht ja")}},
                      answer_run_case{"j", 2, "", {answer_refusal("j")}},
                      answer_run_case{"yes", 2, "", {answer_refusal("yes")}},
                      answer_run_case{"1", 2, "", {answer_refusal("1")}},
                      // With another refused value: both on one screen.
                      answer_run_case{"Ja bitte",
                                      7,
                                      "",
                                      {"Zeile 15 (Wandtyp (1 bis 5)): Wandtyp 7 ist unzulaessig: "
                                       "erlaubt ist eine ganze Zahl von 1 bis 5.",
                                       answer_refusal("Ja bitte")}}));

TEST_F(ground_slab_run, smallest_thickness_with_an_effective_depth_is_designed) {
  // 3.0000003 cm reads as the 32-bit value next above 3 cm: d - d1 = 2.4e-7
  // cm > 0, so the run is not refused. Zone 3 and punching raise the slab;
  // the punching check stops at five times the entered thickness: 3 + 13 =
  // 16 cm >= 15.0000015 cm.
  use_standard(standard::din_1045_88);
  write_input({1, 0, 100, 0, false, "3.0000003"});
  leave_stale_picture();
  const program_run_result result = run();
  EXPECT_EQ(result.exit_status, 0) << result.standard_output;
  EXPECT_EQ(result.standard_output.find("unzulaessig"), std::string::npos);
  EXPECT_TRUE(folder_.has_file("ergebnis.001"));
  const std::vector<std::string> lines = listing();
  EXPECT_TRUE(has_line(lines, "   Plattendicke            16.00 cm    (korrigierte Eingabe)"));
  EXPECT_TRUE(
      has_line(lines, "*** Durchstanznachweis nicht erfuellt: Plattendicke 5-fach erreicht ***"));
}

TEST_F(ground_slab_run, a_slab_kilometres_thick_stops_at_the_raise_limit) {
  // Guards against millions of passes: d = 1e6 cm under a middle wall fails
  // the punching check at every thickness; it used to take 4 million passes
  // (five times the entered thickness). After 1000 raises, 1 001 000 cm, the
  // listing names the raise limit as the bound reached.
  use_standard(standard::din_1045_88);
  write_input({1, 1000000, 100, 0, false});
  leave_stale_picture();
  const auto start = std::chrono::steady_clock::now();
  const program_run_result result = run();
  const auto elapsed = std::chrono::steady_clock::now() - start;
  EXPECT_EQ(result.exit_status, 0) << result.standard_output;
  EXPECT_LT(elapsed, std::chrono::seconds(1));
  const std::vector<std::string> lines = listing();
  EXPECT_TRUE(has_line(lines, "   Plattendicke          %1001000.00 cm    (korrigierte Eingabe)"));
  EXPECT_TRUE(has_line(lines,
                       "*** Durchstanznachweis nicht erfuellt: 1000 Erhoehungen der Plattendicke "
                       "erreicht ***"));
}

TEST_F(ground_slab_run, missing_input_file_is_refused) {
  // Without "kv_bopla.inp" every value would stay 0 and the punching check
  // would divide by a laying length of 0 for ever.
  use_standard(standard::din_1045_88);
  plant_stale_result_files(folder_, slab_result_files);
  const program_run_result result = run();
  EXPECT_EQ(result.exit_status, 2);
  EXPECT_NE(result.standard_output.find("Die Eingabedatei kv_bopla.inp fehlt im Programmordner."),
            std::string::npos)
      << result.standard_output;
  expect_result_files_gone(folder_, slab_result_files);
}

}  // namespace

// ---------------------------------------------------------------------------
// Faulty lines of the input file and of "material.dat" are named together,
// in one run, through the program's own refusal: its closing line, and every
// result file an earlier run left removed, a sketch of another program too.
class ground_slab_faulty_files : public ground_slab_run {
 protected:
  void write_input_lines(const std::string& thickness, const std::string& wall_load,
                         const std::string& answer) {
    folder_.write_lines("kv_bopla.inp",
                        {"KV-Statik Eingabe Bodenplatte", "Position", "Pos. 12", "Titel",
                         "Bodenplatte unter Wand", "Plattendicke [cm]", thickness,
                         "Bettungsmodul [kN/m3]", "50000", "zul. Bodenpressung [kN/m2]", "200",
                         "Streckenlast Vk [kN/m]", wall_load, "Wandtyp (1 bis 5)", "2",
                         "Ueberstand [cm]", "0", "Automatische Plattendicke (ja/nein)", answer});
  }
  void plant_stale_results() { plant_stale_result_files(folder_, slab_result_files); }
  void expect_stale_results_gone() const { expect_result_files_gone(folder_, slab_result_files); }
};

TEST_F(ground_slab_faulty_files, every_faulty_line_of_both_files_is_named_in_one_run) {
  use_standard(standard::din_1045_88, "503", "26");  // B 26 has no row
  write_input_lines("20 cm", "1,5E2", "ja, bitte");
  plant_stale_results();
  const program_run_result result = run();
  EXPECT_EQ(result.exit_status, 2);
  EXPECT_TRUE(words_in_order(
      result.standard_output,
      {"Eingabe-Fehler in kv_bopla.inp und material.dat",
       "kv_bopla.inp, Zeile 7 (Plattendicke [cm]): \"20 cm\" ist keine Zahl",
       "kv_bopla.inp, Zeile 13 (Streckenlast Vk [kN/m]): \"1,5E2\" ist keine Zahl",
       "kv_bopla.inp, Zeile 19 (Automatische Plattendicke (ja/nein)): \"ja, bitte\" enthaelt",
       "material.dat, Zeile 5", "Schluessel 26 gibt es nicht",
       "Die Bodenplatte wird nicht berechnet."}));
  EXPECT_EQ(result.standard_output.find("ACHTUNG"), std::string::npos) << "no error screen";
  expect_stale_results_gone();
}

// A file that is there but cannot be read (an ordinary user's run, a file
// without read permission) is named as such, without an error screen per
// read.
TEST_F(ground_slab_faulty_files, a_file_that_cannot_be_read_is_named) {
  for (const char* unreadable : {"kv_bopla.inp", "material.dat"}) {
    SCOPED_TRACE(unreadable);
    use_standard(standard::din_1045_88);
    write_input_lines("20", "100", "nein");
    plant_stale_results();
    std::filesystem::permissions(folder_.path() / unreadable, std::filesystem::perms::none);
    folder_.run_as_ordinary_user();
    const program_run_result result = run();
    EXPECT_EQ(result.exit_status, 2);
    EXPECT_NE(result.standard_output.find("Eingabe-Fehler in " + std::string(unreadable)),
              std::string::npos)
        << result.standard_output;
    EXPECT_NE(result.standard_output.find("Die Datei " + std::string(unreadable) +
                                          " kann nicht gelesen werden."),
              std::string::npos)
        << result.standard_output;
    EXPECT_EQ(result.standard_output.find("ACHTUNG"), std::string::npos) << "no error screen";
    expect_stale_results_gone();
    std::filesystem::permissions(
        folder_.path() / unreadable,
        std::filesystem::perms::owner_read | std::filesystem::perms::owner_write |
            std::filesystem::perms::group_read | std::filesystem::perms::others_read);
  }
}

// Line 3 of "material.dat" must name a standard; a key of the standard not
// in force is not looked up.
TEST_F(ground_slab_faulty_files, the_standard_line_must_name_a_standard_and_unused_keys_pass) {
  write_input_lines("20", "100", "nein");
  std::string eurocode = material_file({.norm = standard::din_1045_1});
  eurocode.replace(eurocode.find("DIN 1045-1"), 10, "DIN EN 1992");
  folder_.write_file("material.dat", eurocode);
  plant_stale_results();
  const program_run_result refused = run();
  EXPECT_EQ(refused.exit_status, 2);
  EXPECT_TRUE(words_in_order(
      refused.standard_output,
      {"Eingabe-Fehler in material.dat",
       "Zeile 3: \"DIN EN 1992\" waehlt keine der beiden Normen - zulaessig sind \"DIN "
       "1045-1 / DIN EN 1992\" (ein Text mit \"-1\") und \"DIN 1045-88\" "
       "(ein Text mit \"88\")",
       "Die Bodenplatte wird nicht berechnet."}));
  expect_stale_results_gone();

  // DIN 1045-88 in force: the DIN 1045-1 steel 500 on line 11 has no row and
  // is not used.
  folder_.write_file("material.dat",
                     material_file({.norm = standard::din_1045_88, .rebar_c = "500"}));
  leave_stale_picture();
  const program_run_result designed = run();
  EXPECT_EQ(designed.exit_status, 0) << designed.standard_output;
  EXPECT_TRUE(folder_.has_file("ergebnis.003"));
}
