// Whole runs of the building program, the part of the listing after the
// vertical loads worked by hand: the sample's earthquake, wind and extra
// loads, an inner column and a wall, the member price, the footings and the
// summary with its key figures; the variants without walls, without upper
// and top floors, and with the loads on the width (two axis fields); the
// footings that the column loads or a thickness increase change, and the
// edge columns of a single X span.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "building_test_support.h"

namespace {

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
  // At h 0.85 the weight, eccentricities and pressures are formed again:
  // G = 3.25^2 x 0.85 x 25 = 224.45, Nt = 2577.33, M + H h = 41.175 +
  // 11.764 x 0.85 = 51.175, et = 0.01986, sigma = 2577.33 / 3.25 / 3.2103
  // = 247.03 <= 250, so the plan holds; ec = 0.02175, sigma1,2 = (1 +-
  // 0.04015) x 222.76 = 231.70 / 213.81, sigma f = 223.86: Ma = 3.25 x
  // (111.93 + 2.61) x 1.425^2 = 755.93 (x 1.42 = 1073.43), Mb unchanged.
  // d = 0.78: As_a = 35.41 (search, M' / K = 3.081; its zone x = 9.624
  // cm), 23 bars at INT(3.25 / 0.15 + 1.55), sqrt(35.408 / 23 x 1.27324)
  // = 1.40005 cm, just above 1.4 (which holds up to 35.406 cm2) -> o16,
  // n' = 18 -> 23: 23 x 2.0106 = 46.24 cm2; As_b = 39.30, 1.47 cm -> o16,
  // 46.24. Punching: hm = 0.78, D = 2.012, r = 1.006, ud = 1.232; pn + pf =
  // sigma1 + sigma2 = 2 N / a^2 = 445.52 whatever ec, so Q = 2352.88 -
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
  EXPECT_EQ(line_after(lines, inner_footing, 13), "Fundament EG       224.45 kN");
  EXPECT_EQ(line_after(lines, inner_footing, 22),
            "Sohlpressung k =    247.03 kN/m2  <  zul. =   250.00 kN/m2");
  EXPECT_EQ(line_after(lines, inner_footing, 23),
            "Max. S k       =    231.70 kN/m2  <  zul. =   325.00 kN/m2");
  EXPECT_EQ(line_after(lines, inner_footing, 24), "Min. S k       =    213.81 kN/m2");
  EXPECT_EQ(line_after(lines, inner_footing, 28),
            "M-Y  =           755.93 kNm         1073.43 kNm");
  EXPECT_EQ(line_after(lines, inner_footing, 29),
            "M-X  =           838.21 kNm         1190.26 kNm");
  EXPECT_EQ(line_after(lines, inner_footing, 36),
            "AS-Y =  35.41 cm2  Vorschlag : AS-Y = 23 o 16 / 15 =  46.24 cm2");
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

  // Edge footing: the edge column carries half the largest Y spacing,
  // (7.5 + 0.3) / 2 x 6 x 0.85 = 19.89 m2 of each slab: N = 619.85 +
  // 293.38 = 913.23 kN, M = N / 200 x 3.5 = 15.98, V = 4.57; 0.3 + 0.1
  // grown to 2.00 m square at h 0.6: G = 4 x 0.6 x 25 = 60.00, M + H h =
  // 18.72, et = 18.72 / 973.23 = 0.0192, sigma = 973.23 / 2.0 / 1.9615 =
  // 248.08 (1.95 m gives 260.3 > 250); ec = 0.0205: sigma1,2 = (1 +-
  // 0.0615) x 228.31 = 242.35 / 214.27; c = 0.85, sigma f = 230.42: Ma =
  // 2.0 x (115.21 + 3.98) x 0.85^2 = 172.22, Mb = 913.23 x 1.7 / 8 =
  // 194.06 kNm. Punching (tau 0.7725 / 1.42 = 0.5440): mu = 0.9 / 2.0 =
  // 0.45, limit 2 = 0.63 sqrt(0.45) x 2.084571 = 0.8810 above tau, limit
  // 1 = 1.82 sqrt(0.45) x tau_011b 0.5472 = 0.66807 (x 1.42 = 0.9487)
  // above tau: no punching steel.
  const std::string edge_footing = "EINZELFUNDAMENT UNTER RAND STUETZEN";
  EXPECT_EQ(line_after(lines, edge_footing, 5),
            "Fundamentlaenge         2.00 m               2.00 m");
  EXPECT_EQ(line_after(lines, edge_footing, 12),
            "Gesamtlasten       913.23 kN          4.57 kN         15.98 kNm");
  EXPECT_EQ(line_after(lines, edge_footing, 13), "Fundament EG        60.00 kN");
  EXPECT_EQ(line_after(lines, edge_footing, 22),
            "Sohlpressung k =    248.08 kN/m2  <  zul. =   250.00 kN/m2");
  EXPECT_EQ(line_after(lines, edge_footing, 23),
            "Max. S k       =    242.35 kN/m2  <  zul. =   325.00 kN/m2");
  EXPECT_EQ(line_after(lines, edge_footing, 28), "M-Y  =           172.22 kNm          244.56 kNm");
  EXPECT_EQ(line_after(lines, edge_footing, 29), "M-X  =           194.06 kNm          275.57 kNm");
  EXPECT_EQ(line_after(lines, edge_footing, 44),
            "Schubspannungsgrenze             =      0.9487 MN/m2");
  EXPECT_EQ(line_after(lines, edge_footing, 45), "Keine Schubbewehrung erforderlich.");

