// The sample beam of the program folder (sample/files/kv_dlt.inp): its
// whole pass-111 report byte for byte, the key values worked by hand below.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "beam_test_support.h"
#include "listing_test_support.h"
#include "program_folder_fixture.h"

namespace {

// Three spans 5 / 6 / 5 m, hinged ends, T-beam web 0.30 x 0.50 m with a
// flange 1.00 x 0.16 m; DIN 1045-1, C 30/37 (betaR 38 / 1.75, Ecm 33 000
// 000 kN/m2, tau012 = 38 / 1.75 x 0.04 = 0.8686 MN/m2), BSt 500S(B).
// Loads: transverse 2.00 x 1.10 x (4.5 + 1.5) = 13.20 and 2.2 x 2.75 =
// 6.05 kN/m; self weight 0.15 x 25 = 3.75; g = 16.95, 18.45 (span 2 with
// 1.5), 16.95; q = 6.05; in span 2 at 3 m G 10 + Q 5 kN.
//
// Envelopes by the three-moment equation (EI constant; M2, M3 from
// 22 M2 + 6 M3 = -R2, 6 M2 + 22 M3 = -R3 with R2 = w1 125/4 + w2 216/4 +
// 13.5 P, R3 = w2 216/4 + 13.5 P + w3 125/4) over the six live-load
// patterns 101, 010, 110, 011, 001, 100:
//   support 2: max -56.789 (001), min -82.684 (110) kNm; x 1.42: -80.64,
//     -117.41. max R 157.006 (110) with shears -74.037 / 82.969 (x 1.42:
//     -105.13 / 117.82); min R 112.113 (001), -53.733 / 58.381 (-76.30 /
//     82.90). Support 3 mirrors it.
//   support 1: max R 44.285 (101), min R 27.695 (010): 62.89 / 39.33.
//   span 1: max 42.635 at 1.925 m (101), min 22.627 (010): 60.54, 32.13.
//   span 2: max 59.352 at 3 m under the load (010), min 31.952 (101):
//     84.28, 45.37.
// Supports 2 and 3 designed with 82.684 x 0.9 - 157.006 / 8 x 0.175 =
//   70.980 kNm (-100.79): web 30, h = 45, Msd = 12 421 000 Ncm below
//   0.0985 b h2 betaR = 12 993 557: regime 1, the triangular block
//   betaR 1.852 b x2 / (h - x) (h - x / 3) = Msd gives x = 9.36 cm,
//   sigma = betaR 3.704 x / (h - x), As = sigma b x / 2 / 50 000 = 5.93.
// Spans: the flange counts (16 > 11, 16 / 100 > 0.11, 16 / 50 > 0.1) and
//   the moment is small against the depth: width 100. Regime 1: span 2
//   59.352 -> x = 4.887, As = 4.79 (governs); spans 1, 3 42.635 -> 3.42.
// Deflection of span 2: I = 0.3 x 0.5^3 / 12 = 0.003125; f = 5/48 x
//   59.352 x 36 / (33e6 x 0.003125) = 0.00216 m -> 2 mm; n = 6.364,
//   rho = 4.79 x 1.25 / (30 x 45) = 0.004435, base 7.648 cm; II max 14.5
//   -> 14; II end 9 (0.37 x 7.648 + 37e-6 x 600^2 / 50) = 27.9 -> 27.
// Stirrups (flange: z = 45 - 16 / 2 = 37 cm, k = 0.95, zone 1, e max 25):
//   support 1: Q = 0.95 x 44.285 = 42.07, tau0 = 42.07 x 10 / 30 / 37 x
//     0.95 = 0.3601, as = 0.4 x 0.3601 x 30 / 500 x 175 = 1.51; o 6 at 37.4
//     -> 25. Support 2: 82.969 right of it: span 2; Q = 78.82, tau0 =
//     0.6746, as = 2.83; o 8 at 35.5 > 25, o 6 at 19.96: "o 6 / 19".
//   v_gov 82.969 kN; largest reaction 157.006 kN; no uplift, no note.
// Proposal: support steel 5.9319 on the web 30 (at least 5 bars), 5.93 to
//   8.90: 5 o 14 = 7.697, 6 o 12 = 6.786, 7 o 12 = 7.917; span steel
//   4.7897 on the width 100: 4.79 to 7.18: 5 o 12 = 5.655, 6 o 12, 7 o 10
//   = 5.498. as_min = 0.15 x 7 = 1.05; as_web = 0.2 x 5.93 - 1.05 < 1.05:
//   1.05 -> 1.1; horizontal 157.006 / 28.571 = 5.50.
//   Stirrups of support 2: 0.8 x 2.05 x 100 / 19.96 = 8.217 m/m x 0.2827
//   = 2.323 cm2. Steel (2.323 + 4.790 + 5.932 + 1.05) x 16 = 225.5 x 0.785
//   x 1.1 x 1.15 = 223.9, x 0.95 = 212.7, three spans x 0.95 = 202.1 ->
//   202 kg; 12.6 -> 13 kg/m; concrete 0.15 x 16 = 2.40 m3, 0.150 m3/m;
//   12.63 / 0.15 = 84 kg/m3: no verdict.
const std::vector<std::string> sample_report = {
    " ",
    "",
    "",
    "D U R C H L A U F T R A E G E R      DIN 1045-1 / DIN EN 1992",
    "===============================",
    "",
    "Anzahl der Felder   :   3   mit  16.00 m Gesamtlaenge",
    "Traeger Anfang      :   gelenkiges Lager     ",
    "Traeger Ende        :   gelenkiges Lager     ",
    "Material            :   Beton  C 30/37   Stahl  BSt 500S(B)",
    "",
    "",
    ruler_66,
    "GRUND BELASTUNG AUS QUERSYSTEM",
    ruler_66,
    "Achsmass des lasterzeugenden Quersystems              2.00 m",
    "Erhoehungs Faktor Durchlaufwirkung Quersystem         1.10",
    "Staendige Last Eigengewicht Quersystem                4.50 KN/m2",
    "Staendige zusaetzliche Last aus Belag etc.            1.50 KN/m2",
    "Nutzlast des Quersystems                              2.00 KN/m2",
    "Zuschlag Nutzlast fuer Trennwaende                    0.75 KN/m2",
    ruler_66,
    "Auf den DLT wirken staendige Lasten aus Quersystem   13.20 KN/m",
    "Auf den DLT wirken Nutzlasten aus Quersystem          6.05 KN/m",
    ruler_66,
    "",
    "",
    "",
    "",
    "",
    ruler_66,
    "SYSTEMDATEN    Feld      L (m)     Iy (m4) ohne Anteil aus OG (*)",
    ruler_66,
    "                  1      5.00      0.003125 ",
    "                  2      6.00      0.003125 ",
    "                  3      5.00      0.003125 ",
    " ",
    "         1                 2                 3 Feld",
    " ====================================================== ",
    " ^                ^                 ^                 ^ ",
    " 1                2                 3                 4 Stuetze",
    "",
    ruler_66,
    "QUERSCHNITTE   Feld   B OG     H OG     B (m)    H (m)   EG(kN/m*)",
    ruler_66,
    "                  1   1.000    0.160    0.300    0.500   3.750",
    "                  2   1.000    0.160    0.300    0.500   3.750",
    "                  3   1.000    0.160    0.300    0.500   3.750",
    "",
    ruler_66,
    "                         zusaetzliche        Summe Linienlasten",
    "LINIENLASTEN   Feld      g (KN/m)  q (KN/m)  g (KN/m)  q (KN/m)",
    ruler_66,
    "                  1      0.00      0.00     16.95      6.05",
    "                  2      1.50      0.00     18.45      6.05",
    "                  3      0.00      0.00     16.95      6.05",
    "",
    ruler_66,
    "EINZELLASTEN   Feld      G (KN)    Q (KN)    x (m)",
    ruler_66,
    "                  1      0.00      0.00      0.00",
    "                  2     10.00      5.00      3.00",
    "                  3      0.00      0.00      0.00",
    "",
    ruler_66,
    "STUETZMOMENTE  Stuetze   max.MSd   min.MSd   bem.MSd   erf.AS(cm2)",
    ruler_66,
    "                  1      0.00     -0.00     -0.00      0.00",
    "                  2    -80.64   -117.41   -100.79      5.93",
    "                  3    -80.64   -117.41   -100.79      5.93",
    "                  4     -0.00     -0.00     -0.00      0.00",
    "",
    ruler_66,
    "FELDMOMENTE    Feld      max.MFd   x (m)     min.MFd   erf.AS(cm2)",
    ruler_66,
    "                  1     60.54      1.93     32.13      3.42",
    "                  2     84.28      3.00     45.37      4.79",
    "                  3     60.54      3.07     32.13      3.42",
    ruler_66,
    "DURCHBIEGUNG Feld 2 Zustand: I max.II End.II = 2  / 14  / 27 mm",
    "Auflager Verdrehung = 0.001rad",
    ruler_66,
    "",
    ruler_66,
    "MAX. AUFLAGER  Stuetze   max.Vk    Vld (KN)  Vrd (KN)erf.as(cm2/m)",
    ruler_66,
    "                  1     44.29      0.00     62.89      1.51",
    "                  2    157.01   -105.13    117.82      2.83",
    "                  3    157.01   -117.82    105.13      2.83",
    "                  4     44.29    -62.89      0.00      1.51",
    "",
    ruler_66,
    "MIN. AUFLAGER  Stuetze   min.Vk    Vld (KN)  Vrd (KN) max. Buegel",
    ruler_66,
    "                  1     27.70      0.00     39.33     o 6 / 25",
    "                  2    112.11    -76.30     82.90     o 6 / 19",
    "                  3    112.11    -82.90     76.30     o 6 / 19",
    "                  4     27.70    -39.33      0.00     o 6 / 25",
    " ",
    " ",
    ruler_66,
    "BEWEHRUNGSVORSCHLAG BETON",
    ruler_66,
    "Stuetzbewehrung oben 5 Eisen o 14 = 7.69 cm2",
    "                oder 6 Eisen o 12 = 6.78 cm2",
    "                oder 7 Eisen o 12 = 7.91 cm2",
    "",
    " ################",
    " #              #",
    " ######    ######",
    "      #    #        Buegel o 6 / 19",
    "      #    #",
    "      #    #        Erf. Stegbewehrung re. + li. zus.   1.1 cm2",
    "      #    #",
    "      ######        Erf. Auflagerbewehrung horizontal   5.5 cm2",
    "",
    " Feldbewehrung unten 5 Eisen o 12 = 5.65 cm2",
    "                oder 6 Eisen o 12 = 6.78 cm2",
    "                oder 7 Eisen o 10 = 5.49 cm2",
    "",
    " ",
    ruler_66,
    "KALKULATIONSRICHTWERTE BETON",
    ruler_66,
    "Material Bedarf Beton C 30/37 Gesamtmenge ca.   2.40 m3  (*)",
    "bei einer Gesamttraegerlaenge von   16.00 m =   0.150 m3/lfdm",
    " ",
    "Material Bedarf Betonstahl BSt 500S(B) Gesamtmenge ca.    202 kg",
    "entspricht  =    13 kg/lfdm   =   84 kg BSt / m3 Beton",
};

// The final sequence of the sample, from the values pass 111 hands on
// ("TQ-DLT.shw": support 70.98098 kNm, span 59.35044 kNm, 6 m, 82.9694 kN,
// 16 m) and the quantities of the three passes (2.40 / 2.16 / 2.64 m3,
// 202.0154 / 221.2863 / 187.3921 kg, 20.8 / 19.2 / 22.4 m2; 3 pieces).
// Sample prices, DIN 1045-1 C 30/37, BSt 500S(B), S 235, BS11 GL24:
//   formwork 36.50, concrete 98 + C30 13 = 111 per m3, steel 1180 + 503's
//   35 = 1215 per t; precast piece 185 + 240 = 425, 92 per t, C12-C30
//   218 per m3, steel 1260 + 35 = 1295 per t; structural steel 2350 + 0
//   per t and 38 per part; timber 540 + BS11 175 = 715 per m3, 14 per part.
//   111: 759.20 + 266.40 + 245.45 = 1271.05, 79.44 per m
//   222: 700.80 + 239.76 + 268.86 = 1209.42, 95.2 % -> 95, 75.59 per m
//   333: 817.60 + 293.04 + 227.68 = 1338.32, 105.3 % -> 105, 83.645 per m
//   precast: 3 x 425 + 92 x 2.4 x 2.5 + 218 x 2.4 + 1295 x 0.2020 x 1.3 =
//   1275 + 552 + 523.20 + 340.09 = 2690.29, 211.7 % -> 212, 168.14 per m.
// Pieces: mean span 5.33 m, floor(3 / 2) = 1 piece, no factor 1.4.
// Steel, one girder: M = 70.98 x 100 x 0.9 = 6388.3 kNcm, V = 74.67 kN,
// M span 5341.5 kNcm: W = 6388.3 / 16 x 1.001^6 = 401.7 cm3, A = 74.67 /
// 9.2 x 1.15^6 = 18.8 cm2, Iy = 0.104 x 5341.5 x 600^2 / (21000 x 2) =
// 4762 cm4: HEA 220 (Iy 5410; HEA 200 has 3692), HEB 200 (5696), HEM 160
// (5098). kg/m 64.3, 78.1, 97.1 x 0.78652 = 50.57, 61.43, 76.37; (3 x
// 50.57 + 2 x 61.43 + 76.37) / 6 = 58.49 kg/m, 935.9 kg = 0.9 t;
// 38 + 2350 x 0.9359 = 2237.26, 176 %, 139.83 per m.
// Timber BS11 GL24 (E 1160, f_m 1.1, tau 1.0), band 6 m (46 cm, 2.5 b):
// one beam: A_v = 74.67 x 15 = 1120 cm2, b 20: 56 > 46; two beams: W =
// 2903.7, A_v = 560.0, I = 43100; b 20: max(29.5, 28.0, 29.6) -> 30
// (0.060 m2), b 16: max(33.0, 35.0, 31.9) -> 35 <= 40 (0.056 m2), b 14:
// 40 > 35. 16 / 35: 33.6 kg/m; two beams 67.2 kg/m, 10.75 kN = 1.1 t,
// 0.112 m3/m, 1.792 m3; 2 x 14 + 715 x 1.792 = 1309.28, 103 %, 81.83.
const std::vector<std::string> sample_final_parts = {
    " ",
    "RICHTPREIS ORTBETON Preisdatenbank Musterpreise Rohbau 2024",
    ruler_66,
    "Querschnitt     Schalung- Beton-   BSt-   Gesamtpreis  %  pro ldfm",
    ruler_66,
    "wie berechnet    759.20   266.40   245.45  1271.05   100    79.44",
    "10% niedriger    700.80   239.76   268.86  1209.42    95    75.59",
    "10% hoeher       817.60   293.04   227.68  1338.32   105    83.65",
    " ",
    "RICHTPREIS FERTIGTEILE   3-teilig         Gesamtpreis  %  pro ldfm",
    ruler_66,
    "Fertigteile Material + Montage zusammen    2690.29   212   168.14",
    "",
    "",
    ruler_66,
    "KALKULATIONSRICHTWERTE STAHLTRAEGER als Alternative",
    ruler_66,
    "Lastfall H  Materialguete S235  Durchbiegungsgrenze L/300",
    " 1 Traeger ueberschlaeglich erforderlich ",
    "Vorschlag   HEA 220   B/H = 220 / 210 mm   ca. 50.5 kg/m",
    "     oder   HEB 200   B/H = 200 / 200 mm   ca. 61.4 kg/m",
    "     oder   HEM 160   B/H = 166 / 180 mm   ca. 76.3 kg/m",
    "",
    "Material Bedarf Profilstahl S 235 Gesamtmenge ca.   0.9 to",
    "entspricht  =    58 kg/lfdm",
    " ",
    "RICHTPREIS STAHLTRAEGER   1-teilig        Gesamtpreis  %  pro ldfm",
    ruler_66,
    "Stahlprofile Material + Montage zusammen   2237.26   176   139.83",
    "",
    "",
    ruler_66,
    "KALKULATIONSRICHTWERTE HOLZTRAEGER als Alternative",
    ruler_66,
    "Lastfall H   Materialguete BS11 GL24   Durchbiegungsgrenze L/300",
    " 2 Traeger ueberschlaeglich erforderlich ",
    "Vorschlag Querschnitt B/H = 16 / 35  Flaeche  .056 m2  33.6 kg/m",
    "",
    "Material Bedarf Holz BS11 GL24 Gesamtmenge ca.   1.1 to =  1.8 m3",
    "entspricht  =    67 kg/lfdm =  0.11 m3/lfdm",
    " ",
    "RICHTPREIS HOLZTRAEGER   2-teilig         Gesamtpreis  %  pro ldfm",
    ruler_66,
    "Holzbalken Material + Montage zusammen     1309.28   103    81.83",
    // The footer: the sample project's footer line centred in 65 columns.
    " ",
    ruler_66,
    blanks(5) + "Ingenieurb\x81ro Beispiel - Musterweg 3 - 34567 Musterstadt" + blanks(4),
    " ",
};

// The cover of the sample project: centred values 33 - INT(L / 2) blanks
// in, the client and the title padded to 66, the order to 20, the position
// to 20 columns.
std::string sample_cover() {
  return crlf_lines({ruler_61, "KV-Statik Tragwerksplanung Beton/Stahl/Holz " + today() + " Seite:",
                     ruler_66, blanks(18) + "Neubau Lagerhalle mit B\x81roanbau" + blanks(16),
                     blanks(17) +
                         "Hauptstra\xE1"
                         "e 12, 34567 Musterstadt" +
                         blanks(15),
                     blanks(23) + "Muster Logistik GmbH" + blanks(22), ruler_66,
                     "Ingenieurb\x81ro Beispiel, Tragwerksplanung" + blanks(26),
                     "Auftrags Nr. 2024-017" + blanks(12) + "Position Nr. Pos. 4" + blanks(14),
                     "Unterzug Achse B ueber dem Erdgeschoss" + blanks(28), ruler_66,
                     blanks(23) + "Dipl.-Ing. A. Schmidt" + blanks(21), " "});
}

// The sample program folder's beam with every data file it reads.
program_run_result run_sample(temporary_program_folder& folder) {
  folder.add_program("beam");
  for (const char* name : {"kv_dlt.inp", "material.dat", "projekt.dat", "preise.dat", "hea.dat",
                           "HEB.dat", "HEM.dat"}) {
    folder.add_sample_file(name);
  }
  return folder.run("beam");
}

TEST(beam_sample_run, the_report_of_pass_111) {
  temporary_program_folder folder;
  const program_run_result run = run_sample(folder);
  EXPECT_EQ(run.exit_status, 0) << run.standard_output;
  const std::string expected = crlf_lines(sample_report);
  EXPECT_EQ(folder.read_file("ergebnis.003").substr(0, expected.size()), expected);
  EXPECT_EQ(folder.read_file("ergebnis.bmp").size(), 125078u);
}

TEST(beam_sample_run, both_result_files_of_the_whole_run) {
  temporary_program_folder folder;
  const program_run_result run = run_sample(folder);
  EXPECT_EQ(run.exit_status, 0) << run.standard_output;
  EXPECT_EQ(folder.read_file("ergebnis.001"), sample_cover());
  std::vector<std::string> listing = sample_report;
  listing.insert(listing.end(), sample_final_parts.begin(), sample_final_parts.end());
  EXPECT_EQ(folder.read_file("ergebnis.003"), crlf_lines(listing));
  EXPECT_EQ(folder.read_file("ergebnis.bmp").size(), 125078u);
  for (const char* work : {"tq-dlt.123", "TQ-DLT.222", "TQ-DLT.333", "TQ-DLT.shw", "TQ-DLT.bkb",
                           "TQ-DLT.bke", "TQ-DLT.she", "TQ-DLT.erg", "TQ-DLT.neu"}) {
    EXPECT_FALSE(folder.has_file(work)) << work;
  }
}

}  // namespace
