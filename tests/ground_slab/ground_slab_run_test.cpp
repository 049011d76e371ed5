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
#include <ostream>
#include <string>
#include <vector>

#include "listing_test_support.h"
#include "program_folder_fixture.h"
#include "program_run_test.h"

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
};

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

  void write_input(const slab_input& in) {
    folder_.write_lines(
        "kv_bopla.inp",
        {"KV-Statik Eingabe Bodenplatte", "Position", "Pos. 12", "Titel", "Bodenplatte unter Wand",
         "Plattendicke [cm]",
         in.thickness_text != nullptr ? in.thickness_text : std::to_string(in.thickness_cm),
         "Bettungsmodul [kN/m3]", std::to_string(in.subgrade_modulus), "zul. Bodenpressung [kN/m2]",
         std::to_string(in.allowable_pressure), "Streckenlast Vk [kN/m]",
         std::to_string(in.wall_load), "Wandtyp (1 bis 5)", std::to_string(in.wall_type),
         "Ueberstand [cm]", std::to_string(in.overhang_cm), "Automatische Plattendicke (ja/nein)",
         in.automatic ? "ja" : "nein"});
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
  // Punching: tau_r = 0.88265 < limit 1 = 1.18851 (see the unit test): no lines.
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
  // Punching (a = lv / 2 = 1.15, lv = 2.30, k = 0.8 * 1.03 / 2.06 + 0.6 = 1.0):
  //   d = 20: N = 150 * 1.2 + (5 + 2.875) * 1.2 = 189.45, e = (18 + 3.6) / 189.45
  //   = 0.11401, sigma1/2 = 89.06 / 48.23, p1 = 74.15 at x1 = 0.83992, Nr = 168.72,
  //   tau_r = 168.72 / (0.47616 pi) / 0.144 / 1000 * 1.4 = 1.0965
  //   >= limit 1 = 1.82 sqrt(0.50903) * 0.64 = 0.8310: the slab grows;
  //   d = 23: tau_r = 0.8604 >= 0.8496: grows once more;
  //   d = 24: b = 1.24, hm = 0.184, r = 0.35008, N = 197.005, Nr = 170.41,
  //   tau_r = 170.41 / (0.51616 pi) / 0.184 / 1000 * 1.4 = 0.7996 < limit 1 =
  //   1.82 sqrt(0.53953) * 0.64 = 0.8556: passes, no punching lines.
  // d = 24: L = (3000 * 13 824 / 0.15)^(1/4) = 128.948 cm;
  // M = |0.26 * 150 * 1.28948 - 0.24 * 150 / 8| = 50.290 - 4.5 = 45.790, Md = 1.42 M = 65.02.
  // lc = max(24 + 72, 100 * 150 / 400 = 37.5, 115) = 115 -> lv = 2 * 1.15 = 2.30 m.
  // Bending h = 19, betaR = 1600: Msd = 8 013 250 > M1 = 5 689 360: regime 2,
  // x = 19 - sqrt(278.945 - 77.392) = 4.803, Dc = (4.803 - 0.27 * 14.197 / 2) * 160 000
  // = 461 820 N, as2 = 9.24.
  // Meshes 9.237 / 4 = 2.309 -> Q257; bars 9.237 - 2.57 = 6.667 -> o12/15 (7.54);
  // steel (2.57 + 9.237) * 2.256875 = 26.65 kg/m2, / 0.24 = 111 kg/m3.
  // Shear Q = 0.45 * 150 = 67.5: k = 0.96, z = 16.15, tau0 = 0.4012 <= 0.4032
  // (kappa = 1): no shear steel, no shear block.
  // Price: 0.252 * 20 = 5.04; 0.24 * 100 = 24.00; 26.647 * 1.21 = 32.24; total 61.28.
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
      "Querschnitt : Bo/Do/Bu/H/d' = 0 / 0 / 100 / 24 / 19  cm",
      "Belastung   :    vorh. Md   =    65.02  KNm",
      "                 vorh. Nd   =     0.00  KN",
      " ",
      "Erf. Stahlquerschnitte",
      "----------------------",
      "Druckzone / Zugzone   =   4.8  /  14.2 cm",
      "Druckzone : erf. AS 1 =   0.0 cm2/m  ",
      "Zugzone   : erf. AS 2 =   9.2 cm2/m ",
      " ",
      "Vorschlag: oben Matte Q 257 A  unten Matte Q 257 A + o12/15",
      "Fuer die Kalkulation ca.   27 kg BSt/m2 =  111 kg BSt/m3",
      "",
      "Erf. min. Verlegelaenge der Bewehrung   2.30 m",
      "",
  };
  const std::vector<std::string> price =
      price_block("     0.25 m2  0.24 m3  32.24 kg", "     5.04    24.00     32.24     61.28");
  body.insert(body.end(), price.begin(), price.end());
  EXPECT_EQ(folder_.read_file("ergebnis.003"),
            expected_listing("Typ 1  Mittelwand steht auf beidseitiger Bodenplatte", "24.00", true,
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
  // Meshes: 32.05 / 4 = 8.01 > 6.36: no mesh fits (printed 9999); bars 32.05
  // -> o25/15 (32.72). Steel counts the 8.01 cm2/m the top face needs, not
  // the marker 99.99: (8.013 + 32.053) * 2.256875 = 90.42 kg/m2, / 0.40 = 226 kg/m3.
  // Shear Q = 270, 200 <= 270 < 400: k = 0.97, z = 29.75: tau0 = 0.8803;
  // kappa = min(0.83, 0.9) = 0.83: 0.415 < 0.8803 <= 1.494: Tau o2; zone 2
  // (0.75 < 0.88 <= 1.8): tau_d = 0.8803^2 / 1.8 = 0.4305, as = 0.4305 * 100 / 500 * 175 = 15.07.
  // Punching: a = 1.5, b = 1.4, b' = 1.26, N = 840 + (10 + 3.75) * 1.4 = 859.25,
  // e = (84 + 84 * 0.4) / 859.25 = 0.13686 < 0.5; sigma1 = 1.27373 * 204.583
  // = 260.58, sigma2 = 148.58; hm = 0.344, dk = 0.33216 + 0.688 = 1.02016,
  // r = 0.51008, dr = 0.67616, x1 = 0.98992, x2 = 2.01008; p1 = 223.63,
  // p2 = 185.54, Nr = 859.25 - 409.17 * pi * 0.51008^2 / 2 = 692.03;
  // k = 0.8 * 1.38 / 2.76 + 0.6 = 1.0; tau_r = 692.03 / (0.67616 pi) / 0.344
  // / 1000 * 1.4 = 1.3258 >= limit 1 = 1.82 sqrt(0.55073) * 0.75 = 1.0130.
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
      "Vorschlag: oben Matte Q 9999 A  unten Matte Q 9999 A + o25/15",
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
        // slab to 23 cm (tau_r 0.798 < 0.850). L = (3000 * 12 167 / 0.15)^(1/4) =
        // 124.897; M = 39.967, Md = 56.75; h = 18: x = 18 - sqrt(250.355 - 67.552)
        // = 4.480, as2 = 8.49; Q257, bars 5.92 -> o12/15; steel (2.57 + 8.494) *
        // 2.256875 = 24.97, / 0.23 = 109. Shear tau0 = 85 / 153 * 0.96 = 0.533 >
        // 0.4032: shear block, price steel 24.969 * 1.4 * 1.21 = 42.30.
        key_line_case{
            "type 3, DIN 1045-1, manual",
            standard::din_1045_1,
            {3, 20, 100, 0, false},
            {"   Plattendicke            23.00 cm    (korrigierte Eingabe)",
             "Belastung   :    vorh. Md   =    56.75  KNm", "Zugzone   : erf. AS 2 =   8.5 cm2/m ",
             "Vorschlag: unten Matte Q 257 A  oben Matte Q 257 A + o12/15",
             "Fuer die Kalkulation ca.   25 kg BSt/m2 =  109 kg BSt/m3",
             "Erf. min. Verlegelaenge der Bewehrung   2.30 m",
             "1.00 m2 Platte     4.83    23.00     42.30     70.13"},
            true},
        // Type 4, B25, d 25, Vk 120, overhang 40 cm (below L / 2 = 0.665):
        // M = max(79.774 / (1 + 0.4 / 1.32957) = 61.32, 14.4, 55.77); lc = max(25
        // + 72 + 40, 60, 115) = 137 -> 1.37. h = 20: x = 20 - sqrt(309.08 - 94.766)
        // = 5.361, as2 = 11.84; Q335 (2.96), bars 8.49 -> o14/15; steel (3.35 +
        // 11.845) * 2.256875 = 34.29, / 0.25 = 137. Shear 78: tau0 = 0.4405 <= 0.5.
        // Price 5.25 + 25.00 + 41.49 = 71.74.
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
             "1.00 m2 Platte     5.25    25.00     41.49     71.74"},
            false},
        // Type 4, C20, d 20, Vk 80, overhang 40, automatic: M = max(44.987 /
        // 1.35566 = 33.185, 9.6, 28.99), Md = 47.12; lc = 132 -> 1.32. h = 16:
        // x = 16 - sqrt(197.811 - 56.088) = 4.095, as2 = 7.96; Q257 (1.99), bars
        // 5.39 -> o12/15; steel (2.57 + 7.962) * 2.256875 = 23.77, / 0.2 = 119.
        // Shear 52: tau0 = 52 / 136 * 0.96 = 0.367 <= 0.4032: 20 cm stays.
        key_line_case{
            "type 4, DIN 1045-1, automatic",
            standard::din_1045_1,
            {4, 20, 80, 40, true},
            {"Typ 4  Aussenwand mit  40.00 cm Ueberstand mit Wandeinspannung",
             "   Plattendicke            20.00 cm", "Belastung   :    vorh. Md   =    47.12  KNm",
             "Zugzone   : erf. AS 2 =   8.0 cm2/m ",
             "Vorschlag: oben Matte Q 257 A  unten Matte Q 257 A + o12/15",
             "Fuer die Kalkulation ca.   24 kg BSt/m2 =  119 kg BSt/m3",
             "Erf. min. Verlegelaenge der Bewehrung   1.32 m",
             "1.00 m2 Platte     4.20    20.00     28.76     52.96"},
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
        // 1.64 > 1.13. Regime 1: as2 = 3.72; Q188 (0.93), bars 1.84 -> o6/15;
        // steel (1.88 + 3.721) * 2.256875 = 12.64, / 0.25 = 51. Price 15.30 -> 45.55.
        key_line_case{
            "type 5, DIN 1045-1, manual, overhang clamped",
            standard::din_1045_1,
            {5, 25, 100, 80, false},
            {"Typ 5  Aussenwand mit  67.00 cm Ueberstand ohne Wandeinspannung",
             "   Plattendicke            25.00 cm", "Belastung   :    vorh. Md   =    28.54  KNm",
             "Zugzone   : erf. AS 2 =   3.7 cm2/m ",
             "Vorschlag: unten Matte Q 188 A  oben Matte Q 188 A + o6/15",
             "Fuer die Kalkulation ca.   13 kg BSt/m2 =   51 kg BSt/m3",
             "Erf. min. Verlegelaenge der Bewehrung   1.64 m",
             "1.00 m2 Platte     5.25    25.00     15.30     45.55"},
            false},
        // Shear iteration to its limit: type 2, C20, d 40, Vk 400, automatic.
        // Shear steel is needed at every thickness up to 200 cm (d = 200: h = 185,
        // z = 157.25, tau0 = 340 / 1572.5 * 0.95 = 0.2054 > kappa 0.5 * 0.4032 =
        // 0.2016), so the slab goes back to 40 cm, unmarked, with shear steel.
        // L = 189.148 cm; M = 378.296 / (1 + 0.24 / 3.78296) = 355.73, Md = 505.13;
        // lc = max(112, 100 * 400 / 200 - 12 = 188, 115) -> 1.88. h = 35, regime 3
        // (M2 = 53.9e6 < Msd = 62.25e6 <= M3): x = 42.553 - sqrt(1810.795 - 1172.123)
        // = 17.281, as2 = 0.8071 * 17.281 * 160 000 / 50 000 = 44.63; no mesh fits
        // 11.16 (printed 9999), bars -> o25/10 (49.09); steel (11.158 + 44.633) *
        // 2.256875 = 125.91, / 0.4 = 315. Price 125.913 * 1.4 * 1.21 = 213.30.
        key_line_case{
            "type 2, DIN 1045-1, automatic mode to its limit",
            standard::din_1045_1,
            {2, 40, 400, 0, true},
            {"   Plattendicke            40.00 cm", "Belastung   :    vorh. Md   =   505.13  KNm",
             "Zugzone   : erf. AS 2 =  44.6 cm2/m ",
             "Vorschlag: oben Matte Q 9999 A  unten Matte Q 9999 A + o25/10",
             "Fuer die Kalkulation ca.  126 kg BSt/m2 =  315 kg BSt/m3",
             "Erf. min. Verlegelaenge der Bewehrung   1.88 m",
             "1.00 m2 Platte     8.40    40.00    213.30    261.70"},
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
  // circle reaching past the wall end, lv = 2.30, a = 0.12, k = 0.6):
  //   d = 47: L = (2900 x 47^3 / 0.3)^(1/4) = 177.99 cm, lv = max(1.42,
  //   2.30); b = 1.47, N = 735 + (11.75 + 0.3) x 1.47 = 752.71, e = (73.5 -
  //   752.71 x 1.03 + 73.5 x 0.47) / 752.71 = -0.8865: sigma1 = -292.20,
  //   sigma2 = 737.46; hm = 0.414, dk = 0.33216 + 0.828 = 1.16016, r =
  //   0.58008, x2 = 2.76008 > lv; p1 = 424.05, Nr = 351.36; tau_r = 351.36
  //   / (0.6 x 0.74616 pi) / 0.414 / 1000 x 1.4 = 0.8448 >= limit 1 = 1.82
  //   sqrt(0.70232) x 0.548571 = 0.8367 and >= limit 2 = 0.63 sqrt(2/3) x
  //   1.316571 = 0.6772: fails;
  //   d = 48: N = 758.20, Nr = 345.70, tau_r = 0.8008 < limit 1 = 0.8406:
  //   passes, no punching lines.
  // Shear at 48: h = 43, z = 36.55, k = 0.97: tau = 42.5 / 36.55 x 0.97 =
  // 1.1279 > kappa 0.74667 x 1.316571 = 0.9830: too high; zone 2: tau_d =
  // 1.1279^2 / 1.316571 = 0.96628, as = 0.96628 x 100 / 600 x 175 = 28.18.
  write_input(input(32, true));
  leave_stale_picture();
  const program_run_result result = run();
  EXPECT_EQ(result.exit_status, 0) << result.standard_output;
  const std::vector<std::string> lines = listing();
  EXPECT_TRUE(has_line(lines, "   Plattendicke            48.00 cm    (korrigierte Eingabe)"));
  const std::string bytes = folder_.read_file("ergebnis.003");
  EXPECT_NE(bytes.find(shear_block("48 / 43", "28.18", too_high_verdict) + " \r\nRICHTPREIS"),
            std::string::npos)
      << bytes;
  EXPECT_FALSE(has_line(lines, required_verdict));
  EXPECT_FALSE(has_line(lines, "Schubbewehrung"));  // no punching lines
}

// Both sides of the third slab limit with the thickness entered (automatic
// off; punching passes at either: tau_r 0.421 < 0.885 and 0.399 < 0.889).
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
  // BSt 450S(E): punching factors between the 420 and 500 rows; the check
  // passes at the entered 20 cm (tau_r 0.883 < limit 1 = 1.73875 * 0.87071 *
  // 0.64 = 0.969) instead of raising the slab for ever.
  use_standard(standard::din_1045_1, "450");
  write_input({2, 20, 100, 0, false});
  leave_stale_picture();
  const program_run_result result = run();
  EXPECT_EQ(result.exit_status, 0) << result.standard_output;
  const std::vector<std::string> lines = listing();
  EXPECT_TRUE(has_line(lines, "Material    :   Beton  C 20/25   Stahl  BSt 450S(E)"));
  EXPECT_TRUE(has_line(lines, "   Plattendicke            20.00 cm"));
}