  // Footing price per position: formwork (2 x 4.0 / 3 x 15 x 0.6 + 2 x 6.5
  // x 2 / 3 x 15 x 0.85 + 2 x 9.3 x 5 x 0.8) x 1.05 = 219.345 m2 -> 10.97
  // at 36.50 = 400.30; concrete (4.0 / 3 x 15 x 0.6 + 10.5625 x 10 x 0.85
  // + 12.0125 x 5 x 0.8) x 1.05 = 157.32 m3 -> 7.87 at 111 = 873.14;
  // steel per footing: edge 2.0 x (11.802 + 13.325) x 0.98125 = 49.31,
  // inner 3.25 x (35.408 + 39.300) x 0.98125 = 238.25, wall (1.55 x 77.337
  // + 7.75 x 20.202) x 1.9625 = 542.51 kg: (5 x 49.31 + 10 x 238.25 + 5 x
  // 542.51) x 1.265 = 6757.1 kg -> 337.86 at 1215 per t = 410.50; 1683.94
  // Euro a position, 33,679 in all.
  EXPECT_TRUE(has_line(lines, "     Material    10.97 m2     7.87 m3   337.86 kg"));
  EXPECT_TRUE(has_line(lines, "je Funda i.M.   400.30      873.14      410.50      1683.94 Euro"));

  // Totals: slabs 73,353 + 127,544 + 69,406 (270,303.8; 156.737, 136.265
  // and 148.303 Euro/m2 over 468, 936 and 468 m2); members 192.844 x 20 x
  // 12.5 = 48,211; footings 33,678.8; together 352,193.7 Euro over 468 x 3
  // = 1404 m2 (250.850, half up to 250.9) and 5850 m3 (60.2). Steel: slabs
  // 113,989 + members 11,236 + footings 6,757 = 131,983 kg: 94.0 kg/m2 and
  // 22.6 kg/m3.
  EXPECT_TRUE(has_line(lines, "Komplettpreis der Decke ueber EG         73,353 Euro"));
  EXPECT_TRUE(has_line(lines, "Komplettpreis aller Stuetzungen          48,211 Euro"));
  EXPECT_TRUE(has_line(lines, "Komplettpreis aller Fundamente           33,679 Euro"));
  EXPECT_TRUE(has_line(lines, "Komplettpreis Rohbau                    352,194 Euro"));
  EXPECT_TRUE(has_line(lines, "Kenndaten Preis    250.90 Euro je m2    60.20 Euro je m3"));
  EXPECT_TRUE(has_line(lines, "Kenndaten BSt       94.00 kg   je m2    22.60 kg   je m3"));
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
  // of the sample's EG (156.737 Euro/m2: 73,353) with the members (10,348)
  // and footings (10,856) of one storey, 94,557 / 468 = 202.0, / 1638 =
  // 57.7.
  EXPECT_TRUE(has_line(lines, "Komplettpreis der Decke ueber EG         73,353 Euro"));
  EXPECT_TRUE(has_line(lines, "Kenndaten Preis    202.00 Euro je m2    57.70 Euro je m3"));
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
  // Key figures over 234 x 3 = 702 m2 and 2925 m3: slabs 136,692, members
  // 28,704, footings 19,866; 185,262 / 702 = 263.9, / 2925 = 63.3 (the
  // punching rows as in the sample; 12 supports share their stirrups over
  // 234 m2). The inner footing is raised to 0.85 m as in the sample (As
  // 35.41 / 39.30); with 9 other columns (two thirds inner) that adds 6 x
  // (13 x 0.05 x 1.05 x 36.50 + 10.5625 x 0.05 x 1.05 x 111 - 16.97 kg x
  // 1.265 x 1.215) = 362.3 Euro to 19,504.
  EXPECT_TRUE(has_line(lines, "Kenndaten Preis    263.90 Euro je m2    63.30 Euro je m3"));
}

