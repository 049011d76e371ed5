// Whole runs of the beam program on the worked examples of the envelope
// solver, one per design standard: the whole report of pass 111 (head,
// moment tables with the bending design, deflection block, support forces
// with the shear design, reinforcement proposal with quantities), byte for
// byte, every value worked by hand below.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "beam_run_before_join.h"
#include "beam_test_support.h"
#include "listing_test_support.h"
#include "program_data_files.h"
#include "program_folder_fixture.h"

namespace {

const std::string cr_lf = "\r\n";

// The lines the transverse system prints with a = 0 (no load on the beam),
// f = 1.25, g1 = 5, g2 = 1.5, q1 = 2, q2 = 1.
std::vector<std::string> transverse_block() {
  return {ruler_66,
          "GRUND BELASTUNG AUS QUERSYSTEM",
          ruler_66,
          "Achsmass des lasterzeugenden Quersystems              0.00 m",
          "Erhoehungs Faktor Durchlaufwirkung Quersystem         1.25",
          "Staendige Last Eigengewicht Quersystem                5.00 KN/m2",
          "Staendige zusaetzliche Last aus Belag etc.            1.50 KN/m2",
          "Nutzlast des Quersystems                              2.00 KN/m2",
          "Zuschlag Nutzlast fuer Trennwaende                    1.00 KN/m2",
          ruler_66,
          "Auf den DLT wirken staendige Lasten aus Quersystem    0.00 KN/m",
          "Auf den DLT wirken Nutzlasten aus Quersystem          0.00 KN/m",
          ruler_66,
          "",
          "",
          "",
          "",
          ""};
}

// The listing's first line, the head up to the material line, the
// transverse system and the heading of the system data; both ends hinged.
std::vector<std::string> head_lines(const std::string& standard, const std::string& spans,
                                    const std::string& material) {
  std::vector<std::string> lines = {" ",
                                    "",
                                    "",
                                    "D U R C H L A U F T R A E G E R      " + standard,
                                    "===============================",
                                    "",
                                    "Anzahl der Felder   :  " + spans + " m Gesamtlaenge",
                                    "Traeger Anfang      :   gelenkiges Lager     ",
                                    "Traeger Ende        :   gelenkiges Lager     ",
                                    "Material            :   Beton  " + material,
                                    "",
                                    ""};
  append(lines, transverse_block());
  append(lines,
         {ruler_66, "SYSTEMDATEN    Feld      L (m)     Iy (m4) ohne Anteil aus OG (*)", ruler_66});
  return lines;
}

class beam_report_run : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_.add_program("beam");
    folder_.write_file("projekt.dat", crlf_lines(project_lines));
    // The price comparison and the alternatives end every run.
    folder_.write_file("preise.dat", price_file());
    for (const char* name : {"hea.dat", "HEB.dat", "HEM.dat"}) folder_.add_sample_file(name);
  }

  // Runs the beam and gives the first `bytes` of the listing: the report of
  // pass 111 (the price and alternatives parts follow it).
  std::string run(const beam_input& in, bool din_1045_1, std::size_t bytes) {
    folder_.write_file("material.dat", crlf_lines(material_lines(din_1045_1)));
    folder_.write_file("kv_dlt.inp", crlf_lines(beam_input_lines(in)));
    const program_run_result result = folder_.run("beam");
    EXPECT_EQ(result.exit_status, 0) << result.standard_output;
    return folder_.read_file("ergebnis.003").substr(0, bytes);
  }

  temporary_program_folder folder_;
};

