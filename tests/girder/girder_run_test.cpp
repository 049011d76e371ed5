// Whole runs of the built girder program in a temporary program folder,
// headless, with no keys (end of input answers every key wait).
//
// Materials: DIN 1045-88 with B25 and BSt 500/550 (betaR 17.5 MN/m2,
// betaS 500, E 3.0e7 kN/m2; DIN 1045, Tab. 11 and Tab. 13) or DIN 1045-1
// with C 20/25 and BSt 500S(B) (betaR (20 + 8) / 1.75 = 16 MN/m2, fyk 500,
// Ecm 3.0e7 kN/m2). With E 3.0e7 the modular ratio is 210 / 30 = 7.
//
// Hand calculation of every case, in this order:
//  - section values from the parts (rectangles and haunch trapezoids: area
//    h (a + b) / 2, centroid h (a + 2b) / (3 (a + b)) above its foot, own
//    moment h3 (a2 + 4ab + b2) / (36 (a + b)), weak-axis moment
//    h (a + b)(a2 + b2) / 48), Eg = 25 A;
//  - bending design of the whole section for Mk (DIN 1045-88, 17.2, global
//    safety 1.75): width Bu (B without bottom flange), widened to Bo by the
//    flange rule when the flange counts (do = Ho + HVo / 2 > 11 cm, do / Bo
//    > 0.11, do / H > 0.1, Mk < 10 H: the full flange); d1 = 8 % of H
//    rounded, 5 to 15 cm; Msd = 175 000 Mk (N cm); regime 2 (0.0985 <
//    Msd / (b h2 betaR) <= 0.275): x = h - sqrt(0.7727 h2 - 1.5453 Msd /
//    betaR / b), Dc = (x - 0.27 (h - x) / 2) betaR b, as2 = Dc / betaS;
//  - deflection: w = L2 Mk / (E Ix) x 5/48, I = INT(1000 w) mm; rotation
//    TAN(I / 100 / (L / 2)), x 57.29578; mean width A / H; rho = 1.25 as2 /
//    (b_mean (H - 5)); base = 100 w / (7 rho); max.II = INT(1.9 base),
//    End.II = INT(9 (0.37 base + 37e-6 (100 L)2 / H)); camber = INT((3 I +
//    2 max + End) / 6 x 1.2); stations i L / 22, camber there
//    p(i) x camber / 80 cm with p = 1.1604, 2.2946, 3.3756, 4.3806, 5.2892,
//    6.0834, 6.7476, 7.2686, 7.6356, 7.8402;
//  - stability: It from the rectangles eta a c3 (eta by a / c: 0.14, from
//    1.25 0.171, 1.5 0.196, 2 0.229, 3 0.263, 4 0.281, 6 0.299, 8 0.306,
//    10 0.313, 20 0.333), the flanges with their mean depths, the web with
//    H less both; qk Kipp = 2 x 15.15 / L3 x sqrt(E Iz G It), qk vorh. =
//    2 Vk / L; b erf = ((L / 50)3 H / 100)^(1/4) m, 70 for the transient
//    situation; fork factor ((b + bt) / 2 / top width - 1) / 2 + 1 when the
//    mean is above the top width; T = Vk L / 300 x factor (Td = 1.42 T);
//    EC 2: 35 and 2.5 x top width; DIN EN: 70 b / (h / b)^0.333333 and 3.5
//    x top width; G of B25 7.8e6, of C 20/25 7.1e6 kN/m2;
//  - top flange: the member Ho wide (H without top flange) and top width
//    deep; M = max(Mk / 20 x factor, q L2 / 8) with q = 2 T / a / L, a = H -
//    0.1 m below 1.1 m else 1.0; bending design as above (regime 1: the
//    triangular block searched to 0.1 %, sigma = betaR 3.704 x / (h - x),
//    Dc = sigma b x / 2; regime 4: Dc = 0.4345 b h betaR, the excess moment
//    over 0.338 b h2 betaR on the lever h - d1);
//  - utilisation in whole per cent: 2 / safety, mean b erf / top width, the
//    EC 2 and DIN EN ratios, for a rectangle up to 20 m also (L / b) / 45;
//  - lifting state after 'Lebelle': l = L + 0.4, anchors l / 5 and l / 10
//    (at least 1 m, printed "###.#" and a literal 0); lever 4 (H - z,s) /
//    l, parameter lever x sqrt(E Iz / G It), Lebelle's coefficient row at
//    or below it, factor sqrt(1 + 0.58 p2) - 0.72 p, stiffness E Iz G It x
//    Ix / (Ix - Iz); qk Kipp = sqrt(k) x 16 x factor x sqrt(stiffness) / l3,
//    qk max. vorh. = 1.25 x 1.35 Eg; verdict from 2.0, KNAPP from 1.1;
//  - sketch: scale min(320 / H, 186 / widest width) pixels per cm, the
//    underside at y 360, the widest part from x 62.
#include <gtest/gtest.h>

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

// The precast hall: its site centred in 65 columns (33 - INT(L / 2) blanks
// before), the order number padded to 20.
const test_project hall_project =
    project_at({"Neubau Fertigteilhalle", blanks(22) + "Neubau Fertigteilhalle" + blanks(21)},
               {"2024-031", "2024-031" + blanks(12)});

// Input values in the order of "kv_kipps.inp".
struct girder_input {
  std::string Bo, Ho, HVo, B, Bu, Hu, HVu, H, L, Mk, Vk;
};

const girder_input sample_i_section = {"60", "15",  "5",  "14",   "40", "20",
                                       "8",  "120", "20", "1000", "200"};

// The end of a listing line whose typed value the plausibility step changed.
const std::string corrected_mark = "  (korrigierte Eingabe)";

// A dimension field ("####") of a corrected value: expected_listing puts
// the mark after the unit.
std::string marked(const std::string& field) { return field + corrected_mark; }

class girder_run : public program_run_test {
 protected:
  girder_run() : program_run_test("girder", hall_project) {}

  void SetUp() override {
    program_run_test::SetUp();
    for (int shape = 1; shape <= 4; ++shape) folder_.add_sample_file(picture(shape));
  }

  static std::string picture(int shape) { return "kv-kipp" + std::to_string(shape) + ".jpg"; }

  void use_standard(standard norm) {
    folder_.write_file("material.dat", material_file({.norm = norm}));
  }

  void write_input(const girder_input& in) {
    folder_.write_lines("kv_kipps.inp", {"KV-Statik Eingabe Kippsicherheit",
                                         "Position",
                                         "Pos. 7",
                                         "Titel",
                                         "Binder Achse 3",
                                         "Breite Obergurt Bo [cm]",
                                         in.Bo,
                                         "Hoehe Obergurt Ho [cm]",
                                         in.Ho,
                                         "Voute oben HVo [cm]",
                                         in.HVo,
                                         "Breite Steg B [cm]",
                                         in.B,
                                         "Breite Untergurt Bu [cm]",
                                         in.Bu,
                                         "Hoehe Untergurt Hu [cm]",
                                         in.Hu,
                                         "Voute unten HVu [cm]",
                                         in.HVu,
                                         "Gesamthoehe H [cm]",
                                         in.H,
                                         "Traegerlaenge L [m]",
                                         in.L,
                                         "Feldmoment Mk [kNm]",
                                         in.Mk,
                                         "Auflagerlast Vk [kN]",
                                         in.Vk});
  }

  // A picture left by an earlier run: the run replaces it without an error
  // screen.
  void leave_stale_picture() { folder_.write_file("kv-kipps.jpg", "stale picture"); }

  static std::string expected_cover() {
    return cover_file(hall_project, "Pos. 7" + blanks(14), "Binder Achse 3" + blanks(52));
  }

  // The listing: opening line, head with the eight dimensions (as "####"
  // fields), the section values (as "####.#####" fields), material and load
  // lines, the deflection block, the stability block with the verdict, and
  // the footer.
  static std::string expected_listing(const std::vector<std::string>& dimensions,
                                      const std::vector<std::string>& section_values,
                                      const std::vector<std::string>& material_and_loads,
                                      const std::vector<std::string>& deflection_block,
                                      const std::vector<std::string>& stability_block) {
    const char* dimension_texts[] = {"Breite Obergurt   Bo  ", "Hoehe Obergurt    Ho  ",
                                     "Hoehe der Voute   HVo ", "Breite Steg       B   ",
                                     "Breite Untergurt  Bu  ", "Hoehe Untergurt   Hu  ",
                                     "Hoehe der Voute   HVu ", "Gesamt Hoehe      H   "};
    const char* value_texts[] = {"Gesamtflaeche                      A     =  ",
                                 "Eigengewicht                       Eg    =  ",
                                 "Schwerpunktkoordinate              x,s   =  ",
                                 "                                   z,s   =  ",
                                 "Traegheitsmoment durch Schwerpunkt Ix,s  =  ",
                                 "                                   Iz,s  =  "};
    const char* value_units[] = {" m2", " kN/m", " m", " m", " m4", " m4"};
    std::vector<std::string> lines = {" ", "K I P P S I C H E R H E I T   V O N   B I N D E R",
                                      std::string(49, '='), "Binder Querschnitt",
                                      std::string(18, '-')};
    for (int i = 0; i < 8; ++i) {
      const std::string& field = dimensions[i];
      const std::size_t mark = field.find(corrected_mark);
      lines.push_back(dimension_texts[i] + field.substr(0, mark) + " cm" +
                      (mark == std::string::npos ? "" : corrected_mark));
    }
    lines.insert(lines.end(), {" ", "Querschnittswerte", std::string(17, '-')});
    for (int i = 0; i < 6; ++i)
      lines.push_back(value_texts[i] + section_values[i] + value_units[i]);
    lines.insert(lines.end(), {" ", "", ""});
    lines.insert(lines.end(), material_and_loads.begin(), material_and_loads.end());
    lines.insert(lines.end(), {" ", " ", "BINDER DURCHBIEGUNG", std::string(19, '=')});
    lines.insert(lines.end(), deflection_block.begin(), deflection_block.end());
    lines.insert(lines.end(), stability_block.begin(), stability_block.end());
    lines.insert(lines.end(), {" ", ruler_66, hall_project.author.printed, " "});
    return crlf_lines(lines);
  }

  static std::vector<std::string> camber_block(const std::string& camber,
                                               const std::string& stations,
                                               const std::string& cambers,
                                               const std::string& rest_rotation) {
    return {" ",
            "Empfohlene UEBERHOEHUNG       = " + camber + " mm",
            std::string(65, '-'),
            "Stelle        m" + stations + " ",
            "Ueberhoehung cm" + cambers + " ",
            std::string(65, '-'),
            "Rest Auflager Verdrehung      = " + rest_rotation + " Grad"};
  }

  // The 'Franz' block with its fields ("###########" for the moduli,
  // "#####.#####" for Iz and It, "########.##" for the line loads and the
  // safety), then the lines that follow it up to the footer.
  struct franz_fields {
    std::string e_modulus, g_modulus, Iz, It, qk_kipp, qk_vorh, safety;
  };
  static std::vector<std::string> stability_block(const franz_fields& f,
                                                  const std::vector<std::string>& following) {
    std::vector<std::string> lines = {" ",
                                      "     ",
                                      "K I P P S I C H E R H E I T",
                                      std::string(27, '='),
                                      " ",
                                      "Kippsicherheitsnachweis fuer Gabellagerung nach 'Franz'",
                                      std::string(55, '-'),
                                      "             E Modul         = " + f.e_modulus + "  kN/m^2",
                                      "             G Modul         = " + f.g_modulus + "  kN/m^2",
                                      "               Iz            = " + f.Iz + "  m^4",
                                      "               It            = " + f.It + "  m^4",
                                      "             qk Kipp         = " + f.qk_kipp + "  kN/m",
                                      "             qk vorh.        = " + f.qk_vorh + "  kN/m",
                                      "          Sicherheit         = " + f.safety,
                                      " "};
    lines.insert(lines.end(), following.begin(), following.end());
    return lines;
  }

