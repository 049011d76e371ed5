// Whole runs of the built program and the listing they write, byte for
// byte against blocks whose numbers were worked out by hand: the sample
// design from "kv_konta.inp", two and three passes from load hand-over
// files in the canopy's form, and the canopy and the contact-plate
// program run one after the other in one folder.
//
// Material of every run (the sample "material.dat"): DIN 1045-1, C 30/37,
// class 30, betaR = (30 + 8) / 1.75 = 21.714 MN/m2, allowable concrete
// stress 21.714 / 2.1 / 10 = 1.034 kN/cm2; tau 1 = 0.9 (class below 35);
// L1 = 40 d (class below 35); S 235: plate 16, weld 13.5 kN/cm2.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "contact_plate_test_support.h"
#include "listing_test_support.h"
#include "program_folder_fixture.h"

namespace {

const std::string footer_line =
    "     Ingenieurb\x81ro Beispiel - Musterweg 3 - 34567 Musterstadt    ";

std::vector<std::string> footer() { return {" ", ruler_66, footer_line, " "}; }

// The sample "kv_konta.inp" (input mode 0): section 300 x 500 mm, M 5 kNm,
// V 10 kN, H 5 kN at a = 50 mm, e = 0; plate 200 x 150 x 12 mm, 2 x 2
// straight studs of 14 mm, 200 mm long, f = 0, automatic on.
//   Forces: lever (200 - 50) / 1 = 150 mm; Z from M 5 / 150 x 1000 =
//   33.333 kN; from V 10 x 50 / 1000 / 150 x 1000 = 3.333; Z = 41.667 kN;
//   sigma = 41.667 / 200 / 150 x 100 = 0.139 kN/cm2 (< 1.034).
//   Design loads 7.00 kNm, 14.00 kN, 7.00 kN.
//   14 mm: L1 = 560 > 500 - 60, angled; Max Z = (5 + 33.333) / 2 + 10 / 2 x
//   50 / (200 - 56) = 20.90 > Zul Z 11.31: the diameter steps to 16 mm
//   (2 x 2), the stud is lengthened to INT(640 / 10) x 10 = 640, limited to
//   500 - 75 = 425 mm.
//   16 mm: edge 2 x 16 = 32 (margin 75), axis 4 x 16 = 64 = D br 4 x 16;
//   As = 1.6^2 x 3.1416 / 4 x 4 = 8.04 cm2; Max T = 10 / 4 = 2.5 kN; Max Z
//   = 19.167 + 5 x 50 / 136 = 21.0 kN. L1 = 40 x 16 = 640 > 440 (note),
//   loop 320, D br 64.
//   Zul T = 21.714 / 3 x 16^2.1 / 333 x 1^2 = 7.238 x 337.8 / 333 = 7.3 kN
//   (alpha = (75 + 32) / 6 / 16 > 1, so 1); Zul Z = 0.9 / 0.7 x 3.1416 x 16
//   x 425 / 1000 = 27.5 kN (425 > 12 x 16: the whole length).
//   Thickness: table d = 16; elastic min(200, 150) x 0.865 x SQR(0.13889 /
//   16) = 12.09, tension SQR(41.667) x 1.443 = 9.31: 12; 16 > 1.1 x 12
//   takes 16, 0.9 x 16 < 15: 15 mm.
//   Weld: a >= SQR(16) - 0.5 = 3.5 (printed 4), a <= 15 / 2 = 7.5 (8);
//   start INT(3.5 + 0.51) = 4 mm: Aw = 0.4 x 3.1416 x 1.6 x 4 = 8.0425 cm2,
//   W = (2.4^4 - 1.6^4) x 0.049 x 4 / ((20 - 6.4) / 2) = 0.7674 cm3;
//   Sigma 1 = 5.5 / 0.7674 + 5 / 8.0425 = 7.8, Sigma 2 = 10 / 8.0425 = 1.2,
//   Sigma 3 = SQR(7.789^2 + 1.243^2) = 7.9 KN/cm2, all below 13.5.
//   Weight: (8.0425 x (425 + 64 / 2) / 10 + 1.5 x 20 x 15) x 0.00785 =
//   6.4 kg.
std::vector<std::string> sample_listing() {
  std::vector<std::string> lines = {
      " ",
      // Loads, geometry and studs.
      " ",
      "KONTAKTPLATTEN",
      "==============",
      " ",
      "Geschweisste Verbindungen im Betonfertigteilbau",
      "-----------------------------------------------",
      " ",
      "Fertigteil - Querschnitt :",
      "--------------------------",
      "Breite (mm)            =  300 ",
      "Tiefe (mm)             =  500 ",
      "",
      "",
      "Material - Gueten :",
      "-------------------",
      "Beton C 30/37  Bolzenstahl BSt 500S(B)  Profilstahl S 235",
      "",
      "Aeussere Lasten :      1-fache Lasten     design Lasten",
      "-------------------------------------------------------",
      "Moment             =    5.00 kNm           7.00 kNm",
      "Querkraft          =   10.00 kN           14.00 kN",
      "Horizontalkraft    =    5.00 kN            7.00 kN",
      "",
      "Last - Exzentrizitaeten :",
      "-------------------------",
      "Aussermitte zur Symmetrieachse (mm)     =  0 ",
      "Abstand Lastangriff, aussen (mm)        =  50 ",
      "",
      "",
      "Kontaktplatten - Geometrie",
      "==========================",
      "Platten - Hoehe (mm)                =  200 ",
      "Platten - Breite (mm)               =  150 ",
      "max. Beton-Spannung =  0.139 < zul. =  1.034 kN/cm2",
      "",
      "Dimensionierung der Verankerungs - Staehle : BOLZEN",
      "===================================================",
      "Vorgabe Bolzen - Durchmesser (mm)              =  16 ",
      "Vorgabe Bolzen - Anzahl, pro Reihe  (Stueck)   =  2 ",
      "Vorgabe Bolzen - Reihen, untereinander (Stueck)=  2 ",
      "Gewaehlt wurden  4  Bolzen  d= 16  mm  =   8.0 cm2",
      "                ======================",
      "Erf. Randabstand der Bolzen zur Kontaktplatte =  32  mm",
      "Erf. Achsabstand der Bolzen, untereinander    =  64  mm",
      "",
      "Beanspruchung der Bolzen :",
      "--------------------------",
      "Max T , Abscheren    =    2.5 kN",
      "Max Z , Zug          =   21.0 kN",
      "",
      // Anchorage, proofs, plate and weld.
      "",
      "Verankerung der Bolzen :",
      "------------------------",
      "Erf. Verankerungstiefe L1, gerade       =  640 mm   oder",
      "     > Fertigteiltiefe, muss abgewinkelt werden !",
      "Erf. Verankerungstiefe L1, Schlaufe     =  320 mm   mit",
      "Biegerollen - Durchmesser  D br         =   64 mm",
      "Vorgabe Verankerungstiefe = Bolzenlaenge (mm) =  425 ",
      "                            ========================",
      "Auskragende Laenge des Bolzens  f  (mm)       =  0 ",
      "Bolzen gerade/Winkel - Ende (g/w)             = abgewinkelt",
      "",
      " ",
      " ",
      " ",
      " ",
      " ",
      " ",
      " ",
      " ",
      "Nachweise der Bolzen :",
      "======================",
      "nach Literaturangabe, aus BW+FT-Technik 5/83",
      "Nachweis auf Abscheren :",
      "Zul T = beta r / 3 * ((d ^ 2.1)/(333 + f * 12.2))*alpha*alpha",
      "Zul T =    7.3 kN > vorh. Max T=    2.5 kN",
      "Nachweis auf Zug :",
      "Zul Z = tau 1 / alpha 1 * 3.1416 * d * ef l",
      "Zul Z =   27.5 kN > vorh. Max Z=   21.0 kN",
      "",
      "Platten - Dicke :",
      "=================",
      "Typisierte Verbindungen Stahlhochbau : Nr. IHE9 Kap. 6.2 Tab. 3",
      "erf. Platten - Dicke          =   16 mm",
      "lt. Elastische Berechnung (Naehrung):",
      "erf. Platten - Dicke          =   12 mm",
      "Vorgabe der Platten - Dicke (mm)        =  15 ",
      "            =================================",
      "",
      "Schweiss - Naht  Staerke :",
      "=========================",
      "Zur Ausfuehrung kommen Kehlnaehte.",
      "a Kehl    >=   4 mm         a Kehl    <=   8 mm",
      "Vorschlag :  a Kehl =  4  mm",
      "             ================",
      "Sigma 1 = M/W + N/Aw   =   7.8 KN/cm2",
      "Sigma 2 = Q/Aw         =   1.2 KN/cm2",
      "Sigma 3 = Sigma V      =   7.9 KN/cm2",
      "Spannungen alle < zul. =  13.5 KN/cm2",
      "",
  };
  lines.insert(lines.end(), 25, " ");
  append(lines, {
                    // The sketch.
                    "",
                    "       System - Skizze   Kontakt - Platte  ca    6.4 kg",
                    "       ==================================",
                    "",
                    "            150 mm",
                    "     #####################",
                    "     #                   #",
                    "     #   o           o   #",
                    "     #                   #",
                    "     #                   #",
                    "     #                   #  200 mm",
                    "     #                   #",
                    "     #                   #",
                    "     #   o           o   #",
                    "     #                   #",
                    "     #####################",
                    "",
                    "",
                    "",
                    "                        In den Schlaufen BSt Zulagen einlegen !",
                    "         #############",
                    "         #           #",
                    "         #           #",
                    "         #           #",
                    "         #           #",
                    "         #           #",
                    "         #           #",
                    "         #           #    4 Bolzen o 16  L= 425 mm abgewinkelt",
                    "         #           #",
                    "         #           #",
                    "         #           #",
                    "         #           # a= 4 mm",
                    "     #####################",
                    "     #####################  15 mm",
                    // Thinner than 20 mm: the pass end closes the open line.
                    "                      ",
                });
  append(lines, footer());
  return lines;
}

// The hand-worked figures of one hand-over block that differ between the
// loads of these runs: 300 x 400 section, plate 200 x 150, 12 mm studs,
// 300 mm long, angled, given thickness 12 mm.
struct block_figures {
  const char* file_loads[3];  // M, V, H as the hand-over file gives them
  const char* loads[3];       // E3 to E5
  const char* stress;         // G5, ##.###
  int rows;                   // 2 or 3 rows of 2 studs
  const char* area;           // H6, ####.#
  const char* max_t;          // #####.#
  const char* max_z;
  const char* handbook;  // #####
  const char* elastic;
  const char* weld_size;  // plain number
  const char* sigma[3];   // ####.#
  const char* weight;     // ca ####.#
};

// Figures common to every block (12 mm studs on 200 x 150):
//   edge 2 x 12 = 24 (margin (300 - 150) / 2 = 75), axis 4 x 12 = 48 =
//   D br; L1 = 40 x 12 = 480 > 400 - 60 (note), loop 240.
//   Zul T = 21.714 / 3 x 12^2.1 / 333 = 7.238 x 184.62 / 333 = 4.0 kN
//   (alpha = 99 / 72 > 1: 1); Zul Z = 0.9 / 0.7 x 3.1416 x 12 x 300 / 1000
//   = 14.5 kN.
//   Thickness: the given 12 is kept (the requirement's integer part stays
//   within 1.1 x 12 = 13.2 in every block) and 0.9 x 12 < 15 makes it 15;
//   weld a >= SQR(15) - 0.5 = 3.37 (printed 3), a <= 12 / 2 = 6, start
//   INT(3.37 + 0.51) = 3 mm.
//   A weld of a cm on n studs: Aw = a x 3.1416 x 1.2 x n, W = ((1.2 +
//   2a)^4 - 1.2^4) x 0.049 x n / ((20 - 4.8) / 2).
std::vector<std::string> handover_block(const std::string& case_line, const block_figures& f) {
  const std::string rows = std::to_string(f.rows);
  const std::string count = std::to_string(2 * f.rows);
  std::vector<std::string> lines = {
      " ",
      "KONTAKTPLATTEN",
      "==============",
      " ",
      "Geschweisste Verbindungen im Betonfertigteilbau",
      "-----------------------------------------------",
      " ",
      "Weiterleitungslasten Vordachberechnung zu Pos: Pos. 8       ",
      case_line,
      "================================================",
      "",
      "",
      " ",
      "Fertigteil - Querschnitt :",
      "--------------------------",
      "Breite (mm)            =  300 ",
      "Tiefe (mm)             =  400 ",
      "",
      "Material - Gueten :",
      "-------------------",
      "Beton C 30/37  Bolzenstahl BSt 500S(B)  Profilstahl S 235",
      "",
      "Aeussere Lasten :      1-fache Lasten     design Lasten",
      "-------------------------------------------------------",
      f.loads[0],
      f.loads[1],
      f.loads[2],
      "",
      "Last - Exzentrizitaeten :",
      "-------------------------",
      "Aussermitte zur Symmetrieachse (mm)     =  0 ",
      "Abstand Lastangriff, aussen (mm)        =  0 ",
      "",
      "Kontaktplatten - Geometrie",
      "==========================",
      "Platten - Hoehe (mm)                =  200 ",
      "Platten - Breite (mm)               =  150 ",
      "max. Beton-Spannung = " + std::string(f.stress) + " < zul. =  1.034 kN/cm2",
      "",
      "Dimensionierung der Verankerungs - Staehle : BOLZEN",
      "===================================================",
      "Vorgabe Bolzen - Durchmesser (mm)              =  12 ",
      "Vorgabe Bolzen - Anzahl, pro Reihe  (Stueck)   =  2 ",
      "Vorgabe Bolzen - Reihen, untereinander (Stueck)=  " + rows + " ",
      "Gewaehlt wurden  " + count + "  Bolzen  d= 12  mm  =" + f.area + " cm2",
      "                ======================",
      "Erf. Randabstand der Bolzen zur Kontaktplatte =  24  mm",
      "Erf. Achsabstand der Bolzen, untereinander    =  48  mm",
      "",
      "Beanspruchung der Bolzen :",
      "--------------------------",
      "Max T , Abscheren    =" + std::string(f.max_t) + " kN",
      "Max Z , Zug          =" + std::string(f.max_z) + " kN",
      "",
      "Verankerung der Bolzen :",
      "------------------------",
      "Erf. Verankerungstiefe L1, gerade       =  480 mm   oder",
      "     > Fertigteiltiefe, muss abgewinkelt werden !",
      "Erf. Verankerungstiefe L1, Schlaufe     =  240 mm   mit",
      "Biegerollen - Durchmesser  D br         =   48 mm",
      "Vorgabe Verankerungstiefe = Bolzenlaenge (mm) =  300 ",
      "                            ========================",
      "Auskragende Laenge des Bolzens  f  (mm)       =  0 ",
      "Bolzen gerade/Winkel - Ende (g/w)             = abgewinkelt",
      "",
      " ",
      " ",
      " ",
      "Nachweise der Bolzen :",
      "======================",
      "nach Literaturangabe, aus BW+FT-Technik 5/83",
      "Nachweis auf Abscheren :",
      "Zul T = beta r / 3 * ((d ^ 2.1)/(333 + f * 12.2))*alpha*alpha",
      "Zul T =    4.0 kN > vorh. Max T=" + std::string(f.max_t) + " kN",
      "Nachweis auf Zug :",
      "Zul Z = tau 1 / alpha 1 * 3.1416 * d * ef l",
      "Zul Z =   14.5 kN > vorh. Max Z=" + std::string(f.max_z) + " kN",
      "",
      "Platten - Dicke :",
      "=================",
      "Typisierte Verbindungen Stahlhochbau : Nr. IHE9 Kap. 6.2 Tab. 3",
      "erf. Platten - Dicke          =" + std::string(f.handbook) + " mm",
      "lt. Elastische Berechnung (Naehrung):",
      "erf. Platten - Dicke          =" + std::string(f.elastic) + " mm",
      "Vorgabe der Platten - Dicke (mm)        =  15 ",
      "            =================================",
      "",
      "Schweiss - Naht  Staerke :",
      "=========================",
      "Zur Ausfuehrung kommen Kehlnaehte.",
      "a Kehl    >=   3 mm         a Kehl    <=   6 mm",
      "Vorschlag :  a Kehl =  " + std::string(f.weld_size) + "  mm",
      "             ================",
      "Sigma 1 = M/W + N/Aw   =" + std::string(f.sigma[0]) + " KN/cm2",
      "Sigma 2 = Q/Aw         =" + std::string(f.sigma[1]) + " KN/cm2",
      "Sigma 3 = Sigma V      =" + std::string(f.sigma[2]) + " KN/cm2",
      "Spannungen alle < zul. =  13.5 KN/cm2",
      "",
      // The sketch.
      "",
      "       System - Skizze   Kontakt - Platte  " + std::string(f.weight) + " kg",
      "       ==================================",
      "",
      "            150 mm",
      "     #####################",
  };
  const std::vector<std::string> stud_row = {
      "     #                   #", "     #   o           o   #", "     #                   #"};
  const std::vector<std::string> height = {"     #                   #",
                                           "     #                   #  200 mm",
                                           "     #                   #"};
  // The height after the middle row INT(rows / 2 + 0.5): row 1 of 2, row 2
  // of 3; framed, below 4 rows.
  append(lines, stud_row);
  if (f.rows == 2) append(lines, height);
  append(lines, stud_row);
  if (f.rows == 3) {
    append(lines, height);
    append(lines, stud_row);
  }
  append(lines, {"     #####################", "", "", "",
                 "                        In den Schlaufen BSt Zulagen einlegen !",
                 "         #############"});
  lines.insert(lines.end(), 6, "         #           #");
  lines.push_back("         #           #    " + count + " Bolzen o 12  L= 300 mm abgewinkelt");
  lines.insert(lines.end(), 3, "         #           #");
  append(lines, {"         #           # a= " + std::string(f.weld_size) + " mm",
                 "     #####################", "     #####################  15 mm",
                 "                      "});
  return lines;
}

const std::string kp2_max = "Fuer die untere Kontaktplatte  KP2  Lastfall Max";
const std::string kp2_min = "Fuer die untere Kontaktplatte  KP2  Lastfall Min";
const std::string kp1_max = "Fuer die obere  Kontaktplatte  KP1  Lastfall Max";

// M 1 kNm, V 4 kN, H 2 kN: Z from M 1 / 150 x 1000 = 6.667 kN, Z = 8.667
// kN, sigma = 8.667 / 300 = 0.029 kN/cm2. Max T = 4 / 4 = 1.0, Max Z =
// (2 + 6.667) / 2 = 4.3 kN: both proofs hold at once. Table t = 12;
// elastic 150 x 0.865 x SQR(0.02889 / 16) = 5.5 (6), tension SQR(8.667) x
// 1.443 = 4.25. Weld 3 mm: Aw = 4.5239, W = (1.8^4 - 1.2^4) x 0.196 / 7.6
// = 0.21725; Sigma 1 = 1 / 0.21725 + 2 / 4.5239 = 5.045, Sigma 2 = 4 /
// 4.5239 = 0.884, Sigma 3 = 5.122. Weight: As 4.5239 cm2 x (300 + 48 / 2)
// / 10 = 146.57 cm3, plate 1.5 x 20 x 15 = 450: 596.57 x 0.00785 = 4.683 kg.
const block_figures light = {{"1", "4", "2"},
                             {"Moment             =    1.00 kNm           1.40 kNm",
                              "Querkraft          =    4.00 kN            5.60 kN",
                              "Horizontalkraft    =    2.00 kN            2.80 kN"},
                             " 0.029",
                             2,
                             "   4.5",
                             "    1.0",
                             "    4.3",
                             "   12",
                             "    6",
                             "3",
                             {"   5.0", "   0.9", "   5.1"},
                             "ca    4.7"};

// M 3 kNm, V 10 kN, H 2 kN: Z from M 20 kN, Z = 22 kN, sigma = 0.073.
// Max T = 2.5, Max Z = 22 / 2 = 11.0 kN: the proofs hold. Elastic 150 x
// 0.865 x SQR(0.07333 / 16) = 8.78 (9), tension 6.77. Weld 3 mm: Sigma 1
// = 3 / 0.21725 + 2 / 4.5239 = 14.25 > 13.5; 4 mm: Aw = 6.0319, W =
// (2.0^4 - 1.2^4) x 0.196 / 7.6 = 0.35916, Sigma 1 = 8.353 + 0.332 =
// 8.685, Sigma 2 = 10 / 6.0319 = 1.658, Sigma 3 = 8.841. Weight as the
// light block, 4.683 kg.
const block_figures medium = {{"3", "10", "2"},
                              {"Moment             =    3.00 kNm           4.20 kNm",
                               "Querkraft          =   10.00 kN           14.00 kN",
                               "Horizontalkraft    =    2.00 kN            2.80 kN"},
                              " 0.073",
                              2,
                              "   4.5",
                              "    2.5",
                              "   11.0",
                              "   12",
                              "    9",
                              "4",
                              {"   8.7", "   1.7", "   8.8"},
                              "ca    4.7"};

// M 3 kNm, V 20 kN, H 2 kN: Max T = 20 / 4 = 5.0 > Zul T 4.0 fails; more
// rows fit ((200 - 48) / 48 = 3.17: 4 > 2 + 1), so a third row: Max T =
// 20 / 6 = 3.3, Max Z = 22 / 3 = 7.3 (the lever of the restart stays). 3
// rows: table t = 1.25 x 12 = 15; elastic 8.78 (9); 15 > 13.2 takes 15,
// 0.9 x 15 < 15: 15 mm. Weld 3 mm on 6 studs: Aw = 6.7859, W = 8.424 x
// 0.294 / 7.6 = 0.32588; Sigma 1 = 3 / 0.32588 + 2 / 6.7859 = 9.501,
// Sigma 2 = 20 / 6.7859 = 2.947, Sigma 3 = 9.947. Weight: As 6.7859 x 324
// / 10 = 219.86 + 450 = 669.86 cm3 x 0.00785 = 5.258 kg.
const block_figures heavy = {{"3", "20", "2"},
                             {"Moment             =    3.00 kNm           4.20 kNm",
                              "Querkraft          =   20.00 kN           28.00 kN",
                              "Horizontalkraft    =    2.00 kN            2.80 kN"},
                             " 0.073",
                             3,
                             "   6.8",
                             "    3.3",
                             "    7.3",
                             "   15",
                             "    9",
                             "3",
                             {"   9.5", "   2.9", "   9.9"},
                             "ca    5.3"};

// "kv_konta.aus" of the heavy plate: weight floor((5.258 + 0.05) x 10) /
// 10 = 5.3; edge floor(24 + 0.4) = 24; axes (200 - 48) / 2 = 76 and
// (150 - 48) / 1 = 102; 15 < 20: not bored through (112).
std::vector<std::string> heavy_cad_lines() {
  std::vector<std::string> lines = sample_cad_lines();
  lines[10] = " 5.3 ";  // weight
  lines[12] = " 12 ";   // diameter
  lines[14] = " 3 ";    // rows
  lines[18] = " 300 ";  // length
  lines[22] = " 24 ";   // edge distance
  lines[24] = " 76 ";   // axis distance down the height
  lines[26] = " 102 ";  // across the width
  lines[28] = " 3 ";    // weld
  return lines;
}

// "kv_konta.inp" in input mode 1: only its head reaches the listing.
std::string handover_mode_input() {
  const std::array<std::string, 18> values = {"1", "300", "500", "5",   "10", "5",
                                              "0", "50",  "200", "150", "12", "14",
                                              "2", "2",   "200", "0",   "g",  "1"};
  return crlf_lines(input_file_lines(values, "Kontaktplatte"));
}

class contact_plate_listing_run : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_.add_program("contact_plate");
    folder_.add_sample_file("projekt.dat");
    folder_.add_sample_file("material.dat");
  }

  void write_handover_input() { folder_.write_file("kv_konta.inp", handover_mode_input()); }

  void write_handover_file(const char* name, int system_type, const block_figures& f) {
    folder_.write_file(name, crlf_lines(canopy_handover_lines(system_type, f.file_loads[0],
                                                              f.file_loads[1], f.file_loads[2])));
  }

  program_run_result run() { return folder_.run("contact_plate"); }

  temporary_program_folder folder_;
};