// One span of 5 m, hinged at both ends, web 0.20 x 0.40 m, no transverse
// load: self weight 25 x 0.08 = 2 kN/m, plus g = 8 gives 10 kN/m, q = 5 kN/m.
// DIN 1045-88, B25 (betaR 17.5 MN/m2, E 30 000 000 kN/m2), BSt 500/550.
//
// Envelope: max M = 15 x 25 / 8 = 46.875 kNm at 2.5 m, min M = 10 x 25 / 8
// = 31.25 kNm; reactions 37.5 kN; end moments 0 (the solver leaves a
// rounding residue, printed 0.00 with its sign).
//
// Supports: M ~ 0, x 0.9, not above 37.5 / 8 x 0.175 = 0.82 kNm, so not
// reduced; the design of ~0 needs ~0 cm2.
// Span: b = 20, D = 40, d1 = 5 (8 % of 40 = 3.2 -> 5 at least), h = 35 cm.
//   Msd = 46.875005 x 175000 = 8 203 126 Ncm; b h2 betaR = 20 x 1225 x 1750
//   = 42 875 000, regime 2 (0.0985 x = 4 223 188 < Msd < 0.275 x).
//   x = 35 - sqrt(0.7727 x 1225 - 1.5453 x 8203126 / 1750 / 20) = 10.826 cm
//   t = 0.27 (35 - x) = 6.527; D = (x - t / 2) 1750 x 20 = 264 692 N
//   As = 264 692 / 50 000 = 5.29 cm2.
// Minimum depth: single span, alpha 1.0: 5 / 30 + 0.03 = 0.197 < 0.44: no hint.
// Deflection: I = 0.2 x 0.4^3 / 12 = 0.00106667 m4;
//   f = 5/48 x 46.875 x 25 / (30e6 x 0.00106667) = 0.0038147 m -> 3 mm;
//   rotation tan(0.003 / 2.5) = 0.0012 -> 0.001;
//   n = 210 / 30 = 7; rho = 5.2938 x 1.25 / (20 x 35) = 0.0094533;
//   base = 0.38147 / (7 x 0.0094533) = 5.7647 cm;
//   II max = 10 x 0.19 x 5.7647 = 10.95 -> 10;
//   II end = 9 x (0.37 x 5.7647 + 37e-6 x 500^2 / 40) = 9 x 2.3642 = 21.3 -> 21;
//   camber (9 + 20 + 21) / 6 x 1.1 = 9.2 -> 9, state I 3 <= 5: no camber line.
// Support forces: max R = 15 x 5 / 2 = 37.5 kN, min R = 10 x 5 / 2 = 25 kN,
//   the shear beside each support the same, 0 on the side without a span.
//   Stirrups at both supports with span 1: Q = 0.95 x 37.5 = 35.625 kN;
//   D = 40, h = 35, z = 0.85 h = 29.75 cm; |Q| < 2 D: k = 0.95;
//   tau0 = 35.625 x 10 / 20 / 29.75 x 0.95 = 0.5688 <= tau012 0.75: zone 1,
//   as = 0.4 x 0.5688 x 20 / 500 x 175 = 1.59 cm2/m; e max = min(0.8 x 40,
//   25) = 25; o 6 at 0.5 x pi x 36 / 1.5926 = 35.5 > 25, capped: "o 6 / 25".
//   No uplift (min R 25), tau0 far below tau03 3.0: no note.
// Proposal: the support steel is the fifth of the span steel, 0.2 x 5.2938
//   = 1.0588 cm2, on the last design's width 20 (at least 3 bars) and above
//   the minimum 0.08 x 7 = 0.56 (at least 1.0): bars within 1.0588 to
//   1.5882: 3 o 8 = 1.508, 4 o 6 = 1.131, 5 o 6 = 1.414. Span 5.2938 to
//   7.9407: 3 o 16 = 6.032, 4 o 14 = 6.158, 5 o 14 = 7.697.
//   as_min = 0.56; as_web = 0.2 x 5.2938 - 0.56 = 0.50 < 0.56: 0.56 -> 0.6;
//   horizontal 37.5 / (50 / 1.75) = 1.3125 -> 1.3; depth 0.40 > 0.29: the
//   web line; a rectangle: one top line.
//   Stirrups of support 1 (support 2 has the same area, not more):
//   (0.4 + 0.2) x 2.05 x 100 / 25 = 4.92 m/m, x 0.6^2 x 3.1416 / 4 = 1.3911.
//   Steel (1.3911 + 5.2938 + 1.0588 + 0.56) x 5 m = 41.519 x 0.785 x 1.1 x
//   1.15 = 41.229, x 0.95 = 39.167, one span x 1.05 = 41.13 -> 41 kg.
//   Concrete 0.2 x 0.4 x 5 = 0.40 m3, 0.080 m3/m; 41.126 / 5 = 8.2 -> 8
//   kg/m; 8.225 / 0.08 = 102.8 -> 103 kg/m3: no verdict (50 to 200).
TEST_F(beam_report_run, the_5_m_span_under_din_1045_88) {
  beam_input in;
  in.a = "0";
  in.spans = {span_input{.l = "5", .b = "0.2", .h = "0.4", .g_add = "8", .q_add = "5"}};
  std::vector<std::string> lines =
      head_lines("DIN 1045-88", " 1   mit   5.00", "B25   Stahl  BSt 500/550");
  append(lines, {
                    "                  1      5.00      0.001067 ",
                    // w = 56: span number at column 28, supports at columns 1 and 56.
                    " ",
                    blanks(27) + " 1 Feld",
                    " " + std::string(56, '=') + " ",
                    " ^" + blanks(54) + "^ ",
                    " 1 " + blanks(52) + " 2 Stuetze",
                    "",
                    ruler_66,
                    "QUERSCHNITTE   Feld   B OG     H OG     B (m)    H (m)   EG(kN/m*)",
                    ruler_66,
                    "                  1   0.000    0.000    0.200    0.400   2.000",
                    "",
                    ruler_66,
                    "                         zusaetzliche        Summe Linienlasten",
                    "LINIENLASTEN   Feld      g (KN/m)  q (KN/m)  g (KN/m)  q (KN/m)",
                    ruler_66,
                    "                  1      8.00      5.00     10.00      5.00",
                    "",
                    ruler_66,
                    "STUETZMOMENTE  Stuetze   max.MS    min.MS    bem.MS    erf.AS(cm2)",
                    ruler_66,
                    "                  1      0.00     -0.00     -0.00      0.00",
                    "                  2      0.00     -0.00     -0.00      0.00",
                    "",
                    ruler_66,
                    "FELDMOMENTE    Feld      max.MF    x (m)     min.MF    erf.AS(cm2)",
                    ruler_66,
                    "                  1     46.88      2.50     31.25      5.29",
                    ruler_66,
                    "DURCHBIEGUNG Feld 1 Zustand: I max.II End.II = 3  / 10  / 21 mm",
                    "Auflager Verdrehung = 0.001rad",
                    ruler_66,
                    "",
                    ruler_66,
                    "MAX. AUFLAGER  Stuetze   max.V     Vl (KN)   Vr (KN) erf.as(cm2/m)",
                    ruler_66,
                    "                  1     37.50      0.00     37.50      1.59",
                    "                  2     37.50    -37.50      0.00      1.59",
                    "",
                    ruler_66,
                    "MIN. AUFLAGER  Stuetze   min.V     Vl (KN)   Vr (KN)  max. Buegel",
                    ruler_66,
                    "                  1     25.00      0.00     25.00     o 6 / 25",
                    "                  2     25.00    -25.00      0.00     o 6 / 25",
                    " ",
                    " ",
                    ruler_66,
                    "BEWEHRUNGSVORSCHLAG BETON",
                    ruler_66,
                    "Stuetzbewehrung oben 3 Eisen o 8 = 1.50 cm2",
                    "                oder 4 Eisen o 6 = 1.13 cm2",
                    "                oder 5 Eisen o 6 = 1.41 cm2",
                    "",
                    "      ######        ",
                    "      #    #        Buegel o 6 / 25",
                    "      #    #",
                    "      #    #        Erf. Stegbewehrung re. + li. zus.   0.6 cm2",
                    "      #    #",
                    "      ######        Erf. Auflagerbewehrung horizontal   1.3 cm2",
                    "",
                    " Feldbewehrung unten 3 Eisen o 16 = 6.03 cm2",
                    "                oder 4 Eisen o 14 = 6.15 cm2",
                    "                oder 5 Eisen o 14 = 7.69 cm2",
                    "",
                    " ",
                    ruler_66,
                    "KALKULATIONSRICHTWERTE BETON",
                    ruler_66,
                    "Material Bedarf Beton B25 Gesamtmenge ca.   0.40 m3  (*)",
                    "bei einer Gesamttraegerlaenge von    5.00 m =   0.080 m3/lfdm",
                    " ",
                    "Material Bedarf Betonstahl BSt 500/550 Gesamtmenge ca.     41 kg",
                    "entspricht  =     8 kg/lfdm   =  103 kg BSt / m3 Beton",
                });
  const std::string expected = crlf_lines(lines);
  EXPECT_EQ(run(in, false, expected.size()), expected);
}