  // The DIN 1045-1 widths against the top width and the fork bearing.
  static std::vector<std::string> din_1045_1_lines(const std::string& width,
                                                   const std::string& transient_width,
                                                   const std::string& torsion_line,
                                                   const std::string& suggestion) {
    return {"Kippsicherheitsnachweis fuer Gabellagerung nach DIN 1045-1",
            std::string(58, '-'),
            "Erf. Binder - (Obergurt) Breite  =" + width,
            "Erf. Breite vorueberg. Situation =" + transient_width,
            " ",
            "Stuetzengabel re. & li. Seite",
            std::string(29, '-'),
            torsion_line,
            suggestion,
            " "};
  }

  static std::vector<std::string> joined(std::vector<std::vector<std::string>> parts) {
    std::vector<std::string> lines;
    for (const auto& part : parts) lines.insert(lines.end(), part.begin(), part.end());
    return lines;
  }

  static inline const std::vector<std::string> verdict_head = {"Ergebnis und Beurteilung",
                                                               std::string(24, '-')};
  static inline const std::vector<std::string> ist_block = {
      "Kippsicherheit IST gewaehrleistet. Obergurt und Obergurt-",
      "bewehrung brauchen zur Kippsicherheit nicht herangezogen",
      "zu werden. Es sind  keine  weiteren Massnahmen erf."};
  static inline const std::vector<std::string> knapp_block = {
      "Kippsicherheit ist KNAPP gewaehrleistet. Obergurt und",
      "Obergurtbewehrung muessen zur Kippsicherheit herange-",
      "zogen werden. Es sind keine weiteren Massnahmen erf."};
  static inline const std::vector<std::string> nicht_block = {
      "Kippsicherheit ist NICHT gewaehrleistet !",
      "Nach Moeglichkeit den Binderquerschnitt vergroessern.",
      "Es sind weitere Massnahmen zur Kippsicherung erf. Vorschlag",
      "in der Dachebene Schubfelder oder Verbaende etc. ausbilden."};

  // The six lines of the top-flange block.
  static std::vector<std::string> top_flange_block(const std::string& moment_line,
                                                   const std::string& area,
                                                   const std::string& proposal) {
    return {"Obergurtbewehrung",
            std::string(17, '-'),
            moment_line,
            "die erf. Obergurtbewehrung   " + area + " cm2 je Seite.",
            proposal,
            ""};
  }

  void expect_picture(int shape) const {
    EXPECT_EQ(folder_.read_file("kv-kipps.jpg"), folder_.read_file(picture(shape)));
  }

  // The lines after the verdict: the line " ", the utilisation summary with
  // its "#####" fields (four, or five with the wall-plate line), for a very
  // safe girder ten lines " ", and the two 'Lebelle' blocks.
  enum class lifting_grade { safe, narrow, not_safe };
  struct lifting_block_fields {
    std::string anchor;   // "###.#" before the literal "0 m"
    std::string qk_kipp;  // "########.##"
    std::string safety;   // "########.##"
    lifting_grade grade;
  };
  static std::vector<std::string> lifting_lines(const std::vector<std::string>& percents,
                                                bool very_safe, const std::string& qk_max_vorh,
                                                const lifting_block_fields& reinforced,
                                                const lifting_block_fields& prestressed) {
    const char* summary_lines[] = {"Sicherheit fuer Gabellagerung nach 'Franz' mit Belastung",
                                   "Erf. Binder - (Obergurt) Breite nach DIN 1045-1 i.M.    ",
                                   "Kontrolle Geometrie nach EC 2 Teil 1      i.M.          ",
                                   "Kontrolle Geometrie nach DIN EN 1992-1-1  i.M.          ",
                                   "Kontrolle Geometrie als punktgestuetzte Wandscheibe     "};
    std::vector<std::string> lines = {
        " ", "Ergebnisuebersicht Kippsicherheitsnachweise          Ausnutzung",
        std::string(63, '-')};
    for (std::size_t i = 0; i < percents.size(); ++i) {
      lines.push_back(summary_lines[i] + percents[i] + " %");
    }
    lines.insert(lines.end(), {std::string(63, '-'),
                               "Nicht alle Nachweismethoden muessen gleichzeitig erfuellt sein!",
                               " ", " ", " ", " "});
    if (very_safe) lines.insert(lines.end(), 10, " ");
    lines.insert(lines.end(), {"Kippsicherheitsnachweis fuer Montagezustand nach 'Lebelle'",
                               std::string(57, '-')});
    const auto block = [&](const std::string& kind, const lifting_block_fields& f) {
      lines.insert(lines.end(),
                   {"Fuer " + kind + " Transportanker re. und li. bei" + f.anchor + "0 m",
                    "             qk Kipp          = " + f.qk_kipp + "  kN/m",
                    "             qk max. vorh.    = " + qk_max_vorh + "  kN/m",
                    "          Sicherheit          = " + f.safety});
      if (f.grade == lifting_grade::safe) {
        lines.push_back("Kippsicherheit Montagezustand " + kind + " ist gewaehrleistet.");
        return;
      }
      lines.push_back("Kippsicherheit fuer den Montagezustand eines " + kind + "s");
      if (f.grade == lifting_grade::narrow) {
        lines.push_back("ist KNAPP gewaehrleistet. Ggf.den Binderquerschnitt vergroessern.");
        return;
      }
      lines.insert(lines.end(),
                   {"ist NICHT gewaehrleistet. Ggf.den Binderquerschnitt vergroessern.",
                    "Weitere Massnahmen wie z.B. der Einsatz von Traversen wird erf."});
    };
    block("Stahlbetonbinder", reinforced);
    lines.push_back(" ");
    block("Spannbetonbinder", prestressed);
    return lines;
  }

  // Lifting state of the I-section: l = 20.40 m, anchors 4.08 and 2.04 m;
  // lever (1.20 - 0.636429) x 4 / 20.4 = 0.110504; qk max. vorh. = 7.7725 x
  // 1.25 x 1.35 = 13.116; widths 78 %, EC 2 88 %, DIN EN 59 %.
  static std::vector<std::string> i_section_lifting(const std::string& franz_percent,
                                                    const std::string& qk_reinforced,
                                                    const std::string& qk_prestressed,
                                                    const std::string& safety_reinforced,
                                                    const std::string& safety_prestressed) {
    using grade = lifting_grade;
    return lifting_lines({franz_percent, "   78", "   88", "   59"}, false, "      13.12",
                         {"  4.1", qk_reinforced, safety_reinforced, grade::safe},
                         {"  2.0", qk_prestressed, safety_prestressed, grade::safe});
  }

  // The saved sketch: 620 x 400 pixels from the top left of the sketch
  // screen, rows bottom-up; `black` are outline points (x, y) worked out from
  // the scale, `white` points of the background.
  struct pixel {
    int x, y;
  };
  void expect_sketch(const std::vector<pixel>& black, const std::vector<pixel>& white) const {
    const std::string bmp = folder_.read_file("ergebnis.bmp");
    ASSERT_EQ(bmp.size(), 249078u);  // 1078 + 620 x 400
    EXPECT_EQ(bmp.substr(0, 2), "BM");
    EXPECT_EQ(bmp.substr(6, 4), "PX27");
    const auto word = [&bmp](std::size_t at) {
      return static_cast<unsigned char>(bmp[at]) + 256 * static_cast<unsigned char>(bmp[at + 1]);
    };
    EXPECT_EQ(word(10), 1078);
    EXPECT_EQ(word(18), 620);
    EXPECT_EQ(word(22), 400);
    const auto index = [&bmp](const pixel& p) {
      return static_cast<int>(bmp[static_cast<std::size_t>(1078 + (399 - p.y) * 620 + p.x)]);
    };
    for (const pixel& p : black) EXPECT_EQ(index(p), 0) << p.x << "," << p.y;
    for (const pixel& p : white) EXPECT_EQ(index(p), 1) << p.x << "," << p.y;
  }
};

// The I-section of the sample folder: Bo 60, Ho 15, HVo 5, B 14, Bu 40, Hu
// 20, HVu 8, H 120, L 20 m, Mk 1000 kNm, Vk 200 kN.
// Loads: q = 2 x 200 / 20 = 20 kN/m, m = 20 x 400 / 8 = 1000 = Mk: nothing
// is raised; Eg 7.77 < 20.
// Section (web 120 - 15 - 5 - 20 - 8 = 72 cm):
//   bottom flange 40 x 20       800 cm2 at z 10
//   bottom haunch 40 -> 14, 8   216 cm2 at z 20 + 8 (40 + 28) / 162 = 23.358
//   web 14 x 72                1008 cm2 at z 64
//   top haunch 14 -> 60, 5      185 cm2 at z 100 + 5 (14 + 120) / 222 = 103.018
//   top flange 60 x 15          900 cm2 at z 112.5
//   A = 3109 cm2 = 0.31090 m2, Eg = 7.77250 kN/m, x,s = Bu / 2 = 0.20000 m,
//   z,s = 197 870 / 3109 = 63.643 cm; Ix = 0.0556825 m4, Iz = (20 x 40^3 +
//   8 x 54 x 1796 / 4 + 72 x 14^3 + 5 x 74 x 3796 / 4 + 15 x 60^3) / 12 cm4
//   = 0.0043856 m4.
// Bending: b = 40 widened to Bo = 60 (do 17.5 > 11, 0.29 > 0.11, 0.146 >
// 0.1, Mk 1000 < 10 x 120); d1 = 9.6 -> 10, h = 110; Msd = 1.75e8 between
// 0.0985 and 0.275 x 60 x 12 100 x betaR.
// Deflection: w = 400 x 1000 / (3e7 x 0.0556825) x 5/48 = 0.024943 m -> 24;
// TAN(24 / 100 / 10) = 0.024005 rad, 1.37536 degrees; mean width
// 7.7725 x 20 / 25 / 1.2 / 20 x 100 = 25.908 cm; term 37e-6 x 4e6 / 120 =
// 1.2333 cm.
// Stability: top flange 60 x 17.5 (ratio 3.43, 0.263) 0.00084571, bottom
// flange 40 x 24 (1.67, 0.196) 0.00108380, web 14 x 78.5 (5.61, 0.281)
// 0.00060529: It = 0.0025348 m4; E Iz = 131 568; qk vorh. = 20; b erf =
// (0.064 x 1.2)^(1/4) = 52.64 cm, transient (0.023324 x 1.2)^(1/4) = 40.90
// cm, both below 60: factor 1, T = 200 x 20 / 300 = 13.33 (row T < 14);
// EC 2: 21.00 m >= 20 and 150.0 cm >= 120: IST at V3 with the EC 2 block.
struct i_section_case {
  standard norm;
  std::vector<std::string> material_and_loads;
  std::vector<std::string> deflection_block;
  std::string camber;   // mm
  std::string cambers;  // the ten "###.#" fields
  std::vector<std::string> stability;
};

const std::vector<std::string> i_section_ec2_block = {
    "Kippsicherheitsnachweis fuer Gabellagerung nach EC 2 Teil 1", std::string(59, '-'),
    "Zul.Laenge = 35 * Obergurtbreite  21.00 m < Vorh.Laenge  20.00 m ",
    "Zul.Hoehe = 2.5 * Obergurtbreite 150.0 cm < Vorh.Hoehe  120.0 cm ", " "};