TEST_F(contact_plate_listing_run, the_sample_design_is_listed_as_worked_by_hand) {
  folder_.add_sample_file("kv_konta.inp");
  const program_run_result result = run();
  EXPECT_EQ(result.exit_status, 0) << result.standard_output;
  EXPECT_EQ(folder_.read_file("ergebnis.003"), crlf_lines(sample_listing()));
}

TEST_F(contact_plate_listing_run, two_passes_keep_the_heavier_first_plate) {
  // Type 2: KP2max heavy (5.258 kg), KP2min light (4.683 kg, lighter: the
  // file keeps pass 1). A KP1max.wll of an earlier suspended canopy stays
  // unread.
  write_handover_input();
  write_handover_file("KP2max.wll", 2, heavy);
  write_handover_file("KP2min.wll", 2, light);
  folder_.write_file("KP1max.wll", crlf_lines(canopy_handover_lines(5, "30", "90", "80")));
  const program_run_result result = run();
  EXPECT_EQ(result.exit_status, 0) << result.standard_output;
  std::vector<std::string> expected = {" "};
  append(expected, handover_block(kp2_max, heavy));
  append(expected, {" ", " ", "Bitte massgebende Berechnung fuer Kontaktplatte KP2 auswaehlen!",
                    std::string(63, '='), " ", " "});
  append(expected, handover_block(kp2_min, light));
  append(expected, footer());
  EXPECT_EQ(folder_.read_file("ergebnis.003"), crlf_lines(expected));
  EXPECT_EQ(folder_.read_file("kv_konta.aus"), crlf_lines(heavy_cad_lines()));
}