// The input of the T-beam of the next two tests.
beam_input two_span_t_beam() {
  beam_input in;
  in.a = "0";
  const span_input span{.l = "6",
                        .b_og = "1.2",
                        .h_og = "0.12",
                        .b = "0.25",
                        .h = "0.45",
                        .g_add = "7.1875",
                        .q_add = "10"};
  in.spans = {span, span};
  return in;
}

// Two spans of 6 m, hinged ends, a T-beam: web 0.25 x 0.45 m, top flange
// 1.20 x 0.12 m. Self weight 25 x 0.1125 = 2.8125 kN/m, plus g = 7.1875
// gives 10 kN/m; q = 10 kN/m. DIN 1045-1, C 30/37 (betaR 38 / 1.75 =
// 21.714 MN/m2, Ecm 33 000 000 kN/m2), BSt 500S(B) (fyk 500). Printed
// moments x 1.42.
//
// Envelope: support 2 -67.5 kNm (one span loaded, -30 x 36 / 16) and -90
// (both, -20 x 36 / 8); reaction 150 kN (both loaded: 2 x 5/8 x 20 x 6).
// Span 1 with only itself loaded: V = 60 - 67.5 / 6 = 48.75 kN, x = 48.75 /
// 20 = 2.4375 m, M = 48.75^2 / 40 = 59.414 kNm; with only span 2 loaded:
// V = 30 - 11.25 = 18.75, M = 18.75^2 / 20 = 17.578 kNm. Span 2 mirrored
// (x 3.5625 m). The end moments are 0 up to the solver's rounding residue
// (here below 0 at support 1 in every case). Printed: -67.5 x 1.42 = -95.85, -90 x 1.42 = -127.80,
// 59.414 x 1.42 = 84.37, 17.578 x 1.42 = 24.96.
//
// Support 2: equal spans and sections keep ms_reduction 0.9: 90 x 0.9 = 81;
//   less 150 / 8 x 0.175 = 3.28125: 77.71875 kNm, printed -110.36.
//   Section of span 1 (equal depths: the left one), the web alone, 25 / 45:
//   h = 40; Msd = 77.718758 x 175000 = 13 600 783; b h2 betaR = 25 x 1600 x
//   2171.43 = 86 857 143, regime 2 (8 555 428 < Msd < 23 885 714);
//   x = 40 - sqrt(0.7727 x 1600 - 1.5453 x 13600783 / 2171.43 / 25) = 10.860;
//   t = 0.27 (40 - x) = 7.868; D = (x - t / 2) 2171.43 x 25 = 375 967 N;
//   As = 375 967 / 50 000 = 7.52 cm2.
// Spans: the flange of 12 cm is thin against its width (12 / 120 = 0.1, not
//   above 0.11): width 25. Msd = 59.414068 x 175000 = 10 397 462, regime 2;
//   x = 40 - sqrt(1236.32 - 1.5453 x 10397462 / 2171.43 / 25) = 9.335;
//   t = 8.280; D = (9.335 - 4.140) x 54 285.7 = 282 023 N; As = 5.64 cm2,
//   the same in both spans: span 1 governs.
// Minimum depth: end spans, alpha 0.8: 4.8 / 30 + 0.03 = 0.19 < 0.495.
// Deflection of span 1: I = 0.25 x 0.45^3 / 12 = 0.00189844 m4;
//   f = 5/48 x 59.414 x 36 / (33e6 x 0.00189844) = 0.0035564 m -> 3 mm;
//   rotation tan(0.003 / 3) = 0.001; n = 210 / 33 = 6.3636;
//   rho = 5.6405 x 1.25 / (25 x 40) = 0.0070506; base = 0.35564 / (6.3636 x
//   0.0070506) = 7.9265 cm; II max 10 x 0.19 x 7.9265 = 15.06 -> 15;
//   II end 9 x (0.37 x 7.9265 + 37e-6 x 600^2 / 45) = 9 x 3.2288 = 29.06 -> 29;
//   camber (9 + 30 + 29) / 6 x 1.1 = 12.5 -> 12, but state I 3 <= 5: no line.
// Support forces (shears printed x 1.42 as a 32-bit 1.4199999571, so that
//   the ties .xx5 fall down): max R at 1 with span 1 loaded, 48.75 kN, its
//   shear 48.75 -> 69.22; at 2 both loaded, 150 kN, shears -+75 -> 106.50;
//   min R at 1 with span 2 loaded, 30 - 11.25 = 18.75, shear -> 26.63; at 2
//   one span loaded, 71.25 + 41.25 = 112.5, shears -71.25 -> -101.17 and
//   41.25 -> 58.57. Reactions unfactored; v_gov = 75 (characteristic).
//   Stirrups, C 30/37: tau012 = 38 / 1.75 x 0.04 = 0.8686, flange section:
//   z = h - Do / 2 = 40 - 6 = 34 cm, k = 0.95 (|Q| < 90).
//   Support 1 (span 1): Q = 0.95 x 48.75 = 46.3125; tau0 = 46.3125 x 10 /
//   25 / 34 x 0.95 = 0.5176, zone 1; as = 0.4 x 0.5176 x 25 / 500 x 175 =
//   1.81; o 6 at 31.2 > e max 25 (0.8 x 45 = 36, cap 25): "o 6 / 25".
//   Support 2 (equal shears: span 2, the same section): Q = 71.25; tau0 =
//   0.7963, zone 1; as = 2.787; o 8 at 36.1 > 25, o 6 at 20.29: "o 6 / 20".
//   Support 3 mirrors support 1.
// Proposal: support steel 7.5194 (support 2) on its web width 25 (at least
//   4 bars), within 7.5194 to 11.279: 4 o 16 = 8.042, 5 o 16 = 10.053
//   (" 10.0", five characters), 5 o 14 = 7.697. Span 5.6405 to 8.4608:
//   4 o 16 = 8.042, 4 o 14 = 6.158, 5 o 14 = 7.697. The fifth of 5.64 stays
//   below 7.52. Governing span 1 has a flange: three top lines.
//   as_min = 0.1125 x 7 = 0.7875; as_web = 0.2 x 7.5194 - 0.7875 = 0.716 <
//   0.7875 -> 0.8; horizontal 150 / (50 / 1.75) = 5.25 -> 5.3.
//   Stirrups of support 2: 0.7 x 2.05 x 100 / 20.289 = 7.0727 m/m, x 0.6^2
//   x 3.1416 / 4 = 1.9998 cm2.
//   Steel (1.9998 + 5.6405 + 7.5194 + 0.7875) x 12 = 191.37 x 0.785 x 1.1 x
//   1.15 = 190.03, x 0.95 = 180.53, two spans x 1 -> 181 kg; 15.04 -> 15
//   kg/m; concrete 0.1125 x 12 = 1.35 m3, 0.1125 m3/m as a 32-bit value
//   0.11249999702 -> 0.112; 15.044 / 0.1125 = 133.7 -> 134 kg/m3.
TEST_F(beam_report_run, the_two_6_m_spans_as_a_t_beam_under_din_1045_1) {
  const beam_input in = two_span_t_beam();
  std::vector<std::string> lines =
      head_lines("DIN 1045-1 / DIN EN 1992", " 2   mit  12.00", "C 30/37   Stahl  BSt 500S(B)");
  append(lines, {
                    "                  1      6.00      0.001898 ",
                    "                  2      6.00      0.001898 ",
                    // w = 28: span numbers at columns 14 and 42, "^" at 2, 29 and 57.
                    " ",
                    blanks(13) + " 1 " + blanks(25) + " 2 Feld",
                    " " + std::string(56, '=') + " ",
                    " ^" + blanks(26) + "^" + blanks(27) + "^ ",
                    " 1 " + blanks(24) + " 2 " + blanks(25) + " 3 Stuetze",
                    "",
                    ruler_66,
                    "QUERSCHNITTE   Feld   B OG     H OG     B (m)    H (m)   EG(kN/m*)",
                    ruler_66,
                    "                  1   1.200    0.120    0.250    0.450   2.813",
                    "                  2   1.200    0.120    0.250    0.450   2.813",
                    "",
                    ruler_66,
                    "                         zusaetzliche        Summe Linienlasten",
                    "LINIENLASTEN   Feld      g (KN/m)  q (KN/m)  g (KN/m)  q (KN/m)",
                    ruler_66,
                    "                  1      7.19     10.00     10.00     10.00",
                    "                  2      7.19     10.00     10.00     10.00",
                    "",
                    ruler_66,
                    "STUETZMOMENTE  Stuetze   max.MSd   min.MSd   bem.MSd   erf.AS(cm2)",
                    ruler_66,
                    "                  1     -0.00     -0.00     -0.00      0.00",
                    "                  2    -95.85   -127.80   -110.36      7.52",
                    "                  3      0.00     -0.00     -0.00      0.00",
                    "",
                    ruler_66,
                    "FELDMOMENTE    Feld      max.MFd   x (m)     min.MFd   erf.AS(cm2)",
                    ruler_66,
                    "                  1     84.37      2.44     24.96      5.64",
                    "                  2     84.37      3.56     24.96      5.64",
                    ruler_66,
                    "DURCHBIEGUNG Feld 1 Zustand: I max.II End.II = 3  / 15  / 29 mm",
                    "Auflager Verdrehung = 0.001rad",
                    ruler_66,
                    "",
                    ruler_66,
                    "MAX. AUFLAGER  Stuetze   max.Vk    Vld (KN)  Vrd (KN)erf.as(cm2/m)",
                    ruler_66,
                    "                  1     48.75      0.00     69.22      1.81",
                    "                  2    150.00   -106.50    106.50      2.79",
                    "                  3     48.75    -69.22      0.00      1.81",
                    "",
                    ruler_66,
                    "MIN. AUFLAGER  Stuetze   min.Vk    Vld (KN)  Vrd (KN) max. Buegel",
                    ruler_66,
                    "                  1     18.75      0.00     26.63     o 6 / 25",
                    "                  2    112.50   -101.17     58.57     o 6 / 20",
                    "                  3     18.75    -26.63      0.00     o 6 / 25",
                    " ",
                    " ",
                    ruler_66,
                    "BEWEHRUNGSVORSCHLAG BETON",
                    ruler_66,
                    "Stuetzbewehrung oben 4 Eisen o 16 = 8.04 cm2",
                    "                oder 5 Eisen o 16 = 10.0 cm2",
                    "                oder 5 Eisen o 14 = 7.69 cm2",
                    "",
                    " ################",
                    " #              #",
                    " ######    ######",
                    "      #    #        Buegel o 6 / 20",
                    "      #    #",
                    "      #    #        Erf. Stegbewehrung re. + li. zus.   0.8 cm2",
                    "      #    #",
                    "      ######        Erf. Auflagerbewehrung horizontal   5.3 cm2",
                    "",
                    " Feldbewehrung unten 4 Eisen o 16 = 8.04 cm2",
                    "                oder 4 Eisen o 14 = 6.15 cm2",
                    "                oder 5 Eisen o 14 = 7.69 cm2",
                    "",
                    " ",
                    ruler_66,
                    "KALKULATIONSRICHTWERTE BETON",
                    ruler_66,
                    "Material Bedarf Beton C 30/37 Gesamtmenge ca.   1.35 m3  (*)",
                    "bei einer Gesamttraegerlaenge von   12.00 m =   0.112 m3/lfdm",
                    " ",
                    "Material Bedarf Betonstahl BSt 500S(B) Gesamtmenge ca.    181 kg",
                    "entspricht  =    15 kg/lfdm   =  134 kg BSt / m3 Beton",
                });
  const std::string expected = crlf_lines(lines);
  EXPECT_EQ(run(in, true, expected.size()), expected);
}