TEST_F(girder_run, sample_i_section_under_both_standards) {
  const i_section_case cases[] = {
      // B25: x = 110 - sqrt(9349.67 - 1.5453 x 1.75e8 / 1750 / 60) = 27.6947,
      // Dc = (27.6947 - 0.27 x 82.3053 / 2) x 1750 x 60 = 1 741 260 N, as2 =
      // 34.825 cm2; rho = 43.532 / (25.908 x 115) = 0.014611, base = 2.4943
      // / 0.102274 = 24.388 cm; max 4.634 -> 46, End 9.0237 + 1.2333 =
      // 10.257 -> 92.31 -> 92; camber (72 + 92 + 92) / 6 x 1.2 = 51.2 -> 51;
      // stations 20 / 22 = 0.909 m steps, cambers p(i) x 0.6375.
      {standard::din_1045_88,
       {"Material und Belastung  DIN 1045-88", std::string(22, '-'),
        "Beton  B25     Stahl  BSt 500/550", "Traegerlaenge     L       20.00 m",
        "Max. Feldmoment   Mk    1000.00 kNm", "Max. Auflagerlast Vk     200.00 kN"},
       {"Zustand : I / max.II / End.II = 24  / 46  / 92 mm",
        "Auflager Verdrehung           =  0.024rad  =  1.375 \xF8"},
       "51",
       "  0.7  1.5  2.2  2.8  3.4  3.9  4.3  4.6  4.9  5.0",
       // G It = 7.8e6 x 0.0025348 = 19 771.4; qk Kipp = 2 x 15.15 / 8000 x
       // sqrt(131 568 x 19 771.4) = 193.17; safety 9.6586.
       // Summary: 2 / 9.6586 = 20.7 %, 46.77 / 60 = 78.0 %, EC 2 (0.952 +
       // 0.8) / 2 = 87.6 %, DIN EN (20 / 33.335 + 120 / 210) / 2 = 58.6 %.
       // Lebelle: E Iz / G It = 131 568 / 19 771.4 = 6.6544, parameter
       // 0.110504 x 2.57961 = 0.28506 (row 0.28: 136.6 / 2.44), factor
       // sqrt(1.047131) - 0.205243 = 0.818052; stiffness 131 568 x 19 771.4 x
       // 0.0556825 / 0.0512969 = 2.82365e9, root 53 138.0; l3 = 8489.66;
       // qk Kipp = sqrt(136.6) x 16 x 0.818052 x 53 138.0 / 8489.66 = 957.505
       // (8e-6 below the half cent; the 32-bit steps end on it: 957.51) and
       // sqrt(2.44) x ... = 127.97; safeties 73.00 and 9.76.
       girder_run::stability_block(
           {"   30000000", "    7800000", "    0.00439", "    0.00253", "     193.17",
            "      20.00", "       9.66"},
           girder_run::joined({girder_run::din_1045_1_lines(
                                   "  52.6 cm  < vorh.   60.0 cm", "  40.9 cm  < vorh.   60.0 cm",
                                   "Torsionsmoment T fuer Bemessung der Gabellagerung =  13.33 kNm",
                                   "-> 40cm Stuetze / 10cm Gabelwand Bue.o6/10 und o28 i.d. Ecken"),
                               i_section_ec2_block, girder_run::verdict_head, girder_run::ist_block,
                               girder_run::i_section_lifting("   21", "     957.51", "     127.97",
                                                             "      73.00", "       9.76")}))},
      // C 20/25: betaR 16: x = 110 - sqrt(9349.67 - 2817.19) = 29.1748, Dc =
      // (29.1748 - 0.27 x 80.8252 / 2) x 1600 x 60 = 1 753 284 N, as2 =
      // 35.066; rho = 0.014711, base = 24.221; max 4.602 -> 46, End 8.962 +
      // 1.2333 = 10.195 -> 91.76 -> 91; camber (72 + 92 + 91) / 6 x 1.2 =
      // 42.5 x 1.2 = 51 exactly (the double 1.2 lies just below 1.2 and must
      // not make it 50); cambers p(i) x 0.6375, as under B25. Md = 1.4 x
      // 1000, Vd = 1.4 x 200.
      {standard::din_1045_1,
       {"Material und Belastung  DIN 1045-1 / DIN EN 1992", std::string(22, '-'),
        "Beton  C 20/25     Stahl  BSt 500S(B)", "Traegerlaenge     L       20.00 m",
        "Max. Feldmoment   Mk    1000.00 kNm   Md    1400.00 kNm",
        "Max. Auflagerlast Vk     200.00 kN    Vd     280.00 kN"},
       {"Zustand : I / max.II / End.II = 24  / 46  / 91 mm",
        "Auflager Verdrehung           =  0.024rad  =  1.375 \xF8"},
       "51",
       "  0.7  1.5  2.2  2.8  3.4  3.9  4.3  4.6  4.9  5.0",
       // G It = 7.1e6 x 0.0025348 = 17 997.1; qk Kipp = 184.30; safety
       // 9.22; Td = 1.42 x 13.333 = 18.93, the proposal still by T.
       // Summary: 2 / 9.2150 = 21.7 %, the rest as under B25. Lebelle: E Iz
       // / G It = 7.3105, parameter 0.110504 x 2.70379 = 0.29878 (row 0.28),
       // factor 0.810440; stiffness 2.57024e9, root 50 697.5; qk Kipp =
       // sqrt(136.6) x 16 x 0.810440 x 50 697.5 / 8489.66 = 905.03 and
       // 120.96; safeties 69.00 and 9.22.
       girder_run::stability_block(
           {"   30000000", "    7100000", "    0.00439", "    0.00253", "     184.30",
            "      20.00", "       9.22"},
           girder_run::joined(
               {girder_run::din_1045_1_lines(
                    "  52.6 cm  < vorh.   60.0 cm", "  40.9 cm  < vorh.   60.0 cm",
                    "Torsionsmoment Td fuer Bemessung der Gabellagerung =  18.93 kNm",
                    "-> 40cm Stuetze / 10cm Gabelwand Bue.o6/10 und o28 i.d. Ecken"),
                i_section_ec2_block, girder_run::verdict_head, girder_run::ist_block,
                girder_run::i_section_lifting("   22", "     905.03", "     120.96", "      69.00",
                                              "       9.22")}))},
  };
  for (const i_section_case& c : cases) {
    use_standard(c.norm);
    write_input(sample_i_section);
    leave_stale_picture();
    const program_run_result result = run();
    EXPECT_EQ(result.exit_status, 0) << result.standard_output;
    EXPECT_EQ(folder_.read_file("ergebnis.001"), expected_cover());
    std::vector<std::string> block = c.deflection_block;
    const std::vector<std::string> camber =
        camber_block(c.camber, "  0.9  1.8  2.7  3.6  4.5  5.5  6.4  7.3  8.2  9.1", c.cambers,
                     " 0.012 rad  =  0.688");
    block.insert(block.end(), camber.begin(), camber.end());
    EXPECT_EQ(folder_.read_file("ergebnis.003"),
              expected_listing({"  60", "  15", "   5", "  14", "  40", "  20", "   8", " 120"},
                               {"   0.31090", "   7.77250", "   0.20000", "   0.63643",
                                "   0.05568", "   0.00439"},
                               c.material_and_loads, block, c.stability));
    expect_picture(1);
    // Scale min(320 / 120, 186 / 60) = 2.667: underside 88.67 to 195.33 at
    // 360, top flange 62 to 222 at 40, left web face at 123.33.
    expect_sketch({{89, 360}, {195, 360}, {62, 40}, {222, 40}, {123, 250}},
                  {{140, 250}, {400, 300}});
  }
}

TEST_F(girder_run, t_section_with_support_load_raised_by_the_span_moment) {
  // C 20/25. Bo 60, Ho 15, HVo 5, B 14, H 120, no bottom flange, L 20, Mk
  // 800, Vk 100: q = 10, m = 500 (Mk stays), q from Mk = 16 > 12.5: Vk =
  // 16 x 20 / 2 = 160; second pass q = 16, m = 800, nothing more. The
  // raised Vk is marked as a corrected input.
  // Section: web 14 x 100 (z 50), haunch 14 -> 60 over 5 (185 cm2 at z
  // 103.018), flange 60 x 15 (z 112.5): A = 2485 cm2, Eg 6.2125, z,s =
  // 190 307 / 2485 = 76.583 cm, Iz = 0.0032213 m4; x,s 0 (origin on the
  // web axis); Ix = 0.03463503 m4 exactly, which the 32-bit sums of the
  // polygon bring just below 0.034635: it prints 0.03463.
  // Bending: b = B = 14 widened to 60; h = 110; x = 110 - sqrt(9349.67 -
  // 1.5453 x 1.4e8 / 1600 / 60) = 25.7616, Dc = (25.7616 - 0.27 x 84.2384 / 2)
  // x 96 000 = 1 381 384 N, as2 = 27.628.
  // w = 400 x 800 / (3e7 x 0.034635) x 5/48 = 0.032081 -> 32; TAN(0.032) =
  // 0.032011, 1.834 degrees; mean width 20.708; rho = 34.535 / (20.708 x
  // 115) = 0.014502; base = 3.2081 / 0.101510 = 31.603; max 6.005 -> 60;
  // End 11.693 + 1.233 = 12.927 -> 116.3 -> 116; camber (96 + 120 + 116) /
  // 6 x 1.2 = 66.4 -> 66; cambers p(i) x 0.825.
  // Stability: top flange as in the I-section 0.00084571, web 14 x 102.5
  // (7.32, 0.299) 0.00084097: It = 0.0016867; E Iz = 96 639, G It = 11 975.4;
  // qk Kipp = 2 x 15.15 / 8000 x sqrt(96 639 x 11 975.4) = 128.85, qk vorh.
  // 16, safety 8.05; widths 52.6 and 40.9 below 60; T = 160 x 20 / 300 =
  // 10.67 (row T < 11), Td 15.15; EC 2 21.00 m and 150.0 cm: IST at V3.
  // Summary: 2 / 8.0529 = 24.8 %, widths and limits as for the I-section
  // (78, 88, 59 %). Lebelle: l = 20.40; lever (1.20 - 0.765828) x 4 / 20.4
  // = 0.085132; E Iz / G It = 96 639 / 11 975.4 = 8.0697, parameter
  // 0.24184 (row 0.24: 122.3 / 1.94), factor 0.842697; stiffness 96 639 x
  // 11 975.4 x 0.034635 / 0.0314138 = 1.27595e9, root 35 720.5; qk Kipp =
  // sqrt(122.3) x 16 x 0.842697 x 35 720.5 / 8489.66 = 627.38 and 79.02;
  // qk max. vorh. = 6.2125 x 1.6875 = 10.48; safeties 59.84 and 7.54.
  use_standard(standard::din_1045_1);
  write_input({"60", "15", "5", "14", "0", "0", "0", "120", "20", "800", "100"});
  leave_stale_picture();
  const program_run_result result = run();
  EXPECT_EQ(result.exit_status, 0) << result.standard_output;
  std::vector<std::string> block = {"Zustand : I / max.II / End.II = 32  / 60  / 116 mm",
                                    "Auflager Verdrehung           =  0.032rad  =  1.834 \xF8"};
  const std::vector<std::string> camber =
      camber_block("66", "  0.9  1.8  2.7  3.6  4.5  5.5  6.4  7.3  8.2  9.1",
                   "  1.0  1.9  2.8  3.6  4.4  5.0  5.6  6.0  6.3  6.5", " 0.016 rad  =  0.917");
  block.insert(block.end(), camber.begin(), camber.end());
  EXPECT_EQ(
      folder_.read_file("ergebnis.003"),
      expected_listing(
          {"  60", "  15", "   5", "  14", "   0", "   0", "   0", " 120"},
          {"   0.24850", "   6.21250", "   0.00000", "   0.76583", "   0.03463", "   0.00322"},
          {"Material und Belastung  DIN 1045-1 / DIN EN 1992", std::string(22, '-'),
           "Beton  C 20/25     Stahl  BSt 500S(B)", "Traegerlaenge     L       20.00 m",
           "Max. Feldmoment   Mk     800.00 kNm   Md    1120.00 kNm",
           "Max. Auflagerlast Vk     160.00 kN    Vd     224.00 kN" + corrected_mark},
          block,
          stability_block(
              {"   30000000", "    7100000", "    0.00322", "    0.00169", "     128.85",
               "      16.00", "       8.05"},
              joined(
                  {din_1045_1_lines(
                       "  52.6 cm  < vorh.   60.0 cm", "  40.9 cm  < vorh.   60.0 cm",
                       "Torsionsmoment Td fuer Bemessung der Gabellagerung =  15.15 kNm",
                       "-> 40cm Stuetze / 10cm Gabelwand Bue.o6/10 und o25 i.d. Ecken"),
                   i_section_ec2_block, verdict_head, ist_block,
                   lifting_lines({"   25", "   78", "   88", "   59"}, false, "      10.48",
                                 {"  4.1", "     627.38", "      59.84", lifting_grade::safe},
                                 {"  2.0", "      79.02", "       7.54", lifting_grade::safe})}))));
  expect_picture(2);
  // Scale 2.667: no bottom flange, the web (123.33 to 160.67) reaches the
  // underside; top flange 62 to 222 at 40; nothing of a Bu line at 372.
  expect_sketch({{123, 360}, {161, 360}, {62, 40}, {222, 40}}, {{100, 372}, {140, 372}});
}