TEST_F(building_run, a_column_load_outside_its_footing_enlarges_the_plan) {
  // Guards the plan loop of a single footing: an edge column whose load
  // alone acts beyond half the footing length passed with a negative edge
  // pressure. A grid of one X span of 4 m and two Y spans of 4 m without
  // walls; a single X span leaves the edge column its whole end reaction
  // (factor 1): 8.50 x (4.0 + 0.3) / 2 x 4.0 = 73.10 kN from the slab. The
  // loads of the edge footing are those of the member run above it (Nk
  // 59.47 + 21.50 = 80.97, Vk 57.95, Mk 219.50, listed in the footing block
  // too); the footing worked by hand:
  // - start 0.32 + 0.6 = 0.92 by 0.32 + 0.3 = 0.62 (columns stabilise, no
  //   upper floor), q = 1.4839, h 0.40; ec = (219.50 + 57.95 x 0.40) /
  //   80.97 = 2.9972 m needs a / 2 > 2.9972: a = 6.02 and b = 4.0569 give
  //   sigma1 = 2 x 80.97 / (3 x 4.0569 x (3.01 - 2.9972)) = 1040 > 260,
  //   a = 6.07 gives 349; a = 6.12, b = 4.1243: sigma1 = 161.94 / (3 x
  //   4.1243 x 0.0628) = 208.3 (the load digits beyond the listed two
  //   decimals move a / 2 - ec, so the check allows 2 kN/m2), sigma2 = 0;
  // - G = 6.12 x 4.1243 x 0.40 x 25 = 252.41, et = 242.68 / 333.38 =
  //   0.73 < 6.12 / 3 = 2.04, sigma = 333.38 / 4.1243 / (6.12 - 1.456) =
  //   17.33 < 200.
  // - Ma: the contact length L = 3 x 0.0628 = 0.188 m lies within the
  //   cantilever c = 3.06 - 0.16 = 2.90 m, so Ma = b sigma1 L / 2 (c - L /
  //   3) = N (ec - ca / 2) = 219.50 + 57.95 x 0.40 - 80.97 x 0.16 = 229.72
  //   kNm (x 1.42 = 326.2); Mb = 80.97 x (4.1243 - 0.32) / 8 = 38.51;
  // - d = 33 cm, beta_R = 2171.4 N/cm2: M' = 229.72 x 175000 = 40.20e6
  //   against K = 4.1243 x 33^2 x 2171.4 = 9.75e6 (4.1 K, the search):
  //   x = 4.673 cm, Z = 185.2 x 2171.4 x 4.1243 x 4.673^2 / 28.327 =
  //   1.2788e6 N, As = 25.58 cm2; bars n = INT(27.50 + 1.55) = 29, ds =
  //   sqrt(25.58 / 29 x 1.27324) = 1.06 -> 1.2, n' = INT(25.58 / 1.131 +
  //   1.55) = 24 -> 29: 32.80 cm2. Along b: x = 1.627 cm, As = 4.15 cm2,
  //   42 bars o 8 (INT(40.8 + 1.55)): 21.11 cm2. The thickness stays 0.40.
  write_input(
      input_of("4.0 1 4.0 0 0 0.30 0.30 0.30 0.30 0.30 0.30 3.5 3.0 0 0 0.4 0.4 200 0.2 "
               "0 0.2 0 0.2 0 1.0 2.0 300 100 1 1 0 0 1 1 0 0 0.5 4 -1"));
  const program_run_result run = folder_.run("building");
  EXPECT_EQ(run.exit_status, 0) << run.standard_output;
  const std::vector<std::string> lines = listing();
  EXPECT_TRUE(has_line(lines, "RANDSTUETZEN 30 / 30 cm     Vk =    73.10 kN Auflagerlast"));
  const std::string edge = "EINZELFUNDAMENT UNTER RAND STUETZEN";
  EXPECT_EQ(line_after(lines, edge, 5), "Fundamentlaenge         6.12 m               4.12 m");
  EXPECT_EQ(line_after(lines, edge, 12),
            "Gesamtlasten        80.97 kN         57.95 kN        219.50 kNm");
  EXPECT_EQ(line_after(lines, edge, 13), "Fundament EG       252.41 kN");
  EXPECT_EQ(line_after(lines, edge, 18), "Gesamtlasten     E  =    0.73 m  <  zul. E  =    2.04 m");
  EXPECT_EQ(line_after(lines, edge, 22),
            "Sohlpressung k =     17.33 kN/m2  <  zul. =   200.00 kN/m2");
  const std::string sigma_1 = line_after(lines, edge, 23);
  EXPECT_EQ(sigma_1.substr(0, 17), "Max. S k       = ");
  EXPECT_NEAR(number_at(sigma_1, 17), 208.3, 2.0) << sigma_1;
  EXPECT_EQ(sigma_1.substr(32), "  <  zul. =   260.00 kN/m2");
  EXPECT_EQ(line_after(lines, edge, 24), "Min. S k       =      0.00 kN/m2");
  EXPECT_EQ(line_after(lines, edge, 6), "Fundamentdicke          0.40 m ");
  const std::string m_a = line_after(lines, edge, 28);
  EXPECT_EQ(m_a.substr(0, 7), "M-X  = ");
  EXPECT_NEAR(number_at(m_a, 7), 229.72, 0.05) << m_a;
  EXPECT_EQ(line_after(lines, edge, 29), "M-Y  =            38.51 kNm           54.68 kNm");
  const std::string as_a = line_after(lines, edge, 36);
  EXPECT_NEAR(number_at(as_a, 6), 25.58, 0.05) << as_a;
  EXPECT_EQ(as_a.substr(17), "  Vorschlag : AS-X = 29 o 12 / 15 =  32.80 cm2");
  EXPECT_EQ(line_after(lines, edge, 37),
            "AS-Y =   4.15 cm2  Vorschlag : AS-Y = 42 o  8 / 15 =  21.11 cm2");
  EXPECT_FALSE(has_line(
      lines, "*** Sohldrucknachweis nicht erfuellt: Fundamentlaenge um 50 m vergroessert ***"));
}