TEST_F(beam_report_run, the_governing_values_of_pass_111_reach_the_hand_over_file) {
  // The T-beam above, its work files just before the join: "TQ-DLT.shw" holds
  // m_support_gov 77.71875 kNm, m_span_gov 59.4140625 kNm (7 digits), the
  // length of span 1, which governs, v_gov and 12 m. v_gov is the
  // characteristic shear beside support 2 with both spans loaded, 5/8 x 20
  // x 6 = 75 kN (printed 106.50 in the table under DIN 1045-1). The spans of
  // the girders: both spans carry 59.41 kNm over 6 m, so the largest span
  // moment is that moment, span 1 keeps the equal M x L, the longest is 6 m.
  const beam_input in = two_span_t_beam();
  folder_.write_file("material.dat", crlf_lines(material_lines(true)));
  folder_.write_file("kv_dlt.inp", crlf_lines(beam_input_lines(in)));
  const beam_run_before_join held = run_beam_held_before_join(folder_);
  EXPECT_EQ(held.run.exit_status, 0);
  EXPECT_EQ(split_crlf_lines(held.file("TQ-DLT.shw")),
            (std::vector<std::string>{" 77.71875 ", " 59.41406 ", " 6 ", " 75 ", " 12 ",
                                      " 59.41406 ", " 59.41406 ", " 6 ", " 6 "}));
}

