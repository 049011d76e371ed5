// Whole runs of the built program writing the listing: the body of
// "ergebnis.003" byte for byte against values worked by hand, for the
// sample (type 6) and the worked cost example (type 1); the picture copy
// and the screens of missing files.
#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "canopy_run_support.h"
#include "canopy_sample_listing.h"
#include "listing_test_support.h"

namespace {

TEST_F(canopy_listing_run, the_sample_type_6_listing_is_worked_by_hand) {
  // "kv_vorda.inp": L 4.25, h 2.0, a 5, 2 bays, edge and middle purlins,
  // 0.5 + 1.0 kN/m2, wind 1.0, drift ratio 1.
  // Sheet: down 0.5 + 0.15 + 1.0 = 1.65, uplift |0.65 x 0.9 - 1| = 0.415;
  //   grid D, s = (4.25 - 0.25) / 2 = 2.0: band below 2, span below 3:
  //   "50-1.00", 0.10 kN/m2. Roof EG 0.6, MAX 1.6, MIN 0.54 - 1 = -0.46.
  //   Roof area (4.25 - 0.2) x 5 x 2 = 40.5 -> 41 m2; 40.5 x 0.1 x 100 /
  //   1000 = 0.405 t (held 0.40500001) -> 0.41.
  // Purlins (k 1.25): edge q 0.6 x 0.44 x 2 + 0.2 = 0.728, 1.6 x 0.5 x 2 +
  //   0.3 = 1.9, -0.46 x 0.88 + 0.1 = -0.3048 kN/m; V = q x 6.25: 4.55,
  //   11.875, -1.905 (held -1.9049999: -1.90); M = 25 q / 8: 2.275 (held
  //   2.2750001: 2.28), 5.9375, -0.9525 (held -0.95249999: -0.95).
  //   Middle q 0.6 x 2.5 + 0.3 = 1.8, 1.6 x 2.5 + 0.4 = 4.4, -0.46 x 2.5 +
  //   0.15 = -1.0; V 11.25, 27.5, -6.25; M 5.625, 13.75, -3.125.
  // Rod: run 4.25 x 2/3 - 0.4 = 2.433333, rise 1.6: 33.32629 deg (33.3),
  //   secant 1.196809, length 2.912235 m. P_EG = 2 x 4.55 + 11.25 =
  //   20.35, P_MAX = 51.25; av1 = 0.67 P: 13.6345, x 1.15: 39.488125;
  //   av2 = 0.33 P: 6.7155, 19.449375; rod = 2 x secant x av1: 32.63578,
  //   94.51947; ah1 = av1 (4 secant^2 - 1)^0.5: 29.65121, 85.87560;
  //   am2 = av2 x 0.5 (x 1.25): 3.35775, 12.155859. MIN as type 3: av2
  //   2 x -1.905 - 6.25 = -10.06, am2 -1.905 x 4.75 - 6.25 x 2.25 =
  //   -23.11125.
  // Sections (S235, factors 1: size length 5 m), stiffness governing,
  //   I = M x 0.104 x span x 300 / 21000 at L/300:
  //   edge purlin 593.75 kNcm over 500 cm: 441.07 cm4 -> U 140 (605; U 120
  //   364), HEA 120 (606.2), HEB 100 (449.5), IPE 140 (541.2; IPE 120
  //   317.8); middle purlin 1375 kNcm: 1021.4 cm4 -> U 180 (1350; U 160
  //   925), HEA 140 (1033), HEB 140 (1509; HEB 120 864.4), IPE 180 (1317;
  //   IPE 160 869.3); beam 2311.125 kNcm over 283.33 cm: 973.1 cm4 -> HEA
  //   140, HEB 140, HEM 100 (1143), IPE 180 by stiffness; with the rod's
  //   85.8756 kN as compression, M / W + N / A <= 16: HEA 140 2311.125 /
  //   (1033 / 6.65) + 85.8756 / 31.4 = 14.88 + 2.73 = 17.61 fails, HEA 160
  //   10.50 + 2.21 = 12.71; HEB 140 10.72 + 2.00 = 12.72; HEM 100 12.13 +
  //   1.61 = 13.75; IPE 180 15.79 + 3.59 = 19.38 fails, IPE 200 11.89 +
  //   3.02 = 14.91 (old line: HEA 140 ... IPE 180).
  // Rod 2.5 x 94.51947 = 236.3 kN below 299 on 2.9 m: 36 mm, 8.0 kg/m;
  //   flat bars for 85.876 kN (below 106, not below 83): "350*25 mm, mit
  //   a=10 mm", 70 kg. Diagonal ((3.75)^2 + (4.9)^2)^0.5 = 6.170292 m:
  //   16 mm, 1.58 kg/m; 2 bays: one braced bay.
  // Cost: IPE 140 16.43 x 0.78652 = 12.92252, HEA 140 31.4 x 0.78652 =
  //   24.69673, HEB 140 43 x 0.78652 = 33.82036 kg/m.
  //   C1 2 x 12.92252 x 5 x 2 = 258.4505, 4 parts; C2 246.9673, 2; C3
  //   33.82036 x 4.25 x 3 = 431.2096, 3; C4 8 x 2.912235 x 3 = 69.89364
  //   and 70 x 3 = 210, 3 parts; C5 2 x 6.170292 x 1.58 = 19.49812, 2.
  //   1236.019 kg (1.24 t, / 40.5 = 30.52 -> 31 kg/m2), 14 parts.
  //   Sample prices (factors 1): 38 per part, 2350 + 0 per t (S 235):
  //   532 + 2350 x 1.236019 = 532 + 2904.645 = 3436.645, held 3436.6450
  //   -> 3436.65; / 40.5 = 84.855 -> 84.86.
  folder_.add_sample_file("kv_vorda.inp");
  const program_run_result result = folder_.run("canopy");
  EXPECT_EQ(result.exit_status, 0) << result.standard_output << result.standard_error;
  EXPECT_EQ(result.standard_output, "");
  EXPECT_EQ(listing_body(), sample_type_6_body());
  // Cover: position and title of the input file.
  const std::vector<std::string> cover = split_crlf_lines(folder_.read_file("ergebnis.001"));
  ASSERT_EQ(cover.size(), 13u);
  EXPECT_EQ(cover[8].substr(cover[8].find("Position Nr. ")), "Position Nr. Pos. 8" + blanks(14));
  EXPECT_EQ(cover[9], "Stahlvordach an der Laderampe, Achsen 1-3" + blanks(25));
  EXPECT_EQ(folder_.read_file("kv-vorda.jpg"), folder_.read_file("kv-vord6.jpg"));
}

TEST_F(canopy_listing_run, the_worked_cost_example_of_type_1) {
  // L 3, a 5, 2 bays, no loads; steel key 235; 50 per part, 2500 per t.
  // Sheet: 0.15 kN/m2 in grid B, span 5: "100-0.88", 0.11 kN/m2. Roof EG =
  //   MAX 0.11, MIN 0.099. Beam q (k 1.25 x 5): 0.6875 + 0.3 = 0.9875,
  //   + 0.5 = 1.1875, 0.61875 + 0.2 = 0.81875 kN/m; V = 3 q: 2.9625
  //   (2.96), 3.5625 (3.56), 2.45625 (2.46); M = 4.5 q: 4.44375 (4.44),
  //   5.34375 (5.34), 3.684375 (3.68).
  // Beam: 534.375 kNcm, 3 x 534.375 at L/150 over 300 cm: I = 1603.125 x
  //   0.104 x 300 x 150 / 21000 = 357.27 cm4 -> HEA 120 (606.2; HEA 100
  //   349.2), HEB 100 (449.5), HEM 100, IPE 140 (541.2; IPE 120 317.8).
  // Roof area 2.8 x 5 x 2 = 28 m2; 28 x 0.11 x 100 / 1000 = 0.308 t.
  // Diagonal (2.5^2 + 4.9^2)^0.5 = 5.500909 m: 16 mm, 1.58 kg/m.
  // Cost: HEB 100 26 x 0.78652 = 20.44952 kg/m; C3 20.44952 x 3 x 3 =
  //   184.0457 kg, 3 parts; C5 2 x 5.500909 x 1.58 = 17.38287 kg, 2 parts:
  //   201.4286 kg (0.20 t; / 28 = 7.19 -> 7), 5 parts.
  //   250 + 2500 x 0.2014286 = 250 + 503.5715 = 753.5715 -> 753.57 and
  //   / 28 = 26.913 -> 26.91. Rounded inputs (20.45 kg/m, 5.50 m) would give
  //   753.58; the run keeps the unrounded values.
  write_prices("50.00", "2500.00");
  write_input({"3.0", "0", "5.0", "2.0", "0", "0", "0", "0", "0", "300.0", "400.0", "1.0"});
  const program_run_result result = folder_.run("canopy");
  EXPECT_EQ(result.exit_status, 0) << result.standard_output << result.standard_error;
  const std::vector<std::string> expected = {
      "STAHL - VORDACH - KONSTRUKTIONEN",  // 2
      std::string(32, '='),
      "Eingabedaten System und Belastung",
      std::string(33, '='),
      "Achsabstand der Vordachtraeger bzw. Stuetzen  5.00 m",
      "Anzahl der betrachteten Felder                2     ",
      "Laenge der Vordachtraeger                     3.00 m",
      " ",
      " ",
      " ",
      "Folgendes System liegt vor: ",  // 12
      "   Typ 1  freier Kragtraeger ohne Pfetten.",
      "   Die T.Bleche spannen von Achse zu Achse, quer zum Vordach.",
      " ",
      " ",
      " ",
      "Lasten alles 1-fache Lasten ",
      "======",
      "zusaetzliche staendige Ausbaulasten ohne EG T.Blech  0.00 KN/m2",
      "Nutzlasten incl. Schneelasten                        0.00 KN/m2",
      "Sonderlastfall Windsog abhebend                      0.00 KN/m2",
      " ",
      "Ergebnisse Trapezblech Vordimensionierung",
      std::string(41, '='),
      "Trapezblechdachlast EG   0.11 KN/m2 MAX   0.11 KN/m2 MIN   0.10",
      "Vorschlag Trapezblech 100-0.88",
      std::string(30, '='),
      "Eigengewicht ca. 11 kg/m2 * Dachflaeche   28 m2 =   0.31 to Blech",
      "Als Zweifeldtraeger Spannweite  5.00 m quer zur Vordachrichtung.",
      "Der statische Nachweis zu Blech + Verschraubung",
      "                       erfolgt durch den Hersteller.",
      " ",
      "Ergebnisse Traeger Lasten / Schnittgroessen alles 1-fache Lasten",
      std::string(43, '='),
      "Kragtraegerlast     EG   0.99 KN/m  MAX   1.19 KN/m  MIN   0.82",
      "Ergebnisse Traeger Dimensionierung",
      std::string(34, '='),
      "Fuer den Kragtraeger",
      std::string(20, '='),
      "Kragtraeger  (Pos.HE2)   gewaehltes Profil:  HEB 100",
      std::string(58, '-'),
      "Profil Vorschlaege   HEA 120   HEB 100   HEM 100   IPE 140",
      "Lastfall H  Materialguete S235  Durchbiegungsgrenze L/150",
      " ",
      "Es wird ein Horizontaler Verband angeordnet:",
      "Diagonale    (Pos. DT2)   z.B. DEHA DETAN DT 16  mit ca.  5.50 m.",
      " ",
      "Ergebnisse Auflager Lasten zur Weiterleitung alles 1-fache Lasten",
      std::string(44, '='),
      "Auflagerlasten auf Kontaktplatte (Pos. KP2) unten",
      std::string(49, '-'),
      "Vertikal        AV2 EG   2.96 KN    MAX   3.56 KN    MIN   2.46",
      "Einspann Moment AM2 EG   4.44 KNm   MAX   5.34 KNm   MIN   3.68",
      "",
      "KALKULATIONSRICHTWERTE STAHL VORDACH",
      std::string(36, '='),
      "Das Vordach hat ueberschlaeglich   28 m2 Dachflaeche.",
      "Es werden ca. 5 Einzelstahlbauteile erforderlich.",
      "Material Bedarf Profilstahl S 235 Gesamtmenge ca.   0.20 to.",
      "entspricht =    7 kg/m2 Dachflaeche.",
      "RICHTPREIS STAHLVORDACH KONSTRUKTION      Gesamtpreis   pro m2",
      std::string(62, '-'),
      "Stahlprofile Material + Montage zusammen    753.57      26.91",
      "Zuzueglich Trapezbleche TB1 und Anschweisskontaktplatten KP1/2.",
  };
  EXPECT_EQ(listing_body(), expected);
  EXPECT_EQ(folder_.read_file("kv-vorda.jpg"), folder_.read_file("kv-vord1.jpg"));
}

TEST_F(canopy_listing_run, the_sample_canopy_as_a_free_cantilever_of_type_3) {
  // The sample without suspension: sheet, purlins and roof area as in the
  // sample (type 6). Beam (type 3, free): av2 2 V_edge + V_mid =
  //   20.35, 51.25, -10.06 kN; am2 = V_edge x (4.25 + 0.5) + V_mid x 2.25:
  //   4.55 x 4.75 + 25.3125 = 46.925 (held 46.924999: 46.92), 118.28125
  //   (118.28), -23.11125 (-23.11).
  // Beam search 11828.125 kNcm, 3 x that at L/150 over 425 cm: I =
  //   35484.375 x 0.104 x 425 x 150 / 21000 = 11203 cm4, W = 11828.125 /
  //   16 x 1.001^6 = 743.7 cm3: HEA 280 (13670; HEA 260 10450), HEB 240
  //   (11260, W 938.3), HEM 220 (14600; HEM 200 10640), IPE 360 (IPE 330
  //   has 11770 cm4 but W 713.1).
  // Cost: HEB 240 106 x 0.78652 = 83.37112 kg/m; C1 258.4505, 4; C2
  //   246.9673, 2; C3 83.37112 x 4.25 x 3 = 1062.982, 3; C5 19.49812, 2:
  //   1587.898 kg (1.59 t; / 40.5 = 39.2 -> 39), 11 parts.
  //   418 + 2350 x 1.587898 = 418 + 3731.560 = 4149.56; / 40.5 = 102.458.
  write_input(
      {"4.25", "0", "5.0", "2.0", "1.0", "1.0", "0.5", "1.0", "1.0", "300.0", "400.0", "1.0"});
  const program_run_result result = folder_.run("canopy");
  EXPECT_EQ(result.exit_status, 0) << result.standard_output << result.standard_error;
  const std::vector<std::string> expected =
      joined({sample_input_head,
              {
                  "Mit Randpfetten und Mittelpfette.",
                  " ",
                  " ",
                  "Folgendes System liegt vor: ",  // 12
                  "   Typ 3  freier Kragtraeger mit Mittelpfette.",
                  "   Die T.Bleche spannen von Pfette zu Pfette,in Vordachrichtg.",
              },
              sample_load_block,
              sample_sheet_and_purlin_forces,
              sample_purlin_profiles,
              {
                  "Kragtraeger  (Pos.HE2)   gewaehltes Profil:  HEB 240",
                  std::string(58, '-'),
                  "Profil Vorschlaege   HEA 280   HEB 240   HEM 220   IPE 360",
                  "Lastfall H  Materialguete S235  Durchbiegungsgrenze L/150",
                  " ",
                  " ",
                  "Es wird ein Horizontaler Verband angeordnet:",
                  "Diagonale    (Pos. DT2)   z.B. DEHA DETAN DT 16  mit ca.  6.17 m.",
                  " ",
                  " ",
                  " ",
                  " ",
                  " ",
                  "Ergebnisse Auflager Lasten zur Weiterleitung alles 1-fache Lasten",
                  std::string(44, '='),
                  "Auflagerlasten auf Kontaktplatte (Pos. KP2) unten",
                  std::string(49, '-'),
                  "Vertikal        AV2 EG  20.35 KN    MAX  51.25 KN    MIN -10.06",
                  "Einspann Moment AM2 EG  46.92 KNm   MAX 118.28 KNm   MIN -23.11",
                  "",
                  "",
                  "KALKULATIONSRICHTWERTE STAHL VORDACH",
                  std::string(36, '='),
                  "Das Vordach hat ueberschlaeglich   41 m2 Dachflaeche.",
                  "Es werden ca. 11 Einzelstahlbauteile erforderlich.",
                  "",
                  "Material Bedarf Profilstahl S 235 Gesamtmenge ca.   1.59 to.",
                  "entspricht =   39 kg/m2 Dachflaeche.",
                  " ",
                  "RICHTPREIS STAHLVORDACH KONSTRUKTION      Gesamtpreis   pro m2",
                  std::string(62, '-'),
                  "Stahlprofile Material + Montage zusammen   4149.56     102.46",
                  "",
                  "Zuzueglich Trapezbleche TB1 und Anschweisskontaktplatten KP1/2.",
              }});
  EXPECT_EQ(listing_body(), expected);
  EXPECT_EQ(folder_.read_file("kv-vorda.jpg"), folder_.read_file("kv-vord3.jpg"));
}

TEST_F(canopy_listing_run, the_sample_canopy_hung_without_middle_purlin_as_type_5) {
  // The sample without the middle purlin. Sheet: 1.65 kN/m2 over the
  //   single span 4.25 - 0.25 = 4.0 m (grid A): band below 2, span below 5:
  //   "150-1.00", 0.15 kN/m2 (held 0.15000001). Roof EG 0.65, MAX 1.65, MIN
  //   0.65000001 x 0.9 - 1 = -0.41499999 (-0.41, where the rounded 0.65
  //   would give -0.415 and -0.42); 40.5 x 0.15 x 100 / 1000 = 0.6075 ->
  //   0.61 t.
  // Edge purlin (sheet factor 0.5 x 4.0 m): q 1.3 + 0.25 = 1.55, 3.3 + 0.4
  //   = 3.7, -0.83 + 0.1 = -0.73 (held -0.72999996) kN/m; k 1.25 over 2
  //   bays: V = 6.25 q: 9.6875 (9.69), 23.125 (23.13), -4.5625 (held
  //   -4.5624995: -4.56); M = 25 q / 8:
  //   4.84375 (4.84), 11.5625 (11.56), -2.28125 (-2.28).
  // Rod as the sample (33.3 deg, secant 1.196809, 2.912235 m). P = 2 V:
  //   19.375, 46.25; r 0.8, w 0.2, e 0.6 m: av1 15.5, 46.25 x 0.8 x 1.15 =
  //   42.55; av2 3.875, 10.6375; rod 2 x secant x av1: 37.10107, 101.8484;
  //   ah1 = av1 x 2.174719: 33.70815, 92.53432; am2 3.875 x 0.6 = 2.325
  //   (2.33), 10.6375 x 0.6 x 1.25 = 7.978125 (7.98). MIN as type 2: av2 =
  //   2 x -4.5624995 = -9.124999 (-9.12, not the -9.13 of an exact -9.125),
  //   am2 = -4.5624995 x 4.75 = -21.67187.
  // Edge purlin search 1156.25 kNcm at L/300 over 500 cm: I = 858.93 cm4,
  //   W = 72.7 cm3: U 160 (925; U 140 605), HEA 140 (1033), HEB 120
  //   (864.4), IPE 160 (869.3). Beam over 283.33 cm, shear 42.55 (the
  //   rod's share): the tip purlin beyond the rod gives 23.125 x 4.25 / 3
  //   = 32.76042 kNm at the rod, above |AM2 MIN| 21.67: M = 3276.042
  //   kNcm, W >= 3276.042 / 16 x 1.001^6 = 205.98 cm3; stiffness from the
  //   clamping moment 2167.1875 kNcm: I = 912.3 cm4. With N = 92.53432
  //   kN, M / W + N / A <= 16: HEA 140 (155.3 cm3) too small, HEA 160
  //   (1673 / 7.6 = 220.13, 38.8) 14.88 + 2.38 = 17.27 fails, HEA 180
  //   (2510 / 8.55 = 293.57, 45.3) 11.16 + 2.04 = 13.20; HEB 140 (1509 / 7
  //   = 215.57, 43) 15.20 + 2.15 = 17.35 fails, HEB 160 (2492 / 8 = 311.5,
  //   54.3) 10.52 + 1.70 = 12.22; HEM 100 (190.5) too small, HEM 120
  //   (2018 / 7 = 288.29, 66.4) 11.36 + 1.39 = 12.76; IPE 200 (194.3) too
  //   small, IPE 220 (252, 33.37) 13.00 + 2.77 = 15.77.
  // Rod 2.5 x 101.85 = 254.6 kN: 36 mm; flat bars for 92.53 kN: "350*25".
  // Cost: IPE 160 20.09 x 0.78652 = 15.80119 kg/m; C1 2 x 15.80119 x 10 =
  //   316.0238, 4; C3 HEB 160 54.3 x 0.78652 x 4.25 x 3 = 544.5275, 3; C4
  //   69.89364 + 210, 3; C5 19.49812, 2: 1159.943 kg (1.16 t; / 40.5 =
  //   28.6 -> 29), 12 parts.
  //   456 + 2350 x 1.159943 = 456 + 2725.866 = 3181.87; / 40.5 = 78.5646.
  write_input(
      {"4.25", "2.0", "5.0", "2.0", "1.0", "0", "0.5", "1.0", "1.0", "300.0", "400.0", "1.0"});
  const program_run_result result = folder_.run("canopy");
  EXPECT_EQ(result.exit_status, 0) << result.standard_output << result.standard_error;
  const std::vector<std::string> expected =
      joined({sample_input_head,
              {
                  "Hoehe der Abhaengung                          2.00 m",
                  "Winkel der Zugstange                         33.3   ",
                  "Mit Randpfetten ohne Mittelpfette.",
                  "Folgendes System liegt vor: ",  // 12
                  "   Typ 5  Kragtraeger, abgehangen ohne Mittelpfette.",
                  "   Die T.Bleche spannen von Pfette zu Pfette,in Vordachrichtg.",
              },
              sample_load_block,
              {
                  "Trapezblechdachlast EG   0.65 KN/m2 MAX   1.65 KN/m2 MIN  -0.41",
                  " ",
                  "Vorschlag Trapezblech 150-1.00",
                  std::string(30, '='),
                  "Eigengewicht ca. 15 kg/m2 * Dachflaeche   41 m2 =   0.61 to Blech",
                  "Als Einfeldtraeger Spannweite  4.00 m in Vordachrichtung.",
                  "Der statische Nachweis zu Blech + Verschraubung",
                  "                       erfolgt durch den Hersteller.",
                  " ",
                  " ",
                  "Ergebnisse Traeger Lasten / Schnittgroessen alles 1-fache Lasten",
                  std::string(43, '='),
                  "Randpfettenlast     EG   1.55 KN/m  MAX   3.70 KN/m  MIN  -0.73",
                  "Randpfetten Av      EG   9.69 KN    MAX  23.13 KN    MIN  -4.56",
                  "Randpfetten Bem. M. EG   4.84 KNm   MAX  11.56 KNm   MIN  -2.28",
                  "Zugkraft Abstrebung EG  37.10 KN    MAX 101.85 KN",
                  "",
                  "Ergebnisse Traeger Dimensionierung",
                  std::string(34, '='),
                  "Fuer die Pfetten     ",
                  std::string(16, '='),
                  "Randpfetten  (Pos.U1)    gewaehltes Profil:  IPE 160",
                  std::string(58, '-'),
                  "Profil Vorschlaege   U   160   HEA 140   HEB 120   IPE 160",
                  "Lastfall H  Materialguete S235  Durchbiegungsgrenze L/300",
                  " ",
                  "Fuer den Kragtraeger",
                  std::string(20, '='),
                  "Kragtraeger  (Pos.HE2)   gewaehltes Profil:  HEB 160",
                  std::string(58, '-'),
                  "Profil Vorschlaege   HEA 180   HEB 160   HEM 120   IPE 220",
                  "Lastfall H  Materialguete S235  Durchbiegungsgrenze L/300",
                  " ",
                  "Zugstange    (Pos. DT1)   z.B. DEHA DETAN DT 36  mit ca.  2.91 m.",
                  "Flacheisen   (Pos. FL1/2) 350*25 mm, mit a=10 mm",
                  "oben an Kontaktplatte KP1 unten auf Kragtraeger HE2 angeschweisst",
                  " ",
                  " ",
                  "Es wird ein Horizontaler Verband angeordnet:",
                  "Diagonale    (Pos. DT2)   z.B. DEHA DETAN DT 16  mit ca.  6.17 m.",
                  " ",
                  " ",
                  " ",
                  " ",
                  " ",
                  " ",
                  " ",
                  "Ergebnisse Auflager Lasten zur Weiterleitung alles 1-fache Lasten",
                  std::string(44, '='),
                  "Auflagerlasten auf Kontaktplatte (Pos. KP1) oben",
                  std::string(48, '-'),
                  "Vertikal        AV1 EG  15.50 KN    MAX  42.55 KN",
                  "Horizontal      AH1 EG  33.71 KN    MAX  92.53 KN",
                  "",
                  "Auflagerlasten auf Kontaktplatte (Pos. KP2) unten",
                  std::string(49, '-'),
                  "Vertikal        AV2 EG   3.88 KN    MAX  10.64 KN    MIN  -9.12",
                  "Einspann Moment AM2 EG   2.33 KNm   MAX   7.98 KNm   MIN -21.67",
                  "Horizontal      AH2 EG -33.71 KN    MAX -92.53 KN",
                  "",
                  "",
                  "KALKULATIONSRICHTWERTE STAHL VORDACH",
                  std::string(36, '='),
                  "Das Vordach hat ueberschlaeglich   41 m2 Dachflaeche.",
                  "Es werden ca. 12 Einzelstahlbauteile erforderlich.",
                  "",
                  "Material Bedarf Profilstahl S 235 Gesamtmenge ca.   1.16 to.",
                  "entspricht =   29 kg/m2 Dachflaeche.",
                  " ",
                  "RICHTPREIS STAHLVORDACH KONSTRUKTION      Gesamtpreis   pro m2",
                  std::string(62, '-'),
                  "Stahlprofile Material + Montage zusammen   3181.87      78.56",
                  "",
                  "Zuzueglich Trapezbleche TB1 und Anschweisskontaktplatten KP1/2.",
              }});
  EXPECT_EQ(listing_body(), expected);
  EXPECT_EQ(folder_.read_file("kv-vorda.jpg"), folder_.read_file("kv-vord5.jpg"));
}

// One input and single lines of its listing, by their line number in
// "ergebnis.003" (line 1 is the " " of the opened listing).
struct listing_case {
  const char* what;
  std::vector<std::string> input;
  std::vector<std::pair<std::size_t, std::string>> lines;
};

TEST_F(canopy_listing_run, lines_that_follow_the_input) {
  const listing_case cases[] = {
      // Type 4, L 6, h 0.5 entered: atan(0.1 / 3.6) = 1.6 deg is below 15,
      // so h = 6 / 3 = 2.0, marked; the angle again from 2.0: atan(1.6 /
      // 3.6) = 23.96 deg. Ten lines before B1 (A13 one " "); no C1, so two
      // " " before the load heading.
      {"corrected height",
       {"6.0", "0.5", "5.0", "2.0", "0", "0", "0.5", "1.0", "1.0", "300.0", "400.0", "1.0"},
       {{9, "Hoehe der Abhaengung (korrigierte Eingabe)    2.00 m"},
        {10, "Winkel der Zugstange                         24.0   "},
        {11, " "},
        {12, "Folgendes System liegt vor: "},
        {13, "   Typ 4  Kragtraeger, abgehangen ohne Pfetten."},
        {14, "   Die T.Bleche spannen von Achse zu Achse, quer zum Vordach."},
        {15, " "},
        {16, " "},
        {17, "Lasten alles 1-fache Lasten "}}},
      // Type 4, L 1.5, h 0.5: atan(0.1 / 0.6) = 9.46 deg is below 15, so h =
      // 1.5 / 3 = 0.5, the height typed: no mark.
      {"height at a third of the beam",
       {"1.5", "0.5", "5.0", "2.0", "0", "0", "0.5", "1.0", "1.0", "300.0", "400.0", "1.0"},
       {{9, "Hoehe der Abhaengung                          0.50 m"},
        {10, "Winkel der Zugstange                          9.5   "}}},
      // Type 4, L 1.8, h 0.6: atan(0.2 / 0.8) = 14.04 deg is below 15, so h
      // = 1.8 / 3 = 0.6 on the decimals, the height typed: no mark (the
      // binary third, 0.599999964, lies below the stored 0.6).
      {"height at a third of 1.8 m",
       {"1.8", "0.6", "5.0", "2.0", "0", "0", "0.5", "1.0", "1.0", "300.0", "400.0", "1.0"},
       {{9, "Hoehe der Abhaengung                          0.60 m"},
        {10, "Winkel der Zugstange                         14.0   "}}},
      // L 1.8, h 0.5: atan(0.1 / 0.8) = 7.1 deg: h = 0.6, marked; the angle
      // again from 0.6: 14.04 deg.
      {"height raised to a third of 1.8 m",
       {"1.8", "0.5", "5.0", "2.0", "0", "0", "0.5", "1.0", "1.0", "300.0", "400.0", "1.0"},
       {{9, "Hoehe der Abhaengung (korrigierte Eingabe)    0.60 m"},
        {10, "Winkel der Zugstange                         14.0   "}}},
      // Type 1 with a drift ratio of 2.6: factor 1.75 on the load, but the
      // listing shows the entered live load, the ratio itself and the
      // factor designed.
      {"snow drift",
       {"3.0", "0", "5.0", "2.0", "0", "0", "0.5", "1.0", "0", "300.0", "400.0", "2.6"},
       {{18, "Lasten alles 1-fache Lasten mit Schnee Anhaeufung"},
        {21, "Nutzlasten incl. Schneelasten                        1.00 KN/m2"},
        {22,
         "beruecksichtigt wird eine Schneesackbildung max.c2 = 2.60 * c1, bemessen mit 1.75 "
         "* c1"},
        {23, "Sonderlastfall Windsog abhebend                      0.00 KN/m2"}}},
      // Type 1, 2.0 + 0.15 + 1.0 = 3.15 kN/m2: no band holds, the default
      // "lt.Hersteller" of 0.25 kN/m2: 28 x 0.25 x 100 / 1000 = 0.70 t. Roof
      // EG 2.25, MAX 3.25, MIN 2.025 - 0 (held 2.0250001: 2.03).
      {"default sheet",
       {"3.0", "0", "5.0", "2.0", "0", "0", "2.0", "1.0", "0", "300.0", "400.0", "1.0"},
       {{26, "Trapezblechdachlast EG   2.25 KN/m2 MAX   3.25 KN/m2 MIN   2.03"},
        {27, "Vorschlag Trapezblech lt.Hersteller"},
        {29, "Eigengewicht ca. 25 kg/m2 * Dachflaeche   28 m2 =   0.70 to Blech"}}},
      // Type 1, 20 bays: grid C, "106-0.88"; roof area 2.8 x 5 x 20 = 280
      // m2; floor(20 / 3.1) + 1 = 7 braced bays: 21 beams and 14 diagonals.
      {"twenty bays",
       {"3.0", "0", "5.0", "20.0", "0", "0", "0", "0", "0", "300.0", "400.0", "1.0"},
       {{7, "Anzahl der betrachteten Felder               20     "},
        {27, "Vorschlag Trapezblech 106-0.88"},
        {30, "Als Mehrfeldtraeger Spannweite  5.00 m quer zur Vordachrichtung."},
        {46, "Es wird in jedem 3. Feld ein Horizontaler Verband angeordnet:"},
        {58, "Das Vordach hat ueberschlaeglich  280 m2 Dachflaeche."},
        {59, "Es werden ca. 35 Einzelstahlbauteile erforderlich."}}},
  };
  for (const listing_case& c : cases) {
    SCOPED_TRACE(c.what);
    write_input(c.input);
    const program_run_result result = folder_.run("canopy");
    EXPECT_EQ(result.exit_status, 0) << result.standard_output;
    const std::vector<std::string> lines = split_crlf_lines(folder_.read_file("ergebnis.003"));
    for (const auto& [number, text] : c.lines) {
      ASSERT_LT(number - 1, lines.size());
      EXPECT_EQ(lines[number - 1], text) << "line " << number;
    }
  }
}

TEST_F(canopy_listing_run, a_beam_without_an_adequate_heb_is_listed_as_not_met) {
  // Type 2, L 10, a 6, 2 bays, 2 + 3 kN/m2: no HEB row carries the beam
  // (HEM 1000 does). The edge purlin (V 194.95 kN, M 116.97 kNm over 6 m):
  //   IPE x 1.4 (size length 10 m): I >= 11697.19 x 0.104 x 600 x 300 /
  //   21000 x 1.4 = 14599 cm4, W >= 11697.19 / 16 x 1.001^6 x 1.4 = 1030
  //   cm3: IPE 400 (23130, 1156; IPE 360 has W 903.6), 84.46 x 0.78652 =
  //   66.42948 kg/m.
  // Weight: C1 2 x 66.42948 x 6 x 2 = 1594.308 kg, 4 parts; the beams 0 kg,
  //   3 parts; diagonal (9.5^2 + 5.9^2)^0.5 = 11.18302 m, 24 mm, 3.56 kg/m:
  //   2 x 11.18302 x 3.56 = 79.6231 kg, 2 parts. 1673.931 kg -> 1.67 t,
  //   9 parts.
  write_input({"10.0", "0", "6.0", "2.0", "1.0", "0", "2.0", "3.0", "0", "300.0", "400.0", "1.0"});
  const program_run_result result = folder_.run("canopy");
  EXPECT_EQ(result.exit_status, 0) << result.standard_output;
  const std::vector<std::string> body = listing_body();
  const auto beam =
      std::find(body.begin(), body.end(),
                "Kragtraeger  (Pos.HE2)   gewaehltes Profil:  kein ausreichendes Profil");
  ASSERT_NE(beam, body.end());
  ASSERT_LT(beam + 5, body.end());
  EXPECT_EQ(beam[2], "Profil Vorschlaege   HEM 1000");
  EXPECT_EQ(beam[3], "Lastfall H  Materialguete S235  Durchbiegungsgrenze L/150");
  EXPECT_EQ(beam[4],
            "*** Profilbemessung Kragtraeger nicht erfuellt: kein HEB-Profil der Tabelle reicht "
            "aus ***");
  EXPECT_EQ(beam[5], " ");
  EXPECT_NE(
      std::find(body.begin(), body.end(), "Randpfetten  (Pos.U1)    gewaehltes Profil:  IPE 400"),
      body.end());
  EXPECT_NE(
      std::find(body.begin(), body.end(), "Es werden ca. 9 Einzelstahlbauteile erforderlich."),
      body.end());
  EXPECT_NE(std::find(body.begin(), body.end(),
                      "Material Bedarf Profilstahl S 235 Gesamtmenge ca.   1.67 to."),
            body.end());
}

TEST_F(canopy_listing_run, a_fresh_folder_has_no_picture_to_delete) {
  // Nothing to delete is no error; the picture is there after.
  remove_file("kv-vorda.jpg");
  folder_.add_sample_file("kv_vorda.inp");
  const program_run_result result = folder_.run("canopy");
  EXPECT_EQ(result.exit_status, 0);
  EXPECT_EQ(occurrences(result.standard_output, "ACHTUNG ! Fehler "), 0);
  EXPECT_EQ(folder_.read_file("kv-vorda.jpg"), folder_.read_file("kv-vord6.jpg"));
}

TEST_F(canopy_listing_run, without_a_price_file_the_prices_are_zero) {
  // One screen naming the file, at the end of the run with the step of its
  // read (0), not one for the open and one for each of the 199 reads; the
  // quantities are listed as usual, both prices are 0.00 in their fields
  // ("######.##" and "    ####.##").
  remove_file("preise.dat");
  folder_.add_sample_file("kv_vorda.inp");
  const program_run_result result = folder_.run("canopy");
  EXPECT_EQ(result.exit_status, 1);
  EXPECT_EQ(occurrences(result.standard_output, "ACHTUNG ! Fehler "), 1);
  EXPECT_EQ(occurrences(result.standard_output, "ACHTUNG ! Fehler  53  in  0 !"), 1);
  const std::vector<std::string> body = listing_body();
  ASSERT_GE(body.size(), 2u);
  EXPECT_EQ(body[body.size() - 3], "Stahlprofile Material + Montage zusammen      0.00       0.00");
  EXPECT_NE(
      std::find(body.begin(), body.end(), "Es werden ca. 14 Einzelstahlbauteile erforderlich."),
      body.end());
}

TEST_F(canopy_listing_run, corrected_values_are_marked_in_the_input_lines) {
  // The sample typed as L -4.25 m, h 25 m (above 20: 2 m), a 0.5 m (below
  // 1: 5 m), -2 bays, live load -1.0 and wind -1.0 kN/m2 designs the
  // sample; each corrected input line is marked, the height in its own
  // line form, the dead load typed as 0.5 not, nor the spacing's second
  // line (none for type 6).
  write_input(
      {"-4.25", "25", "0.5", "-2", "1.0", "1.0", "0.5", "-1.0", "-1.0", "300.0", "400.0", "1.0"});
  const program_run_result result = folder_.run("canopy");
  EXPECT_EQ(result.exit_status, 0) << result.standard_output << result.standard_error;
  std::vector<std::string> expected = sample_type_6_body();
  const std::pair<std::string, std::string> marked_lines[] = {
      {"Achsabstand der Vordachtraeger bzw. Stuetzen  5.00 m",
       "Achsabstand der Vordachtraeger bzw. Stuetzen  5.00 m (korrigierte Eingabe)"},
      {"Anzahl der betrachteten Felder                2     ",
       "Anzahl der betrachteten Felder                2      (korrigierte Eingabe)"},
      {"Laenge der Vordachtraeger                     4.25 m",
       "Laenge der Vordachtraeger                     4.25 m (korrigierte Eingabe)"},
      {"Hoehe der Abhaengung                          2.00 m",
       "Hoehe der Abhaengung (korrigierte Eingabe)    2.00 m"},
      {"Nutzlasten incl. Schneelasten                        1.00 KN/m2",
       "Nutzlasten incl. Schneelasten                        1.00 KN/m2 (korrigierte Eingabe)"},
      {"Sonderlastfall Windsog abhebend                      1.00 KN/m2",
       "Sonderlastfall Windsog abhebend                      1.00 KN/m2 (korrigierte Eingabe)"},
  };
  for (const auto& [unmarked, marked] : marked_lines) {
    const auto at = std::find(expected.begin(), expected.end(), unmarked);
    ASSERT_NE(at, expected.end()) << unmarked;
    *at = marked;
  }
  EXPECT_EQ(listing_body(), expected);
}

TEST_F(canopy_listing_run, values_at_their_bounds_are_designed_as_typed) {
  struct bound_run {
    const char* what;
    std::vector<std::string> input;
    std::vector<std::string> lines;  // in listing order
  };
  const bound_run runs[] = {
      // Type 1, L 20 m, a 12 m, 2 bays, no loads: the sheet spans 12 m
      // across the beams; roof area (20 - 0.2) x 12 x 2 = 475.2 m2.
      {"length 20 m, spacing 12 m",
       {"20", "0", "12", "2", "0", "0", "0", "0", "0", "300", "400", "1"},
       {"Achsabstand der Vordachtraeger bzw. Stuetzen 12.00 m",
        "Laenge der Vordachtraeger                    20.00 m",
        "Als Zweifeldtraeger Spannweite 12.00 m quer zur Vordachrichtung.",
        "Das Vordach hat ueberschlaeglich  475 m2 Dachflaeche."}},
      // Type 1, L 3, a 5, 2 bays, loads 19, 9 and 9 kN/m2, the live load
      // with the drift factor 1.75 (ratio 2.5): 15.75 kN/m2. Down 19 +
      // 0.15 + 15.75, no band holds: "lt.Hersteller" 0.25. Roof EG 19.25,
      // MAX 19.25 + 15.75 = 35.00, MIN 19.25 x 0.9 - 9 = 8.325, held
      // 8.3249998 (8.32).
      {"loads 19, 9 and 9 kN/m2",
       {"3", "0", "5", "2", "0", "0", "19", "9", "9", "300", "400", "2.5"},
       {"zusaetzliche staendige Ausbaulasten ohne EG T.Blech 19.00 KN/m2",
        "Nutzlasten incl. Schneelasten                        9.00 KN/m2",
        "beruecksichtigt wird eine Schneesackbildung max.c2 = 2.50 * c1, bemessen mit 1.75 * c1",
        "Sonderlastfall Windsog abhebend                      9.00 KN/m2",
        "Trapezblechdachlast EG  19.25 KN/m2 MAX  35.00 KN/m2 MIN   8.32",
        "Vorschlag Trapezblech lt.Hersteller"}},
  };
  for (const bound_run& r : runs) {
    SCOPED_TRACE(r.what);
    write_input(r.input);
    const program_run_result result = folder_.run("canopy");
    EXPECT_EQ(result.exit_status, 0) << result.standard_output;
    const std::vector<std::string> body = listing_body();
    auto from = body.begin();
    for (const std::string& line : r.lines) {
      from = std::find(from, body.end(), line);
      ASSERT_NE(from, body.end()) << line;
    }
  }
}

TEST_F(canopy_listing_run, the_drift_line_names_the_ratio_typed_and_the_factor_designed) {
  // Guards against a ratio of 2.9 read as designed with 2.9 (the class
  // from 2 to 3 designs 1.75). Type 1, L 3, a 5, 2 bays (grid B, span
  // 5 m), 0.5 dead and 1.0 live kN/m2 x the factor; the sheet is the last
  // row of grid B whose band lies above 0.5 + 0.15 + q and whose span
  // limit above 5 m:
  //   1.0: factor 1, q 1.0, 1.65 below 2: "135-1.00" (band 2, 6 m); no
  //        drift line, the wind line right after the live load.
  //   2 and 2.9: factor 1.75, q 1.75, 2.4 below 3: "150-1.00" (band 3, 6 m).
  //   3.5 and 9.99: factor 2.5, q 2.5, 3.15 in no band: "lt.Hersteller".
  struct drift_run {
    const char* ratio;
    std::vector<std::string> lines;  // from line 18 of "ergebnis.003" on, in order
  };
  const std::string live = "Nutzlasten incl. Schneelasten                        1.00 KN/m2";
  const std::string wind = "Sonderlastfall Windsog abhebend                      0.00 KN/m2";
  const std::string drift = "beruecksichtigt wird eine Schneesackbildung max.c2 = ";
  const std::string heaped = "Lasten alles 1-fache Lasten mit Schnee Anhaeufung";
  const drift_run runs[] = {
      {"1.0", {"Lasten alles 1-fache Lasten ", live, wind, "Vorschlag Trapezblech 135-1.00"}},
      {"2",
       {heaped, live, drift + "2.00 * c1, bemessen mit 1.75 * c1", wind,
        "Vorschlag Trapezblech 150-1.00"}},
      {"2.9",
       {heaped, live, drift + "2.90 * c1, bemessen mit 1.75 * c1", wind,
        "Vorschlag Trapezblech 150-1.00"}},
      {"3.5",
       {heaped, live, drift + "3.50 * c1, bemessen mit 2.50 * c1", wind,
        "Vorschlag Trapezblech lt.Hersteller"}},
      // The largest ratio the field holds.
      {"9.99",
       {heaped, live, drift + "9.99 * c1, bemessen mit 2.50 * c1", wind,
        "Vorschlag Trapezblech lt.Hersteller"}},
  };
  for (const drift_run& r : runs) {
    SCOPED_TRACE(r.ratio);
    write_input({"3.0", "0", "5.0", "2.0", "0", "0", "0.5", "1.0", "0", "300.0", "400.0", r.ratio});
    const program_run_result result = folder_.run("canopy");
    EXPECT_EQ(result.exit_status, 0) << result.standard_output;
    const std::vector<std::string> lines = split_crlf_lines(folder_.read_file("ergebnis.003"));
    ASSERT_GT(lines.size(), 18u);
    EXPECT_EQ(lines[17], r.lines.front());
    auto from = lines.begin() + 17;
    for (const std::string& line : r.lines) {
      from = std::find(from, lines.end(), line);
      ASSERT_NE(from, lines.end()) << line;
    }
    // The drift line stands right below the live load, or none at all.
    const auto live_line = std::find(lines.begin(), lines.end(), live);
    ASSERT_LT(live_line + 1, lines.end());
    EXPECT_EQ(live_line[1], r.lines[2]);
  }
}

}  // namespace