TEST_F(ground_slab_run, din_1045_88_keys_without_a_row_design_and_price_the_named_grades) {
  // Concrete key 16 and steel key 300 have no row: the listing names B55 and
  // BSt 500/550, so design and price must be those of B55 and BSt 500/550
  // (they used to design with beta_s 300, AS 21.6 cm2/m, and price concrete
  // and steel without the B55 and BSt surcharges).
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

  // The same run keyed 55 / 500 gives the same listing byte for byte.
  use_standard(standard::din_1045_88, "503", "55", "500");
  EXPECT_EQ(run().exit_status, 0);
  EXPECT_EQ(folder_.read_file("ergebnis.003"), bytes);
}

TEST_F(ground_slab_run, first_run_in_a_fresh_folder_shows_one_error_screen) {
  // The sample folder as shipped: no "kv-bopla.jpg" yet, so deleting it is
  // error 53 once; the run then goes on to its end without input.
  add_sample_files({"material.dat", "projekt.dat", "preise.dat", "kv_bopla.inp"});
  const program_run_result result = run();
  EXPECT_EQ(result.exit_status, 1);
  EXPECT_EQ(occurrences(result.standard_output, "ACHTUNG ! Fehler"), 1) << result.standard_output;
  EXPECT_EQ(occurrences(result.standard_output, "Fehler  53 "), 1) << result.standard_output;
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
  folder_.write_file("ergebnis.001", "old cover");
  folder_.write_file("ergebnis.003", "old listing");
  leave_stale_picture();
  const program_run_result result = run();
  EXPECT_EQ(result.exit_status, 2);
  EXPECT_NE(result.standard_output.find(GetParam().message), std::string::npos)
      << result.standard_output;
  EXPECT_FALSE(folder_.has_file("ergebnis.001"));
  EXPECT_FALSE(folder_.has_file("ergebnis.003"));
  EXPECT_FALSE(folder_.has_file("kv-bopla.jpg"));
}