TEST_F(building_run, a_pressure_block_within_the_cantilever_gives_the_footing_its_moment) {
  // Guards Ma of a footing with a gaping joint: a contact length shorter
  // than the cantilever subtracted a soil pull and listed 83.19 kNm and
  // 2.60 cm2. C 25/30 (beta_R = 33 / 1.75 x 100 = 1885.7 N/cm2), BSt 504
  // (500). A grid of eight X spans of 7.75 m and three Y spans of 3.5 m
  // (all edge columns carry 3.5 m), without walls, eight upper floors. The
  // edge footing's loads as the member run hands them on (Nk 1474.44, Vk
  // 167.55, Mk 2924.34, listed in the block; the column grown to 1.03 x
  // 0.49 m), worked by hand:
  // - start 1.03 + 2.2 by 0.49 + 1.1, q = 3.23 / 1.59 = 2.0314; ec =
  //   (2924.34 + 167.55 x 1.20) / 1474.44 = 2.1197 m; the plan ends at a
  //   = 5.23, b = 2.5745 with sigma1 = 2 x 1474.44 / (3 x 2.5745 x (2.615
  //   - 2.1197)) = 770.88 < 780 (5.18 gives 819.7); L = 3 x 0.4953 =
  //   1.486 m within c = 2.615 - 0.515 = 2.10 m;
  // - Ma = b sigma1 L / 2 (c - L / 3) = N (ec - ca / 2) = 1474.44 x
  //   (2.1197 - 0.515) = 2366.06 kNm; Mb = 1474.44 x (2.5745 - 0.49) / 8 =
  //   384.19 kNm;
  // - d = 113 cm: K = 2.5745 x 113^2 x 1885.7 = 61.99e6, M' = 2366.06 x
  //   175000 = 414.06e6 = 6.68 K (the search): x = 20.056 cm, Z = 185.2 x
  //   1885.7 x 2.5745 x 20.056^2 / 92.944 = 3.8911e6 N, As = 77.82 cm2;
  //   bars: n = INT(17.16 + 1.55) = 18, ds = sqrt(77.82 / 18 x 1.27324) =
  //   2.35 -> 2.5, n' = INT(77.82 / 4.9087 + 1.55) = 17 -> 18: 88.36 cm2.
  set_material_value(folder_, "30", "25");
  set_material_value(folder_, "503", "504");
  write_input(
      input_of("7.75 8 3.5 3.5 0 0.2 0.45 0.25 0.25 0.25 0.25 3.0 3.4 8 0 1.2 0.75 400 "
               "0.25 0 0.35 0.05 0.18 0.15 0.5 3.5 25 0 1.75 2.0 45 0 2.5 2.0 30 0 0 2 2"));
  const program_run_result run = folder_.run("building");
  EXPECT_EQ(run.exit_status, 0) << run.standard_output;
  const std::vector<std::string> lines = listing();
  const std::string edge = "EINZELFUNDAMENT UNTER RAND STUETZEN";
  EXPECT_EQ(line_after(lines, edge, 4), "Stuetzenbreite          1.03 m               0.49 m");
  EXPECT_EQ(line_after(lines, edge, 5), "Fundamentlaenge         5.23 m               2.57 m");
  EXPECT_EQ(line_after(lines, edge, 6), "Fundamentdicke          1.20 m ");
  EXPECT_EQ(line_after(lines, edge, 12),
            "Gesamtlasten      1474.44 kN        167.55 kN       2924.34 kNm");
  EXPECT_EQ(line_after(lines, edge, 23),
            "Max. S k       =    770.88 kN/m2  <  zul. =   780.00 kN/m2");
  EXPECT_EQ(line_after(lines, edge, 24), "Min. S k       =      0.00 kN/m2");
  const std::string m_a = line_after(lines, edge, 28);
  EXPECT_EQ(m_a.substr(0, 7), "M-Y  = ");
  EXPECT_NEAR(number_at(m_a, 7), 2366.06, 0.05) << m_a;
  EXPECT_EQ(line_after(lines, edge, 29), "M-X  =           384.19 kNm          545.55 kNm");
  EXPECT_EQ(line_after(lines, edge, 31), "Material  Beton C 25/30  Baustahl BSt 500M(B)");
  const std::string as_a = line_after(lines, edge, 36);
  EXPECT_NEAR(number_at(as_a, 6), 77.82, 0.1) << as_a;
  EXPECT_EQ(as_a.substr(17), "  Vorschlag : AS-Y = 18 o 25 / 15 =  88.36 cm2");
}

