// Whole runs of the built staircase program in a temporary program folder,
// headless, with no keys (end of input answers every key wait).
//
// Data files: the sample's "preise.dat"; DIN 1045-88 with B25 and BSt
// 500/550 (betaR 17.5, tau_011a 0.35 MN/m2; DIN 1045, Tab. 13) or DIN
// 1045-1 with C 20/25 and BSt 500S(B) (betaR 28 / 1.75 = 16, tau_012 0.64,
// tau_011a 0.288, tau_011b 0.4032, tau_02 slab 1.536 MN/m2, fyk 500).
//
// Unit prices of "preise.dat" (global factor P1 1.00, in situ P2 1.00,
// precast P38 1.00): formwork P4 36.50 per m2; concrete P3 98.00 + B25
// 4.00 = 102.00 or + C20/25 6.00 = 104.00 per m3; steel P31 1180.00 + 0
// (DIN 1045-88) or + 35.00 (503) = 1215.00 per t; precast piece P39
// 185.00 + P41 240.00 = 425.00, per t of element 92.00, precast concrete
// B15 to B35 212.00 or C12/15 to C30/37 218.00 per m3, precast steel
// 1260.00 + 0 or + 35.00 = 1295.00 per t.
//
// Bending design of the strip (b = 100 cm, d1 = 4 cm up to 20 cm), in N and
// cm with Msd = 175 000 M: regime limits m2 = 0.275 b h2 betaR, m3 = 0.338 b
// h2 betaR; regime 2: x = h - sqrt(0.7727 h2 - 1.5453 Msd / betaR / b), Dc =
// (x - 0.27 (h - x) / 2) betaR b; regime 3: x = 1.2158 h - sqrt(1.4782 h2 -
// 3.0126 Msd / betaR / b), Dc = 0.8071 x b betaR; as2 = Dc / betaS.
// Shear: tau = Q x 10 / b / (0.85 h) x k, k = 0.95 for Q < 2 D, 0.96 up to 5 D.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

#include "listing_test_support.h"
#include "program_folder_fixture.h"
#include "program_run_test.h"
#include "screen_words.h"
#include "staircase_test_support.h"
#include "stale_result_files.h"

namespace {

// The house: its site centred in 65 columns (33 - INT(L / 2) blanks
// before), the order number padded to 20.
const test_project house_project =
    project_at({"Wohnhaus Muster", blanks(26) + "Wohnhaus Muster" + blanks(24)},
               {"2024-031", "2024-031" + blanks(12)});

// The 19 values of "kv_trepp.inp" as text, in file order; the sample's by
// default: L 3.40, H 2.80, n 16, d 0.16, treads and risers open, landings
// 0.20, corbels open, finish 1.0, soffit 0.5, live load 3.5.
using stair_input = std::array<std::string, 19>;
const stair_input sample_input = {"3.40", "2.80", "16", "0.16", "0", "0", "0",   "0",   "0",  "0",
                                  "0.20", "0",    "0",  "0.20", "0", "0", "1.0", "0.5", "3.5"};

stair_input with(stair_input in, int value_number, const std::string& text) {
  in[static_cast<std::size_t>(value_number - 1)] = text;
  return in;
}

const std::vector<std::string> result_files = {"ergebnis.001", "ergebnis.003", "ergebnis.bmp",
                                               "kv_trepp.aus"};

class staircase_run : public program_run_test {
 protected:
  staircase_run() : program_run_test("staircase", house_project) {}

  void SetUp() override {
    program_run_test::SetUp();
    folder_.add_sample_file("preise.dat");
  }

  void use_standard(bool din_1045_1) {
    folder_.write_file("material.dat", material_file({.norm = din_1045_1 ? standard::din_1045_1
                                                                         : standard::din_1045_88}));
  }

  void write_input(const stair_input& values) {
    std::vector<std::string> lines = {"KV-Statik Eingabe Treppe", "Position", "Pos. 3.1", "Titel",
                                      "Treppenlauf Achse B"};
    for (std::size_t k = 0; k < values.size(); ++k) {
      lines.push_back("Wert " + std::to_string(k + 1));
      lines.push_back(values[k]);
    }
    folder_.write_file("kv_trepp.inp", crlf_lines(lines));
  }

  void leave_stale_results() { plant_stale_result_files(folder_, result_files); }

  program_run_result run() const { return program_run_test::run(20); }

  static std::string expected_cover() {
    return cover_file(house_project, "Pos. 3.1" + blanks(12), "Treppenlauf Achse B" + blanks(47));
  }

  // The flight block with its varying lines; then the body and the footer.
  static std::string expected_listing(const std::vector<std::string>& flight,
                                      const std::vector<std::string>& body) {
    std::vector<std::string> lines = {" "};
    lines.insert(lines.end(), flight.begin(), flight.end());
    lines.insert(lines.end(), body.begin(), body.end());
    lines.insert(lines.end(), {" ", ruler_66, house_project.author.printed, " "});
    return crlf_lines(lines);
  }

