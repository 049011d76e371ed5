// Whole runs of the building program whose walls list steel spread along
// both faces: walls whose spread steel falls short are raised to the
// smallest per-face area that carries their forces, with the member price
// and the summary following; a wall whose raised steel reaches the ratio
// limit grows, and its footing follows; a wall whose listed steel holds
// keeps its lines. The section's capacities behind the required areas are
// worked in the tests of the section (spread_wall_section_test.cpp).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "building_test_support.h"

namespace {

const std::string walls_eg = "SYMMETRISCH BEWEHRTE WAENDE EG BIS 1.OG";
const std::string walls_og = "SYMMETRISCH BEWEHRTE WAENDE 1.OG BIS DG";
const std::string member_price =
    "Querschnitt     Schalung-  Beton-  BSt-  Gesamtpreis je 1m Stuetze";

// Runs the building in C fck of the material file and BSt 550 with the
// 39 input values; the listing's lines.
class wall_steel_run : public building_run {
 protected:
  std::vector<std::string> run_in_bst_550(const std::string& fck, const std::string& values) {
    set_material_value(folder_, "30", fck);
    set_material_value(folder_, "503", "550");
    write_input(input_of(values));
    const program_run_result run = folder_.run("building");
    EXPECT_EQ(run.exit_status, 0) << run.standard_output;
    return listing();
  }
};

TEST_F(wall_steel_run, walls_whose_spread_steel_falls_short_list_the_raised_steel) {
  // Guards the wall steel listed as spread along the faces although it was
  // formed for bars at the edge distance: the walls listed 22.04 and 26.18
  // cm2/m, which carry 1.335 and 1.430 of the 1.75-fold forces. C 25/30,
  // BSt 550; six walls 0.20 x 2.03 m, h 1.82 m.
  // - EG: Nk 1787.17, Mk 1993.29, f 0: a_w,req = 20.90 (20.89 fails),
  //   member_as = 20.90 x 1.82 / 1.2 = 31.698 cm2: erf. as 41.80, 2 x
  //   31.698 / 4060 x 200 = 3.12 %; bars 5.225 / 3.135 / 2.09 cm2 need
  //   25.79 / 19.98 / 16.31 mm: o28, o20, o20.
  // - OG: Nk 1338.71, Mk 1923.09, f 0.0094: a_w,req = 19.62 (19.61 fails):
  //   erf. as 39.24, member_as 29.757, 2.93 %; 4.905 / 2.943 / 1.962 cm2
  //   need 24.99 / 19.36 / 15.81 mm: o25, o20, o16.
  const std::vector<std::string> lines = run_in_bst_550(
      "25",
      "4.81 4 4.41 6.87 0 0.27 0.27 0.48 0.48 0.2 2.03 2.85 3.74 3 0 0.6 0.8 150 0.23 0 "
      "0.21 0 0.23 0.1 1.27 3.22 0 50 1.5 3.33 5 0 1.61 2.1 5 0 0.8 1 2");
  EXPECT_EQ(line_after(lines, walls_eg, 3),
            "Stuetzenbreite        0.200 m   Stuetzendicke    2.030 m ");
  EXPECT_EQ(line_after(lines, walls_eg, 12), "Lastausmitte  1.115 m  Zusatzausmitte  0.000 m");
  EXPECT_EQ(line_after(lines, walls_eg, 16),
            "erf. as =   41.80 cm2/m     Gesamter Bewehrungsgehalt :   3.12 %");
  EXPECT_EQ(line_after(lines, walls_eg, 17),
            "Vorschlaege Laengsbewehrung: beidseitig o28/25 | o20/15 | o20/10 cm");
  EXPECT_EQ(line_after(lines, walls_og, 12), "Lastausmitte  1.437 m  Zusatzausmitte  0.009 m");
  EXPECT_EQ(line_after(lines, walls_og, 16),
            "erf. as =   39.24 cm2/m     Gesamter Bewehrungsgehalt :   2.93 %");
  EXPECT_EQ(line_after(lines, walls_og, 17),
            "Vorschlaege Laengsbewehrung: beidseitig o25/25 | o20/15 | o16/10 cm");

  // Member price per position (/ 20; 14 other columns, 6 walls; BSt 550 at
  // 1180 + 160 = 1340 per t, C 25/30 at 98 + 9 = 107 per m3). Formwork
  // ((0.27 + 0.27) x 2 / 3 x 14 + (0.48 + 0.48) x 4 / 3 x 14 + (0.2 +
  // 2.03) x 2 x 6) x 1.05 = 52.206 m2 -> 2.61 at 36.50 = 95.28; concrete
  // (0.0729 / 3 x 14 + 0.2304 x 2 / 3 x 14 + 0.406 x 6) x 1.05 = 5.1729 m3
  // -> 0.26 at 107 = 27.68. Steel: the ground-floor wall's bars rise from
  // 16.716 to 31.698 cm2 a side, x 0.785 x 2 x 1.2 (d 2.03 / 4 raised to
  // 1.2) and 6 walls, x 1.1 x 1.25: + 6 x 14.982 x 1.884 x 1.375 = 232.87
  // kg on the 524.30 kg of the columns and the walls' stirrups and old bars
  // (26.22 a position before): 757.17 kg -> 37.86, x 1.34 = 1014.61 ->
  // 50.73; together 1905.52 + 553.50 + 1014.61 = 3473.63 -> 173.68 Euro.
  EXPECT_EQ(line_after(lines, member_price, 2), "    Material     2.61 m2     0.26 m3    37.86 kg");
  EXPECT_EQ(line_after(lines, member_price, 3),
            "1.00 m Hoehe    95.28       27.68       50.73       173.68 Euro");

  // Summary over 2.85 + 3 x 3.74 = 14.07 m: members 3473.63 x 14.07 =
  // 48,873.9 Euro, 757.17 x 14.07 = 10,653 kg; with the slabs (173,935.5
  // Euro, 71,782 kg) and the footings (35,887.1 Euro, 5,945 kg), which do
  // not change: 258,696.6 Euro and 88,381 kg; over 4 x 19.24 x 15.69 =
  // 1207.50 m2 and 301.876 x 14.07 = 4247.39 m3: 214.24 and 60.91 Euro,
  // 73.19 and 20.81 kg.
  EXPECT_TRUE(has_line(lines, "Komplettpreis aller Stuetzungen          48,874 Euro"));
  EXPECT_TRUE(has_line(lines, "dabei BSt Bedarf aller Stuetzen              11 t"));
  EXPECT_TRUE(has_line(lines, "Komplettpreis Rohbau                    258,697 Euro"));
  EXPECT_TRUE(has_line(lines, "beruecksichtigt dabei BSt                    88 t"));
  EXPECT_TRUE(has_line(lines, "Kenndaten Preis    214.20 Euro je m2    60.90 Euro je m3"));
  EXPECT_TRUE(has_line(lines, "Kenndaten BSt       73.20 kg   je m2    20.80 kg   je m3"));
}

TEST_F(wall_steel_run, a_wall_whose_raised_steel_reaches_the_ratio_limit_grows_with_its_footing) {
  // Guards a wall listed with 5.99 % of spread steel that carries 1.30 of
  // the 1.75-fold forces. C 50/60, BSt 550, earthquake zone 1; three walls
  // entered as 0.23 x 1.78 m.
  // - EG (Nk 2787.50, Mk 4226.70): 23 x 178 and 24 x 180 reach the wall
  //   limit 4.5 % before their layouts hold (a_w,req 77.45 and 72.10); at
  //   25 x 182, h 163, f = 1.82 x 1.898 x 0.00625 = 0.0216 m: a_w,req =
  //   67.04, member_as = 67.04 x 1.63 / 1.2 = 91.063 cm2, erf. as 134.08,
  //   2 x 91.063 / 4550 x 200 = 8.01 %; bars 16.76 cm2 at 25 cm need 46.2
  //   mm (left out), 10.056 at 15 cm 35.8 -> o40, 6.704 at 10 cm 29.2 ->
  //   o32.
  // - OG (Nk 2207.52, Mk 4125.54): 23 x 178 needs 72.15 (4.70 %); at 24 x
  //   180, h 162, f = 1.8 x 0.265 x 0.00625 = 0.0030 m: a_w,req = 67.39,
  //   member_as 90.977, erf. as 134.78, 2 x 90.977 / 4320 x 200 = 8.42 %.
  const std::vector<std::string> lines = run_in_bst_550(
      "50",
      "7.76 2 5.28 5.07 2 0.26 0.35 0.48 0.27 1.78 0.23 3.54 3.24 4 0.0 0.79 1.07 150 "
      "0.19 0 0.2 0.15 0.23 0 1.75 3.47 22.7 0 1.69 3.22 0 85.3 1.09 1.09 0 0 0.32 4 1");
  EXPECT_EQ(line_after(lines, walls_eg, 3),
            "Stuetzenbreite        0.250 m   Stuetzendicke    1.820 m ");
  EXPECT_EQ(line_after(lines, walls_eg, 4), "        --> Beachte korrigierte Eingabewerte!");
  EXPECT_EQ(line_after(lines, walls_eg, 5),
            "Statische Nutzhoehe   1.630 m   Knicklaenge     11.505 m ");
  EXPECT_EQ(line_after(lines, walls_eg, 13), "Lastausmitte  1.516 m  Zusatzausmitte  0.022 m");
  EXPECT_EQ(line_after(lines, walls_eg, 17),
            "erf. as =  134.08 cm2/m     Gesamter Bewehrungsgehalt :   8.01 %");
  EXPECT_EQ(line_after(lines, walls_eg, 18),
            "Vorschlaege Laengsbewehrung: beidseitig o40/15 | o32/10 cm");
  EXPECT_EQ(line_after(lines, walls_og, 3),
            "Stuetzenbreite        0.240 m   Stuetzendicke    1.800 m ");
  EXPECT_EQ(line_after(lines, walls_og, 4), "        --> Beachte korrigierte Eingabewerte!");
  EXPECT_EQ(line_after(lines, walls_og, 13), "Lastausmitte  1.869 m  Zusatzausmitte  0.003 m");
  EXPECT_EQ(line_after(lines, walls_og, 17),
            "erf. as =  134.78 cm2/m     Gesamter Bewehrungsgehalt :   8.42 %");
  EXPECT_EQ(line_after(lines, walls_og, 18),
            "Vorschlaege Laengsbewehrung: beidseitig o40/15 | o32/10 cm");

  // Member price per position (/ 15; 12 other columns, 3 walls; C 50/60 at
  // 98 + 39 = 137 per m3). Formwork ((0.35 + 0.26) x 2 / 3 x 12 + (0.48 +
  // 0.27) x 4 / 3 x 12 + (1.82 + 0.25) x 2 x 3) x 1.05 = 30.765 m2 -> 2.05
  // at 36.50 = 74.86; concrete (0.091 / 3 x 12 + 0.1296 x 2 / 3 x 12 +
  // 0.455 x 3) x 1.05 = 2.9041 m3 -> 0.19 at 137 = 26.52. Steel, the wall
  // factor 1.2: bars 91.063 x 0.785 x 2 x 1.2 = 171.56 kg (were 61.336 ->
  // 115.56); stirrups 2 x 1.2 x (2 (176 + 19) + 12) x 2.907 x 0.003925 =
  // 11.01 kg (shear 0.4 x 3412.9 x 0.95 / (0.85 x 167) / 550 x 175 = 2.907
  // cm2/m; were 10.875 at 23 x 178): + 3 x (56.006 + 0.133) x 1.375 =
  // 231.57 kg on 891.73: 1123.31 kg -> 74.89, x 1.34 = 1505.23 -> 100.35;
  // together 1122.92 + 397.86 + 1505.23 = 3026.01 -> 201.73 Euro.
  EXPECT_EQ(line_after(lines, member_price, 2), "    Material     2.05 m2     0.19 m3    74.89 kg");
  EXPECT_EQ(line_after(lines, member_price, 3),
            "1.00 m Hoehe    74.86       26.52      100.35       201.73 Euro");

  // Wall footing under 1.82 x 0.25 (slender, q 5, zone 1: 180 kN/m2, edge
  // 234): k = INT((7.28 + 7) / 10) = 1, start 1.92 x 0.85, grown to 11.27
  // x 2.254 (11.22 gives 180.04); G = 11.27 x 2.254 x 1.07 x 25 = 679.52;
  // M + H h = 4226.70 + 341.29 x 1.07 = 4591.88, Nt = 3467.02, et = 1.3244
  // (a / 3 = 3.757, a / 6 = 1.878): sigma = 3467.02 / 2.254 / 8.6211 =
  // 178.42; ec = 1.6473 < a / 6: sigma1,2 = (1 +- 0.87701) x 109.731 =
  // 205.97 / 13.50; c = 4.725, sigma f = 125.27: Ma = 2.254 x (62.64 +
  // 26.90) x 4.725^2 = 4505.6, Mb = 2787.50 x 2.004 / 8 = 698.27 kNm. d =
  // 1.00 m, beta_R 3314.3 N/cm2: Ma' / K = 10.56 (second range): x =
  // 21.923, Z = (21.923 - 0.135 x 78.077) x 100 x 3314.3 x 2.254, As =
  // 154.61 cm2, 26 o28 (ds 2.75 -> 2.8 from 26 bars) = 160.10; As_b = 22.52
  // (search), 76 o8 = 38.20.
  const std::string wall_footing = "EINZELFUNDAMENT UNTER WAENDE";
  EXPECT_EQ(line_after(lines, wall_footing, 4),
            "Stuetzenbreite          1.82 m               0.25 m");
  EXPECT_EQ(line_after(lines, wall_footing, 5),
            "Fundamentlaenge        11.27 m               2.25 m");
  EXPECT_EQ(line_after(lines, wall_footing, 6), "Fundamentdicke          1.07 m ");
  EXPECT_EQ(line_after(lines, wall_footing, 13), "Fundament EG       679.52 kN");
  EXPECT_EQ(line_after(lines, wall_footing, 17),
            "Staendige Last   E  =    0.00 m  <  zul. E  =    1.88 m");
  EXPECT_EQ(line_after(lines, wall_footing, 18),
            "Gesamtlasten     E  =    1.32 m  <  zul. E  =    3.76 m");
  EXPECT_EQ(line_after(lines, wall_footing, 22),
            "Sohlpressung k =    178.42 kN/m2  <  zul. =   180.00 kN/m2");
  EXPECT_EQ(line_after(lines, wall_footing, 23),
            "Max. S k       =    205.97 kN/m2  <  zul. =   234.00 kN/m2");
  EXPECT_EQ(line_after(lines, wall_footing, 24), "Min. S k       =     13.50 kN/m2");
  EXPECT_EQ(line_after(lines, wall_footing, 28), "M-X  =          4505.61 kNm         6397.97 kNm");
  EXPECT_EQ(line_after(lines, wall_footing, 29), "M-Y  =           698.27 kNm          991.54 kNm");
  EXPECT_EQ(line_after(lines, wall_footing, 36),
            "AS-X = 154.61 cm2  Vorschlag : AS-X = 26 o 28 / 15 = 160.10 cm2");
  EXPECT_EQ(line_after(lines, wall_footing, 37),
            "AS-Y =  22.52 cm2  Vorschlag : AS-Y = 76 o  8 / 15 =  38.20 cm2");

  // The summary lists the grown wall and its footing: 1.82 x 0.25 = 0.455
  // m2, 11.27 x 2.254 = 25.40 m2. Members 3026.01 x 16.50 = 49,929 Euro,
  // 1123.31 x 16.5 = 18,535 kg.
  EXPECT_TRUE(has_line(lines, "Innen Waende    Sx 3  1.82 m  Sy 3  0.25 m  Flaeche 3  0.455 m2"));
  EXPECT_TRUE(
      has_line(lines, "Waende      11.27 m            2.25 m           25.40 m2    1.07 m"));
  EXPECT_TRUE(has_line(lines, "Komplettpreis aller Stuetzungen          49,929 Euro"));
  EXPECT_TRUE(has_line(lines, "dabei BSt Bedarf aller Stuetzen              19 t"));
}

TEST_F(wall_steel_run, a_wall_whose_listed_steel_holds_keeps_its_lines) {
  // C 20/25 (beta_R 16), BSt 550; walls 0.26 x 3.62 m, h INT(0.8 x 362) =
  // 289. Upper floors: Nk 2869.37, Mk 6726.81, lambda 11.4 (no f); e/d =
  // 2.34432 / 3.62 = 0.64760, nu = 2869.37 / 0.26 / 3.62 / 16000 = 0.19054
  // <= nu_lim = (1 - 0.7 x 0.25260) / 4 = 0.20580: omega = 1.75 x 0.19054
  // x 0.31909 x 1.25260 / 0.74740 = 0.17832, rho1 = 0.17832 x 16 / 550 =
  // 0.0051874, As = 0.0051874 x 0.9412 x 10^4 = 48.824 cm2: erf. as =
  // 48.824 x 2.4 / 2.89 = 40.55, 2 x 48.824 / 9412 x 200 = 2.075 (2.07496:
  // 2.07); a_w = 20.27 a face holds (the layout needs 19.97). Bars 5.068 /
  // 3.041 / 2.027 cm2 need 25.40 / 19.68 / 16.07 mm: o28, o20, o20.
  const std::vector<std::string> lines = run_in_bst_550(
      "20",
      "6.75 3 6.27 4.11 0 0.35 0.47 0.25 0.33 3.62 0.26 3.07 3.67 4 0.0 0.84 0.83 250 "
      "0.22 0.14 0.27 0 0.23 0 1.22 4.01 3.5 0 0.98 3.63 0 52.1 1.04 2.83 0 0 0.62 4 3");
  EXPECT_EQ(line_after(lines, walls_og, 3),
            "Stuetzenbreite        0.260 m   Stuetzendicke    3.620 m ");
  EXPECT_EQ(line_after(lines, walls_og, 10),
            "   Biegemoment    Mk   6726.81 kNm    Md   9552.07 kNm");
  EXPECT_EQ(line_after(lines, walls_og, 16),
            "erf. as =   40.55 cm2/m     Gesamter Bewehrungsgehalt :   2.07 %");
  EXPECT_EQ(line_after(lines, walls_og, 17),
            "Vorschlaege Laengsbewehrung: beidseitig o28/25 | o20/15 | o20/10 cm");
}

}  // namespace