TEST_F(girder_run, rectangle_with_cleared_flange_and_raised_span_moment) {
  // B25. Bo 40 entered without Ho: Bo becomes 0; B 20, H 100, L 12.5, Mk
  // 100, Vk 110: q = 220 / 12.5 = 17.6, m = 17.6 x 156.25 / 8 = 343.75 and
  // 100 < 257.8: Mk = 343.75; q from Mk = 17.6, no raise. The cleared Bo and
  // the raised Mk are marked as corrected inputs. A = 0.2, Eg 5 <
  // 17.6. The x,s residue of the 32-bit sums prints "-0.00000".
  // Bending: b = 20, d1 = 8, h = 92; Msd = 60 156 250 (0.0985 ... 0.275 x
  // 20 x 8464 x 1750); x = 92 - sqrt(6540.13 - 1.5453 x 60 156 250 / 1750
  // / 20) = 29.6771, Dc = (29.6771 - 0.27 x 62.3229 / 2) x 35 000 = 744 221
  // N, as2 = 14.884.
  // w = 156.25 x 343.75 / (3e7 x 0.0166667) x 5/48 = 0.011190 -> 11;
  // TAN(11 / 100 / 6.25) = 0.017602 rad, 1.00851 degrees; mean width 20;
  // rho = 18.605 / (20 x 95) = 0.0097924, base = 1.1190 / 0.068547 = 16.324;
  // max 3.102 -> 31; End 6.040 + 37e-6 x 1 562 500 / 100 = 6.618 -> 59.56
  // -> 59; camber (33 + 62 + 59) / 6 x 1.2 = 30.8 -> 30; stations 12.5 / 22
  // = 0.568 m steps, cambers p(i) x 0.375.
  // Stability: web 20 x 100 (ratio 5, 0.281): It = 0.281 x 1.0 x 0.008 =
  // 0.002248; E Iz = 20 000, G It = 17 534.4; qk Kipp = 2 x 15.15 / 1953.125
  // x sqrt(20 000 x 17 534.4) = 290.52, qk vorh. 17.60, safety 16.51; b erf
  // = (0.015625 x 1.0)^(1/4) = 35.36 cm, transient (0.0056942)^(1/4) = 27.47
  // cm, both above 20: factor (31.413 / 20 - 1) / 2 + 1 = 1.28532, T = 110 x
  // 12.5 / 300 x 1.28532 = 5.89 (row T < 7). EC 2 7 m / 50 cm, ratio (1.786
  // + 2) / 2 = 1.893; DIN EN 70 x 0.2 / 5^0.333333 = 8.19 m / 70 cm, ratio
  // 1.478; L / b = 62.5: code 111. No rule up to V12 holds (0.9 to 0.6 x
  // 35.36 are all above 20): the top flange late (V13), then NICHT (V22).
  // Top flange: member 100 wide, 20 deep; Mk / 20 x 1.28532 = 22.09 kNm
  // against q = 2 x 5.891 / 0.9 / 12.5 = 1.0473, q L2 / 8 = 20.45: 22.09.
  // d1 4, h 16, Msd = 3 865 993 below 0.0985 x 100 x 256 x 1750 = 4 412 800
  // (regime 1): x = 3.1987, sigma = 1750 x 3.704 x 3.1987 / 12.8013 =
  // 1619.7, Dc = 259 036 N, as = 5.18 cm2: below 6 (2o20), not below 4.
  // Summary: 2 / 16.5067 = 12.1 %, 31.413 / 20 = 157.1 %, EC 2 189.3 %, DIN
  // EN 147.8 %, and as a rectangle of at most 20 m the wall plate 62.5 / 45
  // = 138.9 %. Lebelle: l = 12.90 m, anchors 2.58 and 1.29 m (printed 2.60
  // and 1.30); lever 0.5 x 4 / 12.9 = 0.155039; E Iz / G It = 20 000 /
  // 17 534.4 = 1.14062, parameter 0.16558 (row 0.16: 83.5 / 1.0), factor
  // 0.888701; stiffness 20 000 x 17 534.4 x 0.0166667 / 0.016 = 3.65300e8,
  // root 19 112.8; l3 = 2146.69; qk Kipp = sqrt(83.5) x 16 x 0.888701 x
  // 19 112.8 / 2146.69 = 1156.84 and 126.60; qk max. vorh. = 5 x 1.6875 =
  // 8.4375; safeties 137.11 and 15.00.
  use_standard(standard::din_1045_88);
  write_input({"40", "0", "0", "20", "0", "0", "0", "100", "12.5", "100", "110"});
  leave_stale_picture();
  const program_run_result result = run();
  EXPECT_EQ(result.exit_status, 0) << result.standard_output;
  std::vector<std::string> block = {"Zustand : I / max.II / End.II = 11  / 31  / 59 mm",
                                    "Auflager Verdrehung           =  0.018rad  =  1.009 \xF8"};
  const std::vector<std::string> camber =
      camber_block("30", "  0.6  1.1  1.7  2.3  2.8  3.4  4.0  4.5  5.1  5.7",
                   "  0.4  0.9  1.3  1.6  2.0  2.3  2.5  2.7  2.9  2.9", " 0.009 rad  =  0.504");
  block.insert(block.end(), camber.begin(), camber.end());
  EXPECT_EQ(
      folder_.read_file("ergebnis.003"),
      expected_listing(
          {marked("   0"), "   0", "   0", "  20", "   0", "   0", "   0", " 100"},
          {"   0.20000", "   5.00000", "  -0.00000", "   0.50000", "   0.01667", "   0.00067"},
          {"Material und Belastung  DIN 1045-88", std::string(22, '-'),
           "Beton  B25     Stahl  BSt 500/550", "Traegerlaenge     L       12.50 m",
           "Max. Feldmoment   Mk     343.75 kNm" + corrected_mark,
           "Max. Auflagerlast Vk     110.00 kN"},
          block,
          stability_block(
              {"   30000000", "    7800000", "    0.00067", "    0.00225", "     290.52",
               "      17.60", "      16.51"},
              joined(
                  {din_1045_1_lines(
                       "  35.4 cm  > vorh.   20.0 cm", "  27.5 cm  > vorh.   20.0 cm",
                       "Torsionsmoment T fuer Bemessung der Gabellagerung =   5.89 kNm",
                       "-> 40cm Stuetze / 10cm Gabelwand Bue.o6/15 und o16 i.d. Ecken"),
                   top_flange_block("Das Ersatzmoment M Obergurt    22.09 kNm ergibt:", "   5.18",
                                    "Vorschlag Obergurtbewehrung gew. re. & li. je 2o20."),
                   verdict_head, nicht_block,
                   lifting_lines({"   12", "  157", "  189", "  148", "  139"}, false,
                                 "       8.44",
                                 {"  2.6", "    1156.84", "     137.11", lifting_grade::safe},
                                 {"  1.3", "     126.60", "      15.00", lifting_grade::safe})}))));
  expect_picture(3);
  // Scale min(3.2, 9.3) = 3.2: 62 to 126 wide, 40 to 360 high.
  expect_sketch({{62, 360}, {126, 360}, {62, 40}, {126, 40}, {126, 300}}, {{94, 300}});
}