INSTANTIATE_TEST_SUITE_P(
    cases, ground_slab_refusal,
    ::testing::Values(
        refused_input{"wall type",
                      {7, 20, 100, 0, false},
                      "Wandtyp 7 ist unzulaessig: erlaubt sind 1 bis 5."},
        refused_input{"thickness",
                      {2, 0, 100, 0, false},
                      "Plattendicke 0 cm ist unzulaessig: sie muss groesser als 0 sein."},
        // Effective depth d - d1 (d1 = 3 cm up to 12 cm) not above 0: a
        // thickness typed in metres used to pass with d' = -2.8 cm.
        refused_input{"thickness in metres",
                      {2, 0, 100, 0, false, "0.2"},
                      "Plattendicke 0.2 cm ist unzulaessig: sie muss groesser als 3 cm sein."},
        refused_input{"thickness below the edge distance",
                      {2, 2, 100, 0, false},
                      "Plattendicke 2 cm ist unzulaessig: sie muss groesser als 3 cm sein."},
        // A negative overhang used to print "%-500.00 cm Ueberstand".
        refused_input{"negative overhang",
                      {4, 20, 100, -1, false},
                      "Ueberstand -1 cm ist unzulaessig: er darf nicht negativ sein."},
        // A negative wall load used to be designed like the positive one.
        refused_input{"negative wall load",
                      {2, 20, -100, 0, false},
                      "Streckenlast Vk -100 kN/m ist unzulaessig: sie darf nicht negativ sein."}));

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
  folder_.write_file("ergebnis.003", "old listing");
  const program_run_result result = run();
  EXPECT_EQ(result.exit_status, 2);
  EXPECT_NE(result.standard_output.find("Die Eingabedatei kv_bopla.inp fehlt im Programmordner."),
            std::string::npos)
      << result.standard_output;
  EXPECT_FALSE(folder_.has_file("ergebnis.003"));
  EXPECT_FALSE(folder_.has_file("ergebnis.001"));
}

}  // namespace