TEST_F(beam_report_run, a_cantilever_takes_its_fixed_end_moment_not_its_span_moment) {
  // Guards the deflection of a cantilever, whose span moment is 0 (its
  // largest value lies at the free end, or float noise just inside): it is
  // estimated from the moment at the fixed support, not printed 0. One span
  // of 6.5 m, fixed at the start and free at the end, web 0.33 x 0.25 m,
  // g 10, q 28.48 kN/m, no transverse load, DIN 1045-1 C 30/37 (Ecm 33 000
  // 000 kN/m2). By hand: self weight 0.0825 x 25 = 2.0625, w = 40.5425
  // kN/m, M = 40.5425 x 6.5^2 / 2 = 856.46 kNm, I = 0.33 x 0.25^3 / 12 =
  // 4.296875e-4 m4, f = M L^2 / (4 E I) = 36185.45 / 56718.75 = 0.63798 m
  // -> 637 mm (the old estimate from the span moment gave 0).
  beam_input in;
  in.a = "0";
  in.start = "2";
  in.end = "0";
  in.spans = {span_input{.l = "6.5", .b = ".33", .h = ".25", .g_add = "10", .q_add = "28.48"}};
  const std::vector<std::string> lines = split_crlf_lines(run(in, true, std::string::npos));
  const auto block = std::find(lines.begin(), lines.end(),
                               "Kragarm rechts    1      0.00      6.50      0.00      0.00");
  ASSERT_NE(block, lines.end());
  ASSERT_GE(lines.end() - block, 3);
  EXPECT_EQ(*(block + 1), ruler_66);
  EXPECT_EQ((block + 2)->rfind("DURCHBIEGUNG Feld 1 Zustand: I max.II End.II = 637  / ", 0), 0u)
      << *(block + 2);
}