TEST_F(girder_run, inverted_t_section) {
  // C 20/25. No top flange; B 14, Bu 40, Hu 20, HVu 8, H 120, L 16, Mk 500,
  // Vk 110: q = 13.75, m = 440 (500 stays), q from Mk = 15.625 <= 17.19.
  // Section: flange 800 cm2 at z 10, haunch 216 at 23.358, web 14 x 92 =
  // 1288 at 74: A = 2304 cm2, Eg 5.76, z,s = 108 357 / 2304 = 47.030 cm,
  // Ix = 0.030911 m4, Iz = 0.0014387 m4, x,s = 0.2.
  // Bending: b = Bu = 40 (no flange rule), h = 110; x = 110 - sqrt(9349.67 -
  // 1.5453 x 8.75e7 / 1600 / 40) = 24.9297, Dc = (24.9297 - 0.27 x 85.0703
  // / 2) x 64 000 = 860 494 N, as2 = 17.210.
  // w = 256 x 500 / (3e7 x 0.030911) x 5/48 = 0.014378 -> 14; TAN(14 / 100
  // / 8) = 0.017502, 1.00278 degrees; mean width 19.2; rho = 21.512 / (19.2
  // x 115) = 0.0097429, base = 1.4378 / 0.068200 = 21.082; max 4.006 -> 40;
  // End 7.800 + 37e-6 x 2 560 000 / 120 = 8.590 -> 77.3 -> 77; camber (42 +
  // 80 + 77) / 6 x 1.2 = 39.8 -> 39; stations 16 / 22 = 0.727 m steps,
  // cambers p(i) x 0.4875.
  // Stability: bottom flange 40 x 24 (1.67, 0.196) 0.0010838, web 14 x 96
  // (6.86, 0.299) 0.00078764: It = 0.0018714; E Iz = 43 161, G It =
  // 13 287.2; qk Kipp = 2 x 15.15 / 4096 x sqrt(43 161 x 13 287.2) = 177.15,
  // qk vorh. 13.75, safety 12.88; top width 14 (the web): b erf =
  // (0.032768 x 1.2)^(1/4) = 44.53, transient 34.60, factor (39.565 / 14 - 1)
  // / 2 + 1 = 1.91302, T = 110 x 16 / 300 x 1.91302 = 11.22 (row T < 14), Td
  // 15.94. EC 2 4.9 m / 35 cm, DIN EN 4.79 m / 49 cm, ratios 3.35 and 2.90,
  // code 111 (not a rectangle): the top flange late (V13), then NICHT.
  // Top flange: member 120 wide, 14 deep; Mk / 20 x 1.91302 = 47.83 against
  // q = 2 x 11.2231 / 1.0 / 16 = 1.40288, q L2 / 8 = 44.89: 47.83; Md =
  // 1.42 x 47.8256 = 67.91. d1 4, h 10, betaR 1600: Msd = 8 369 484 above
  // 0.338 x 120 x 100 x 1600 = 6 489 600 (regime 4): F = 1 879 884 / 6 =
  // 313 314 N; Dc = 0.4345 x 120 x 10 x 1600 = 834 240 N; as = (834 240 +
  // 313 314) / 50 000 = 22.95 cm2 (below 24): 4o28.
  // Summary: 2 / 12.8837 = 15.5 %, 39.565 / 14 = 282.6 %, EC 2 334.7 %, DIN
  // EN 289.5 %. Lebelle: l = 16.40 m, anchors 3.28 and 1.64 m (3.30 and
  // 1.60); lever (1.20 - 0.470301) x 4 / 16.4 = 0.177975; E Iz / G It =
  // 43 161 / 13 287.2 = 3.2483, parameter 0.32076 (row 0.32: 148.4 / 2.93),
  // factor 0.798456; stiffness 43 161 x 13 287.2 x 0.030911 / 0.0294721 =
  // 6.01476e8, root 24 525.0; l3 = 4410.94; qk Kipp = sqrt(148.4) x 16 x
  // 0.798456 x 24 525.0 / 4410.94 = 865.30 and 121.59; qk max. vorh. = 5.76
  // x 1.6875 = 9.72; safeties 89.02 and 12.51.
  //
  // Typed with a top flange depth and haunch but no top flange width, and
  // with negative loads, the same girder is designed: Ho and HVo are
  // cleared (the depth 120 holds the bottom flange's 28 cm and stands), Mk
  // and Vk are made positive, and those four lines are marked.
  struct typed_case {
    const char* name;
    girder_input input;
    std::vector<std::string> dimensions;
    std::string moment_line, support_line;
  };
  const typed_case cases[] = {
      {"as designed",
       {"0", "0", "0", "14", "40", "20", "8", "120", "16", "500", "110"},
       {"   0", "   0", "   0", "  14", "  40", "  20", "   8", " 120"},
       "Max. Feldmoment   Mk     500.00 kNm   Md     700.00 kNm",
       "Max. Auflagerlast Vk     110.00 kN    Vd     154.00 kN"},
      {"top flange depths without width and negative loads",
       {"0", "20", "5", "14", "40", "20", "8", "120", "16", "-500", "-110"},
       {"   0", marked("   0"), marked("   0"), "  14", "  40", "  20", "   8", " 120"},
       "Max. Feldmoment   Mk     500.00 kNm   Md     700.00 kNm" + corrected_mark,
       "Max. Auflagerlast Vk     110.00 kN    Vd     154.00 kN" + corrected_mark},
  };
  for (const typed_case& c : cases) {
    SCOPED_TRACE(c.name);
    use_standard(standard::din_1045_1);
    write_input(c.input);
    leave_stale_picture();
    const program_run_result result = run();
    EXPECT_EQ(result.exit_status, 0) << result.standard_output;
    std::vector<std::string> block = {"Zustand : I / max.II / End.II = 14  / 40  / 77 mm",
                                      "Auflager Verdrehung           =  0.018rad  =  1.003 \xF8"};
    const std::vector<std::string> camber =
        camber_block("39", "  0.7  1.5  2.2  2.9  3.6  4.4  5.1  5.8  6.5  7.3",
                     "  0.6  1.1  1.6  2.1  2.6  3.0  3.3  3.5  3.7  3.8", " 0.009 rad  =  0.501");
    block.insert(block.end(), camber.begin(), camber.end());
    EXPECT_EQ(
        folder_.read_file("ergebnis.003"),
        expected_listing(
            c.dimensions,
            {"   0.23040", "   5.76000", "   0.20000", "   0.47030", "   0.03091", "   0.00144"},
            {"Material und Belastung  DIN 1045-1 / DIN EN 1992", std::string(22, '-'),
             "Beton  C 20/25     Stahl  BSt 500S(B)", "Traegerlaenge     L       16.00 m",
             c.moment_line, c.support_line},
            block,
            stability_block(
                {"   30000000", "    7100000", "    0.00144", "    0.00187", "     177.15",
                 "      13.75", "      12.88"},
                joined(
                    {din_1045_1_lines(
                         "  44.5 cm  > vorh.   14.0 cm", "  34.6 cm  > vorh.   14.0 cm",
                         "Torsionsmoment Td fuer Bemessung der Gabellagerung =  15.94 kNm",
                         "-> 40cm Stuetze / 10cm Gabelwand Bue.o6/10 und o28 i.d. Ecken"),
                     top_flange_block("Das Ersatzmoment Md Obergurt   67.91 kNm ergibt:", "  22.95",
                                      "Vorschlag Obergurtbewehrung gew. re. & li. je 4o28."),
                     verdict_head, nicht_block,
                     lifting_lines(
                         {"   16", "  283", "  335", "  290"}, false, "       9.72",
                         {"  3.3", "     865.30", "      89.02", lifting_grade::safe},
                         {"  1.6", "     121.59", "      12.51", lifting_grade::safe})}))));
    expect_picture(4);
    // Scale 2.667: bottom flange 62 to 168.67 at 360, web 96.67 to 134 up
    // to 40; the H line 31 left of the centre line (115.33) crosses the
    // flange at x 84; no Bo line at 24.
    expect_sketch({{62, 360}, {169, 360}, {97, 40}, {134, 40}, {84, 330}}, {{115, 24}, {115, 200}});
  }
}

// Two rectangles without flanges under B25 (E 3.0e7, G 7.8e6 kN/m2), each
// listing byte for byte through the verdict.
TEST_F(girder_run, rectangle_narrowly_safe_after_the_late_top_flange_block) {
  // 30 x 100, L 20, Mk 100, Vk 150: q = 15, m = 750 and 100 < 562.5, so Mk
  // = 750 (marked as corrected); q from Mk 15, no raise; A = 0.3, Eg 7.5 <
  // 15.
  // Section: Ix = 0.3 x 1 / 12 = 0.025, Iz = 1.0 x 0.027 / 12 = 0.00225.
  // Bending: b 30, d1 8, h 92, Msd = 1.3125e8 between 0.275 and 0.338 x 30
  // x 8464 x 1750 (regime 3): x = 1.2158 x 92 - sqrt(1.4782 x 8464 - 3.0126
  // x 1.3125e8 / 1750 / 30) = 41.2846, Dc = 0.8071 x 41.2846 x 30 x 1750 =
  // 1 749 341 N, as2 = 34.987.
  // w = 400 x 750 / (3e7 x 0.025) x 5/48 = 0.041667 -> 41; TAN(0.041) =
  // 0.041023 rad, 2.35044 degrees; mean width 30; rho = 43.734 / (30 x 95)
  // = 0.015345, base = 4.1667 / 0.107416 = 38.790; max 7.370 -> 73; End
  // 14.352 + 1.48 = 15.832 -> 142.5 -> 142; camber (123 + 146 + 142) / 6 x
  // 1.2 = 82.2 -> 82; cambers p(i) x 1.025.
  // Stability: web ratio 3.33 (0.263), It = 0.263 x 1.0 x 0.027 = 0.0071010;
  // E Iz = 67 500, G It = 55 387.8; qk Kipp = 2 x 15.15 / 8000 x
  // sqrt(67 500 x 55 387.8) = 231.59, qk vorh. 15, safety 15.44; b erf =
  // (0.064 x 1.0)^(1/4) = 50.30, transient (0.023324)^(1/4) = 39.08, factor
  // (44.688 / 30 - 1) / 2 + 1 = 1.24481, T = 150 x 20 / 300 x 1.24481 =
  // 12.45 (row T < 14). EC 2 10.5 m / 75 cm, ratio (1.9048 + 1.3333) / 2 =
  // 1.619; DIN EN 70 x 0.3 / 3.3333^0.333333 = 14.06 m / 105 cm, ratio
  // (1.4227 + 0.9524) / 2 = 1.1875; L / b = 66.7: code 111.
  // Verdict: V3 to V12 fail (30 below 0.9 and 0.8 x 50.297; ratios above
  // 1.1 and 1.05), so the top flange late (V13), the head; V14 (35.21) and
  // V15 (30.18) fail, V16 1.619 > 1.4, V17 1.1875 <= 1.2 with safety >= 2:
  // KNAPP.
  // Top flange: member 100 wide, 30 deep; Mk / 20 x 1.24481 = 46.68 against
  // q = 2 x 12.4481 / 0.9 / 20 = 1.38312, q L2 / 8 = 69.156: 69.16. d1 5, h
  // 25, Msd = 12 102 293 (regime 2 from 10 773 438): x = 25 - sqrt(482.94 -
  // 1.5453 x 12 102 293 / 1750 / 100) = 5.6075, Dc = (5.6075 - 0.27 x
  // 19.3925 / 2) x 175 000 = 523 156 N, as = 10.46 cm2 (below 12): 2o28.
  // Summary: 2 / 15.439 = 13.0 %, 44.688 / 30 = 149.0 %, EC 2 161.9 %, DIN
  // EN 118.8 %, at L = 20 the wall plate 66.67 / 45 = 148.1 %. Lebelle: l =
  // 20.40; lever 0.5 x 4 / 20.4 = 0.098039; E Iz / G It = 67 500 /
  // 55 387.8 = 1.21868, parameter 0.10823 (row 0.10: 45.1 / 0.425), factor
  // 0.925466; stiffness 67 500 x 55 387.8 x 0.025 / 0.02275 = 4.10844e9,
  // root 64 097.1; qk Kipp = sqrt(45.1) x 16 x 0.925466 x 64 097.1 /
  // 8489.66 = 750.79 and 72.88; qk max. vorh. = 7.5 x 1.6875 = 12.65625,
  // half up 12.66; safeties 59.32 and 5.76.
  use_standard(standard::din_1045_88);
  write_input({"0", "0", "0", "30", "0", "0", "0", "100", "20", "100", "150"});
  leave_stale_picture();
  const program_run_result result = run();
  EXPECT_EQ(result.exit_status, 0) << result.standard_output;
  std::vector<std::string> block = {"Zustand : I / max.II / End.II = 41  / 73  / 142 mm",
                                    "Auflager Verdrehung           =  0.041rad  =  2.350 \xF8"};
  const std::vector<std::string> camber =
      camber_block("82", "  0.9  1.8  2.7  3.6  4.5  5.5  6.4  7.3  8.2  9.1",
                   "  1.2  2.4  3.5  4.5  5.4  6.2  6.9  7.5  7.8  8.0", " 0.021 rad  =  1.175");
  block.insert(block.end(), camber.begin(), camber.end());
  EXPECT_EQ(
      folder_.read_file("ergebnis.003"),
      expected_listing(
          {"   0", "   0", "   0", "  30", "   0", "   0", "   0", " 100"},
          {"   0.30000", "   7.50000", "   0.00000", "   0.50000", "   0.02500", "   0.00225"},
          {"Material und Belastung  DIN 1045-88", std::string(22, '-'),
           "Beton  B25     Stahl  BSt 500/550", "Traegerlaenge     L       20.00 m",
           "Max. Feldmoment   Mk     750.00 kNm" + corrected_mark,
           "Max. Auflagerlast Vk     150.00 kN"},
          block,
          stability_block(
              {"   30000000", "    7800000", "    0.00225", "    0.00710", "     231.59",
               "      15.00", "      15.44"},
              joined(
                  {din_1045_1_lines(
                       "  50.3 cm  > vorh.   30.0 cm", "  39.1 cm  > vorh.   30.0 cm",
                       "Torsionsmoment T fuer Bemessung der Gabellagerung =  12.45 kNm",
                       "-> 40cm Stuetze / 10cm Gabelwand Bue.o6/10 und o28 i.d. Ecken"),
                   top_flange_block("Das Ersatzmoment M Obergurt    69.16 kNm ergibt:", "  10.46",
                                    "Vorschlag Obergurtbewehrung gew. re. & li. je 2o28."),
                   verdict_head, knapp_block,
                   lifting_lines({"   13", "  149", "  162", "  119", "  148"}, false,
                                 "      12.66",
                                 {"  4.1", "     750.79", "      59.32", lifting_grade::safe},
                                 {"  2.0", "      72.88", "       5.76", lifting_grade::safe})}))));
  expect_picture(3);
  // Scale min(3.2, 6.2) = 3.2: 62 to 158 wide, 40 to 360 high; the H line at
  // x 79 inside the outline.
  expect_sketch({{62, 360}, {158, 360}, {62, 40}, {158, 40}, {79, 300}}, {{120, 300}});
}