// The values of one footing block as listed.
struct listed_footing {
  double a, b, h;       // m
  double n, hk, mk;     // kN, kN, kNm: total loads
  double weight, e_t;   // kN, m
  double sigma, allow;  // kN/m2
  double sigma_1;       // kN/m2
};

listed_footing listed_footing_of(const std::vector<std::string>& lines, const std::string& title) {
  const std::string block = "EINZELFUNDAMENT UNTER " + title;
  return {number_at(line_after(lines, block, 5), 19),  number_at(line_after(lines, block, 5), 40),
          number_at(line_after(lines, block, 6), 19),  number_at(line_after(lines, block, 12), 16),
          number_at(line_after(lines, block, 12), 33), number_at(line_after(lines, block, 12), 50),
          number_at(line_after(lines, block, 13), 16), number_at(line_after(lines, block, 18), 22),
          number_at(line_after(lines, block, 22), 17), number_at(line_after(lines, block, 22), 43),
          number_at(line_after(lines, block, 23), 17)};
}

// The weight, eccentricity and soil pressures a footing's block lists are
// those of the plan and thickness it lists, and they keep their limits:
// G = a b h 25, et = (M + H h) / (N + G), sigma = (N + G) / b / (a - 2
// et), sigma1 of the column load (trapezoid below a / 6, else the
// triangle). The listed b is rounded to 0.01 m, hence the 0.3 %.
void expect_soil_checks_of_the_listed_footing(const listed_footing& f, const std::string& title) {
  const double weight = f.a * f.b * f.h * 25;
  const double n_total = f.n + weight;
  const double moment = f.mk + f.hk * f.h;
  const double e_t = moment / n_total;
  const double e_c = moment / f.n;
  const double sigma = n_total / f.b / (f.a - 2 * e_t);
  const double sigma_1 =
      e_c < f.a / 6 ? (1 + 6 * e_c / f.a) * f.n / f.a / f.b : 2 * f.n / 3 / (f.a / 2 - e_c) / f.b;
  EXPECT_NEAR(f.weight, weight, 0.003 * weight) << title;
  EXPECT_NEAR(f.e_t, e_t, 0.006) << title;
  EXPECT_NEAR(f.sigma, sigma, 0.003 * sigma) << title;
  EXPECT_NEAR(f.sigma_1, sigma_1, 0.003 * sigma_1) << title;
  EXPECT_LE(f.sigma, f.allow) << title;
  EXPECT_LE(f.sigma_1, 1.3 * f.allow) << title;
  EXPECT_LE(f.e_t, f.a / 3) << title;
}