// Two spans of 6 m, hinged ends, no transverse load, DIN 1045-1 C 30/37
// (tau012 = 38 / 1.75 x 0.04 = 0.86857, tau02 = 2.4 x tau012 = 2.08457
// MN/m2), BSt 500S(B); rectangles 0.30 m wide. Support 2 with both spans
// loaded, by the three-moment equation (EI of span 1 = 1, span 2 = k):
//   2 M (6 + 6 / k) = -(w1 + w2 / k) 6^3 / 4.
// The stirrups of each side: Q = 0.95 |V|, k = 0.96 for 2 D <= Q < 5 D,
// d1 = 5 (8 % of 45 is below 5), h = 40, z = 0.85 h = 34 cm; zone 2:
// tau_d = tau0^2 / tau02; as = tau_d x 30 / 500 x 175; e max = 20 cm (0.6 D
// = 27, cap 20): o 16, 14, 12 too wide, o 10 at 0.5 pi 100 / as.
struct inner_support_case {
  const char* what;
  const char* h2;
  const char* q2;
  std::string max_row;  // support 2 in the table of the largest reactions
  std::string stirrups;
};

const std::vector<inner_support_case> inner_support_cases = {
    // Guards the support designed with the deeper span's section alone
    // (2.93 cm2/m) while the 0.45 m side needs more.
    // Span 1 0.45 m: g 25 + 3.375 = 28.375, w1 = 43.375; span 2 0.90 m (k =
    // 8): g 25 + 6.75 = 31.75, w2 = 43.75: M = -(4 w1 + 0.5 w2) = -195.375;
    // Vl = 130.125 - 32.5625 - 260.25 = -162.6875 (x 1.42: -231.02), Vr =
    // 131.25 + 32.5625 = 163.8125 (232.61), R = 326.50.
    // Right, 0.90 m: Q = 155.62, k 0.95, h 83, z 70.55, tau0 = 0.6985,
    //   zone 1: as = 0.4 x 0.6985 x 30 / 500 x 175 = 2.93.
    // Left, 0.45 m: Q = 154.553, tau0 = 1545.53 / 30 / 34 x 0.96 = 1.45462,
    //   tau_d = 2.11591 / 2.08457 = 1.01504, as = 10.66 (listed), o 10 at
    //   157.08 / 10.658 = 14.7 -> "o 10 / 14".
    {"a shallow span beside a deep one", "0.90", "12",
     "                  2    326.50   -231.02    232.61     10.66", "o 10 / 14"},
    // Guards the unchanged design where both sides have one section: span 2
    // 0.45 m too (k = 1), w2 = 28.375 + 12 = 40.375: M = -(w1 + w2) x 36 / 16
    // = -188.4375; Vl = 130.125 - 31.406 - 260.25 = -161.53125 (-229.37),
    // Vr = 121.125 + 31.406 = 152.53 (216.59), R = 314.06. The left side's
    // larger shear governs: Q = 153.455, tau0 = 1.44428, tau_d = 1.00066,
    // as = 10.51, o 10 at 157.08 / 10.507 = 14.95 -> "o 10 / 14".
    {"both sides with one section", "0.45", "12",
     "                  2    314.06   -229.37    216.59     10.51", "o 10 / 14"},
};