TEST_F(girder_run, slender_rectangle_not_safe_after_the_early_top_flange_block) {
  // 12 x 120, L 30, Mk 500, Vk 80: q = 5.333, m = 600 and 500 >= 450, Mk
  // stays; q from Mk 4.444 <= 6.667; A = 0.144, Eg 3.6 < 5.333.
  // Section: Ix = 0.12 x 1.728 / 12 = 0.01728, Iz = 1.2 x 0.001728 / 12 =
  // 0.0001728.
  // Bending: b 12, d1 10, h 110, Msd = 8.75e7 above 0.338 x 12 x 12 100 x
  // 1750 = 85 885 800 (regime 4): F = 1 614 200 / 100 = 16 142 N, strain
  // 3.5 x (1 - 1.859 x 10 / 110) = 2.9085 per mille, sigma 61 079 > 50 000;
  // Dc = 0.4345 x 12 x 110 x 1750 = 1 003 695 N, as2 = 1 019 837 / 50 000 =
  // 20.397.
  // w = 900 x 500 / (3e7 x 0.01728) x 5/48 = 0.090422 -> 90; TAN(0.06) =
  // 0.060072 rad, 3.44188 degrees; mean width 12; rho = 25.496 / (12 x 115)
  // = 0.018475, base = 9.0422 / 0.129327 = 69.918; max 13.284 -> 132; End
  // 25.870 + 2.775 = 28.645 -> 257.8 -> 257; camber (270 + 264 + 257) / 6 x
  // 1.2 = 158.2 -> 158; stations 30 / 22 = 1.364 m steps, cambers p(i) x
  // 1.975.
  // Stability: web ratio 10 (0.313 on the bound), It = 0.313 x 1.2 x
  // 0.001728 = 0.00064904; E Iz = 5184, G It = 5062.49; qk Kipp = 2 x 15.15
  // / 27 000 x sqrt(5184 x 5062.49) = 5.75, qk vorh. 5.33, safety 1.078; b
  // erf = (0.216 x 1.2)^(1/4) = 71.35, transient (0.078717 x 1.2)^(1/4) =
  // 55.44, factor (63.396 / 12 - 1) / 2 + 1 = 3.14148, T = 80 x 30 / 300 x
  // 3.14148 = 25.13 (row T < 30).
  // Verdict: safety below 2: the top flange early (V2); EC 2 30 cm and 4.2
  // m, DIN EN 42 cm and 3.90 m, L / b = 250 (code 111): no IST; every later
  // rule asks for a safety of at least 2: NICHT.
  // Top flange: member 120 wide, 12 deep; Mk / 20 x 3.14148 = 78.54 against
  // q = 2 x 25.1318 / 1.0 / 30 = 1.67546, q L2 / 8 = 188.49. d1 3, h 9, Msd
  // = 32 985 550 above 0.338 x 120 x 81 x 1750 = 5 749 380: F = 27 236 170 /
  // 6 = 4 539 362 N, strain 3.5 x (1 - 1.859 / 3) = 1.3312 per mille, sigma
  // 27 955: as1 = 162.38 cm2, above the tension side: as = 162.38, no row.
  // Summary: 2 / 1.07794 = 185.5 %, 63.396 / 12 = 528.3 %, EC 2 557.1 %,
  // DIN EN 527.6 %; no wall-plate line above 20 m. Lebelle: l = 30.40 m,
  // anchors 6.08 and 3.04 m (6.10 and 3.00); lever 0.6 x 4 / 30.4 =
  // 0.078947; E Iz / G It = 5184 / 5062.49 = 1.0240, parameter 0.07989 (row
  // 0.06: 19.4 / 0.159), factor 0.944329; stiffness 5184 x 5062.49 x 0.01728
  // / 0.0171072 = 2.65090e7, root 5148.7; l3 = 28 094.5; qk Kipp = sqrt(19.4)
  // x 16 x 0.944329 x 5148.7 / 28 094.5 = 12.20 and 1.10; qk max. vorh. =
  // 3.6 x 1.6875 = 6.075; safeties 2.0076 (ensured) and 0.1817 (NICHT).
  use_standard(standard::din_1045_88);
  write_input({"0", "0", "0", "12", "0", "0", "0", "120", "30", "500", "80"});
  leave_stale_picture();
  const program_run_result result = run();
  EXPECT_EQ(result.exit_status, 0) << result.standard_output;
  std::vector<std::string> block = {"Zustand : I / max.II / End.II = 90  / 132  / 257 mm",
                                    "Auflager Verdrehung           =  0.060rad  =  3.442 \xF8"};
  const std::vector<std::string> camber =
      camber_block("158", "  1.4  2.7  4.1  5.5  6.8  8.2  9.5 10.9 12.3 13.6",
                   "  2.3  4.5  6.7  8.7 10.4 12.0 13.3 14.4 15.1 15.5", " 0.030 rad  =  1.721");
  block.insert(block.end(), camber.begin(), camber.end());
  EXPECT_EQ(
      folder_.read_file("ergebnis.003"),
      expected_listing(
          {"   0", "   0", "   0", "  12", "   0", "   0", "   0", " 120"},
          {"   0.14400", "   3.60000", "   0.00000", "   0.60000", "   0.01728", "   0.00017"},
          {"Material und Belastung  DIN 1045-88", std::string(22, '-'),
           "Beton  B25     Stahl  BSt 500/550", "Traegerlaenge     L       30.00 m",
           "Max. Feldmoment   Mk     500.00 kNm", "Max. Auflagerlast Vk      80.00 kN"},
          block,
          stability_block(
              {"   30000000", "    7800000", "    0.00017", "    0.00065", "       5.75",
               "       5.33", "       1.08"},
              joined({din_1045_1_lines(
                          "  71.4 cm  > vorh.   12.0 cm", "  55.4 cm  > vorh.   12.0 cm",
                          "Torsionsmoment T fuer Bemessung der Gabellagerung =  25.13 kNm",
                          "-> 50cm Stuetze / 15cm Gabelwand Bue.o8/10 und o28 i.d. Ecken"),
                      top_flange_block(
                          "Das Ersatzmoment M Obergurt   188.49 kNm ergibt:", " 162.38",
                          "Bitte Obergurtbewehrung gesondert nachweisen - ggf verstaerken."),
                      verdict_head, nicht_block,
                      lifting_lines(
                          {"  186", "  528", "  557", "  528"}, false, "       6.08",
                          {"  6.1", "      12.20", "       2.01", lifting_grade::safe},
                          {"  3.0", "       1.10", "       0.18", lifting_grade::not_safe})}))));
  expect_picture(3);
  // Scale min(2.667, 15.5) = 2.667: 62 to 94 wide, 40 to 360 high; the H
  // line 31 left of the centre line, at x 47, outside the outline.
  expect_sketch({{62, 360}, {94, 360}, {62, 40}, {94, 40}, {47, 300}}, {{78, 300}});
}

TEST_F(girder_run, stocky_i_section_very_safe_with_ten_blank_lines) {
  // B25. Bo 80, Ho 20, HVo 10, B 16, Bu 50, Hu 20, HVu 10, H 100, L 8, Mk
  // 300, Vk 150: q = 37.5, m = 300 = Mk; nothing is raised.
  // Section (web 100 - 60 = 40 cm):
  //   bottom flange 50 x 20       1000 cm2 at z 10
  //   bottom haunch 50 -> 16, 10   330 cm2 at z 20 + 10 (50 + 32) / 198
  //   web 16 x 40                  640 cm2 at z 50
  //   top haunch 16 -> 80, 10      480 cm2 at z 70 + 10 (16 + 160) / 288
  //   top flange 80 x 20          1600 cm2 at z 90
  //   A = 4050 cm2, Eg = 10.125, x,s = Bu / 2 = 0.25, z,s = 230 500 / 4050
  //   = 56.914 cm; Ix = 0.0469225 m4; Iz = (20 x 50^3 + 10 x 66 x 2756 / 4
  //   + 40 x 16^3 + 10 x 96 x 6656 / 4 + 20 x 80^3) / 12 cm4 = 0.0124634.
  // Bending: b = 80 (flange 25 cm: 25 > 11, 0.31 > 0.11, 0.25 > 0.1, 300 <
  // 1000), d1 8, h 92; Msd = 5.25e7 below 0.0985 x 80 x 8464 x 1750
  // (regime 1): x = 13.479 (1750 x 1.852 x 80 x2 / (92 - x) x (92 - x / 3)
  // = Msd), sigma = 1750 x 3.704 x 13.479 / 78.521 = 1112.7, Dc = 599 953
  // N, as2 = 12.00 cm2.
  // w = 64 x 300 / (3e7 x 0.0469225) x 5/48 = 0.0014208 -> 1 mm; TAN(1 /
  // 100 / 4) = 0.0025000 rad, 0.14324 degrees; mean width 40.5; rho = 15.0 /
  // (40.5 x 95) = 0.0038983, base = 0.14208 / 0.027288 = 5.2066; max 9.89
  // -> 9, End 9 (1.9264 + 37e-6 x 640 000 / 100) = 19.47 -> 19; camber
  // (3 + 18 + 19) / 6 x 1.2 = 8: no camber block (1 mm is not above 5).
  // Stability: top flange 80 x 25 (3.2, 0.263) 0.0032875, bottom flange 50
  // x 25 (2, 0.229) 0.0017891, web 16 x 50 (3.125, 0.263) 0.00053862: It =
  // 0.0056152; E Iz = 373 901, G It = 43 798.5; qk Kipp = 2 x 15.15 / 512 x
  // sqrt(373 901 x 43 798.5) = 7573.21, qk vorh. 37.50, safety 201.95: at
  // least 50, so no DIN 1045-1 part, and at least 40: V1, IST.
  // Summary: 2 / 201.95 = 0.99 %; b erf (0.004096 x 1.0)^(1/4) = 25.30 and
  // 19.66 cm, mean 22.48 / 80 = 28.1 %; EC 2 (8 / 28 + 100 / 200) / 2 =
  // 39.3 %; DIN EN 70 x 0.8 / 1.25^0.333333 = 51.99 m, (0.15388 + 100 /
  // 280) / 2 = 25.6 %.
  // Lebelle: l = 8.40 m, anchors 1.68 and 0.84 -> 1.0 m (printed 1.70 and
  // 1.00); lever (1.00 - 0.569136) x 4 / 8.4 = 0.205173; E Iz / G It =
  // 8.5368, parameter 0.59947 (row 0.50: 182.1 / 4.88), factor 0.667667;
  // stiffness 373 901 x 43 798.5 x 0.0469225 / 0.0344592 = 2.22993e10, root
  // 149 329; l3 = 592.704; qk Kipp = sqrt(182.1) x 16 x 0.667667 x 149 329
  // / 592.704 = 36 319.737 (stored as 32 bits, l = 8.3999996 and the
  // stiffness 2.2299306e10 lift it to 36 319.750: printed 36319.75) and
  // sqrt(4.88) x ... = 5945.63; qk max. vorh. =
  // 10.125 x 1.6875 = 17.086; safeties 2125.71 and 347.98. The Franz safety
  // of at least 40 puts ten lines " " before the 'Lebelle' heading.
  use_standard(standard::din_1045_88);
  write_input({"80", "20", "10", "16", "50", "20", "10", "100", "8", "300", "150"});
  leave_stale_picture();
  const program_run_result result = run();
  EXPECT_EQ(result.exit_status, 0) << result.standard_output;
  EXPECT_EQ(folder_.read_file("ergebnis.001"), expected_cover());
  EXPECT_EQ(
      folder_.read_file("ergebnis.003"),
      expected_listing(
          {"  80", "  20", "  10", "  16", "  50", "  20", "  10", " 100"},
          {"   0.40500", "  10.12500", "   0.25000", "   0.56914", "   0.04692", "   0.01246"},
          {"Material und Belastung  DIN 1045-88", std::string(22, '-'),
           "Beton  B25     Stahl  BSt 500/550", "Traegerlaenge     L        8.00 m",
           "Max. Feldmoment   Mk     300.00 kNm", "Max. Auflagerlast Vk     150.00 kN"},
          {"Zustand : I / max.II / End.II = 1  / 9  / 19 mm",
           "Auflager Verdrehung           =  0.003rad  =  0.143 \xF8"},
          stability_block(
              {"   30000000", "    7800000", "    0.01246", "    0.00562", "    7573.21",
               "      37.50", "     201.95"},
              joined(
                  {{" "},
                   verdict_head,
                   ist_block,
                   lifting_lines({"    1", "   28", "   39", "   26"}, true, "      17.09",
                                 {"  1.7", "   36319.75", "    2125.71", lifting_grade::safe},
                                 {"  1.0", "    5945.63", "     347.98", lifting_grade::safe})}))));
  expect_picture(1);
  // The width scale 186 / 80 = 2.325 is the smaller: underside 96.88 to
  // 213.13 at 360, top flange 62 to 248 from 127.5 to 174.
  expect_sketch({{97, 360}, {213, 360}, {62, 150}, {248, 150}}, {{155, 300}, {400, 300}});
}

