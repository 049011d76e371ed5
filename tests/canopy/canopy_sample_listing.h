// The listing of the sample canopy, worked by hand in
// the_sample_type_6_listing_is_worked_by_hand (canopy_listing_run_test.cpp):
// its blocks, which other types share, and the whole body of type 6.
#pragma once

#include <string>
#include <vector>

#include "listing_test_support.h"

// Lines the sample canopy (L 4.25, a 5, 2 bays, 0.5 + 1.0 kN/m2, wind 1.0)
// lists whatever its type; worked in the sample's test.
inline const std::vector<std::string> sample_input_head = {
    "STAHL - VORDACH - KONSTRUKTIONEN",  // 2
    std::string(32, '='),
    "Eingabedaten System und Belastung",
    std::string(33, '='),
    "Achsabstand der Vordachtraeger bzw. Stuetzen  5.00 m",
    "Anzahl der betrachteten Felder                2     ",
    "Laenge der Vordachtraeger                     4.25 m",
};
// Opens with three one-space lines that end the system description and closes with the heading of
// the sheet results, so a sheet block can follow directly. The loads stand here unfactored, and
// the roof loads of the next block follow from them with the sheet's 0.10 kN/m2: EG 0.50 + 0.10 =
// 0.60, MAX 0.60 + 1.00 = 1.60, MIN 0.9 x 0.60 - 1.00 = -0.46, since uplift acts on only nine
// tenths of the dead load. A changed load here therefore also changes the sheet, force and profile
// blocks. Keep trailing blanks, as after "1-fache Lasten": they are part of the string.
inline const std::vector<std::string> sample_load_block = {
    " ",
    " ",
    " ",
    "Lasten alles 1-fache Lasten ",
    "======",
    "zusaetzliche staendige Ausbaulasten ohne EG T.Blech  0.50 KN/m2",
    "Nutzlasten incl. Schneelasten                        1.00 KN/m2",
    "Sonderlastfall Windsog abhebend                      1.00 KN/m2",
    " ",
    "Ergebnisse Trapezblech Vordimensionierung",
    std::string(41, '='),
};
// With edge and middle purlins (types 3 and 6): sheet "50-1.00" and the
// purlin forces.
inline const std::vector<std::string> sample_sheet_and_purlin_forces = {
    "Trapezblechdachlast EG   0.60 KN/m2 MAX   1.60 KN/m2 MIN  -0.46",
    " ",
    "Vorschlag Trapezblech 50-1.00",
    std::string(30, '='),
    "Eigengewicht ca. 10 kg/m2 * Dachflaeche   41 m2 =   0.41 to Blech",
    "Als Zweifeldtraeger Spannweite  2.00 m in Vordachrichtung.",
    "Der statische Nachweis zu Blech + Verschraubung",
    "                       erfolgt durch den Hersteller.",
    " ",
    " ",
    "Ergebnisse Traeger Lasten / Schnittgroessen alles 1-fache Lasten",
    std::string(43, '='),
    "Randpfettenlast     EG   0.73 KN/m  MAX   1.90 KN/m  MIN  -0.30",
    "Mittelpfettenlast   EG   1.80 KN/m  MAX   4.40 KN/m  MIN  -1.00",
    "Randpfetten Av      EG   4.55 KN    MAX  11.88 KN    MIN  -1.90",
    "Randpfetten Bem. M. EG   2.28 KNm   MAX   5.94 KNm   MIN  -0.95",
    "Mittelpfette Av     EG  11.25 KN    MAX  27.50 KN    MIN  -6.25",
    "Mittelpfette Bem. M.EG   5.63 KNm   MAX  13.75 KNm   MIN  -3.13",
};
// Fits only a design with both purlins under the sample's loads: the middle purlin's larger
// moment, MAX 13.75 against 5.94 kNm, goes with larger sections in all four families, for example
// IPE 180 beside IPE 140. The chosen profile must reappear in the suggestion row below it. The
// position mark does not follow the chosen family: Pos.U1 carries an IPE here. The first entry is
// an empty string while the later spacers hold one blank, and the two differ in an exact
// comparison. The block ends with the cantilever's heading; its profile lines stay outside because
// they depend on the system.
inline const std::vector<std::string> sample_purlin_profiles = {
    "",
    "Ergebnisse Traeger Dimensionierung",
    std::string(34, '='),
    "Fuer die Pfetten     ",
    std::string(16, '='),
    "Randpfetten  (Pos.U1)    gewaehltes Profil:  IPE 140",
    std::string(58, '-'),
    "Profil Vorschlaege   U   140   HEA 120   HEB 100   IPE 140",
    "Lastfall H  Materialguete S235  Durchbiegungsgrenze L/300",
    " ",
    "Mittelpfette (Pos.HE1)   gewaehltes Profil:  HEA 140",
    std::string(58, '-'),
    "Profil Vorschlaege   U   180   HEA 140   HEB 140   IPE 180",
    "Lastfall H  Materialguete S235  Durchbiegungsgrenze L/300",
    " ",
    "Fuer den Kragtraeger",
    std::string(20, '='),
};