TEST_F(beam_report_run, an_inner_support_lists_the_side_that_needs_more_stirrups) {
  for (const inner_support_case& c : inner_support_cases) {
    SCOPED_TRACE(c.what);
    beam_input in;
    in.a = "0";
    in.spans = {span_input{.l = "6.0", .b = "0.30", .h = "0.45", .g_add = "25", .q_add = "15"},
                span_input{.l = "6.0", .b = "0.30", .h = c.h2, .g_add = "25", .q_add = c.q2}};
    const std::string listing = run(in, true, std::string::npos);
    EXPECT_NE(listing.find("\r\n" + c.max_row + "\r\n"), std::string::npos) << listing;
    const std::vector<std::string> lines = split_crlf_lines(listing);
    const auto minimum_head =
        std::find(lines.begin(), lines.end(),
                  "MIN. AUFLAGER  Stuetze   min.Vk    Vld (KN)  Vrd (KN) max. Buegel");
    ASSERT_GE(lines.end() - minimum_head, 4);
    const std::string& minimum_row = *(minimum_head + 3);
    EXPECT_EQ(minimum_row.substr(0, 19), "                  2");
    EXPECT_EQ(minimum_row.substr(54), c.stirrups);
    // Support 2 needs the most stirrups of the beam: the proposal shows them.
    EXPECT_NE(listing.find("      #    #        Buegel " + c.stirrups + "\r\n"), std::string::npos);
  }
}