TEST_F(girder_run, self_weight_alone_ends_after_the_second_pass) {
  // Guards the hang of the literal self-weight check. B25, rectangle 10 x 35,
  // L 10.80, Mk and Vk entered as 0: Mk = Vk = 1, q = 0.185, Mk raised to
  // m = 2.7; A = 0.035, Eg = 0.875 > q: Vk = 0.875 x 10.8 / 2 = 4.725 (32
  // bits 4.7249999); second pass q = 0.87499994, m = 12.7575 and Mk = 12.76;
  // Eg 0.875 is still above q, but the raise would give Vk its own value
  // again, so the run goes on without a "not met" line.
  // Loads left 0 take the program's 1 kNm and 1 kN unmarked; typed as 1
  // they run the same way, and the raised values are marked.
  struct load_case {
    const char* Mk;
    const char* Vk;
    std::string mark;
  };
  for (const load_case& c : {load_case{"0", "0", ""}, load_case{"1", "1", corrected_mark}}) {
    SCOPED_TRACE(c.Mk);
    use_standard(standard::din_1045_88);
    write_input({"0", "0", "0", "10", "0", "0", "0", "35", "10.80", c.Mk, c.Vk});
    leave_stale_picture();
    const program_run_result result = run();
    EXPECT_EQ(result.exit_status, 0) << result.standard_output;
    const std::string listing = folder_.read_file("ergebnis.003");
    EXPECT_NE(listing.find("Max. Feldmoment   Mk      12.76 kNm" + c.mark +
                           "\r\n"
                           "Max. Auflagerlast Vk       4.72 kN" +
                           c.mark + "\r\n"),
              std::string::npos)
        << listing;
    EXPECT_EQ(listing.find("nicht erfuellt"), std::string::npos);
    EXPECT_NE(listing.find("BINDER DURCHBIEGUNG"), std::string::npos);
  }
}

// The least web and depth, and a depth on the flanges exactly, design as
// typed; a web or depth left 0 (or an empty line) takes the 10 cm web and
// the depth derived from the flanges, at least 20 cm. Nothing is marked.
//  - Rectangle 10 x 20, L 5, Mk 10, Vk 10: q = 4, m = 12.5, 10 >= 9.375 and
//    q from Mk 3.2 <= 5: the loads stand; A = 0.02 m2, Eg 0.5 < 4.
//  - The sample I-section 48 cm deep (web 0): 800 + 216 + 185 + 900 =
//    2101 cm2, Eg 5.2525 < q 20; m 1000 = Mk: the loads stand.
//  - Flanges 30 wide, 10 + 13.3 or 2.1 + 21.2 deep, H 23.3 on their decimal
//    sum (web 0): 30 x 23.3 = 699 cm2, Eg 1.7475 < 4; loads as the
//    rectangle's.
//  - The I-section with Bu = B = 14: 280 + 112 + 1008 + 185 + 900 = 2485
//    cm2, Eg 6.2125; with Bo = B = 14: 800 + 216 + 1008 + 70 + 210 = 2304
//    cm2, Eg 5.76; both below q 20, loads as the sample's.
//  - Flanges 30 wide with 1 cm flanges and haunches, H 20: 2 x (30 + 22) +
//    14 x 16 = 328 cm2, Eg 0.82 < 4.
TEST_F(girder_run, bounds_and_left_out_values_design_unmarked) {
  struct bound_case {
    const char* name;
    girder_input input;
    std::vector<std::string> dimensions;  // "####" fields
    std::string area, self_weight;        // "####.#####" fields
    std::string moment, support;          // "#####.##" fields
  };
  const std::vector<std::string> rectangle = {"   0", "   0", "   0", "  10",
                                              "   0", "   0", "   0", "  20"};
  const std::vector<std::string> i_section = {"  60", "  15", "   5", "  14",
                                              "  40", "  20", "   8", "  48"};
  const bound_case cases[] = {
      {"web and depth on their bounds",
       {"0", "0", "0", "10", "0", "0", "0", "20", "5", "10", "10"},
       rectangle,
       "   0.02000",
       "   0.50000",
       "   10.00",
       "   10.00"},
      {"web and depth left out",
       {"0", "0", "0", "0", "0", "0", "0", "", "5", "10", "10"},
       rectangle,
       "   0.02000",
       "   0.50000",
       "   10.00",
       "   10.00"},
      {"depth on the flanges",
       {"60", "15", "5", "14", "40", "20", "8", "48", "20", "1000", "200"},
       i_section,
       "   0.21010",
       "   5.25250",
       " 1000.00",
       "  200.00"},
      {"depth left out: derived from the flanges",
       {"60", "15", "5", "14", "40", "20", "8", "0", "20", "1000", "200"},
       i_section,
       "   0.21010",
       "   5.25250",
       " 1000.00",
       "  200.00"},
      {"depth on decimal flanges 10 + 13.3",
       {"30", "10", "0", "14", "30", "13.3", "0", "23.3", "5", "10", "10"},
       {"  30", "  10", "   0", "  14", "  30", "  13", "   0", "  23"},
       "   0.06990",
       "   1.74750",
       "   10.00",
       "   10.00"},
      {"depth on decimal flanges 2.1 + 21.2",
       {"30", "2.1", "0", "14", "30", "21.2", "0", "23.3", "5", "10", "10"},
       {"  30", "   2", "   0", "  14", "  30", "  21", "   0", "  23"},
       "   0.06990",
       "   1.74750",
       "   10.00",
       "   10.00"},
      {"bottom flange as wide as the web",
       {"60", "15", "5", "14", "14", "20", "8", "120", "20", "1000", "200"},
       {"  60", "  15", "   5", "  14", "  14", "  20", "   8", " 120"},
       "   0.24850",
       "   6.21250",
       " 1000.00",
       "  200.00"},
      {"top flange as wide as the web",
       {"14", "15", "5", "14", "40", "20", "8", "120", "20", "1000", "200"},
       {"  14", "  15", "   5", "  14", "  40", "  20", "   8", " 120"},
       "   0.23040",
       "   5.76000",
       " 1000.00",
       "  200.00"},
      {"flange and haunch depths of 1 cm",
       {"30", "1", "1", "14", "30", "1", "1", "20", "5", "10", "10"},
       {"  30", "   1", "   1", "  14", "  30", "   1", "   1", "  20"},
       "   0.03280",
       "   0.82000",
       "   10.00",
       "   10.00"},
  };
  const char* dimension_texts[] = {"Breite Obergurt   Bo  ", "Hoehe Obergurt    Ho  ",
                                   "Hoehe der Voute   HVo ", "Breite Steg       B   ",
                                   "Breite Untergurt  Bu  ", "Hoehe Untergurt   Hu  ",
                                   "Hoehe der Voute   HVu ", "Gesamt Hoehe      H   "};
  for (const bound_case& c : cases) {
    SCOPED_TRACE(c.name);
    use_standard(standard::din_1045_88);
    write_input(c.input);
    leave_stale_picture();
    const program_run_result result = run();
    EXPECT_EQ(result.exit_status, 0) << result.standard_output;
    const std::string listing = folder_.read_file("ergebnis.003");
    std::vector<std::string> head = {"Binder Querschnitt", std::string(18, '-')};
    for (int i = 0; i < 8; ++i) head.push_back(dimension_texts[i] + c.dimensions[i] + " cm");
    head.insert(head.end(),
                {" ", "Querschnittswerte", std::string(17, '-'),
                 "Gesamtflaeche                      A     =  " + c.area + " m2",
                 "Eigengewicht                       Eg    =  " + c.self_weight + " kN/m"});
    EXPECT_NE(listing.find(crlf_lines(head)), std::string::npos) << listing;
    EXPECT_NE(listing.find(crlf_lines({"Max. Feldmoment   Mk   " + c.moment + " kNm",
                                       "Max. Auflagerlast Vk   " + c.support + " kN"})),
              std::string::npos)
        << listing;
    EXPECT_EQ(listing.find("korrigierte"), std::string::npos);
  }
}

TEST_F(girder_run, first_run_in_a_fresh_folder_shows_no_error_screen) {
  // The sample folder as shipped: no "kv-kipps.jpg" yet, so there is
  // nothing to delete, and that is no error; the run goes on to its end.
  add_sample_files({"material.dat", "projekt.dat", "kv_kipps.inp"});
  const program_run_result result = run();
  EXPECT_EQ(result.exit_status, 0);
  EXPECT_EQ(occurrences(result.standard_output, "ACHTUNG ! Fehler"), 0) << result.standard_output;
  expect_picture(1);
  const std::string listing = folder_.read_file("ergebnis.003");
  EXPECT_NE(listing.find("Kippsicherheitsnachweis fuer Montagezustand nach 'Lebelle'"),
            std::string::npos);
  EXPECT_EQ(folder_.read_file("ergebnis.bmp").size(), 249078u);
  // The prompt after the sketch is the run's last screen text.
  EXPECT_TRUE(result.standard_output.ends_with("    Weiter durch beliebige Taste ...\n"))
      << result.standard_output;

  // The second run finds the picture: no error screen at all.
  const program_run_result again = run();
  EXPECT_EQ(again.exit_status, 0) << again.standard_output;
  EXPECT_EQ(occurrences(again.standard_output, "ACHTUNG"), 0);
}