  // The program's headless prompt after the sketch: once per pass.
  static int key_waits(const program_run_result& result) {
    return occurrences(result.standard_output, "Weiter durch beliebige Taste ...");
  }
};

// The corbel block of a flight on the default corbels of 0.20 m landings:
// both 0.20 m high and 0.15 m long. a = 0.15 x 100 x 0.666 = 9.99 cm, h =
// 20, h' = 15 < 2a = 19.98, z = 0.85 x 15 = 12.75, a/h' = 0.666; tan =
// 12.75 / 9.99 = 1.276276, alpha = 51.9203 degrees, cos = 0.616758; c =
// 0.2 x 15 = 3.00 cm. The force lines differ with the support force.
std::vector<std::string> default_corbel_block(const std::string& tie_force,
                                              const std::string& strut_force,
                                              const std::string& strut_stress,
                                              const std::string& tie_steel) {
  return {
      " ",
      " ",
      " ",
      "Auflager: Konsol - Bemessung    alles 1-fache Lasten",
      "============================",
      "   h,   = h - 5         = 15.00 cm",
      "   z    = 0.85 * max h, = 12.75 cm",
      "   a/h, = 0.666  < 1.0  d.h. Konsolbedingung erfuellt",
      "   Zo = F * a / z       =" + tie_force + " KN",
      "   tan alpha = z / a    =  1.276",
      "         ->  alpha      = 51.920",
      "         ->  cos alpha  =  0.617",
      "   D = Zo / cos alpha   =" + strut_force + " KN",
      "   c = 0.20 * h,        =    3.00 cm",
      "   vorh. Sb = D / b / C =" + strut_stress,
      " ",
      "   erf. As = max. Zo / Bs / 1.75 =" + tie_steel + " cm2/ldfm",
      " ",
      "   Vorschlag : vertikale Buegel o 6/10",
      "               =======================",
  };
}

// The bearing strip block: the strip width (mm), the pressure field and
// the two insulation texts.
std::vector<std::string> strip_block(const std::string& width_and_pressure,
                                     const std::string& at_60_hz, const std::string& at_100_hz) {
  return {"",
          " ",
          " ",
          "MONTAGELAGER",
          "============",
          "Typ LMW LAGERBAND C Dicke 10 mm Breite " + width_and_pressure + " N/mm2 ->",
          ruler_66,
          "bei einer Erregerfrequenz von  60 Hz eine Koerperschalldaemmung",
          at_60_hz,
          "bei einer Erregerfrequenz von 100 Hz eine Koerperschalldaemmung",
          at_100_hz};
}

// The price blocks with the quantity line and the three cost rows.
std::vector<std::string> price_block(const std::string& quantities, const std::string& in_situ,
                                     const std::string& variant_1, const std::string& variant_2) {
  const std::string precast_row = "Fertigteile Material + Montage zusammen  ";
  return {" ",
          " ",
          " ",
          "RICHTPREIS ORTBETON Preisdatenbank Musterpreise Rohbau 2024",
          ruler_66,
          "Querschnitt     Schalung- Beton-   BSt-   Gesamtpreis  %  pro ldfm",
          ruler_66,
          "     Material" + quantities,
          "1.00 m Breite " + in_situ,
          " ",
          "RICHTPREIS FERTIGTEILTREPPE fuer 1.00 m Breite     Grundrisslaenge",
          ruler_66,
          "Sichtbeton wie Ortbeton unten und Wangen  Gesamtpreis  %  pro ldfm",
          precast_row + variant_1,
          ruler_66,
          "Sichtbeton oberflaechenfertig und Wangen  Gesamtpreis  %  pro ldfm",
          precast_row + variant_2};
}

// "kv_trepp.aus" with position "Pos. 3.1"; the numbers as number items.
std::string expected_cad_file(const std::string& norm_code, const std::string& norm_name,
                              const std::vector<std::string>& grades_and_meshes) {
  std::vector<std::string> lines = {
      "Ergebnisdatei KV-Treppe zur Weiterverarbeitung in CAD zu Pos.:", "Pos. 3.1" + blanks(12),
      "Normerkennung   111 = alte 1045   112 = neue 1045", norm_code,
      norm_name + " -> Beton -> Betonstahl"};
  const std::vector<std::string>& v = grades_and_meshes;  // class, betaS, 8 mesh and bar lines
  lines.insert(lines.end(),
               {v[0], v[1], "Biegebewehrung   Oben  -> Vorschlag Q-Matte -> D -> Abstand", v[2],
                v[3], v[4], "Biegebewehrung   Unten -> Vorschlag Q-Matte -> D -> Abstand", v[5],
                v[6], v[7], "Auflager vertikale Buegel  -> D -> Abstand", v[8], v[9],
                "LMW LAGERBAND C Dicke 10 mm    Breite (mm)", v[10]});
  return crlf_lines(lines);
}

std::vector<std::string> operator+(std::vector<std::string> a, const std::vector<std::string>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

std::string bytes_of(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The palette index of page pixel (x, y) in the saved 620 x 400 picture,
// rows stored bottom-up after 1078 bytes of headers and palette.
int picture_pixel(const std::string& picture, int x, int y) {
  return static_cast<unsigned char>(picture[static_cast<std::size_t>(1078 + (399 - y) * 620 + x)]);
}

// The listing of the sample flight after its flight block, DIN 1045-88.
std::vector<std::string> sample_flight_body() {
  // Loads as in flight_loads_test: weight 22.64 (0.91 m3/m), load 11.66,
  // A 19.82 = 13.87 + 5.95, M 16.848.
  // Bending, D = 16, h = 12, betaR 1750 N/cm2: Msd = 16.84811 x 175 000
  // = 2 948 420 (nudged moment); m1 = 0.0985 x 100 x 144 x 1750 = 2 482 200 <
  // Msd <= m2 = 6 930 000: regime 2, x = 12 - sqrt(111.2688 - 26.0354) =
  // 12 - 9.2322 = 2.768 (2.8 / 9.2), Dc = (2.768 - 0.27 x 9.232 / 2) x
  // 175 000 = 266 260 N, as2 = 266 260 / 50 000 = 5.33 cm2/m.
  // as_min 0.16 x 100 x 0.14 / 2 = 1.12; quarter 1.331 < 1.88: Q188 at
  // both faces; bars 5.325 - 1.88 = 3.445 < 3.93: o10/20.
  // Shear: Q 19.82 < 2 D = 32: k 0.95, tau = 198.21 / 100 / 10.2 x 0.95 =
  // 0.1846 <= kappa 1 x 0.35: state 111, no shear block.
  std::vector<std::string> body = {
      " ",
      "BIEGEBEMESSUNG  DIN 1045-88",
      "==============",
      "Material    :   Beton  B25   Stahl  BSt 500/550",
      "Querschnitt : Bo/Do/Bu/D/h' = 0 / 0 / 100 / 16 / 12  cm",
      "Belastung   :    vorh. M    =    16.85  KNm",
      "                 vorh. N    =     0.00  KN",
      " ",
      "Erf. Stahlquerschnitte",
      "----------------------",
      "Druckzone / Zugzone   =   2.8  /   9.2 cm",
      "Druckzone : erf. AS 1 =   0.0 cm2/m  ",
      "Zugzone   : erf. AS 2 =   5.3 cm2/m ",
      " ",
  };
  const std::vector<std::string> proposal =
      mesh_proposal_block("Vorschlag: oben Matte Q 188 A  unten Matte Q 188 A + o10/20");
  body.insert(body.end(), proposal.begin(), proposal.end());
  // Corbel: F = 1.1 x 19.8213 = 21.8034; Zo = 21.8034 x 9.99 / 12.75 =
  // 17.0836; D = 17.0836 / 0.616758 = 27.6991; Sb = 27.6991 / 1 / 0.03 =
  // 923.30 kN/m2 < zul 25 x 1000 / 2.1 = 11904.76. betaS / 10 / 1.75 =
  // 28.5714 kN/cm2: Zo / s = 0.598, 1.225 F / s = 26.7092 / 28.5714 =
  // 0.93482 governs: 0.93 < 2.8, "o 6/10".
  const std::vector<std::string> corbel = default_corbel_block(
      "   17.08", "   27.70", "   923.3 KN/m2  < zul.Sb= 11904.8KN/m2", "   0.93");
  body.insert(body.end(), corbel.begin(), corbel.end());
  // Strip: A 19.82 <= 30: 50 mm, limit 0.05 + 0.05 = 0.10 < corbels 0.15.
  // Ag+q/2 = (1.0 + 0.5 + 6.65959 + 1.75) x 3.4 / 2 = 16.8463; 16 846.3 /
  // (50 x 900) = 0.3744, + 0.05 -> 0.4: row 7.
  body = body + strip_block("50 mm bei  0.40",
                            "von ca 17 dB  -> entspricht einer Isolierwirkung von ca 80%",
                            "von ca 25 dB  -> entspricht einer Isolierwirkung von ca 90%");
  // Prices, slope 3.98630: sides 2 x (0.16 + 0.175) x 3.98630 = 2.67082;
  // formwork (3.98630 + 2.67082 + 0.175 x 16) x 1.05 = 9.92999 m2; concrete
  // 22.64261 / 25 x 1.05 = 0.95099 m3; steel (2 x 1.33128 + 5.32511) x 1.4
  // x 3.98630 x 0.785 = 34.99353, x 1.1 x 1.25 = 48.11611 kg.
  // In situ: 36.5 x 9.92999 x 1.2 = 434.933; 102 x 0.95099 = 97.001; 1180
  // x 0.0481161 = 56.777; total 588.711, / 3.4 = 173.150.
  // Variant 1: 425 + 92 x 0.95099 x 2.5 = 218.728 + (212 x 0.95099 =
  // 201.610 + 36.5 x 9.92999 x 0.6 = 217.467: 419.077) + 1260 x 0.0481161
  // x 1.1 = 66.689 -> 1129.493; 191.86 % -> 192; / 3.4 = 332.204.
  // Variant 2: ((0.2 + 0.175) x 18 + 2.67082) x 1.05 = 9.89186 m2;
  // concrete 419.077 + 36.5 x 9.89186 x 0.6 = 635.708; steel x 1.2 =
  // 72.752; 425 + 218.728 + 635.708 + 72.752 = 1352.188; 229.69 % -> 230;
  // / 3.4 = 397.702.
  body = body + price_block("    9.93 m2  0.95 m3   48.12 kg",
                            "   434.93    97.00    56.78   588.71   100   173.15",
                            "  1129.49   192   332.20", "  1352.19   230   397.70");
  return body;
}

TEST_F(staircase_run, sample_flight_by_din_1045_88) {
  use_standard(false);
  write_input(sample_input);
  leave_stale_results();
  const program_run_result result = run();
  EXPECT_EQ(result.exit_status, 0) << result.standard_output;
  EXPECT_EQ(occurrences(result.standard_output, "ACHTUNG"), 0);
  EXPECT_EQ(folder_.read_file("ergebnis.001"), expected_cover());
  const std::vector<std::string> flight = sample_flight_block();
  const std::vector<std::string> body = sample_flight_body();
  EXPECT_EQ(folder_.read_file("ergebnis.003"), expected_listing(flight, body));
  EXPECT_EQ(key_waits(result), 1);
  // No shear steel: the meshes as proposed, Q188 both; end treads 0.20: no
  // top bars; bottom bars o10/20; stirrups o 6/10; strip 50.
  EXPECT_EQ(folder_.read_file("kv_trepp.aus"),
            expected_cad_file(" 111 ", "DIN 1045-88",
                              {" 25 ", " 500 ", " 188 ", " 0 ", " 0 ", " 188 ", " 10 ", " 20 ",
                               " 6 ", " 10 ", " 50 "}));
  // The sketch (kink distances 0.214 and -0.014 m, worked in
  // stair_section_sketch_test, no hint in the proposal) as reviewed: 1078 +
  // 620 x 400 = 249 078 bytes.
  const std::string picture = folder_.read_file("ergebnis.bmp");
  ASSERT_EQ(picture.size(), 249078U);
  EXPECT_EQ(picture, bytes_of(std::string(KV_STAIRCASE_GOLDEN) + "/sample_sketch.bmp"));
  // The first tread starts black at (50, 300); the circle of radius 2.5 (2
  // pixels) round the bottom kink (50 + 21.4403 x 0.789474 = 66.93, 300 +
  // 20 x 0.789474 = 315.79) passes (67, 318), not (67, 320). Row 25 of the
  // text grid (pixel rows 384 to 399), where the key wait starts, is white:
  // no prompt in the picture.
  EXPECT_EQ(picture_pixel(picture, 50, 300), 0);
  EXPECT_EQ(picture_pixel(picture, 67, 318), 0);
  EXPECT_EQ(picture_pixel(picture, 67, 320), 1);
  for (int y = 384; y < 400; ++y) {
    for (int x = 0; x < 620; ++x) ASSERT_EQ(picture_pixel(picture, x, y), 1) << x << "," << y;
  }
}

TEST_F(staircase_run, raised_flight_with_shear_steel_by_din_1045_1) {
  // L 4.00, d 0.14, live load 15. Treads 4.00 / 17 = 0.235294, risers 0.175.
  // min d = 4.00 / 30 + 0.03 = 0.163333 > 0.14 x 1.1 = 0.154: raised, marked.
  // flight weight (0.175 x 0.235294 x 0.5 + 0.163333) x 25 = 4.59804;
  // slope sqrt(3.529412^2 + 2.625^2) = 4.39856; weight (5 x 0.235294 x 2 +
  // 4.59804 x 4.39856) x 1.15 = 25.9644 (1.0386 m3/m); self weight 6.49109;
  // load 1.0 + 0.5 + 15 + 6.49109 = 22.99109; A = 22.99109 x 2 = 45.98218 =
  // Ag 15.98218 + Aq 30.00; M = 16 x 22.99109 / 8 = 45.98218.
  // Bending, D = 16.333, h = 12.333 (printed cut: 16.3 / 12.3), betaR 1600:
  // Msd = 45.98219 x 175 000 = 8 046 883; m2 = 0.275 x 100 x 152.111 x 1600 =
  // 6 692 889 < Msd <= m3 = 8 226 204: regime 3, x = 14.99487 -
  // sqrt(224.8506 - 151.5115) = 14.99487 - 8.56382 = 6.431 (6.4 / 12.333 -
  // 6.431 = 5.9), Dc = 0.8071 x 6.431 x 100 x 1600 = 830 480 N, as2 = 16.61.
  // Md = 1.42 x 45.98219 = 65.29.
  // as_min 0.163333 x 100 x 0.14 / 2 = 1.143; quarter 4.152 < 4.24: Q424 at
  // both faces; bars 16.61 - 4.24 = 12.37 < 13.40: o16/15.
  // Shear: 2 D = 32.7 <= Q 45.98 < 5 D: k 0.96; z = 0.85 x 12.333 = 10.483;
  // tau = 459.82 / 100 / 10.483 x 0.96 = 0.4211 > kappa 1 x 0.4032 and
  // <= 1.536: shear steel needed (state 112); zone 1 (<= 0.64): as = 0.4 x
  // 0.4211 x 100 / 500 x 175 = 5.90 cm2/m; Vd = 1.42 x 45.98 = 65.29.
  // The shear block's section line shows the raised thickness cut, 16.3,
  // after the bending block has cut the same values.
  use_standard(true);
  write_input(with(with(with(sample_input, 1, "4.00"), 4, "0.14"), 19, "15"));
  const program_run_result result = run();
  EXPECT_EQ(result.exit_status, 0) << result.standard_output;
  EXPECT_EQ(folder_.read_file("ergebnis.001"), expected_cover());
  std::vector<std::string> flight = sample_flight_block();
  flight =
      with_line(flight, "          Gesamt Laenge", "          Gesamt Laenge           4.000 m");
  flight = with_line(flight, "Unten erste",
                     "Unten erste  Auftritts-  Laenge  A  0.2353 m   Hoehe  B  0.1750 m");
  flight = with_line(flight, "Allgemeine",
                     "Allgemeine   Auftritts-  Laenge  E  0.2353 m   Hoehe  D  0.1750 m");
  flight = with_line(flight, "Oben letzte",
                     "Oben letzte  Auftritts-  Laenge  G  0.2353 m   Hoehe  F  0.1750 m");
  flight = with_line(flight, "Treppendicke d",
                     "Treppendicke d            0.163 m  (korrigierte Eingabe)");
  flight = with_line(flight, "Treppengewicht",
                     "Treppengewicht           25.96  KN fuer 1.00 m Breite=  1.04 m3/m");
  flight = with_line(flight, "Statische", "Statische Treppenlaenge   4.00  m");
  flight = with_line(flight, "Nutzlast", "Nutzlast            15.00 KN/m2");
  flight = with_line(flight, "Treppenlast", "Treppenlast         22.99 KN/m2");
  flight = with_line(flight, "Auflager",
                     "Auflager Av = Bv    45.98 KN/m = Ag  15.98 KN/m + Aq  30.00 KN/m");
  flight = with_line(flight, "Biegemoment", "Biegemoment M       45.98 KNm/m");
  std::vector<std::string> body = {
      " ",
      "BIEGEBEMESSUNG  DIN 1045-1 / DIN EN 1992",
      "==============",
      "Material    :   Beton  C 20/25   Stahl  BSt 500S(B)",
      "Querschnitt : Bo/Do/Bu/H/d' = 0 / 0 / 100 / 16.3 / 12.3  cm",
      "Belastung   :    vorh. Md   =    65.29  KNm",
      "                 vorh. Nd   =     0.00  KN",
      " ",
      "Erf. Stahlquerschnitte",
      "----------------------",
      "Druckzone / Zugzone   =   6.4  /   5.9 cm",
      "Druckzone : erf. AS 1 =   0.0 cm2/m  ",
      "Zugzone   : erf. AS 2 =  16.6 cm2/m ",
      " ",
  };
  const std::vector<std::string> proposal =
      mesh_proposal_block("Vorschlag: oben Matte Q 424 A  unten Matte Q 424 A + o16/15");
  body.insert(body.end(), proposal.begin(), proposal.end());
  body.insert(body.end(), {
                              " ",
                              "SCHUBBEMESSUNG  DIN 1045-1 / DIN EN 1992",
                              "==============",
                              "Material    :   Beton  C 20/25   Stahl  BSt 500S(B)",
                              "Querschnitt : Bo/Ho/Bu/H/d' = 0 / 0 / 100 / 16.3 / 12.3  cm",
                              "Belastung   :   vorh. Vd         =    65.29  KN",
                              "",
                              "Erf. Stahlquerschnitte",
                              "----------------------",
                              "                erf. as          =      5.90  cm2/m",
                              "",
                              "                Platten Schubbewehrung ist erforderlich!",
                          });
  // Corbel, C 20/25 and fyk 500: F = 1.1 x 45.98218 = 50.5804; Zo = 50.5804
  // x 9.99 / 12.75 = 39.6312; D = 39.6312 / 0.616758 = 64.2574; Sb =
  // 2141.91 kN/m2 < zul 20 x 1000 / 2.1 = 9523.81. Zo / s = 1.3871 <
  // 1.225 F / s = 61.9610 / 28.5714 = 2.16863: 2.17 < 2.8, "o 6/10".
  const std::vector<std::string> corbel = default_corbel_block(
      "   39.63", "   64.26", "  2141.9 KN/m2  < zul.Sb=  9523.8KN/m2", "   2.17");
  body.insert(body.end(), corbel.begin(), corbel.end());
  // Strip: 30 < A 45.98 < 60: 100 mm, limit 0.10 + 0.05 = 0.15, the
  // corbels exactly: they pass. Ag+q/2 = (1.5 + 6.49109 + 7.5) x 2 =
  // 30.98219; 30 982.2 / 90 000 = 0.3442 -> 0.3: row 8, below row 7.
  body = body + strip_block("100 mm bei  0.30",
                            "von ca 16 dB  -> entspricht einer Isolierwirkung von ca 80%",
                            "von ca 24 dB  -> entspricht einer Isolierwirkung von ca 90%");
  // Prices, slope 4.39856: sides 2 x (0.163333 + 0.175) x 4.39856 =
  // 2.97636; formwork (4.39856 + 2.97636 + 0.175 x 16) x 1.05 = 10.68367 m2;
  // concrete 25.96437 / 25 x 1.05 = 1.09050 m3; steel (2 x 4.15244 +
  // 16.60976) x 1.4 x 4.39856 x 0.785 = 120.43793, x 1.375 = 165.60216 kg.
  // In situ: 36.5 x 10.68367 x 1.2 = 467.945; 104 x 1.09050 = 113.412;
  // 1215 x 0.165602 = 201.207; total 782.564, / 4 = 195.641.
  // Variant 1: 425 + 92 x 1.0905 x 2.5 = 250.816 + (218 x 1.0905 = 237.730
  // + 36.5 x 10.68367 x 0.6 = 233.972: 471.702) + 1295 x 0.165602 x 1.1 =
  // 235.900 -> 1383.418; 176.78 % -> 177; / 4 = 345.855.
  // Variant 2: ((0.235294 + 0.175) x 18 = 7.38529 + 2.97636) x 1.05 =
  // 10.87974 m2; concrete 471.702 + 36.5 x 10.87974 x 0.6 = 709.969; steel
  // x 1.2 = 257.346; total 1643.130; 209.97 % -> 210; / 4 = 410.783.
  body = body + price_block("   10.68 m2  1.09 m3  165.60 kg",
                            "   467.94   113.41   201.21   782.56   100   195.64",
                            "  1383.42   177   345.85", "  1643.13   210   410.78");
  EXPECT_EQ(folder_.read_file("ergebnis.003"), expected_listing(flight, body));
  EXPECT_EQ(key_waits(result), 1);
  // Shear steel needed, as 5.90: half 2.95 stays below both needs (4.152),
  // so the meshes stay Q424. Class 20, fyk 500; end treads 0.235: no top
  // bars; bottom o16/15; strip 100.
  EXPECT_EQ(folder_.read_file("kv_trepp.aus"),
            expected_cad_file(" 112 ", "DIN 1045-1 / DIN EN 1992",
                              {" 20 ", " 500 ", " 424 ", " 0 ", " 0 ", " 424 ", " 16 ", " 15 ",
                               " 6 ", " 10 ", " 100 "}));
}

TEST_F(staircase_run, a_top_face_that_no_mesh_covers_takes_q636_and_bars_for_the_rest) {
  // Guards the top face of a flight with compression steel: it read "Q 9999
  // A" and handed 9999 and 0 / 0 to CAD.
  // DIN 1045-88, B15 (betaR 10.5, tau_011a 0.25, tau_011b 0.35 MN/m2), BSt
  // 500. L 3.25, H 1.37, n 7, d 0.13, E 0.216, B 0.158, F 0.214, A and G
  // open, D open; landings 0.27 (corbel 0.27) and 0.28; loads 2.23, 0.61,
  // 5.0.
  // Completion: A = G = (3.25 - 6 x 0.216) / 2 = 0.977, D = (1.37 - 0.158 -
  // 0.214) / 5 = 0.1996. min d = 3.25 / 30 + 0.03 = 0.138333 < 0.13 x 1.1:
  // kept. Flight weight (0.1996 x 0.216 x 0.5 + 0.13) x 25 = 3.78892; slope
  // sqrt(1.296^2 + 1.156^2) = 1.736650; weight (6.75 x 0.977 + 7.0 x 0.977
  // + 3.78892 x 1.736650) x 1.15 = 23.01584, self weight / 3.25 = 7.08180;
  // load 2.23 + 0.61 + 5.0 + 7.08180 = 14.92180; M = 3.25^2 x 14.92180 / 8
  // = 19.70144; Q = 14.92180 x 1.625 = 24.24792.
  // Bending, D = 13, h = 9, d1 = 4, betaR 1050 N/cm2: Msd = 3 447 751 >
  // m3 = 0.338 x 100 x 81 x 1050 = 2 874 690: regime 4. f1 = 573 061 / 5
  // = 114 612 N; strain 3.5 x (1 - 1.859 x 4 / 9) = 0.608222 per mille,
  // sigma 12 772.7 N/cm2: as1 = 8.973 (9.0); as2 = (0.4345 x 100 x 9 x
  // 1050 + 114 612) / 50 000 = 10.504 (10.5).
  // Mesh: as1 8.973 >= 0.25 as2 = 2.626: top need 8.973, no mesh; Q 636 and
  // the rest 2.613 -> o8/15 (3.35; o8/20 = 2.51 is below). Bottom 2.626 ->
  // Q 335; bars 10.504 - 3.35 = 7.154 -> o12/15.
  // Shear: Q 24.25 < 2 x 13: k 0.95; tau = 242.48 / 100 / 7.65 x 0.95 =
  // 0.3011 <= kappa 1 x 0.35: no shear steel, no shear block, the CAD
  // meshes as proposed.
  // Kinks (soffit d below the inner corners along the normal): sqrt(0.216^2
  // + 0.1996^2) = 0.294102, d sqrt / D = 0.191550, E / D = 1.082164;
  // bottom 1.193 - 0.428 x 1.082164 + 0.191550 = 0.921384; top 3.25 -
  // (2.057 + (1.09 - 0.9564) x 1.082164 + 0.191550) = 0.856873; both above
  // 0.2 x 3.25 = 0.65: the hint.
  folder_.write_file("material.dat", material_file({.concrete_b = "15"}));
  write_input({"3.25", "1.37", "7", "0.13", "0", "0.216", "0", "0.158", "0", "0.214", "0.27",
               "0.27", "0", "0.28", "0", "0", "2.23", "0.61", "5.0"});
  const program_run_result result = run();
  EXPECT_EQ(result.exit_status, 0) << result.standard_output;
  EXPECT_EQ(key_waits(result), 1);
  EXPECT_EQ(occurrences(result.standard_output, "Schnittpunkt  0.921m"), 1);
  EXPECT_EQ(occurrences(result.standard_output, "Schnittpunkt  0.857m"), 1);
  const std::string listing = folder_.read_file("ergebnis.003");
  std::vector<std::string> design = {
      "Druckzone : erf. AS 1 =   9.0 cm2/m  ",
      "Zugzone   : erf. AS 2 =  10.5 cm2/m ",
      " ",
  };
  design =
      design + mesh_proposal_block(
                   "Vorschlag: oben Matte Q 636 A + o8/15  unten Matte Q 335 A + o12/15", true);
  EXPECT_EQ(occurrences(listing, crlf_lines(design)), 1) << listing;
  EXPECT_EQ(occurrences(listing, "SCHUBBEMESSUNG"), 0);
  // Prices: formwork (1.736650 + 2 x 0.3296 x 1.736650 + 0.1996 x 7) x
  // 1.05 = 4.49258 m2; concrete 23.01584 / 25 x 1.05 = 0.96667 m3; steel
  // (2 x (6.36 + 3.35) + 10.50430) x 1.4 x 1.736650 x 0.785 x 1.375 =
  // 78.53017 kg (2 x 8.973 would give 74.66).
  // In situ: 36.5 x 4.49258 x 1.2 = 196.775; 98 (B15 without surcharge) x
  // 0.96667 = 94.733; 1180 x 0.0785302 = 92.666; total 384.174, / 3.25 =
  // 118.207.
  // Variant 1: 425 + 92 x 0.96667 x 2.5 = 222.333 + (212 x 0.96667 +
  // 36.5 x 4.49258 x 0.6 = 303.321) + 1260 x 0.0785302 x 1.1 = 108.843 ->
  // 1059.496; 275.79 % -> 276; / 3.25 = 325.999.
  // Variant 2: ((0.216 + 0.1996) x 9 + 1.14480) x 1.05 = 5.12946 m2;
  // concrete 303.321 + 36.5 x 5.12946 x 0.6 = 415.656; steel x 1.2 =
  // 118.738; 1181.726; 307.60 % -> 308; / 3.25 = 363.608.
  EXPECT_EQ(occurrences(listing, crlf_lines(price_block(
                                     "    4.49 m2  0.97 m3   78.53 kg",
                                     "   196.78    94.73    92.67   384.17   100   118.21",
                                     "  1059.50   276   326.00", "  1181.73   308   363.61"))),
            1)
      << listing;
  // Q 636 with the top set o8/15 (end treads 0.977, not above 1 m: the top
  // set alone); bottom Q 335 + o12/15; corbel stirrups o 6/10; A 24.25 <=
  // 30: strip 50.
  EXPECT_EQ(folder_.read_file("kv_trepp.aus"),
            expected_cad_file(" 111 ", "DIN 1045-88",
                              {" 15 ", " 500 ", " 636 ", " 8 ", " 15 ", " 335 ", " 12 ", " 15 ",
                               " 6 ", " 10 ", " 50 "}));
}

TEST_F(staircase_run, a_slab_drawn_d_thick_puts_the_bottom_kink_beyond_a_fifth_of_the_length) {
  // Guards the soffit offset along the flight's normal: drawn along the
  // flight, the slab came out thinner than d and the hint was missing.
  // L 6.91, H 2.75, n 19, d 0.31, A 1.11, E 0.289, G 0.60, risers open:
  // B = D = F = 2.75 / 19 = 0.144737; landings 0.19 and 0.16 below.
  // sqrt(E2 + D2) = 0.323218: the soffit lies d x 0.323218 / 0.289 =
  // 0.346705 m below the line of the inner corners (slope D / E = 0.500820
  // through A + E = 1.399 at the height 0.144737). Bottom kink at -0.19:
  // 1.399 + (-0.19 - 0.144737 + 0.346705) / 0.500820 = 1.422896 m > 0.2 x
  // 6.91 = 1.382: the hint. Top kink at 2.75 - 0.16 = 2.59: 1.399 + (2.59 -
  // 0.144737 + 0.346705) / 0.500820 = 6.973797, beyond the right end:
  // 6.91 - 6.973797 = -0.063797, printed -0.064.
  folder_.write_file(
      "material.dat",
      material_file({.norm = standard::din_1045_1, .concrete_c = "80", .rebar_c = "504"}));
  write_input({"6.91", "2.75", "19", "0.31", "1.11", "0.289", "0.6", "0", "0", "0", "0.19", "0",
               "0.2", "0.16", "0.17", "0.13", "2.2", "0.61", "4.11"});
  const program_run_result result = run();
  EXPECT_EQ(result.exit_status, 0) << result.standard_output;
  const int passes = key_waits(result);
  EXPECT_GE(passes, 1);
  EXPECT_EQ(occurrences(result.standard_output, "Schnittpunkt  1.423m"), passes);
  EXPECT_EQ(occurrences(result.standard_output, "Schnittpunkt -0.064m"), passes);
  const std::string listing = folder_.read_file("ergebnis.003");
  EXPECT_EQ(occurrences(listing, std::string(11, ' ') + std::string(48, '=') +
                                     "\r\n \r\n"
                                     "--> Untere Bewehrung in den Knicken rahmenartig von unten\r\n"
                                     "    nach oben fuehren und Eckeisen beilegen!\r\n"),
            1);
  // Lines 25 and 26 run to the top kink beyond the right end: s = 570 /
  // 791 = 0.720607, xR = 50 + 691 s = 547.94, the kink at 50 + 697.3797 s
  // = 552.55 on the landing underside 101.83 + 16 s = 113.36. Pixel (549,
  // 113) lies between the end face (548) and the circle round the kink
  // (551 to 555): black only from line 26.
  const std::string picture = folder_.read_file("ergebnis.bmp");
  ASSERT_EQ(picture.size(), 249078U);
  EXPECT_EQ(picture_pixel(picture, 549, 113), 0);
  EXPECT_EQ(picture_pixel(picture, 549, 111), 1);
}

TEST_F(staircase_run, a_picture_that_cannot_be_written_is_refused_by_name) {
  // A folder in the picture's place: refused before the design, naming
  // it, with no error screen and no listing.
  use_standard(false);
  write_input(sample_input);
  std::filesystem::create_directory(folder_.path() / "ergebnis.bmp");
  const program_run_result result = run();
  EXPECT_EQ(result.exit_status, 2);
  EXPECT_EQ(occurrences(result.standard_output, "ACHTUNG ! Fehler"), 0);
  EXPECT_EQ(
      occurrences(result.standard_output, "Die Ergebnisdatei ergebnis.bmp kann nicht geschrieben"),
      1)
      << result.standard_output;
  EXPECT_FALSE(folder_.has_file("ergebnis.003"));
}

TEST_F(staircase_run, a_corbel_of_6_cm_is_designed_and_found_wanting) {
  // h = 6, h' = 1 < 2a = 19.98; a/h' = 9.99 / 1 = 9.990 > 1.0; z = 0.85:
  // D = Zo / cos(atan(0.85 / 9.99)) far above the allowed stress.
  use_standard(false);
  write_input(with(with(sample_input, 12, "0.06"), 15, "0.06"));
  const program_run_result result = run();
  EXPECT_EQ(result.exit_status, 0) << result.standard_output;
  const std::string listing = folder_.read_file("ergebnis.003");
  EXPECT_NE(listing.find("   h,   = h - 5         =  1.00 cm\r\n"), std::string::npos);
  EXPECT_NE(listing.find("   a/h, = 9.990  > 1.0  d.h. Biegebemessung massgebend\r\n"),
            std::string::npos);
  EXPECT_NE(listing.find("\r\n\r\n   ***  Konsole muss vergroessert werden !!  ***\r\n"),
            std::string::npos);
}

TEST_F(staircase_run, riser_counts_3_and_100_are_designed) {
  use_standard(false);
  for (const char* count : {"3", "100"}) {
    write_input(with(sample_input, 3, count));
    const program_run_result result = run();
    EXPECT_EQ(result.exit_status, 0) << count << result.standard_output;
    EXPECT_NE(folder_.read_file("ergebnis.003").find("BIEGEBEMESSUNG"), std::string::npos);
  }
}

// A thickness left out (0, or -0, which is not below 0) takes the minimum
// 3.40 / 30 + 0.03 = 0.143333 m (0 x 1.1 lies below it), marked; a negative
// one is refused (the refusal table below).
TEST_F(staircase_run, a_thickness_of_0_designs_the_minimum_marked) {
  use_standard(false);
  for (const char* thickness : {"0", "-0"}) {
    SCOPED_TRACE(thickness);
    write_input(with(sample_input, 4, thickness));
    const program_run_result result = run();
    EXPECT_NE(result.exit_status, 2) << result.standard_output;
    const std::vector<std::string> lines = read_lines("ergebnis.003");
    EXPECT_EQ(std::count(lines.begin(), lines.end(),
                         "Treppendicke d            0.143 m  (korrigierte Eingabe)"),
              1);
  }
}

// A whole riser count in any number form designs the sample flight as
// "16" does (refused fractional counts: the refusal table below).
TEST_F(staircase_run, a_whole_riser_count_in_any_form_designs_the_sample) {
  use_standard(false);
  for (const char* count : {"16", "16.0", "1.6E1"}) {
    SCOPED_TRACE(count);
    write_input(with(sample_input, 3, count));
    const program_run_result result = run();
    EXPECT_EQ(result.exit_status, 0) << result.standard_output;
    EXPECT_EQ(folder_.read_file("ergebnis.003"),
              expected_listing(sample_flight_block(), sample_flight_body()));
  }
}

// Typed values that the program replaces keep the replacement and are
// marked at the end of the line that prints them; a typed set that closes
// is designed as typed, unmarked. Every case designs the sample's values
// (treads 3.40 / 17 = 0.20, risers 2.80 / 16 = 0.175, live load 3.5), so
// the listing is the sample's with the marked lines.
struct replaced_input_case {
  const char* name;
  std::vector<std::pair<int, std::string>> values;  // value number and its text
  bool profile_marked;                              // the three tread and riser rows
  bool live_load_marked;
};

void PrintTo(const replaced_input_case& c, std::ostream* os) { *os << c.name; }

class staircase_replaced_input : public staircase_run,
                                 public ::testing::WithParamInterface<replaced_input_case> {};

TEST_P(staircase_replaced_input, lists_the_replacement_marked) {
  const replaced_input_case& c = GetParam();
  use_standard(false);
  stair_input in = sample_input;
  for (const auto& [number, text] : c.values) in = with(in, number, text);
  write_input(in);
  const program_run_result result = run();
  EXPECT_EQ(result.exit_status, 0) << result.standard_output;
  const std::string mark = "  (korrigierte Eingabe)";
  std::vector<std::string> flight = sample_flight_block();
  for (std::string& line : flight) {
    const bool tread_row = line.rfind("Unten erste", 0) == 0 || line.rfind("Allgemeine", 0) == 0 ||
                           line.rfind("Oben letzte", 0) == 0;
    if ((tread_row && c.profile_marked) || (line.rfind("Nutzlast", 0) == 0 && c.live_load_marked)) {
      line += mark;
    }
  }
  EXPECT_EQ(folder_.read_file("ergebnis.003"), expected_listing(flight, sample_flight_body()));
}

INSTANTIATE_TEST_SUITE_P(
    cases, staircase_replaced_input,
    ::testing::Values(
        // A + G + 15 E = 17 x 0.20 = 3.40 = L and B + F + 14 D = 16 x 0.175 =
        // 2.80 = H: both close, designed as typed.
        replaced_input_case{
            "typed_sets_that_close",
            {{5, "0.20"}, {6, "0.20"}, {7, "0.20"}, {8, "0.175"}, {9, "0.175"}, {10, "0.175"}},
            false,
            false},
        // 17 x 0.21 = 3.57 > 1.01 x 3.40 = 3.434: the treads are thrown away
        // for the even division; -3.5 is taken as 3.5.
        replaced_input_case{"treads_5_percent_over_and_a_negative_live_load",
                            {{5, "0.21"}, {6, "0.21"}, {7, "0.21"}, {19, "-3.5"}},
                            true,
                            true},
        // B + F + 14 D = 16 x 0.20 = 3.20 > 1.01 x 2.80 = 2.828: the risers
        // are divided evenly; the rows print a tread and a riser each.
        replaced_input_case{
            "risers_14_percent_over", {{8, "0.20"}, {9, "0.20"}, {10, "0.20"}}, true, false},
        // G = 4.0 alone: E = (3.40 - 4.0) / 16 < 0, so the set falls back to
        // the even division and the typed G is replaced.
        replaced_input_case{"last_tread_above_the_length", {{7, "4.0"}}, true, false}));

TEST_F(staircase_run, corbels_too_short_for_the_strip_are_lengthened_and_the_pass_run_again) {
  // d 0.12 < min 3.4 / 30 + 0.03 = 0.143333 / 1.1: raised and marked. Live
  // load 30: flight weight (0.175 x 0.2 x 0.5 + 0.143333) x 25 = 4.02083;
  // weight (5 x 0.2 x 2 + 4.02083 x 3.98630) x 1.15 = 20.73251; self weight
  // 6.09780; load 1.5 + 30 + 6.0978 = 37.5978; A = 37.5978 x 1.7 = 63.92:
  // strip 150 mm, limit 0.15 + 0.05 = 0.20 > the corbels of 0.10. Restart
  // with both at 0.15 + 0.06 = 0.21 m. Ag+q/2 = (1.5 + 6.0978 + 15) x 1.7 =
  // 38.41626; 38 416.3 / (150 x 900) = 0.2846 -> 0.3: row 8.
  // Corbels entered 0.20 high (a corbel without height would take the
  // length 0 and then 0.15) and 0.10 long.
  use_standard(false);
  stair_input short_corbels = with(with(sample_input, 4, "0.12"), 19, "30");
  for (const auto& [number, text] : {std::pair{12, "0.20"}, std::pair{13, "0.10"},
                                     std::pair{15, "0.20"}, std::pair{16, "0.10"}}) {
    short_corbels = with(short_corbels, number, text);
  }
  write_input(short_corbels);
  leave_stale_results();
  const program_run_result restarted = run();
  EXPECT_EQ(restarted.exit_status, 0) << restarted.standard_output;
  EXPECT_EQ(key_waits(restarted), 2);
  const std::string listing = folder_.read_file("ergebnis.003");
  const std::string picture = folder_.read_file("ergebnis.bmp");
  const std::string cad = folder_.read_file("kv_trepp.aus");
  // The final listing holds the last pass only, once.
  EXPECT_EQ(occurrences(listing, "TREPPENLAUF"), 1);
  EXPECT_EQ(occurrences(listing, "MONTAGELAGER"), 1);
  EXPECT_NE(listing.find("             Konsollaenge Unten  3  0.210 m     Oben  6  0.210 m\r\n"),
            std::string::npos);
  EXPECT_NE(listing.find("Treppendicke d            0.143 m  (korrigierte Eingabe)\r\n"),
            std::string::npos);
  EXPECT_NE(listing.find("Typ LMW LAGERBAND C Dicke 10 mm Breite 150 mm bei  0.30 N/mm2 ->\r\n" +
                         ruler_66 + "\r\n"),
            std::string::npos);
  EXPECT_NE(listing.find("RICHTPREIS FERTIGTEILTREPPE"), std::string::npos);
  EXPECT_EQ(cad.substr(cad.size() - 7), " 150 \r\n");

  // The same flight with 0.21 m entered runs one pass to the same results:
  // the loads and the design of the flight do not depend on the corbels.
  write_input(with(with(short_corbels, 13, "0.21"), 16, "0.21"));
  const program_run_result entered = run();
  EXPECT_EQ(entered.exit_status, 0);
  EXPECT_EQ(key_waits(entered), 1);
  EXPECT_EQ(folder_.read_file("ergebnis.003"), listing);
  EXPECT_EQ(folder_.read_file("ergebnis.bmp"), picture);
  EXPECT_EQ(folder_.read_file("kv_trepp.aus"), cad);
}

// Corbels of different lengths: the corbel design takes the longer one for
// both ends, and the strip test used to take it too, so a strip ended up on
// a corbel shorter than the strip needs. Each listed corbel is now tested.
// Sample material; L 6.5, H 3.6, n 21, d 0.25, landings and corbels 0.22
// high, corbels 0.12 (bottom) and 0.30 (top) long, finish 1.5, soffit 0.5.
// Treads 6.5 / 22 = 0.295455, risers 3.6 / 21 = 0.171429; flight weight
// (0.171429 x 0.295455 x 0.5 + 0.25) x 25 = 6.883117, slope sqrt(5.909091^2
// + 3.428571^2) = 6.831724, weight (5.5 x 0.295455 x 2 + 6.883117 x
// 6.831724) x 1.15 = 57.8146, self weight 8.894552 kN/m2.
struct corbel_strip_case {
  const char* name;
  const char* bottom_length;  // m, entered
  const char* live_load;      // kN/m2
  int passes;
  std::string corbel_line;
  std::string strip_line;
};

void PrintTo(const corbel_strip_case& c, std::ostream* os) { *os << c.name; }

class staircase_corbel_strip : public staircase_run,
                               public ::testing::WithParamInterface<corbel_strip_case> {};

stair_input unequal_corbels(const char* bottom_length, const char* live_load) {
  stair_input in = {"6.5",  "3.6",  "21",  "0.25", "0",      "0",           "0",
                    "0",    "0",    "0",   "0.22", "0.22",   bottom_length, "0.22",
                    "0.22", "0.30", "1.5", "0.5",  live_load};
  return in;
}

TEST_P(staircase_corbel_strip, rests_on_each_corbel_as_listed) {
  const corbel_strip_case& c = GetParam();
  add_sample_files({"material.dat"});
  write_input(unequal_corbels(c.bottom_length, c.live_load));
  const program_run_result result = run();
  EXPECT_EQ(result.exit_status, 0) << result.standard_output;
  EXPECT_EQ(key_waits(result), c.passes);
  const std::vector<std::string> lines = read_lines("ergebnis.003");
  EXPECT_EQ(std::count(lines.begin(), lines.end(), c.corbel_line), 1);
  EXPECT_EQ(std::count(lines.begin(), lines.end(), c.strip_line), 1);
  EXPECT_EQ(occurrences(folder_.read_file("ergebnis.003"), "MONTAGELAGER"), 1);
}

INSTANTIATE_TEST_SUITE_P(
    cases, staircase_corbel_strip,
    ::testing::Values(
        // Live 7.5: load 2 + 7.5 + 8.894552 = 18.394552, A = x 3.25 = 59.78
        // < 60: 100 mm, limit 0.10 + 0.05 = 0.15 > 0.12: restart with the
        // bottom corbel 0.10 + 0.06 = 0.16, the top one keeps 0.30. Ag+q/2 =
        // (2 + 8.894552 + 3.75) x 3.25 = 47.5948; 47 594.8 / 90 000 =
        // 0.5288 -> 0.5.
        corbel_strip_case{"live_7_5", "0.12", "7.5", 2,
                          "             Konsollaenge Unten  3  0.160 m     Oben  6  0.300 m",
                          "Typ LMW LAGERBAND C Dicke 10 mm Breite 100 mm bei  0.50 N/mm2 ->"},
        // Live 8.0: A = 18.894552 x 3.25 = 61.41 >= 60: 150 mm, limit 0.20:
        // the bottom corbel becomes 0.21. Ag+q/2 = 14.894552 x 3.25 =
        // 48.4073; / 135 000 x 1000 = 0.3586 -> 0.4.
        corbel_strip_case{"live_8_0", "0.12", "8.0", 2,
                          "             Konsollaenge Unten  3  0.210 m     Oben  6  0.300 m",
                          "Typ LMW LAGERBAND C Dicke 10 mm Breite 150 mm bei  0.40 N/mm2 ->"},
        // Bottom 0.15 = the limit of the 100 mm strip: both corbels carry
        // it, one pass, the lengths as entered.
        corbel_strip_case{"both_long_enough", "0.15", "7.5", 1,
                          "             Konsollaenge Unten  3  0.150 m     Oben  6  0.300 m",
                          "Typ LMW LAGERBAND C Dicke 10 mm Breite 100 mm bei  0.50 N/mm2 ->"}));

TEST_F(staircase_run, a_lengthened_corbel_lists_as_if_entered_so) {
  // The restarted pass of the 0.12 m corbel designs and lists what a run
  // with 0.16 m entered gives in one pass: corbel design, strip and prices
  // do not depend on the shorter corbel.
  add_sample_files({"material.dat"});
  write_input(unequal_corbels("0.12", "7.5"));
  EXPECT_EQ(run().exit_status, 0);
  const std::string restarted = folder_.read_file("ergebnis.003");
  const std::string cad = folder_.read_file("kv_trepp.aus");
  write_input(unequal_corbels("0.16", "7.5"));
  const program_run_result entered = run();
  EXPECT_EQ(entered.exit_status, 0);
  EXPECT_EQ(key_waits(entered), 1);
  EXPECT_EQ(folder_.read_file("ergebnis.003"), restarted);
  EXPECT_EQ(folder_.read_file("kv_trepp.aus"), cad);
}

TEST_F(staircase_run, a_corbel_reset_in_every_pass_is_lengthened_once_and_reported) {
  // Bottom: no landing and no corbel; top landing 0.20. The completion sets
  // the bottom corbel to height 0 and length 0 in every pass, a typed
  // bottom length of 0.30 m included (it has no landing to rest on), the
  // top one (height 0 after the first design) to 0.15; h is the mean
  // landing, 10 cm. Live load 30: A above 60 kN/m, strip 150, limit 0.20.
  // The second pass finds 0 and 0.15 again: no second restart, the "not
  // met" line.
  use_standard(false);
  for (const char* bottom_length : {"0", "0.30"}) {
    SCOPED_TRACE(bottom_length);
    write_input(with(with(with(sample_input, 11, "0"), 13, bottom_length), 19, "30"));
    const program_run_result result = run();
    EXPECT_EQ(result.exit_status, 0) << result.standard_output;
    EXPECT_EQ(key_waits(result), 2);
    const std::string listing = folder_.read_file("ergebnis.003");
    EXPECT_NE(listing.find("             Konsollaenge Unten  3  0.000 m     Oben  6  0.150 m\r\n"),
              std::string::npos)
        << listing;
    EXPECT_NE(
        listing.find("MONTAGELAGER\r\n============\r\n"
                     "*** Konsollaenge nicht erfuellt: Konsole nach Verlaengerung zu kurz ***\r\n"
                     "Typ LMW LAGERBAND C Dicke 10 mm Breite 150 mm bei "),
        std::string::npos)
        << listing;
    EXPECT_NE(listing.find("RICHTPREIS FERTIGTEILTREPPE"), std::string::npos);
    EXPECT_TRUE(folder_.has_file("kv_trepp.aus"));
  }
}

// A corbel typed with a length and no height takes its landing's thickness
// and the typed length: it used to be reset to 0.15 m and designed with the
// shorter lever arm ("Zo = 17.08 KN"). Either end: the design takes the
// longer corbel for both. Bottom 0.30 m (line 31, height 0 on line 29) or
// top 0.30 m (line 37, line 35 0), the other end the default 0.15 m.
// Corbel: a = 0.30 x 100 x 0.666 = 19.98 cm, h = 20 (the landings), h' =
// 15 < 2a = 39.96, z = 0.85 x 15 = 12.75, a/h' = 19.98 / 15 = 1.332 > 1.0;
// F = 1.1 x 19.8213 = 21.8034; Zo = 21.8034 x 19.98 / 12.75 = 34.1673; tan
// = 12.75 / 19.98 = 0.638138, alpha = atan 0.638138 = 0.567991 rad, as
// 32-bit values 0.5679912 x 57.29578 = 32.5434990 degrees (just below the
// half: 32.543), cos 0.842983; D = 34.1673 / 0.842983 = 40.5314; Sb =
// 40.5314 / 0.03 = 1351.05 kN/m2 < 11904.76; As: Zo / s = 34.1673 /
// 28.5714 = 1.19585 > 1.225 F / s = 0.93482: 1.20, "o 6/10". Strip 50 mm,
// limit 0.10: both listed corbels carry it, one pass. Flight, loads, slab
// design, strip and prices do not read the corbels: the sample's.
std::vector<std::string> typed_corbel_block() {
  std::vector<std::string> block = default_corbel_block(
      "   34.17", "   40.53", "  1351.0 KN/m2  < zul.Sb= 11904.8KN/m2", "   1.20");
  block = with_line(block, "   a/h,", "   a/h, = 1.332  > 1.0  d.h. Biegebemessung massgebend");
  block = with_line(block, "   tan alpha", "   tan alpha = z / a    =  0.638");
  block = with_line(block, "         ->  alpha", "         ->  alpha      = 32.543");
  return with_line(block, "         ->  cos", "         ->  cos alpha  =  0.843");
}

TEST_F(staircase_run, a_corbel_length_typed_without_height_is_designed_as_typed) {
  use_standard(false);
  const struct {
    int length_value;  // 13 (line 31) or 16 (line 37)
    const char* listed;
  } ends[] = {
      {13, "             Konsollaenge Unten  3  0.300 m     Oben  6  0.150 m"},
      {16, "             Konsollaenge Unten  3  0.150 m     Oben  6  0.300 m"},
  };
  // The sample's body with the corbel block of the 0.30 m corbel in place
  // of the default one (20 lines after the 14 bending and 10 proposal lines).
  std::vector<std::string> body = sample_flight_body();
  const std::vector<std::string> corbel = typed_corbel_block();
  ASSERT_EQ(body[24], " ");
  ASSERT_EQ(body[27], "Auflager: Konsol - Bemessung    alles 1-fache Lasten");
  std::copy(corbel.begin(), corbel.end(), body.begin() + 24);
  for (const auto& end : ends) {
    SCOPED_TRACE(end.length_value);
    write_input(with(sample_input, end.length_value, "0.30"));
    const program_run_result result = run();
    EXPECT_EQ(result.exit_status, 0) << result.standard_output;
    EXPECT_EQ(key_waits(result), 1);
    const std::vector<std::string> flight =
        with_line(sample_flight_block(), "             Konsollaenge", end.listed);
    EXPECT_EQ(folder_.read_file("ergebnis.003"), expected_listing(flight, body));
  }
}

TEST_F(staircase_run, without_price_file_one_screen_names_it_and_the_prices_are_0) {
  // One screen (error 53) naming the file, not one for each of the 199
  // reads. The percentages of a 0 in-situ total print 0, without a screen
  // of their own.
  use_standard(false);
  write_input(sample_input);
  std::filesystem::remove(folder_.path() / "preise.dat");
  const program_run_result result = run();
  EXPECT_EQ(result.exit_status, 1);
  EXPECT_EQ(occurrences(result.standard_output, "ACHTUNG ! Fehler"), 1);
  const std::string listing = folder_.read_file("ergebnis.003");
  EXPECT_NE(listing.find("\r\nRICHTPREIS ORTBETON Preisdatenbank \r\n"), std::string::npos);
  EXPECT_NE(
      listing.find("\r\n1.00 m Breite      0.00     0.00     0.00     0.00   100     0.00\r\n"),
      std::string::npos);
  EXPECT_EQ(
      occurrences(listing, "Fertigteile Material + Montage zusammen       0.00     0     0.00\r\n"),
      2);
  EXPECT_TRUE(folder_.has_file("kv_trepp.aus"));
}

TEST_F(staircase_run, without_material_file_refused_without_project_file_one_screen_names_it) {
  // No material file: refused before any read of it, the old results
  // removed. No project file: one screen naming it, not one for the open
  // and one for each of the 15 reads.
  use_standard(false);
  write_input(sample_input);
  leave_stale_results();
  std::filesystem::remove(folder_.path() / "material.dat");
  const program_run_result refused = run();
  EXPECT_EQ(refused.exit_status, 2);
  EXPECT_NE(refused.standard_output.find("Eingabe-Fehler in material.dat"), std::string::npos);
  EXPECT_NE(refused.standard_output.find("Die Materialdatei material.dat fehlt im Programmordner."),
            std::string::npos)
      << refused.standard_output;
  EXPECT_EQ(occurrences(refused.standard_output, "ACHTUNG ! Fehler"), 0);
  expect_result_files_gone(folder_, result_files);

  use_standard(false);
  std::filesystem::remove(folder_.path() / "projekt.dat");
  const program_run_result result = run();
  EXPECT_EQ(result.exit_status, 1);
  EXPECT_EQ(occurrences(result.standard_output, "ACHTUNG ! Fehler"), 1);
  EXPECT_NE(result.standard_output.find("Die Projektdatei projekt.dat fehlt"), std::string::npos)
      << result.standard_output;
  EXPECT_TRUE(folder_.has_file("kv_trepp.aus"));
}

TEST_F(staircase_run, the_sample_program_folder_runs_to_its_end) {
  // The sample's own files, as the README's sample command runs them.
  add_sample_files({"material.dat", "projekt.dat", "kv_trepp.inp"});
  const program_run_result result = run();
  EXPECT_EQ(result.exit_status, 0) << result.standard_output;
  EXPECT_EQ(occurrences(result.standard_output, "ACHTUNG"), 0);
  EXPECT_EQ(key_waits(result), 1);
  for (const std::string& name : result_files) EXPECT_TRUE(folder_.has_file(name)) << name;
  const std::vector<std::string> cad = read_lines("kv_trepp.aus");
  EXPECT_EQ(cad.size(), 20U);
}

struct hostile_case {
  const char* name;
  std::string bytes;  // the whole input file
};

void PrintTo(const hostile_case& c, std::ostream* os) { *os << c.name; }

class staircase_hostile_input : public staircase_run,
                                public ::testing::WithParamInterface<hostile_case> {};

TEST_P(staircase_hostile_input, ends_refused_or_with_a_listing) {
  // Results of an earlier run: a refusal removes them, a design rewrites
  // them.
  use_standard(false);
  folder_.write_file("kv_trepp.inp", GetParam().bytes);
  leave_stale_results();
  const program_run_result result = run();
  EXPECT_EQ(result.standard_error.find("Sanitizer"), std::string::npos) << result.standard_error;
  EXPECT_EQ(result.standard_error.find("runtime error"), std::string::npos)
      << result.standard_error;
  if (result.exit_status == 2) {
    EXPECT_NE(result.standard_output.find("Eingabe-Fehler in kv_trepp.inp"), std::string::npos);
    expect_result_files_gone(folder_, result_files);
  } else {
    EXPECT_TRUE(result.exit_status == 0 || result.exit_status == 1) << result.exit_status;
    const std::string listing = folder_.read_file("ergebnis.003");
    EXPECT_NE(listing.find("RICHTPREIS FERTIGTEILTREPPE"), std::string::npos);
    EXPECT_EQ(read_lines("kv_trepp.aus").size(), 20U);
    for (const std::string& name : result_files) {
      EXPECT_NE(folder_.read_file(name), "stale " + name) << name << " left from before";
    }
  }
}

// The sample input as the input front end writes it, with one change.
std::string input_bytes(const stair_input& values) {
  std::vector<std::string> lines = {"KV-Statik Eingabe Treppe", "Position", "Pos. 3.1", "Titel",
                                    "Treppenlauf Achse B"};
  for (std::size_t k = 0; k < values.size(); ++k) {
    lines.push_back("Wert " + std::to_string(k + 1));
    lines.push_back(values[k]);
  }
  return crlf_lines(lines);
}

std::string first_lines(const std::string& bytes, int count) {
  std::size_t at = 0;
  for (int k = 0; k < count && at != std::string::npos; ++k) at = bytes.find("\r\n", at) + 2;
  return bytes.substr(0, at);
}

std::string replaced(std::string bytes, const std::string& what, const std::string& by) {
  for (std::size_t at = bytes.find(what); at != std::string::npos;
       at = bytes.find(what, at + by.size())) {
    bytes.replace(at, what.size(), by);
  }
  return bytes;
}

const std::string sample_bytes = input_bytes(sample_input);

INSTANTIATE_TEST_SUITE_P(
    cases, staircase_hostile_input,
    ::testing::Values(
        hostile_case{"empty", ""}, hostile_case{"head_only", first_lines(sample_bytes, 5)},
        hostile_case{"cut_after_thickness", first_lines(sample_bytes, 13)},
        hostile_case{"cut_before_the_loads", first_lines(sample_bytes, 37)},
        hostile_case{"cut_inside_a_number", sample_bytes.substr(0, sample_bytes.size() - 3)},
        hostile_case{"decimal_comma_in_the_thickness", input_bytes(with(sample_input, 4, "0,16"))},
        hostile_case{"decimal_comma_in_the_live_load", input_bytes(with(sample_input, 19, "3,5"))},
        hostile_case{"huge_thickness", input_bytes(with(sample_input, 4, "1E30"))},
        hostile_case{"huge_corbel", input_bytes(with(sample_input, 13, "1E30"))},
        hostile_case{"huge_finish_load", input_bytes(with(sample_input, 17, "1E30"))},
        hostile_case{"huge_tread", input_bytes(with(sample_input, 5, "1E30"))},
        hostile_case{"beyond_float", input_bytes(with(sample_input, 1, "9E99"))},
        hostile_case{"huge_riser_count", input_bytes(with(sample_input, 3, "1E9"))},
        hostile_case{"cr_only", replaced(sample_bytes, "\r\n", "\r")},
        hostile_case{"lf_only", replaced(sample_bytes, "\r\n", "\n")},
        hostile_case{"byte_26_before_the_length", replaced(sample_bytes, "Wert 1\r\n3.40",
                                                           "Wert 1\r\n\x1a"
                                                           "3.40")},
        hostile_case{"byte_26_at_the_end", sample_bytes + "\x1a"}));

// Input that makes the design meaningless: refused before any result file
// is written, every message beginning with the line of the value it
// refuses (value k stands on line 5 + 2k under "Wert k"), the messages in
// line order; a message about several lines names the others.
struct refusal_case {
  const char* name;
  std::vector<std::pair<int, std::string>> values;  // value number and its text
  // Whole, in screen order; a subnormal value's digits are left out (its
  // text goes on in the next entry).
  std::vector<std::string> messages;
};

void PrintTo(const refusal_case& c, std::ostream* os) { *os << c.name; }

class staircase_refusal : public staircase_run,
                          public ::testing::WithParamInterface<refusal_case> {};

TEST_P(staircase_refusal, removes_the_old_results_and_names_each_line) {
  use_standard(false);
  stair_input in = sample_input;
  for (const auto& [number, text] : GetParam().values) in = with(in, number, text);
  write_input(in);
  leave_stale_results();
  const program_run_result result = run();
  EXPECT_EQ(result.exit_status, 2);
  std::vector<std::string> screen = {"Eingabe-Fehler in kv_trepp.inp"};
  for (const std::string& message : GetParam().messages) {
    screen.push_back(message);
    // Each message begins a screen line of its own with its line (a text
    // that goes on a message has none).
    if (message.rfind("Zeile ", 0) != 0) continue;
    const std::string line_and_label = message.substr(0, message.find("): ") + 3);
    EXPECT_NE(result.standard_output.find("\n     " + line_and_label), std::string::npos)
        << line_and_label << "\n"
        << result.standard_output;
  }
  screen.push_back("Die Treppe wird nicht berechnet.");
  EXPECT_TRUE(words_in_order(result.standard_output, screen));
  EXPECT_EQ(occurrences(result.standard_output, "ACHTUNG ! Fehler"), 0);
  expect_result_files_gone(folder_, result_files);
}

// "Zeile N (Wert k): " of value k.
std::string value_line(int value_number) {
  return "Zeile " + std::to_string(5 + 2 * value_number) + " (Wert " +
         std::to_string(value_number) + "): ";
}

std::string must_be_positive(int value_number, const std::string& words) {
  return value_line(value_number) + words + " ist unzulaessig: sie muss groesser als 0 sein.";
}

std::string count_out_of_range(const std::string& typed) {
  return value_line(3) + "Anzahl der Steigungen " + typed +
         " ist unzulaessig: erlaubt sind 3 bis 100.";
}

std::string whole_count_message(const std::string& typed) {
  return value_line(3) + typed + " - eine Anzahl ist eine ganze Zahl";
}

// The length and the three loads whose sum overflows, on the length's line.
std::string infinite_loads(const std::string& length, const std::string& finish,
                           const std::string& live) {
  return value_line(1) + "Gesamt Laenge " + length + " m, Treppenbelag " + finish +
         " KN/m2 (Zeile 39), Unterdecke/Putz 0.5 KN/m2 (Zeile 41), Nutzlast " + live +
         " KN/m2 (Zeile 43): die Lasten werden unendlich gross.";
}

// Negative typed values that the completion or the loads would design as
// something else, with the bound and why.
const std::string thickness_refused =
    "die Treppendicke darf nicht negativ sein, 0 nimmt die Mindestdicke L/30 + 3 cm";
const std::string tread_refused =
    "mindestens 0 m, 0 ergaenzt das Programm: ein negativer Auftritt wird nicht bemessen";
const std::string riser_refused =
    "mindestens 0 m, 0 ergaenzt das Programm: eine negative Steigung wird nicht bemessen";
const std::string corbel_height_refused =
    "mindestens 0 m, 0 nimmt die Podesthoehe: eine negative Konsolhoehe wird nicht bemessen";
const std::string corbel_length_refused =
    "mindestens 0 m, 0 nimmt 0.15 m: eine negative Konsollaenge wird nicht bemessen";
const std::string load_refused =
    "mindestens 0 KN/m2: eine negative Last wuerde die Treppe entlasten";
const std::string landing_refused = "mindestens 0 m: eine negative Podesthoehe wird nicht bemessen";

std::string negative_message(int value_number, const std::string& typed,
                             const std::string& reason) {
  return value_line(value_number) + typed + " - " + reason;
}

refusal_case negative_case(const char* name, int value_number, const std::string& typed,
                           const std::string& reason) {
  return {name, {{value_number, typed}}, {negative_message(value_number, typed, reason)}};
}

INSTANTIATE_TEST_SUITE_P(
    cases, staircase_refusal,
    ::testing::Values(
        refusal_case{"length_0", {{1, "0"}}, {must_be_positive(1, "Gesamt Laenge 0 m")}},
        refusal_case{"height_minus_1", {{2, "-1"}}, {must_be_positive(2, "Gesamt Hoehe -1 m")}},
        refusal_case{"count_2", {{3, "2"}}, {count_out_of_range("2")}},
        refusal_case{"count_2_99", {{3, "2.99"}}, {count_out_of_range("2.99")}},
        refusal_case{"count_minus_1", {{3, "-1"}}, {count_out_of_range("-1")}},
        refusal_case{"count_101", {{3, "101"}}, {count_out_of_range("101")}},
        // A fractional count within the range: 16.4 risers were divided as
        // 16.4 and listed as 16, so the listed treads did not add up to L.
        refusal_case{"count_16_4", {{3, "16.4"}}, {whole_count_message("16.4")}},
        refusal_case{"count_3_5", {{3, "3.5"}}, {whole_count_message("3.5")}},
        refusal_case{"count_99_9", {{3, "99.9"}}, {whole_count_message("99.9")}},
        // Every refused value of the file in one run, in line order
        // whatever the order of the checks.
        refusal_case{"length_0_count_16_4_and_a_negative_soffit",
                     {{18, "-0.5"}, {3, "16.4"}, {1, "0"}},
                     {must_be_positive(1, "Gesamt Laenge 0 m"), whole_count_message("16.4"),
                      negative_message(18, "-0.5", load_refused)}},
        refusal_case{"negatives_of_three_lines",
                     {{18, "-0.5"}, {13, "-0.3"}, {5, "-0.2"}},
                     {negative_message(5, "-0.2", tread_refused),
                      negative_message(13, "-0.3", corbel_length_refused),
                      negative_message(18, "-0.5", load_refused)}},
        // L / 17 rounds to 0: even division cannot complete the treads.
        refusal_case{"length_1e_44",
                     {{1, "1E-44"}},
                     {value_line(1) + "Gesamt Laenge", "m ist unzulaessig: Auftritte zu klein."}},
        // L / 17 is a subnormal tread length, below the smallest normal number.
        refusal_case{"length_1e_40",
                     {{1, "1E-40"}},
                     {value_line(1) + "Gesamt Laenge", "m ist unzulaessig: Auftritte zu klein."}},
        refusal_case{"height_1e_40",
                     {{2, "1E-40"}},
                     {value_line(2) + "Gesamt Hoehe", "m ist unzulaessig: Steigungen zu klein."}},
        // A decimal comma: refused naming the line, its label and its text
        // (it used to read L 3 and the height from the label "Wert 2", 0).
        refusal_case{"decimal_comma",
                     {{1, "3,40"}},
                     {value_line(1) + "\"3,40\" ist keine Zahl - Dezimalpunkt verwenden, nur die "
                                      "Zahl in die Zeile"}},
        // A huge length: the flight's weight overflows.
        refusal_case{"length_1e38", {{1, "1E38"}}, {infinite_loads("1E+38", "1", "3.5")}},
        // h = 5 cm, h' = 0: a / h' divides by 0.
        refusal_case{"corbels_5_cm",
                     {{12, "0.05"}, {15, "0.05"}},
                     {value_line(12) + "Konsolhoehe Unten 0.05 m, Oben 0.05 m (Zeile 35) ist "
                                       "unzulaessig: die Konsole muss hoeher als 5 cm sein (h' = "
                                       "h - 5 cm)."}},
        // h' = -1 would pass the corbel condition with a negative ratio.
        refusal_case{"corbels_4_cm",
                     {{12, "0.04"}, {15, "0.04"}},
                     {value_line(12) + "Konsolhoehe Unten 0.04 m, Oben 0.04 m (Zeile 35) ist "
                                       "unzulaessig"}},
        // A negative landing beside a thick one: its corbel (left 0) would
        // take the landing's negative depth, unmarked, from either side.
        refusal_case{"negative_bottom_landing_beside_a_thick_top_one",
                     {{11, "-0.1"}, {14, "0.3"}},
                     {negative_message(11, "-0.1", landing_refused)}},
        refusal_case{"negative_top_landing_beside_a_thick_bottom_one",
                     {{11, "0.3"}, {14, "-0.1"}},
                     {negative_message(14, "-0.1", landing_refused)}},
        // Corbels open: they take the landings, 0.10 and 0; the smaller is 0,
        // so h is the mean landing, (0.10 + 0) / 2 x 100 = 5 cm: on the
        // bottom landing's line, the corbel heights as typed (line 29 named
        // the landing's 0.1 m, though it holds 0).
        refusal_case{"landings_10_and_0_cm",
                     {{11, "0.10"}, {14, "0"}},
                     {value_line(11) + "Podesthoehe Unten 0.1 m, Oben 0 m (Zeile 33) ist "
                                       "unzulaessig bei Konsolhoehe Unten 0 m (Zeile 29), Oben 0 "
                                       "m (Zeile 35): die Podeste muessen im Mittel hoeher als 5 "
                                       "cm sein (h' = h - 5 cm)."}},
        // A corbel line left 0 takes its landing's height: the height was
        // typed on the landing's line, which the message names (it began
        // on line 29 and named line 35, both 0). h = 4 cm, h' = -1.
        refusal_case{"landings_4_cm_with_the_corbels_left_0",
                     {{11, "0.04"}, {14, "0.04"}},
                     {value_line(11) + "Konsolhoehe Unten 0.04 m (Podesthoehe, da Zeile 29 = 0), "
                                       "Oben 0.04 m (Podesthoehe Zeile 33, da Zeile 35 = 0) ist "
                                       "unzulaessig: die Konsole muss hoeher als 5 cm sein (h' = "
                                       "h - 5 cm)."}},
        // The bottom corbel typed, the top one from its landing: on line 29,
        // naming lines 33 and 35.
        refusal_case{"bottom_corbel_typed_top_from_its_landing",
                     {{12, "0.05"}, {14, "0.05"}},
                     {value_line(12) + "Konsolhoehe Unten 0.05 m, Oben 0.05 m (Podesthoehe Zeile "
                                       "33, da Zeile 35 = 0) ist unzulaessig: die Konsole muss "
                                       "hoeher als 5 cm sein (h' = h - 5 cm)."}},
        // The bottom corbel from its landing, the top one typed: the smaller
        // height, 4 cm, governs; on line 27, naming lines 29 and 35.
        refusal_case{"bottom_corbel_from_its_landing_top_typed",
                     {{11, "0.04"}, {15, "0.30"}},
                     {value_line(11) + "Konsolhoehe Unten 0.04 m (Podesthoehe, da Zeile 29 = 0), "
                                       "Oben 0.3 m (Zeile 35) ist unzulaessig: die Konsole muss "
                                       "hoeher als 5 cm sein (h' = h - 5 cm)."}},
        // Both checks after the completion in one refusal.
        refusal_case{"length_1e_44_and_corbels_5_cm",
                     {{15, "0.05"}, {12, "0.05"}, {1, "1E-44"}},
                     {value_line(1) + "Gesamt Laenge", "m ist unzulaessig: Auftritte zu klein.",
                      value_line(12) + "Konsolhoehe Unten 0.05 m, Oben 0.05 m (Zeile 35)"}},
        // Huge loads: their sum overflows.
        refusal_case{
            "huge_loads", {{17, "3E38"}, {19, "3E38"}}, {infinite_loads("3.4", "3E+38", "3E+38")}},
        // A negative thickness was raised to the minimum 3.40 / 30 + 0.03 =
        // 0.143 m and marked, as if none had been typed.
        negative_case("thickness", 4, "-0.16", thickness_refused),
        negative_case("thickness_just_below_0", 4, "-0.001", thickness_refused),
        // Treads and risers counted as open and completed over the typed one.
        negative_case("first_tread", 5, "-0.2", tread_refused),
        negative_case("general_tread", 6, "-0.2", tread_refused),
        negative_case("last_tread", 7, "-0.01", tread_refused),
        negative_case("first_riser", 8, "-0.175", riser_refused),
        negative_case("general_riser", 9, "-0.175", riser_refused),
        negative_case("last_riser", 10, "-0.001", riser_refused),
        // A negative corbel height stayed negative; a negative length with a
        // height became 0.15 m.
        negative_case("bottom_corbel_height", 12, "-0.1", corbel_height_refused),
        negative_case("bottom_corbel_length", 13, "-0.3", corbel_length_refused),
        negative_case("top_corbel_height", 15, "-0.25", corbel_height_refused),
        negative_case("top_corbel_length", 16, "-0.15", corbel_length_refused),
        // Designed as negative ("Treppenbelag -1.00 KN/m2", Md 23.92 -> 19.82).
        negative_case("finish_load", 17, "-1", load_refused),
        negative_case("soffit_load", 18, "-0.5", load_refused)));

TEST_F(staircase_run, faulty_lines_of_both_files_are_refused_in_one_run_in_line_order) {
  // Slips in the length, the thickness and the live load and a reinforcing
  // steel without a grade: one screen, the input file's lines first.
  folder_.write_file("material.dat", material_file({.rebar_b = "400"}));
  write_input(with(with(with(sample_input, 19, "drei"), 1, "3,40"), 4, "0.16 m"));
  leave_stale_results();
  const program_run_result result = run();
  EXPECT_EQ(result.exit_status, 2);
  const std::string& screen = result.standard_output;
  EXPECT_NE(screen.find("Eingabe-Fehler in kv_trepp.inp und material.dat\n"), std::string::npos)
      << screen;
  std::size_t after = 0;
  for (const std::string line :
       {"kv_trepp.inp, Zeile 7 (Wert 1): \"3,40\" ist keine Zahl - Dezimalpunkt",
        "kv_trepp.inp, Zeile 13 (Wert 4): \"0.16 m\" ist keine Zahl - nur die Zahl in",
        "kv_trepp.inp, Zeile 43 (Wert 19): \"drei\" ist keine Zahl - nur die Zahl in",
        "material.dat, Zeile 7 (Betonstahl): Schluessel 400 gibt es nicht -",
        "zulaessig sind 220, 420, 500.", "Die Treppe wird nicht berechnet."}) {
    const std::size_t at = screen.find("\n     " + line + "\n", after);
    ASSERT_NE(at, std::string::npos) << line << "\n" << screen;
    after = at + line.size();
  }
  EXPECT_EQ(occurrences(screen, "ACHTUNG ! Fehler"), 0);
  expect_result_files_gone(folder_, result_files);
}

TEST_F(staircase_run, missing_input_file_is_refused_without_error_screens) {
  use_standard(false);
  leave_stale_results();
  const program_run_result result = run();
  EXPECT_EQ(result.exit_status, 2);
  EXPECT_NE(result.standard_output.find("Die Eingabedatei kv_trepp.inp fehlt im Programmordner."),
            std::string::npos)
      << result.standard_output;
  EXPECT_EQ(occurrences(result.standard_output, "ACHTUNG ! Fehler"), 0);
  expect_result_files_gone(folder_, result_files);
}

// Two lines inserted before line 32 shift every later value by two lines:
// the typed live load 3.5 (line 43, now 45) would be left unread and the
// finish, soffit and live loads designed as 0.00, 1.00 and 0.50 kN/m2.
// Refused on the first line past the 43 the program reads; the sample's
// file with empty lines after it still designs.
TEST_F(staircase_run, a_file_with_two_lines_inserted_is_refused_on_the_first_line_not_read) {
  add_sample_files({"material.dat", "kv_trepp.inp"});
  const std::vector<std::string> sample = split_crlf_lines(folder_.read_file("kv_trepp.inp"));
  ASSERT_EQ(sample.size(), 43u);
  std::vector<std::string> inserted = sample;
  inserted.insert(inserted.begin() + 31, {"Podestlaenge unten [m]:", "1.20"});
  folder_.write_file("kv_trepp.inp", crlf_lines(inserted));
  leave_stale_results();
  const program_run_result refused = run();
  EXPECT_EQ(refused.exit_status, 2);
  EXPECT_TRUE(words_in_order(
      refused.standard_output,
      {"Eingabe-Fehler in kv_trepp.inp Zeile 44: die Datei geht weiter, das Programm liest nur "
       "bis Zeile 43 - eine Zeile zu viel eingefuegt? Die Zeile lautet \"Nutzlast [kN/m2]:\". "
       "Die Treppe wird nicht berechnet."}));
  EXPECT_EQ(occurrences(refused.standard_output, "ACHTUNG ! Fehler"), 0);
  expect_result_files_gone(folder_, result_files);

  folder_.write_file("kv_trepp.inp", crlf_lines(sample) + "\r\n   \r\n\x1a");
  EXPECT_NE(run().exit_status, 2);
}

}  // namespace