TEST_F(beam_report_run, a_shrinkage_deflection_of_exactly_333_mm_is_not_cut_to_332) {
  // Guards the whole-millimetre cut of a deflection whose exact decimal
  // value is whole: the double constants 37e-6 and 0.9 lie just off their
  // decimal values, and the product came out a hair below 333. One hinged
  // span of 50 m, web 0.30 x 0.25 m, its self weight 0.075 x 25 = 1.875
  // kN/m lifted by g = -1.875 kN/m: no load, a span moment of 0, so II end
  // is the shrinkage alone, 9 x 37e-6 x 5000^2 / 25 = 9 x 37 = 333 mm
  // exactly; camber 333 / 6 x 1.1 = 61.05 -> 61, but state I 0 gives no
  // camber line.
  beam_input in;
  in.a = "0";
  in.spans = {span_input{.l = "50", .b = ".3", .h = ".25", .g_add = "-1.875"}};
  const std::string listing = run(in, false, std::string::npos);
  EXPECT_NE(listing.find("\r\nDURCHBIEGUNG Feld 1 Zustand: I max.II End.II = 0  / 0  / 333 mm\r\n"
                         "Auflager Verdrehung = 0.000rad\r\n"),
            std::string::npos)
      << listing;
}

TEST_F(beam_report_run, a_span_middle_on_a_cells_first_pixel_labels_in_that_cell) {
  // Guards the label column of the sketch where xm / 600 x 75 is whole but
  // came out just below it. Spans 2.3 and 4.7 m: sx = 560 / 7 = 80, support
  // 2 at 20 + 2.3 x 80 = 204, span 2's middle (204 + 580) / 2 = 392;
  // 392 / 600 x 75 = 49, so c = 50: the sign place in column 49 (pixels
  // 384-391 of row 8, y 112-127, stay white) and the digit 4 in column 50,
  // the cell of the middle (pixels 392-399). The label was one cell left.
  beam_input in;
  in.a = "0";
  in.spans = {span_input{.l = "2.3"}, span_input{.l = "4.7"}};
  run(in, false, 0);
  const std::string bmp = folder_.read_file("ergebnis.bmp");
  ASSERT_EQ(bmp.size(), 125078u);  // 1078 + 620 x 200
  auto black_in_cell = [&bmp](int column) {
    int black = 0;
    for (int y = 112; y < 128; ++y) {
      for (int x = (column - 1) * 8; x < column * 8; ++x) {
        black += bmp[1078 + static_cast<std::size_t>((199 - y) * 620 + x)] == 0 ? 1 : 0;
      }
    }
    return black;
  };
  EXPECT_EQ(black_in_cell(49), 0);
  EXPECT_GT(black_in_cell(50), 0);
}

}  // namespace