struct raised_footing_run {
  const char* input;
  const char* concrete;  // fck of the material file
  const char* steel;     // DIN 1045-1 steel key
  std::vector<std::string> titles;
};

TEST_F(building_run, a_raised_footing_lists_the_soil_checks_of_its_thickness) {
  // Guards the height increase of the footings: after a thickness increase
  // the design went on with the weight and soil pressures of the first
  // thickness, and the listing showed pressures that the listed footing
  // breaks. Both runs worked by hand at the first thickness:
  // - C 20/25, BSt 501, allowable 150 (walls 225): the inner footing
  //   listed 4.32 x 4.24 at 1.00 m with G 228.79 kN and sigma 149.30, the
  //   values of 0.50 m; at 1.00 m, G = 457.6 and sigma = 2935.4 / 4.237 /
  //   4.278 = 162.0 > 150. Its plan now grows with the thickness (at 1.05
  //   m: 4.52 x 4.4331 gives 151.30, 4.57 x 4.4821 gives G = 537.69 and
  //   3015.47 / 4.4821 / 4.5285 = 148.56), and punching raises it once
  //   more (worked below). The edge footing keeps 0.95 m.
  // - C 25/30, BSt 550, allowable 400 (walls 600, edge 780): the wall
  //   footing listed sigma1 = 778.76 at 5.21 x 3.24, its plan of 0.55 m,
  //   at 0.85 m: ec = (4995.46 + 479.15 x 0.85) / 2830.89 = 1.9085 and
  //   sigma1 = 836.3; at 0.85 m 5.26 x 3.2741 gives 798.9, 5.31 x 3.3052
  //   gives 2 x 2830.89 / (3 x 3.3052 x 0.7465) = 764.89. Punching raises
  //   it on to 0.95 m (the wall, 1.86 x 0.62, is not slender): ec =
  //   (4995.46 + 479.15 x 0.95) / 2830.89 = 1.9254, at 5.36 x 3.3363
  //   sigma1 = 2 x 2830.89 / (3 x 3.3363 x 0.7546) = 749.65 <= 780, G =
  //   424.71, sigma = 3255.60 / 3.3363 / 2.0115 = 485.11. The inner
  //   footing rises from 0.55 to 0.90 m (punching) with its plan 2.87 x
  //   2.8148: G = 181.77, sigma = 3081.06 / 2.8148 / 2.8286 = 386.97 <= 400.
  // Each listed footing is checked at its listed dimensions, whatever
  // thickness the bending and punching checks give it; the slender wall
  // footing of the first run, which has no punching check, also line by
  // line.
  const raised_footing_run runs[] = {
      {"5.75 5 5.25 5.75 1 0.45 0.45 0.4 0.4 4.25 0.3 4.0 3.3 4 3.4 0.95 0.5 150 0.26 0.15 "
       "0.22 0 0.18 0.1 1.5 3.5 10 30 2.0 3.0 0 30 2.0 2.5 25 0 0.0 1 3",
       "20",
       "501",
       {"INNEN STUETZEN", "RAND STUETZEN", "WAENDE"}},
      {"5.0 6 6.75 5.25 1 0.4 0.4 0.4 0.4 0 0 3.5 3.4 4 0 0.5 0.55 400 0.2 0.15 0.27 0 0.27 0 "
       "1.25 4.5 25 0 0.75 2.0 10 30 1.75 3.0 50 30 1.25 4 2",
       "25",
       "550",
       {"INNEN STUETZEN", "WAENDE"}},
  };
  for (const raised_footing_run& r : runs) {
    temporary_program_folder folder;
    folder.add_program("building");
    for (const char* name : {"material.dat", "projekt.dat", "preise.dat"}) {
      folder.add_sample_file(name);
    }
    set_material_value(folder, "30", r.concrete);
    set_material_value(folder, "503", r.steel);
    std::string bytes;
    for (const std::string& line : input_file_lines(input_of(r.input))) bytes += line + "\r\n";
    folder.write_file("KV_Decke.inp", bytes);
    const program_run_result run = folder.run("building");
    EXPECT_EQ(run.exit_status, 0) << run.standard_output;
    const std::vector<std::string> lines = split_crlf_lines(folder.read_file("ergebnis.003"));
    for (const std::string& title : r.titles) {
      expect_soil_checks_of_the_listed_footing(listed_footing_of(lines, title), title);
    }
    if (std::string(r.concrete) == "20") {
      // The inner footing: C 20/25 gives tau_011b = 16 x 0.04 x 0.45 x 1.4
      // = 0.4032 and tau_02 = 2.4 x 0.64 = 1.536 MN/m2; N = 2477.78, ec =
      // 0.0255, dc = 1.13 sqrt(0.42 x 0.41) = 0.4689, Q = N - (sigma1 +
      // sigma2) / 2 x pi r^2. At 1.05 m (4.57 x 4.4821, d 0.98): r =
      // 1.2145, Q = 1917.3, tau = 1917.3 / (pi x 1.4489) / 0.98 / 1000 x
      // 1.4 = 0.6017 >= limit 2 = 0.63 sqrt(0.32370) x 1.536 = 0.5506:
      // 1.10 m, where the plan holds: G = 4.57 x 4.4821 x 1.1 x 25 =
      // 563.29, et = (49.556 + 12.389 x 1.1) / 3041.07 = 0.02078, sigma =
      // 3041.07 / 4.4821 / 4.5284 = 149.83 <= 150; r = 1.2645, Q = 1870.2
      // (x 1.42 = 2655.6), tau = 0.5398 between limit 1 = 1.82 sqrt(0.33475)
      // x 0.4032 = 0.4246 (x 1.42 = 0.6029) and limit 2 = 0.5599: punching
      // steel 1870.2 x 13.125 / 500 = 49.09 cm2.
      const std::string inner = "EINZELFUNDAMENT UNTER INNEN STUETZEN";
      EXPECT_EQ(line_after(lines, inner, 5), "Fundamentlaenge         4.57 m               4.48 m");
      EXPECT_EQ(line_after(lines, inner, 6),
                "Fundamentdicke          1.10 m --> Korrigierter Eingabewert!");
      EXPECT_EQ(line_after(lines, inner, 13), "Fundament EG       563.29 kN");
      EXPECT_EQ(line_after(lines, inner, 22),
                "Sohlpressung k =    149.83 kN/m2  <  zul. =   150.00 kN/m2");
      EXPECT_EQ(line_after(lines, inner, 44),
                "Schubspannungsgrenze             =      0.6029 MN/m2");
      EXPECT_EQ(line_after(lines, inner, 45),
                "Erf. Schubbewehrung              =     49.09 cm2");
      // The wall footing (slender: no punching check) rises by bending
      // alone and its plan follows: 0.50 m at 10.85 x 2.17 (sigma 222.53),
      // 0.60 m needs 10.90 x 2.18, 0.70 m 10.95 x 2.19; Ma = 3082.28 kNm
      // at 0.75 m is 33.29 K with K = 2.19 x 68^2 x 1600 (at 0.70 m 38.7
      // K > 33.8 K). At 0.75: G = 10.95 x 2.19 x 0.75 x 25 = 449.64, et =
      // 6686.03 / 3501.64 = 1.91, sigma = 3501.64 / 2.19 / 7.1312 =
      // 224.21, ec = 2.1907: sigma1 = 6104 / (3 x 2.19 x 3.2843) = 282.88.
      const std::string wall = "EINZELFUNDAMENT UNTER WAENDE";
      EXPECT_EQ(line_after(lines, wall, 5), "Fundamentlaenge        10.95 m               2.19 m");
      EXPECT_EQ(line_after(lines, wall, 6),
                "Fundamentdicke          0.75 m --> Korrigierter Eingabewert!");
      EXPECT_EQ(line_after(lines, wall, 13), "Fundament EG       449.64 kN");
      EXPECT_EQ(line_after(lines, wall, 22),
                "Sohlpressung k =    224.21 kN/m2  <  zul. =   225.00 kN/m2");
      EXPECT_EQ(line_after(lines, wall, 23),
                "Max. S k       =    282.88 kN/m2  <  zul. =   292.50 kN/m2");
      EXPECT_EQ(line_after(lines, wall, 28), "M-Y  =          3082.28 kNm         4376.84 kNm");
    }
  }
}