// Guards the camber cut one millimetre too low where its exact decimal
// value is whole. B25; Bo 40, Ho 12, HVo 6, B 16, no bottom flange, H 110,
// L 16, Mk 600, Vk 150 (q = 18.75, m = 600 = Mk; Eg 5.3 < q). Hand
// calculation: web 16 x 92 (z 46), haunch 16 -> 40 over 6 (168 cm2 at z 92
// + 6 x 96 / 168 = 95.429), flange 40 x 12 (z 104): A = 2120 cm2, z,s =
// 63.049, Ix = 0.0245344 m4. Bending: b 16 widened to 40 (do 15 > 11, 0.375
// > 0.11, 0.136 > 0.1, 600 / 110 below 10: the full flange), d1 9, h 101,
// Msd = 1.05e8 (0.147: regime 2): x = 101 - sqrt(7882.37 - 1.5453 x 1.05e8
// / 1750 / 40) = 26.405, Dc = (26.405 - 0.27 x 74.595 / 2) x 70 000 = 1 143
// 455 N, as2 = 22.869. w = 256 x 600 / (3e7 x 0.0245344) x 5/48 = 0.021738
// -> 21; TAN(21 / 100 / 8) = 0.026256 rad, 1.504 degrees; mean width
// 19.273, rho = 28.586 / (19.273 x 105) = 0.014126, base = 2.1738 /
// 0.098884 = 21.984; max 41.77 -> 41; End 9 x (8.134 + 37e-6 x 2 560 000 /
// 110) = 80.96 -> 80; camber (63 + 82 + 80) / 6 x 1.2 = 37.5 x 1.2 = 45
// exactly (44 with the binary 1.2 cut); stations 16 / 22 = 0.727 m steps,
// cambers p(i) x 4.5 / 8: 0.653, 1.291, 1.899, 2.464, 2.975, 3.422, 3.796,
// 4.089, 4.295, 4.410. The camber 51.2 of the sample under B25 above is the
// neighbour that still cuts to 51.
TEST_F(girder_run, camber_whose_exact_value_is_whole_is_not_cut_lower) {
  use_standard(standard::din_1045_88);
  write_input({"40", "12", "6", "16", "0", "0", "0", "110", "16", "600", "150"});
  leave_stale_picture();
  const program_run_result result = run();
  EXPECT_EQ(result.exit_status, 0) << result.standard_output;
  std::vector<std::string> block = {"BINDER DURCHBIEGUNG", std::string(19, '='),
                                    "Zustand : I / max.II / End.II = 21  / 41  / 80 mm",
                                    "Auflager Verdrehung           =  0.026rad  =  1.504 \xF8"};
  const std::vector<std::string> camber =
      camber_block("45", "  0.7  1.5  2.2  2.9  3.6  4.4  5.1  5.8  6.5  7.3",
                   "  0.7  1.3  1.9  2.5  3.0  3.4  3.8  4.1  4.3  4.4", " 0.013 rad  =  0.752");
  block.insert(block.end(), camber.begin(), camber.end());
  const std::string listing = folder_.read_file("ergebnis.003");
  EXPECT_NE(listing.find(crlf_lines(block) + " \r\n     \r\nK I P P S I C H E R H E I T\r\n"),
            std::string::npos)
      << listing;
}

TEST_F(girder_run, missing_variant_picture_is_named_and_the_run_goes_on) {
  use_standard(standard::din_1045_88);
  write_input(sample_i_section);
  leave_stale_picture();
  std::filesystem::remove(folder_.path() / "kv-kipp1.jpg");
  const program_run_result result = run();
  // The lost picture is a fault of its own: one screen naming it, exit 1.
  EXPECT_EQ(result.exit_status, 1) << result.standard_output;
  EXPECT_EQ(occurrences(result.standard_output, "ACHTUNG ! Fehler"), 1) << result.standard_output;
  EXPECT_EQ(occurrences(result.standard_output, "Die Ergebnisdatei kv-kipps.jpg konnte nicht"), 1);
  EXPECT_NE(screen_words(result.standard_output).find("kv-kipp1.jpg fehlt im Programmordner."),
            std::string::npos)
      << result.standard_output;
  EXPECT_FALSE(folder_.has_file("kv-kipps.jpg"));
  EXPECT_NE(folder_.read_file("ergebnis.003").find("BINDER DURCHBIEGUNG"), std::string::npos);
}

struct refused_input {
  const char* name;
  girder_input input;
  std::vector<std::string> messages;  // in line order
};

void PrintTo(const refused_input& c, std::ostream* os) { *os << c.name; }

// Every result file a girder run writes: a refusal removes each.
const std::vector<std::string> girder_result_files = {"ergebnis.001", "ergebnis.003",
                                                      "ergebnis.bmp", "kv-kipps.jpg"};

class girder_refusal : public girder_run, public ::testing::WithParamInterface<refused_input> {
 protected:
  void leave_stale_results() { plant_stale_result_files(folder_, girder_result_files); }
  void expect_refused(const program_run_result& result, std::vector<std::string> messages) const {
    EXPECT_EQ(result.exit_status, 2);
    // As screen words: a long message is broken over two rows.
    messages.push_back("Der Binder wird nicht berechnet.");
    EXPECT_TRUE(words_in_order(result.standard_output, messages));
    expect_result_files_gone(folder_, girder_result_files);
  }
};

TEST_P(girder_refusal, removes_old_results_and_ends_early) {
  use_standard(standard::din_1045_88);
  write_input(GetParam().input);
  leave_stale_results();
  expect_refused(run(), GetParam().messages);
}

INSTANTIATE_TEST_SUITE_P(
    cases, girder_refusal,
    ::testing::Values(
        // L = 0: every load divides by it (infinite values in the listing).
        refused_input{"span 0",
                      {"60", "15", "5", "14", "40", "20", "8", "120", "0", "1000", "200"},
                      {"Zeile 23 (Traegerlaenge L [m]): Traegerlaenge L 0 m ist unzulaessig: sie "
                       "muss groesser als 0 sein."}},
        // L < 0: rule 9 would raise the support load on every pass, for ever.
        refused_input{
            "span -10",
            {"60", "15", "5", "14", "40", "20", "8", "120", "-10", "1000", "200"},
            {"Zeile 23 (Traegerlaenge L [m]): Traegerlaenge L -10 m ist unzulaessig: sie muss "
             "groesser als 0 sein."}},
        // A negative flange depth: the polygon would overlap itself.
        refused_input{
            "bottom flange depth -5",
            {"60", "15", "5", "14", "40", "-5", "8", "120", "20", "1000", "200"},
            {"Zeile 17 (Hoehe Untergurt Hu [cm]): Hoehe Untergurt Hu -5 cm ist unzulaessig: sie "
             "darf nicht negativ sein."}},
        // A depth typed in metres, or too low for the flanges and haunches
        // of 15 + 5 + 20 + 8 = 48 cm: today designed as 48 cm deep and
        // judged for a girder never checked.
        refused_input{"depth in metres",
                      {"60", "15", "5", "14", "40", "20", "8", "1.20", "20", "1000", "200"},
                      {"Zeile 21 (Gesamthoehe H [cm]): 1.2 - mindestens 48 cm = Ho + HVo + Hu + "
                       "HVu: ein niedrigerer Binder wird nicht bemessen"}},
        refused_input{"depth below the flanges",
                      {"60", "15", "5", "14", "40", "20", "8", "40", "20", "1000", "200"},
                      {"Zeile 21 (Gesamthoehe H [cm]): 40 - mindestens 48 cm = Ho + HVo + Hu + "
                       "HVu: ein niedrigerer Binder wird nicht bemessen"}},
        // A rectangle below 20 cm deep, a web below 10 cm: today raised.
        refused_input{"depth below 20 cm",
                      {"0", "0", "0", "12", "0", "0", "0", "15", "5", "10", "10"},
                      {"Zeile 21 (Gesamthoehe H [cm]): 15 - mindestens 20 cm: ein niedrigerer "
                       "Binder wird nicht bemessen"}},
        refused_input{"web below 10 cm",
                      {"60", "15", "5", "8", "40", "20", "8", "120", "20", "1000", "200"},
                      {"Zeile 13 (Breite Steg B [cm]): 8 - mindestens 10 cm: ein schmalerer Steg "
                       "wird nicht bemessen"}},
        // H 23.2 below flanges of 10 + 13.3 cm (23.3 designs).
        refused_input{"depth a tenth below decimal flanges",
                      {"30", "10", "0", "14", "30", "13.3", "0", "23.2", "5", "10", "10"},
                      {"Zeile 21 (Gesamthoehe H [cm]): 23.2 - mindestens 23.3 cm = Ho + HVo + "
                       "Hu + HVu: ein niedrigerer Binder wird nicht bemessen"}},
        // A flange width typed in metres: today a 6 mm flange listed "1 cm".
        refused_input{"top flange width in metres",
                      {"0.60", "15", "5", "14", "40", "20", "8", "120", "20", "1000", "200"},
                      {"Zeile 7 (Breite Obergurt Bo [cm]): 0.6 - mindestens 14 cm = B oder 0 "
                       "ohne Obergurt: ein Gurt schmaler als der Steg wird nicht bemessen"}},
        // A top flange narrower than the web: today designed with no
        // effective depth for its own steel.
        refused_input{"top flange narrower than the web",
                      {"3", "15", "0", "20", "0", "0", "0", "100", "12", "500", "200"},
                      {"Zeile 7 (Breite Obergurt Bo [cm]): 3 - mindestens 20 cm = B oder 0 ohne "
                       "Obergurt"}},
        refused_input{"bottom flange a tenth narrower than the web",
                      {"60", "15", "5", "14", "13.9", "20", "8", "120", "20", "1000", "200"},
                      {"Zeile 15 (Breite Untergurt Bu [cm]): 13.9 - mindestens 14 cm = B oder 0 "
                       "ohne Untergurt"}},
        // Depths typed in metres: today listed "Ho 0 cm" and judged with
        // the full 60 cm flange as safe.
        refused_input{"top flange depths in metres",
                      {"60", "0.15", "0.05", "14", "40", "20", "8", "120", "20", "1000", "200"},
                      {"Zeile 9 (Hoehe Obergurt Ho [cm]): 0.15 - mindestens 1 cm oder 0 ohne "
                       "Obergurt: Querschnittsmasse in cm",
                       "Zeile 11 (Voute oben HVo [cm]): 0.05 - mindestens 1 cm oder 0 ohne "
                       "Voute"}},
        // A decimal comma: the line is refused before any value is checked.
        refused_input{"mistyped moment",
                      {"60", "15", "5", "14", "40", "20", "8", "120", "20", "1000,0", "200"},
                      {"Zeile 25 (Feldmoment Mk [kNm]): \"1000,0\" ist keine Zahl"}}));

// One refusal names every value, each message beginning with its line, in
// line order.
TEST_F(girder_refusal, every_refused_value_is_named_on_its_line_in_one_run) {
  use_standard(standard::din_1045_88);
  write_input({"0", "0.15", "0", "-14", "0", "0", "-2", "0.9", "-10", "100", "50"});
  leave_stale_results();
  const program_run_result result = run();
  expect_refused(result,
                 {"Zeile 9 (Hoehe Obergurt Ho [cm]): 0.15 - mindestens 1 cm oder 0 ohne Obergurt",
                  "Zeile 13 (Breite Steg B [cm]): -14 - mindestens 10 cm",
                  "Zeile 19 (Voute unten HVu [cm]): Hoehe der Voute HVu -2 cm ist unzulaessig",
                  "Zeile 21 (Gesamthoehe H [cm]): 0.9 - mindestens 20 cm",
                  "Zeile 23 (Traegerlaenge L [m]): Traegerlaenge L -10 m ist unzulaessig"});
}

TEST_F(girder_refusal, missing_input_file_is_refused_before_reading) {
  // Without "kv_kipps.inp" every read would fail and L would stay 0.
  use_standard(standard::din_1045_88);
  leave_stale_results();
  const program_run_result result = run();
  expect_refused(result, {"Die Eingabedatei kv_kipps.inp fehlt im Programmordner."});
  EXPECT_EQ(occurrences(result.standard_output, "ACHTUNG ! Fehler"), 0);
}

TEST_F(girder_refusal, faulty_lines_of_the_input_and_the_material_file_are_named_in_one_run) {
  folder_.write_file("material.dat", material_file({.rebar_b = "450"}));  // line 7
  girder_input in = sample_i_section;
  in.Hu = "2O";   // a letter O, line 17
  in.L = "20,5";  // line 23
  write_input(in);
  leave_stale_results();
  const program_run_result result = run();
  expect_refused(result, {"Eingabe-Fehler in kv_kipps.inp und material.dat"});
  // The input file's faults first, each file's in line order.
  EXPECT_TRUE(words_in_order(
      result.standard_output,
      {"kv_kipps.inp, Zeile 17 (Hoehe Untergurt Hu [cm]): \"2O\" ist keine Zahl - nur die Zahl "
       "in die Zeile",
       "kv_kipps.inp, Zeile 23 (Traegerlaenge L [m]): \"20,5\" ist keine Zahl",
       "material.dat, Zeile 7 (Betonstahl): Schluessel 450 gibt es nicht"}));
  // The span read as 0 is not refused again as a value.
  EXPECT_EQ(result.standard_output.find("ist unzulaessig"), std::string::npos)
      << result.standard_output;
}

}  // namespace