TEST_F(contact_plate_listing_run, three_passes_take_the_heavier_third_plate) {
  // Type 5: KP2max light, KP2min medium (as heavy as pass 1: rewritten),
  // KP1max heavy (heavier: taken).
  write_handover_input();
  write_handover_file("KP2max.wll", 5, light);
  write_handover_file("KP2min.wll", 5, medium);
  write_handover_file("KP1max.wll", 5, heavy);
  const program_run_result result = run();
  EXPECT_EQ(result.exit_status, 0) << result.standard_output;
  std::vector<std::string> expected = {" "};
  append(expected, handover_block(kp2_max, light));
  append(expected, {" ", " ", "Bitte massgebende Berechnung fuer Kontaktplatte KP2 auswaehlen!",
                    std::string(63, '='), " ", " "});
  append(expected, handover_block(kp2_min, medium));
  append(expected, {" ", " "});
  append(expected, handover_block(kp1_max, heavy));
  append(expected, footer());
  EXPECT_EQ(folder_.read_file("ergebnis.003"), crlf_lines(expected));
  EXPECT_EQ(folder_.read_file("kv_konta.aus"), crlf_lines(heavy_cad_lines()));
}

TEST(contact_plate_after_canopy, the_passes_take_the_loads_the_canopy_handed_over) {
  // The sample canopy (type 6, a suspended canopy) writes all three files;
  // its loads, worked by hand in the canopy's own run test: KP2 Max M
  // 12.15586 kNm, V 19.44938 kN; KP2 Min M 23.11125, V 10.06; both H
  // 2.03125 kN; KP1 Max M 19.74406, V 39.48812, H 85.8756. Design values
  // 1.4 x: 17.02, 27.23, 2.84 (2.84375); 32.36, 14.08; 27.64, 55.28, 120.23.
  temporary_program_folder folder;
  folder.add_program("canopy");
  folder.add_program("contact_plate");
  for (const char* name :
       {"material.dat", "projekt.dat", "preise.dat", "I.dat", "U.dat", "hea.dat", "HEB.dat",
        "HEM.dat", "IPE.dat", "kv_vorda.inp", "kv-vord1.jpg", "kv-vord2.jpg", "kv-vord3.jpg",
        "kv-vord4.jpg", "kv-vord5.jpg", "kv-vord6.jpg"}) {
    folder.add_sample_file(name);
  }
  // A folder in use: the picture of an earlier canopy run, which the canopy
  // deletes before it copies its own.
  folder.write_file("kv-vorda.jpg", "Bild eines frueheren Laufs");
  folder.write_file("kv_konta.inp", handover_mode_input());
  const program_run_result canopy = folder.run("canopy");
  ASSERT_EQ(canopy.exit_status, 0) << canopy.standard_output;
  const program_run_result plate = folder.run("contact_plate");
  EXPECT_EQ(plate.exit_status, 0) << plate.standard_output;
  EXPECT_EQ(occurrences(plate.standard_output, "ACHTUNG"), 0);

  const std::vector<std::string> lines = split_crlf_lines(folder.read_file("ergebnis.003"));
  const std::vector<std::string> in_order = {
      "Weiterleitungslasten Vordachberechnung zu Pos: Pos. 8       ",
      kp2_max,
      "Moment             =   12.16 kNm          17.02 kNm",
      "Querkraft          =   19.45 kN           27.23 kN",
      "Horizontalkraft    =    2.03 kN            2.84 kN",
      "Bitte massgebende Berechnung fuer Kontaktplatte KP2 auswaehlen!",
      "Weiterleitungslasten Vordachberechnung zu Pos: Pos. 8       ",
      kp2_min,
      "Moment             =   23.11 kNm          32.36 kNm",
      "Querkraft          =   10.06 kN           14.08 kN",
      "Horizontalkraft    =    2.03 kN            2.84 kN",
      "Weiterleitungslasten Vordachberechnung zu Pos: Pos. 8       ",
      kp1_max,
      "Moment             =   19.74 kNm          27.64 kNm",
      "Querkraft          =   39.49 kN           55.28 kN",
      "Horizontalkraft    =   85.88 kN          120.23 kN",
      ruler_66,
  };
  auto at = lines.begin();
  for (const std::string& expected : in_order) {
    at = std::find(at, lines.end(), expected);
    ASSERT_NE(at, lines.end()) << expected;
  }
  EXPECT_EQ(occurrences(folder.read_file("ergebnis.003"), "KONTAKTPLATTEN"), 3);
  EXPECT_EQ(split_crlf_lines(folder.read_file("kv_konta.aus")).size(), 31u);
}

}  // namespace