// The listing body of the sample (type 6), worked by hand in
// the_sample_type_6_listing_is_worked_by_hand.
inline std::vector<std::string> sample_type_6_body() {
  // Joins the blocks in listing order; the index notes count from 2, so seven head lines and three
  // more put "Folgendes System" at 12. The support loads hang together: the rod pulls 2 x 1.196809
  // x 39.488 = 94.52 kN, AH1 is (94.52^2 - 39.49^2)^0.5 = 85.88 kN, and AH2 is the same force
  // reversed. AV1 and AV2 share 51.25 x 1.15 kN as 0.67 to 0.33. Uplift counts without the rod, so
  // KP2 alone has MIN values. The price per m2 divides by the unrounded area: 3436.65 / 84.86
  // gives about 40.5 m2, listed as 41.
  return joined({sample_input_head,
                 {
                     "Hoehe der Abhaengung                          2.00 m",
                     "Winkel der Zugstange                         33.3   ",
                     "Mit Randpfetten und Mittelpfette.",
                     "Folgendes System liegt vor: ",  // 12
                     "   Typ 6  Kragtraeger, abgehangen mit Mittelpfette.",
                     "   Die T.Bleche spannen von Pfette zu Pfette,in Vordachrichtg.",
                 },
                 sample_load_block,
                 sample_sheet_and_purlin_forces,
                 {
                     "Zugkraft Abstrebung EG  32.64 KN    MAX  94.52 KN",
                 },
                 sample_purlin_profiles,
                 {
                     "Kragtraeger  (Pos.HE2)   gewaehltes Profil:  HEB 140",
                     std::string(58, '-'),
                     "Profil Vorschlaege   HEA 160   HEB 140   HEM 100   IPE 200",
                     "Lastfall H  Materialguete S235  Durchbiegungsgrenze L/300",
                     " ",
                     "Zugstange    (Pos. DT1)   z.B. DEHA DETAN DT 36  mit ca.  2.91 m.",
                     "Flacheisen   (Pos. FL1/2) 350*25 mm, mit a=10 mm",
                     "oben an Kontaktplatte KP1 unten auf Kragtraeger HE2 angeschweisst",
                     " ",
                     " ",
                     " ",
                     "Es wird ein Horizontaler Verband angeordnet:",
                     "Diagonale    (Pos. DT2)   z.B. DEHA DETAN DT 16  mit ca.  6.17 m.",
                     " ",
                     " ",
                     "Ergebnisse Auflager Lasten zur Weiterleitung alles 1-fache Lasten",
                     std::string(44, '='),
                     "Auflagerlasten auf Kontaktplatte (Pos. KP1) oben",
                     std::string(48, '-'),
                     "Vertikal        AV1 EG  13.63 KN    MAX  39.49 KN",
                     "Horizontal      AH1 EG  29.65 KN    MAX  85.88 KN",
                     "",
                     "Auflagerlasten auf Kontaktplatte (Pos. KP2) unten",
                     std::string(49, '-'),
                     "Vertikal        AV2 EG   6.72 KN    MAX  19.45 KN    MIN -10.06",
                     "Einspann Moment AM2 EG   3.36 KNm   MAX  12.16 KNm   MIN -23.11",
                     "Horizontal      AH2 EG -29.65 KN    MAX -85.88 KN",
                     "",
                     "",
                     "KALKULATIONSRICHTWERTE STAHL VORDACH",
                     std::string(36, '='),
                     "Das Vordach hat ueberschlaeglich   41 m2 Dachflaeche.",
                     "Es werden ca. 14 Einzelstahlbauteile erforderlich.",
                     "",
                     "Material Bedarf Profilstahl S 235 Gesamtmenge ca.   1.24 to.",
                     "entspricht =   31 kg/m2 Dachflaeche.",
                     " ",
                     "RICHTPREIS STAHLVORDACH KONSTRUKTION      Gesamtpreis   pro m2",
                     std::string(62, '-'),
                     "Stahlprofile Material + Montage zusammen   3436.65      84.86",
                     "",
                     "Zuzueglich Trapezbleche TB1 und Anschweisskontaktplatten KP1/2.",
                 }});
}