TEST_F(building_run, the_edge_columns_carry_the_largest_y_spacing) {
  // Guards the edge-column load: every edge column took (A2 + Sy1) / 2 and
  // 0.85, although with a single X span the columns on the end faces stand
  // between the 7.43 m bays and carry the whole end reaction. DIN 1045-1 C
  // 25/30, BSt 500S(B); one X span of 4.76 m, Y 4.77 + 2 x 7.43 + 4.77 m.
  // EG 27 cm: 0.98 + 6.75 + 1.5 + 1.25 = 10.48 kN/m2; the edge column
  // takes (7.43 + 0.29) / 2 = 3.86 m with factor 1: 10.48 x 3.86 x 4.76 =
  // 192.56 kN (was 10.48 x 2.53 x 4.76 x 0.85 = 107.28). Each slab over
  // 3.86 x 4.76 = 18.3736 m2: live OG 3.25, DG 1.5, EG 2.75 kN/m2, four
  // OG with alpha n 0.9375: 18.3736 x (3.25 x 4 x 0.9375 + 1.5) = 251.49
  // kN, at the foot of EG + 2.75 x 18.3736 = 302.02 kN.
  write_input(
      input_of("4.76 1 4.77 7.43 2 0.29 0.29 0.56 0.56 3.49 0.3 4.42 3.02 4 3.09 0.8 0.9 300 "
               "0.27 0 0.26 0.09 0.24 0.09 0.98 1.5 20 0 0.88 2.0 10 0 1.19 1.5 0 0 1.25 4 2"));
  set_material_value(folder_, "30", "25");
  const program_run_result run = folder_.run("building");
  EXPECT_EQ(run.exit_status, 0) << run.standard_output;
  const std::vector<std::string> lines = listing();
  EXPECT_TRUE(has_line(lines, "Gesamt Deckenlast             10.48 KN/m2"));
  EXPECT_TRUE(has_line(lines, "RANDSTUETZEN 29 / 29 cm     Vk =   192.56 kN Auflagerlast"));
  EXPECT_FALSE(has_line(lines, "RANDSTUETZEN 29 / 29 cm     Vk =   107.28 kN Auflagerlast"));
  const std::string loads = "UEBERSICHT DER VERTIKALLLASTEN charakteristische Geschosslasten";
  EXPECT_EQ(line_after(lines, loads, 4),
            "            Nutzlasten     251.49        556.70        556.70  kN");
  EXPECT_EQ(line_after(lines, loads, 9),
            "            Nutzlasten     302.02        668.54        668.54  kN");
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
  // Guards the empty bar proposal of a wall listed as designed. C 45/55
  // (beta_R 53 / 1.75), BSt 503. The ground-floor walls (Nk 3849.26, Mk
  // 16847.71 kNm, entered 0.20 x 1.50 m) reach the wall limit 4.5 % before
  // their spread steel holds up to 60 x 230 (a_w 180.00 carries 1.711 of
  // the 1.75-fold forces) and grow to 61 x 232, h 208: a_w,req = 179.85
  // (179.84 fails), erf. as = 359.70 cm2/m, member_as = 179.85 x 2.08 /
  // 1.2 = 311.74, 2 x 311.74 / 14152 x 200 = 8.81 %. At 10 cm 17.99 cm2 a
  // bar needs sqrt(17.99 x 4 / pi) = 47.9 mm, at 15 and 25 cm more; every
  // spacing is left out.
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
  EXPECT_EQ(lines[at - 1], "erf. as =  359.70 cm2/m     Gesamter Bewehrungsgehalt :   8.81 %");
  EXPECT_EQ(lines[at + 1],
            "*** Laengsbewehrung nicht erfuellt: erf. as =  359.70 cm2/m > o40/10 ***");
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
