// Whole runs of the building program, the part of the listing after the
// vertical loads worked by hand: the sample's earthquake, wind and extra
// loads, an inner column and a wall, the member price, two footings and the
// summary with its key figures; and the variants without walls, without
// upper and top floors, and with the loads on the width (two axis fields).
#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "building_test_support.h"

namespace {

// The number that starts at column `from` (from 0) of a line; NaN-free 0
// when the line is too short.
double number_at(const std::string& line, std::size_t from) {
  return from < line.size() ? std::strtod(line.c_str() + from, nullptr) : 0;
}

// The 39 input values from one line of blank-separated texts.
building_input_texts input_of(const std::string& values) {
  building_input_texts texts;
  std::istringstream in(values);
  for (std::string& text : texts) in >> text;
  return texts;
}

// Replaces one value line of the sample "material.dat" in a program folder
// (the fck "30" or the steel key "503").
void set_material_value(temporary_program_folder& folder, const std::string& from,
                        const std::string& to) {
  std::string material = folder.read_file("material.dat");
  const std::size_t at = material.find("\r\n" + from + "\r\n");
  ASSERT_NE(at, std::string::npos) << from;
  material.replace(at + 2, from.size(), to);
  folder.write_file("material.dat", material);
}

const std::string quake_heading = "ERDBEBEN horizontale Ersatzlasten - vereinfachtes Verfahren";
const std::string loads_heading =
    "UEBERSICHT DER HORIZONTALLASTEN charakteristische Gebaeudelasten";
const std::string moments_heading =
    "UEBERSICHT DER MOMENTENBELASTUNG charakteristische Gebaeudelasten";

TEST_F(building_run, sample_loads_members_footings_and_summary_by_hand) {
  folder_.add_sample_file("KV_Decke.inp");
  const program_run_result run = folder_.run("building");
  EXPECT_EQ(run.exit_status, 0) << run.standard_output;
  const std::vector<std::string> lines = listing();

  // Earthquake mass: slabs EG 1.5 + 7.25 / 6.25, OG 1.5 + 5.5 / 3.25, DG
  // (22 cm) 1.5 + 5.5 / 2.0 kN/m2; means (8.75 + 2 x 7 + 7) / 4 = 7.4375
  // and (6.25 + 2 x 3.25 + 2) / 4 = 3.6875; four slabs of 468 m2: 13923.0
  // kN and x 0.25 (two OG) 1725.7 kN; members over 12.5 m (0.09 + 0.16 +
  // 0.75) x 25 x 12.5 / 3 = 104.167 kN x 20 positions = 2083.33 kN; sum
  // 17732.04 kN; zone 1: 1 x 1773.204 x 0.85 (two OG) = 1507.22 kN.
  EXPECT_EQ(line_after(lines, quake_heading, 2), "Stuetzen und Waende Eigengewicht       208.33 t");
  EXPECT_EQ(line_after(lines, quake_heading, 3), "Geschossdecken Eigengewicht           1392.30 t");
  EXPECT_EQ(line_after(lines, quake_heading, 4),
            "Geschossdecken Anteil Nutzlasten       172.57 t nach EC 8");
  EXPECT_EQ(line_after(lines, quake_heading, 5), "Summe aller Massen                    1773.21 t");
  EXPECT_EQ(line_after(lines, quake_heading, 7),
            "Gesamterdbeben Ersatzkraft            1507.23 kN in jeder Richtung");
  // Wind on the length (loads across the width): 24 x 1.15 x 0.80 x 1.3
  // (12.5 / 19.5 > 0.25) = 28.704 kN/m, five walls x 1.2: 6.889 kN/m;
  // storeys of 3.125 m: EG 12.5 x 6.889 = 86.11, OG 9.375 x 6.889 = 64.58
  // kN; moments 6.889 x 3.125^2 x (4 + 3 + 2 + 1) = 672.75, x 9 = 605.47.
  // Earthquake: 1507.22 x 1.15 x 1.2 / 1.75 = 1188.56 kN over the storey
  // sum 10 and five walls: u = 23.771 kN; EG 10 u = 237.71, OG 9 u =
  // 213.94 kN; moments u x 3.125 x (16 + 9 + 4 + 1) = 2228.54, x 29 =
  // 2154.26 kNm.
  EXPECT_EQ(line_after(lines, loads_heading, 3),
            "           Wind Lasten       0.00          0.00         64.58  kN");
  EXPECT_EQ(line_after(lines, loads_heading, 4),
            " Ersatzlasten Erdbeben       0.00          0.00        213.94  kN");
  EXPECT_EQ(line_after(lines, loads_heading, 8),
            "           Wind Lasten       0.00          0.00         86.11  kN");
  EXPECT_EQ(line_after(lines, loads_heading, 9),
            " Ersatzlasten Erdbeben       0.00          0.00        237.71  kN");
  EXPECT_EQ(line_after(lines, moments_heading, 3),
            "           Wind Lasten       0.00          0.00        605.47  kNm");
  EXPECT_EQ(line_after(lines, moments_heading, 4),
            " Ersatzlasten Erdbeben       0.00          0.00       2154.26  kNm");
  EXPECT_EQ(line_after(lines, moments_heading, 8),
            "           Wind Lasten       0.00          0.00        672.75  kNm");
  EXPECT_EQ(line_after(lines, moments_heading, 9),
            " Ersatzlasten Erdbeben       0.00          0.00       2228.54  kNm");

  // Inner column EG, 40 x 40 cm, walls stabilise: sk = 0.85 x 3.5 = 2.975
  // m, lambda = 2.975 / 0.4 x sqrt(12) = 25.76; N = 2352.88 kN, M = N / 200
  // x 3.5 = 41.18 kNm, V = N / 200 = 11.76 kN; e = 0.0175 m, e/d = 0.04375,
  // f = 0.4 x 5.764 x sqrt(0.14375) / 100 = 0.0087 m; e/d = 0.06560; h = 35,
  // r1 = 0.1429, nu_lim = 0.225; betaR = 38 / 1.75 = 21.714, nu = 2352.88 /
  // 0.16 / 21714 = 0.6772; k = 3.2 x 0.0656 + 1.68 = 1.890; omega = (2.1 x
  // 0.6772 x (2.914 x 0.0656 + 1) - 1) / (1.890 + 0.7 x 0.6772 x 0.0656) =
  // 0.3613 (above 0.3, no refinement); rho1 = 0.3613 x 21.714 / 500 =
  // 0.015691, As = 0.015691 x 1600 = 25.105 cm2 a face, 50.21 in all,
  // 3.14 % (limit 9 / 1.5 = 6, x 0.7 = 4.2: no widening). Bars: 4 x 12.55
  // cm2 -> INT(39.98 + 0.9) = 40; 8 x 6.28 -> 29 -> o32; 12 x 4.18 -> 23 ->
  // o25.
  const std::string inner = "SYMMETRISCH BEWEHRTE INNEN STUETZE EG BIS 1.OG";
  EXPECT_EQ(line_after(lines, inner, 4),
            "Statische Nutzhoehe   0.350 m   Knicklaenge      2.975 m ");
  EXPECT_EQ(line_after(lines, inner, 5), "Schlankheit lambda   26");
  EXPECT_EQ(line_after(lines, inner, 9), "   Normalkraft    Nk   2352.88 kN     Nd   3341.08 kN ");
  EXPECT_EQ(line_after(lines, inner, 10), "   Biegemoment    Mk     41.18 kNm    Md     58.47 kNm");
  EXPECT_EQ(line_after(lines, inner, 12), "Lastausmitte  0.018 m  Zusatzausmitte  0.009 m");
  EXPECT_EQ(line_after(lines, inner, 16),
            "erf. AS =   50.21 cm2     Gesamter Bewehrungsgehalt :   3.14 %");
  EXPECT_EQ(line_after(lines, inner, 17),
            "Vorschlaege Gesamtlaengsbewehrung: 4o40mm | 8o32mm | 12o25mm |");

  // Wall EG 25 x 300 cm: h = INT(0.8 x 300) = 240, r1 = 0.25, nu_lim =
  // 0.20625; M = 2228.54 + 15.63 = 2244.17, V = 237.71 + 2 = 239.71; sk =
  // 3.25 x 3.5 = 11.375, lambda 13.1 (no f); e = 0.8845, e/d = 0.2948; nu =
  // 2537.25 / 0.75 / 21714 = 0.1558 <= nu_lim: omega < 0, the minimum path:
  // wm = 0.0921, k = 2, nu_r = (2 x 0.0921 + 1) / 2.1 / ((3.95 - 0.3224 -
  // 0.0297) x 0.2948 + 1) = 0.2736, Ac = 0.25 x 0.1558 / 0.2736 x 3 =
  // 0.4270 m2, As = 0.004 x 4270 = 17.08 cm2 (17.08 x 2.4 / 2.4 per m),
  // 2 x 17.08 / 25 / 300 x 200 = 0.91 %; bars 8.54 cm2/m a face: /4 ->
  // 16.5 mm -> o20, /6.67 -> 12.8 -> o14, /10 -> 10.4 -> o12.
  const std::string wall = "SYMMETRISCH BEWEHRTE WAENDE EG BIS 1.OG";
  EXPECT_EQ(line_after(lines, wall, 4),
            "Statische Nutzhoehe   2.400 m   Knicklaenge     11.375 m ");
  EXPECT_EQ(line_after(lines, wall, 10), "   Biegemoment    Mk   2244.17 kNm    Md   3186.72 kNm");
  EXPECT_EQ(line_after(lines, wall, 11), "   Querkraft      Vk    239.71 kN     Vd    340.39 kN ");
  EXPECT_EQ(line_after(lines, wall, 16),
            "erf. as =   17.08 cm2/m     Gesamter Bewehrungsgehalt :   0.91 %");
  EXPECT_EQ(line_after(lines, wall, 17),
            "Vorschlaege Laengsbewehrung: beidseitig o20/25 | o14/15 | o12/10 cm");

  // Member price per position (/ 20): formwork ((0.3 + 0.3) x 2 / 3 x 15 +
  // (0.4 + 0.4) x 2 x 2 / 3 x 15 + (0.25 + 3) x 2 x 5) x 1.05 = 57.225 m2
  // -> 2.86 m2 at 36.50 = 104.44; concrete (0.09 / 3 x 15 + 0.16 x 2 / 3 x
  // 15 + 0.75 x 5) x 1.05 = 6.09 m3 -> 0.30 m3 at 111 = 33.80.
  const std::string member_price =
      "Querschnitt     Schalung-  Beton-  BSt-  Gesamtpreis je 1m Stuetze";
  EXPECT_EQ(line_after(lines, member_price, 2).substr(0, 36),
            "    Material     2.86 m2     0.30 m3");
  EXPECT_EQ(line_after(lines, member_price, 3).substr(0, 36),
            "1.00 m Hoehe   104.44       33.80   ");

  // Inner footing: 0.4 + 0.1 grown by 0.05 to 3.25 m square, h 0.8; G =
  // 3.25^2 x 0.8 x 25 = 211.25 kN; Nt = 2564.13, M + H h = 41.176 + 11.76 x
  // 0.8 = 50.584, et = 0.01973; sigma = 2564.13 / 3.25 / 3.2105 = 245.74
  // (3.20 m gives 252.9 > 250); ec = 0.0215, N / a^2 = 222.76: sigma1,2 =
  // (1 +- 0.0397) x 222.76 = 231.60 / 213.92; c = 1.425, sigma f = 223.85:
  // Ma = 3.25 x (111.92 + 2.58) x 1.425^2 = 755.69, Mb = 2352.88 x 2.85 / 8
  // = 838.21 kNm. Punching at h 0.80: dc = 0.452, hm = 0.73, D = 1.912, r =
  // 0.956; pn = 227.96, pf = 217.56; Q = 2352.88 - 445.52 x pi x 0.956^2 /
  // 2 = 1713.29 kN; tau = 1713.29 / (pi x 1.182) / 0.73 x 1.4 = 0.8849; mu
  // = (1.2 / 3.25 x 2) / 2 = 0.36923, limit 2 = 0.63 sqrt(0.36923) x
  // 2.084571 = 0.7980 <= tau: the footing is 0.05 m thicker (it used to
  // pass against kappa1 x tau_012 = 0.9606).
  // At h 0.85 (plan, pressures and moments kept): d = 0.78, As_a = 35.33
  // (search, M' / K = 3.08), 23 bars at INT(3.25 / 0.15 + 1.55), sqrt(35.33
  // / 23 x 1.273) = 1.40 cm -> o14, n' = INT(22.95 + 1.55) = 24: 36.95 cm2;
  // As_b = 39.30, 1.48 cm -> o16, 23 x 2.01 = 46.24. Punching: hm = 0.78, D
  // = 2.012, r = 1.006, ud = 1.232; pn = 228.23, pf = 217.29; Q = 2352.88 -
  // 445.52 x pi x 1.006^2 / 2 = 1644.64 kN (x 1.42 = 2335.39); tau =
  // 1644.64 / (pi x 1.232) / 0.78 / 1000 x 1.4 = 0.7627 (x 1.42 = 1.0830);
  // mu = 1.25 / 3.25 = 38 %: limit 1 = 1.82 x 0.62017 x tau_011b 0.5472 =
  // 0.6176 (x 1.42 = 0.8770) <= tau < limit 2 = 0.63 x 0.62017 x 2.084571
  // = 0.8145: punching steel 1644.64 x 13.125 / 500 = 43.17 cm2.
  const std::string inner_footing = "EINZELFUNDAMENT UNTER INNEN STUETZEN";
  EXPECT_EQ(line_after(lines, inner_footing, 5),
            "Fundamentlaenge         3.25 m               3.25 m");
  EXPECT_EQ(line_after(lines, inner_footing, 6),
            "Fundamentdicke          0.85 m --> Korrigierter Eingabewert!");
  EXPECT_EQ(line_after(lines, inner_footing, 13), "Fundament EG       211.25 kN");
  EXPECT_EQ(line_after(lines, inner_footing, 22),
            "Sohlpressung k =    245.74 kN/m2  <  zul. =   250.00 kN/m2");
  EXPECT_EQ(line_after(lines, inner_footing, 23),
            "Max. S k       =    231.60 kN/m2  <  zul. =   325.00 kN/m2");
  EXPECT_EQ(line_after(lines, inner_footing, 24), "Min. S k       =    213.92 kN/m2");
  EXPECT_EQ(line_after(lines, inner_footing, 28),
            "M-Y  =           755.69 kNm         1073.09 kNm");
  EXPECT_EQ(line_after(lines, inner_footing, 29),
            "M-X  =           838.21 kNm         1190.26 kNm");
  EXPECT_EQ(line_after(lines, inner_footing, 36),
            "AS-Y =  35.33 cm2  Vorschlag : AS-Y = 24 o 14 / 15 =  36.95 cm2");
  EXPECT_EQ(line_after(lines, inner_footing, 37),
            "AS-X =  39.30 cm2  Vorschlag : AS-X = 23 o 16 / 15 =  46.24 cm2");
  EXPECT_EQ(line_after(lines, inner_footing, 41),
            "Querkraft im Rundschnitt red. Vd =   2335.39   kN");
  EXPECT_EQ(line_after(lines, inner_footing, 42),
            "Rechenwert der Schubspannung     =      1.0830 MN/m2");
  EXPECT_EQ(line_after(lines, inner_footing, 43), "Bewehrungsgehalt im Gurtstreifen =     38 %");
  EXPECT_EQ(line_after(lines, inner_footing, 44),
            "Schubspannungsgrenze             =      0.8770 MN/m2");
  EXPECT_EQ(line_after(lines, inner_footing, 45),
            "Erf. Schubbewehrung              =     43.17 cm2");

  // Wall footing: 3.0 > 5 x 0.25 is slender, q = 5; zone 1 raises the
  // pressure to 300 (edge 390); k = INT((12 + 7) / 10) = 1, start 3.1 x
  // 0.85, grown to 7.75 x 1.55; G = 240.25; M + H h = 2244.17 + 239.71 x
  // 0.8 = 2435.94, Nt = 2777.50, et = 0.8770: sigma = 2777.5 / 1.55 /
  // 5.9959 = 298.86 (7.70 gives 303.1); ec = 0.9601 < 7.75 / 6: sigma1,2 =
  // (1 +- 0.7433) x 211.22 = 368.21 / 54.22.
  const std::string wall_footing = "EINZELFUNDAMENT UNTER WAENDE";
  EXPECT_EQ(line_after(lines, wall_footing, 5),
            "Fundamentlaenge         7.75 m               1.55 m");
  EXPECT_EQ(line_after(lines, wall_footing, 22),
            "Sohlpressung k =    298.86 kN/m2  <  zul. =   300.00 kN/m2");
  EXPECT_EQ(line_after(lines, wall_footing, 23),
            "Max. S k       =    368.21 kN/m2  <  zul. =   390.00 kN/m2");
  EXPECT_EQ(line_after(lines, wall_footing, 24), "Min. S k       =     54.22 kN/m2");

  // Footing price per position: formwork (2 x 3.6 / 3 x 15 x 0.6 + 2 x 6.5
  // x 2 / 3 x 15 x 0.85 + 2 x 9.3 x 5 x 0.8) x 1.05 = 216.83 m2 -> 10.84;
  // concrete (3.24 / 3 x 15 x 0.6 + 10.5625 x 10 x 0.85 + 12.0125 x 5 x
  // 0.8) x 1.05 = 154.93 m3 -> 7.75; steel of the inner footing 3.25 x
  // (35.33 + 39.30) x 0.98125 = 237.99 kg (255.22 at 0.80 m): 342.96 -
  // 17.23 x 10 x 1.265 / 20 = 332.07 kg.
  EXPECT_TRUE(has_line(lines, "     Material    10.84 m2     7.75 m3   332.07 kg"));

  // Totals: slabs 70,473 + 122,070 + 66,579 = 259,122 (each rounded;
  // 150.5835, 130.4166 and 142.2635 Euro/m2 over 468 m2);
  // members 190.7164 x 20 x 12.5 = 47,679; footings (395.71 + 859.86 +
  // 403.47 = 1659.03) x 20 = 33,181; together 339,982 Euro over 468 x 3 =
  // 1404 m2 (242.2) and 5850 m3 (58.1).
  EXPECT_TRUE(has_line(lines, "Komplettpreis der Decke ueber EG         70,473 Euro"));
  EXPECT_TRUE(has_line(lines, "Komplettpreis aller Stuetzungen          47,679 Euro"));
  EXPECT_TRUE(has_line(lines, "Komplettpreis aller Fundamente           33,181 Euro"));
  EXPECT_TRUE(has_line(lines, "Komplettpreis Rohbau                    339,982 Euro"));
  EXPECT_TRUE(has_line(lines, "Kenndaten Preis    242.20 Euro je m2    58.10 Euro je m3"));
}

TEST_F(building_run, without_walls_the_columns_take_the_loads_and_grow) {
  // Walls entered as the inner columns (0.40 x 0.40): no walls.
  building_input_texts texts = sample_input_texts();
  set_input(texts, at_wall_sx, "0.40");
  set_input(texts, at_wall_sy, "0.40");
  write_input(texts);
  const program_run_result run = folder_.run("building");
  EXPECT_EQ(run.exit_status, 0) << run.standard_output;
  const std::vector<std::string> lines = listing();

  // All slabs at 22 cm (no wall punching): gk mean 7.0, 4 x 468 x 7 =
  // 13104 kN; members (0.09 + 0.16 + 0.16) x 25 x 12.5 / 3 x 20 = 854.17
  // kN; sum 15683.9; x 0.85 = 1333.13 kN.
  EXPECT_EQ(line_after(lines, quake_heading, 2), "Stuetzen und Waende Eigengewicht        85.42 t");
  EXPECT_EQ(line_after(lines, quake_heading, 7),
            "Gesamterdbeben Ersatzkraft            1333.13 kN in jeder Richtung");
  // Every column a stabiliser: wind 28.704 / 20 x 1.2 = 1.7222 kN/m, EG
  // 12.5 x 1.7222 = 21.53 kN; earthquake 1333.13 x 0.78857 / 20 = 52.56
  // kN; extra 10 / 20 / 4 = 0.125 a storey, EG 0.50 kN; the wall field
  // repeats the column value.
  EXPECT_EQ(line_after(lines, loads_heading, 8),
            "           Wind Lasten      21.53         21.53         21.53  kN");
  EXPECT_EQ(line_after(lines, loads_heading, 9),
            " Ersatzlasten Erdbeben      52.56         52.56         52.56  kN");
  EXPECT_EQ(line_after(lines, loads_heading, 10),
            "   Zusaetzliche Lasten       0.50          0.50          0.50  kN");
  EXPECT_FALSE(has_line(lines, "SYMMETRISCH BEWEHRTE WAENDE EG BIS 1.OG"));

  // Inner column EG: sk = 2 x 3.5 = 7.0 m; M = 492.78 + 3.91 = 496.69 kNm,
  // V = 52.56 + 0.50 = 53.06 kN; the section grows (rho >= 6 %: b + 1,
  // d + 2) to 46 x 52 cm: lambda 46.6, e/d = (0.2195 + 0.0866) / 0.52 =
  // 0.5887, nu = 2262.31 / 0.2392 / 21714 = 0.4356 > nu_lim 0.2314,
  // omega = 0.6358, As = 0.6358 x 21.714 / 500 x 2392 x 2 = 132.09 cm2,
  // 5.52 % (the first section below 6 %).
  const std::string inner = "SYMMETRISCH BEWEHRTE INNEN STUETZE EG BIS 1.OG";
  EXPECT_EQ(line_after(lines, inner, 3),
            "Stuetzenbreite        0.460 m   Stuetzendicke    0.520 m ");
  EXPECT_EQ(line_after(lines, inner, 4), "        --> Beachte korrigierte Eingabewerte!");
  EXPECT_EQ(line_after(lines, inner, 5),
            "Statische Nutzhoehe   0.470 m   Knicklaenge      7.000 m ");
  EXPECT_EQ(line_after(lines, inner, 11), "   Biegemoment    Mk    496.69 kNm    Md    705.30 kNm");
  EXPECT_EQ(line_after(lines, inner, 17),
            "erf. AS =  132.09 cm2     Gesamter Bewehrungsgehalt :   5.52 %");

  // Inner footing: the pressure raised to 300 (zone 1), widenings 0.5 and
  // 1.0: start 1.52 x 0.96, q = 1.5833, grown to 3.87 x 2.444; G = 189.18;
  // M + H h = 496.69 + 53.06 x 0.8 = 539.14, Nt = 2451.49, et = 0.2199:
  // sigma = 2451.49 / 2.4442 / 3.4302 = 292.40 (3.82 gives 300.1); ec =
  // 0.2383: sigma1 = 1.3695 x 239.17 = 327.54.
  const std::string inner_footing = "EINZELFUNDAMENT UNTER INNEN STUETZEN";
  EXPECT_EQ(line_after(lines, inner_footing, 4),
            "Stuetzenbreite          0.52 m               0.46 m");
  EXPECT_EQ(line_after(lines, inner_footing, 5),
            "Fundamentlaenge         3.87 m               2.44 m");
  EXPECT_EQ(line_after(lines, inner_footing, 22),
            "Sohlpressung k =    292.40 kN/m2  <  zul. =   300.00 kN/m2");
  EXPECT_EQ(line_after(lines, inner_footing, 23),
            "Max. S k       =    327.54 kN/m2  <  zul. =   390.00 kN/m2");
  EXPECT_FALSE(has_line(lines, "EINZELFUNDAMENT UNTER WAENDE"));
  EXPECT_TRUE(has_line(lines, "Richtwert Kalkulationsdaten STUETZEN"));
}

TEST_F(building_run, a_ground_floor_alone_carries_one_storey_of_loads) {
  building_input_texts texts = sample_input_texts();
  set_input(texts, at_og_count, "0");
  set_input(texts, at_storey_h_dg, "0");
  write_input(texts);
  const program_run_result run = folder_.run("building");
  EXPECT_EQ(run.exit_status, 0) << run.standard_output;
  const std::vector<std::string> lines = listing();

  // One slab (29 cm over EG): 468 x 8.75 = 4095 kN, live share 0.3: 468 x
  // 0.3 x 6.25 = 877.5 kN; members (0.09 + 0.16 + 0.75) x 25 x 3.5 / 3 x
  // 20 = 583.33 kN; 5555.83 kN, not reduced (no OG): 555.58 kN.
  EXPECT_EQ(line_after(lines, quake_heading, 4),
            "Geschossdecken Anteil Nutzlasten        87.75 t nach EC 8");
  EXPECT_EQ(line_after(lines, quake_heading, 7),
            "Gesamterdbeben Ersatzkraft             555.58 kN in jeder Richtung");
  // One storey of 3.5 m, the ground-floor block alone: wind 0.65 kN/m2
  // (below 10 m) x 24 x 1.15 x 1 (3.5 / 24 <= 0.25) / 5 x 1.2 = 4.3056
  // kN/m, x 3.5 = 15.07 kN, x 3.5 = 52.74 kNm; earthquake 555.58 x 0.78857
  // / 5 = 87.62 kN, x 3.5 = 306.68 kNm; extra 10 / 5 = 2.00 kN, 7.00 kNm.
  EXPECT_EQ(line_after(lines, loads_heading, 2),
            "Im EG                   Randstuetzen  Innenstuetzen  Wandscheiben");
  EXPECT_EQ(line_after(lines, loads_heading, 3),
            "           Wind Lasten       0.00          0.00         15.07  kN");
  EXPECT_EQ(line_after(lines, moments_heading, 4),
            " Ersatzlasten Erdbeben       0.00          0.00        306.68  kNm");
  EXPECT_EQ(line_after(lines, moments_heading, 5),
            "   Zusaetzliche Lasten       0.00          0.00          7.00  kNm");
  // No upper-floor runs; the inner column EG: (1.5 + 7.25) x 51.75 + 0.16 x
  // 25 x 3.5 + 6.25 x 51.75 = 790.25 kN, M = 790.25 / 200 x 3.5 = 13.83.
  EXPECT_FALSE(has_line(lines, "SYMMETRISCH BEWEHRTE INNEN STUETZE 1.OG BIS DG"));
  const std::string inner = "SYMMETRISCH BEWEHRTE INNEN STUETZE EG BIS 1.OG";
  EXPECT_EQ(line_after(lines, inner, 9), "   Normalkraft    Nk    790.25 kN     Nd   1122.15 kN ");
  EXPECT_EQ(line_after(lines, inner, 10), "   Biegemoment    Mk     13.83 kNm    Md     19.64 kNm");
  // Key figures over 468 m2 (one floor) and 468 x 3.5 = 1638 m3: the slab
  // of the sample's EG (150.58 Euro/m2: 70,473) with the members and
  // footings of one storey, 91,462 / 468 = 195.4, / 1638 = 55.8.
  EXPECT_TRUE(has_line(lines, "Komplettpreis der Decke ueber EG         70,473 Euro"));
  EXPECT_TRUE(has_line(lines, "Kenndaten Preis    195.40 Euro je m2    55.80 Euro je m3"));
}

TEST_F(building_run, two_length_fields_turn_the_loads_onto_the_width) {
  // Two fields of 6 m: 12 m long, 19.5 / 3 = 6.5 >= 12 / 3 = 4 m a field,
  // so the loads run along the length (direction 111).
  building_input_texts texts = sample_input_texts();
  set_input(texts, at_axis_count, "2");
  write_input(texts);
  const program_run_result run = folder_.run("building");
  EXPECT_EQ(run.exit_status, 0) << run.standard_output;
  const std::vector<std::string> lines = listing();

  // Wind on the width: 19.5 x 1.15 x 0.80 x 1.3 = 23.322 kN/m over three
  // walls x 1.2 = 9.3288 kN/m; EG 12.5 x 9.3288 = 116.61 kN, 9.3288 x
  // 3.125^2 x 10 = 911.02 kNm; extra 10 / 3 / 4 = 0.8333 a storey: 3.33
  // kN, 0.8333 x 3.125 x 10 = 26.04 kNm. Members 104.167 x 12 = 1250 kN.
  EXPECT_EQ(line_after(lines, quake_heading, 2), "Stuetzen und Waende Eigengewicht       125.00 t");
  EXPECT_EQ(line_after(lines, loads_heading, 8),
            "           Wind Lasten       0.00          0.00        116.61  kN");
  EXPECT_EQ(line_after(lines, loads_heading, 10),
            "   Zusaetzliche Lasten       0.00          0.00          3.33  kN");
  EXPECT_EQ(line_after(lines, moments_heading, 8),
            "           Wind Lasten       0.00          0.00        911.02  kNm");
  EXPECT_EQ(line_after(lines, moments_heading, 10),
            "   Zusaetzliche Lasten       0.00          0.00         26.04  kNm");

  // The wall's long side now lies in X (turned against the input 0.25 /
  // 3.00), the labels name X first, and the wall footing runs along X.
  const std::string wall_footing = "EINZELFUNDAMENT UNTER WAENDE";
  EXPECT_EQ(line_after(lines, wall_footing, 2),
            "Systemabmessungen     in X - Richtung      in Y - Richtung");
  EXPECT_EQ(line_after(lines, wall_footing, 4),
            "Stuetzenbreite          3.00 m               0.25 m");
  EXPECT_TRUE(has_line(lines, "Innen Waende    Sx 3  3.00 m  Sy 3  0.25 m  Flaeche 3  0.750 m2"));
  EXPECT_TRUE(has_line(lines, "Stabilisierung des Gebaeudes erfolgt ueber      3 WAENDE"));
  // Key figures over 234 x 3 = 702 m2 and 2925 m3: 179,208 / 702 = 255.3,
  // / 2925 = 61.3 (the punching rows as in the sample; 12 supports share
  // their stirrups over 234 m2). The inner footing is raised to 0.85 m as
  // in the sample; with 9 other columns (two thirds inner) that adds 9 x
  // (36.50 x 0.455 + 111 x 0.36969 - 1.21502 x 14.53) = 360 Euro to 178,848.
  EXPECT_TRUE(has_line(lines, "Kenndaten Preis    255.30 Euro je m2    61.30 Euro je m3"));
}

TEST_F(building_run, a_column_load_outside_its_footing_enlarges_the_plan) {
  // Guards the plan loop of a single footing: an edge column whose load
  // alone acts beyond half the footing length passed with a negative edge
  // pressure. One field of 4 x 4 m without walls; the loads of the edge
  // footing are those of the member run above it (Nk 70.01, Vk 57.95, Mk
  // 219.50, listed in the footing block too); the footing worked by hand:
  // - start 0.32 + 0.6 = 0.92 by 0.32 + 0.3 = 0.62 (columns stabilise, no
  //   upper floor), q = 1.4839, h 0.40; ec = (219.50 + 57.95 x 0.40) /
  //   70.01 = 3.4664 m needs a / 2 > 3.4664: a = 6.97 and b = 4.6972 give
  //   sigma1 = 2 x 70.01 / (3 x 4.6972 x (3.485 - 3.4664)) = 533 > 260;
  //   a = 7.02, b = 4.7309: sigma1 = 140.02 / (3 x 4.7309 x 0.0436) = 226.1
  //   (the load digits beyond the listed two decimals move a / 2 - ec, so
  //   the check allows 2 kN/m2), sigma2 = 0;
  // - G = 7.02 x 4.7309 x 0.40 x 25 = 332.11, et = 242.68 / 402.12 =
  //   0.60 < 7.02 / 3 = 2.34, sigma = 402.12 / 4.7309 / (7.02 - 1.207) =
  //   14.62 < 200.
  // - Ma: the contact length L = 3 x 0.0436 = 0.131 m lies within the
  //   cantilever c = 3.51 - 0.16 = 3.35 m, so Ma = b sigma1 L / 2 (c - L /
  //   3) = N (ec - ca / 2) = 219.50 + 57.95 x 0.40 - 70.01 x 0.16 = 231.48
  //   kNm (x 1.42 = 328.70); Mb = 70.01 x (4.7309 - 0.32) / 8 = 38.60;
  // - d = 33 cm, beta_R = 2171.4 N/cm2: M' = 231.48 x 175000 = 40.51e6
  //   against K = 4.7309 x 33^2 x 2171.4 = 11.19e6 (3.6 K, the search):
  //   x = 4.395 cm, Z = 185.2 x 2171.4 x 4.7309 x 4.395^2 / 28.605 =
  //   1.2845e6 N, As = 25.69 cm2 (the search stops within 0.1 %); bars n
  //   = INT(31.54 + 1.55) = 33, ds = sqrt(25.69 / 33 x 1.27324) = 0.995 ->
  //   1.0, n' = INT(25.69 / 0.7854 + 1.55) = 34: 26.70 cm2. Along b: x =
  //   1.522 cm, As = 4.16 cm2, 48 bars o 8 (INT(46.8 + 1.55)): 24.13 cm2.
  //   The thickness stays 0.40 (M' far below 33.8 K; Vd = 99.41 kN).
  write_input(
      input_of("4.0 1 4.0 0 0 0.30 0.30 0.30 0.30 0.30 0.30 3.5 3.0 0 0 0.4 0.4 200 0.2 "
               "0 0.2 0 0.2 0 1.0 2.0 300 100 1 1 0 0 1 1 0 0 0.5 4 -1"));
  const program_run_result run = folder_.run("building");
  EXPECT_EQ(run.exit_status, 0) << run.standard_output;
  const std::vector<std::string> lines = listing();
  const std::string edge = "EINZELFUNDAMENT UNTER RAND STUETZEN";
  EXPECT_EQ(line_after(lines, edge, 5), "Fundamentlaenge         7.02 m               4.73 m");
  EXPECT_EQ(line_after(lines, edge, 12),
            "Gesamtlasten        70.01 kN         57.95 kN        219.50 kNm");
  EXPECT_EQ(line_after(lines, edge, 13), "Fundament EG       332.11 kN");
  EXPECT_EQ(line_after(lines, edge, 18), "Gesamtlasten     E  =    0.60 m  <  zul. E  =    2.34 m");
  EXPECT_EQ(line_after(lines, edge, 22),
            "Sohlpressung k =     14.62 kN/m2  <  zul. =   200.00 kN/m2");
  const std::string sigma_1 = line_after(lines, edge, 23);
  EXPECT_EQ(sigma_1.substr(0, 17), "Max. S k       = ");
  EXPECT_NEAR(number_at(sigma_1, 17), 226.1, 2.0) << sigma_1;
  EXPECT_EQ(sigma_1.substr(32), "  <  zul. =   260.00 kN/m2");
  EXPECT_EQ(line_after(lines, edge, 24), "Min. S k       =      0.00 kN/m2");
  EXPECT_EQ(line_after(lines, edge, 6), "Fundamentdicke          0.40 m ");
  const std::string m_a = line_after(lines, edge, 28);
  EXPECT_EQ(m_a.substr(0, 7), "M-X  = ");
  EXPECT_NEAR(number_at(m_a, 7), 231.48, 0.05) << m_a;
  EXPECT_EQ(line_after(lines, edge, 29), "M-Y  =            38.60 kNm           54.81 kNm");
  const std::string as_a = line_after(lines, edge, 36);
  EXPECT_NEAR(number_at(as_a, 6), 25.69, 0.05) << as_a;
  EXPECT_EQ(as_a.substr(17), "  Vorschlag : AS-X = 34 o 10 / 15 =  26.70 cm2");
  EXPECT_EQ(line_after(lines, edge, 37),
            "AS-Y =   4.16 cm2  Vorschlag : AS-Y = 48 o  8 / 15 =  24.13 cm2");
  EXPECT_FALSE(has_line(
      lines, "*** Sohldrucknachweis nicht erfuellt: Fundamentlaenge um 50 m vergroessert ***"));
}

TEST_F(building_run, a_pressure_block_within_the_cantilever_gives_the_footing_its_moment) {
  // Guards Ma of a footing with a gaping joint: a contact length shorter
  // than the cantilever subtracted a soil pull and listed 83.19 kNm and
  // 2.60 cm2. C 25/30 (beta_R = 33 / 1.75 x 100 = 1885.7 N/cm2), BSt 504
  // (500). The edge footing's loads as the member run hands them on (Nk
  // 1773.68, Vk 347.96, Mk 6119.31, listed in the block), worked by hand:
  // - no walls, 8 upper floors: start 1.33 + 2.2 by 0.64 + 1.1, q =
  //   3.53 / 1.74 = 2.0287; the plan ends at a = 8.13, b = 4.0074;
  //   ec = (6119.31 + 347.96 x 1.20) / 1773.68 = 3.6855 m, L = 3 x (4.065
  //   - 3.6855) = 1.139 m within c = 4.065 - 0.665 = 3.40 m;
  // - Ma = b sigma1 L / 2 (c - L / 3) = N (ec - ca / 2) = 6536.86 -
  //   1773.68 x 0.665 = 5357.37 kNm;
  // - d = 113 cm: K = 4.0074 x 113^2 x 1885.7 = 96.49e6, M' = 5357.37 x
  //   175000 = 937.54e6 = 9.72 K (the search): x = 23.844 cm, Z =
  //   185.2 x 1885.7 x 4.0074 x 23.844^2 / 89.156 = 8.9246e6 N, As = 178.49
  //   cm2 (the search stops within 0.1 %); bars: n = INT(26.72 + 1.55) =
  //   28 gives ds 2.85 > 2.8, n = 29: 2.80; n' = INT(178.4 / 6.1575 +
  //   1.55) = 30: 184.73 cm2.
  set_material_value(folder_, "30", "25");
  set_material_value(folder_, "503", "504");
  write_input(
      input_of("7.75 8 3.5 8.5 0 0.2 0.45 0.25 0.25 0.25 0.25 3.0 3.4 8 0 1.2 0.75 400 "
               "0.25 0 0.35 0.05 0.18 0.15 0.5 3.5 25 0 1.75 2.0 45 0 2.5 2.0 30 0 0 2 2"));
  const program_run_result run = folder_.run("building");
  EXPECT_EQ(run.exit_status, 0) << run.standard_output;
  const std::vector<std::string> lines = listing();
  const std::string edge = "EINZELFUNDAMENT UNTER RAND STUETZEN";
  EXPECT_EQ(line_after(lines, edge, 5), "Fundamentlaenge         8.13 m               4.01 m");
  EXPECT_EQ(line_after(lines, edge, 6), "Fundamentdicke          1.20 m ");
  EXPECT_EQ(line_after(lines, edge, 12),
            "Gesamtlasten      1773.68 kN        347.96 kN       6119.31 kNm");
  EXPECT_EQ(line_after(lines, edge, 24), "Min. S k       =      0.00 kN/m2");
  const std::string m_a = line_after(lines, edge, 28);
  EXPECT_EQ(m_a.substr(0, 7), "M-Y  = ");
  EXPECT_NEAR(number_at(m_a, 7), 5357.37, 0.05) << m_a;
  EXPECT_EQ(line_after(lines, edge, 31), "Material  Beton C 25/30  Baustahl BSt 500M(B)");
  const std::string as_a = line_after(lines, edge, 36);
  EXPECT_NEAR(number_at(as_a, 6), 178.49, 0.2) << as_a;
  EXPECT_EQ(as_a.substr(17), "  Vorschlag : AS-Y = 30 o 28 / 15 = 184.73 cm2");
}

TEST_F(building_run, a_column_no_bars_can_cover_is_marked_not_met) {
  // Guards the empty bar proposal of a column listed as designed. C 30/37,
  // BSt 420. The inner column EG needs 524.00 cm2 (listed above the
  // proposal): 524.00 / 40 = 13.10 cm2 a bar needs sqrt(13.10 x 4 / pi) =
  // 40.84 mm, INT(40.84 + 0.9) = 41 > 40, and fewer bars need more: no
  // proposal. Its neighbour of the upper floors needs 498.58 cm2: 12.46 cm2
  // a bar, 39.84 mm, INT(40.74) = 40: 40 o40, no mark. The run goes on.
  set_material_value(folder_, "503", "420");
  write_input(
      input_of("8.25 4 5.25 4.75 4 0.25 0.25 0.3 0.3 0.3 0.3 4.3 3.5 8 0 1.05 1.5 250 "
               "0.28 0.1 0.34 0 0.29 0.1 1.5 7.5 10 0 2.25 7.5 0 180 2.25 5.0 0 0 1.25 1 "
               "3"));
  const program_run_result run = folder_.run("building");
  EXPECT_EQ(run.exit_status, 0) << run.standard_output;
  const std::vector<std::string> lines = listing();
  const std::string ground = "SYMMETRISCH BEWEHRTE INNEN STUETZE EG BIS 1.OG";
  EXPECT_EQ(line_after(lines, ground, 17),
            "erf. AS =  524.00 cm2     Gesamter Bewehrungsgehalt :   4.40 %");
  EXPECT_EQ(line_after(lines, ground, 18), "Vorschlaege Gesamtlaengsbewehrung:");
  EXPECT_EQ(line_after(lines, ground, 19),
            "*** Laengsbewehrung nicht erfuellt: erf. AS =  524.00 cm2 > 40 o40 ***");
  const std::string upper = "SYMMETRISCH BEWEHRTE INNEN STUETZE 1.OG BIS DG";
  EXPECT_EQ(line_after(lines, upper, 17),
            "erf. AS =  498.58 cm2     Gesamter Bewehrungsgehalt :   4.30 %");
  EXPECT_EQ(line_after(lines, upper, 18), "Vorschlaege Gesamtlaengsbewehrung: 40o40mm |");
  EXPECT_EQ(line_after(lines, upper, 19).rfind("erf. AS Schub =", 0), 0u);
  EXPECT_TRUE(has_line(lines, "EINZELFUNDAMENT UNTER INNEN STUETZEN"));
}

TEST_F(building_run, a_wall_no_bars_can_cover_is_marked_not_met) {
  // Guards the empty bar proposal of a wall listed as designed. C 45/55,
  // BSt 503. The ground-floor walls need erf. as = 323.34 cm2/m (listed),
  // 161.67 cm2/m a face: at 10 cm 16.17 cm2 a bar needs sqrt(16.17 x 4 /
  // pi) = 45.4 mm, at 15 and 25 cm more; every spacing is left out.
  set_material_value(folder_, "30", "45");
  write_input(
      input_of("8.75 8 4.0 4.0 4 0.2 0.4 0.4 0.4 0.2 1.5 2.8 3.3 6 3.0 1.15 1.1 500 0.3 0 "
               "0.25 0.05 0.16 0 2.25 10.0 45 0 0.5 2.75 0 0 2.5 2.0 25 0 0.8 3 2"));
  const program_run_result run = folder_.run("building");
  EXPECT_EQ(run.exit_status, 0) << run.standard_output;
  const std::vector<std::string> lines = listing();
  const std::string walls = "SYMMETRISCH BEWEHRTE WAENDE EG BIS 1.OG";
  const std::size_t at =
      line_index(lines, "Vorschlaege Laengsbewehrung: beidseitig", line_index(lines, walls));
  ASSERT_LT(at + 1, lines.size());
  EXPECT_EQ(lines[at - 1], "erf. as =  323.34 cm2/m     Gesamter Bewehrungsgehalt :   8.82 %");
  EXPECT_EQ(lines[at + 1],
            "*** Laengsbewehrung nicht erfuellt: erf. as =  323.34 cm2/m > o40/10 ***");
  EXPECT_TRUE(has_line(lines, "EINZELFUNDAMENT UNTER WAENDE"));
}

TEST_F(building_run, whole_decimal_counts_and_depths_are_not_cut_one_lower) {
  // Guards the whole-number cuts whose exact decimal value is whole. The
  // sample in earthquake zone 2: 5 walls x 1.2 = 6 walls (the double 1.2
  // made it 5), 20 - 6 = 14 other columns; the extra 10 kN at EG goes to 6
  // walls over 4 storeys: 10 / 6 / 4 = 0.4167 kN a storey, 1.67 kN at the
  // foot and 1.25 kN above EG.
  building_input_texts texts = sample_input_texts();
  set_input(texts, at_quake_zone, "2");
  write_input(texts);
  program_run_result run = folder_.run("building");
  EXPECT_EQ(run.exit_status, 0) << run.standard_output;
  std::vector<std::string> lines = listing();
  EXPECT_TRUE(has_line(lines, "Stabilisierung des Gebaeudes erfolgt ueber      6 WAENDE"));
  EXPECT_TRUE(has_line(lines, "Vertikaler Lastabtrag erfolgt ueber weitere ca. 14 STUETZEN"));
  EXPECT_EQ(line_after(lines, loads_heading, 5),
            "   Zusaetzliche Lasten       0.00          0.00          1.25  kN");
  EXPECT_EQ(line_after(lines, loads_heading, 10),
            "   Zusaetzliche Lasten       0.00          0.00          1.67  kN");

  // A 5.25 x 5 m field (axes 5.25 m apart, width spacings 0.5 and 5 m) in
  // C 25/30 with the slab depth left to the program: the diagonal 7.25 m
  // gives (7.25 x 0.7 / 35 + 0.035) x 100 = 18 cm exactly (it was 17); the
  // edge field 5.2738 m gives 17. The slab starts and stays at 18 cm.
  set_material_value(folder_, "30", "25");
  write_input(
      input_of("5.25 2 0.5 5.0 1 0.30 0.30 0.40 0.40 3.00 0.25 3.50 3.00 0 0 0.60 0.80 250 "
               "0 0 0 0 0 0 1.5 2.0 0 0 1.5 2.0 0 0 1.5 2.0 0 0 0 2 0"));
  run = folder_.run("building");
  EXPECT_EQ(run.exit_status, 0) << run.standard_output;
  lines = listing();
  EXPECT_TRUE(has_line(lines, "Deckendicke                  h =   18 cm    (korrigierte Eingabe)"));
}

}  // namespace
