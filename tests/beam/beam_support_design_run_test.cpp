// Whole runs of the beam program on beams whose supports need more than one
// section or one load case: a support between two different webs, a
// slab-like span beside a beam, a support that is never pushed up, and the
// price rows of variants that cannot be designed (a shear stress too high,
// a flange of exactly 0.9 H). Every listed value is worked by hand below.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "beam_run_before_join.h"
#include "beam_test_support.h"
#include "cost_test_support.h"
#include "listing_test_support.h"
#include "program_folder_fixture.h"

namespace {

class beam_support_design_run : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_.add_program("beam");
    write("projekt.dat", project_lines);
    write("preise.dat", price_file_lines("Testpreise Balken", prices_without_reinforcement()));
    for (const char* name : {"hea.dat", "HEB.dat", "HEM.dat"}) folder_.add_sample_file(name);
  }
  void write(const std::string& name, const std::vector<std::string>& lines) {
    folder_.write_file(name, crlf_lines(lines));
  }
  // The lines of the final listing after a run that ends normally.
  std::vector<std::string> run(const beam_input& in,
                               const std::vector<std::string>& material = material_lines(false)) {
    write("material.dat", material);
    write("kv_dlt.inp", beam_input_lines(in));
    const program_run_result result = folder_.run("beam");
    EXPECT_EQ(result.exit_status, 0) << result.standard_output;
    return split_crlf_lines(folder_.read_file("ergebnis.003"));
  }
  // The line after the first line that equals `line` (empty when none).
  static std::string line_after(const std::vector<std::string>& lines, const std::string& line) {
    for (std::size_t k = 0; k + 1 < lines.size(); ++k) {
      if (lines[k] == line) return lines[k + 1];
    }
    return "";
  }

  temporary_program_folder folder_;
};

// Transverse system a 4.0 (or 3.0), f 1.0, g1 5.0, g2 1.5, q1 3.0, q2 0.75:
// g = a x 6.5, q = a x 3.75 kN/m on every span.
beam_input transverse(const std::string& a) {
  beam_input in;
  in.a = a;
  in.f = "1.0";
  in.g1 = "5.0";
  in.g2 = "1.5";
  in.q1 = "3.0";
  in.q2 = "0.75";
  return in;
}

// Span 6 m, web 0.50 / 0.50, beside a cantilever of 2 m, web 0.25 / 0.50,
// with G 30 + Q 15 kN at its tip; DIN 1045-88 B25 / BSt 500. g = 26 + self
// weight 6.25 (span) and 3.125 (cantilever), q = 15 kN/m.
//   Support moment: -(29.125 x 2^2 / 2 + 30 x 2) = -118.25 unloaded,
//   -(44.125 x 2 + 45 x 2) = -178.25 loaded. Largest reaction 47.25 x 3 +
//   178.25 / 6 + 44.125 x 2 + 45 = 304.71 kN: bem.MS = 178.25 - 304.71 / 8 x
//   0.175 = 171.58 kNm, Msd = 171.58 x 175 000 = 30 026 500 Ncm.
//   Web 50, h 45: below 0.338 b h2 betaR = 59 889 375: no compression steel,
//   14.87 (the listing as it was with this section alone).
//   Web 25, h 45: above 0.338 x 25 x 2025 x 1750 = 29 944 687: regime 4, F1 =
//   81 813 / 40 = 2 045 N, AS 1 = 0.04 ("0.0"); As = (0.4345 x 25 x 45 x 1750
//   + 2 045) / 50 000 = (855 422 + 2 045) / 50 000 = 17.15.
// Listed in either order of the spans: 17.15 and the compression line. The
// proposals cover both sides: concrete area 0.25 m2 (as_min 1.75), the web
// of 50 cm (five bars at least): tension 17.15 to 25.73: 5 o 25 = 24.54,
// 6 o 20 = 18.85, 7 o 20 = 21.99; compression 0.04 below as_min: 0.2 x 17.15
// - 1.75 = 1.68, raised to 1.75, up to 3.33: 2 o 14 = 3.08.
TEST_F(beam_support_design_run, a_support_between_different_webs_lists_the_narrower_web_s_steel) {
  const span_input wide{.l = "6.0", .b = "0.50", .h = "0.50"};
  span_input cantilever{.l = "2.0", .b = "0.25", .h = "0.50", .g_point = "30", .q_point = "15"};
  for (const bool mirrored : {false, true}) {
    SCOPED_TRACE(mirrored ? "cantilever on the left" : "cantilever on the right");
    beam_input in = transverse("4.0");
    cantilever.x_point = mirrored ? "0" : "2.0";
    in.spans = mirrored ? std::vector<span_input>{cantilever, wide}
                        : std::vector<span_input>{wide, cantilever};
    in.start = mirrored ? "0" : "1";
    in.end = mirrored ? "1" : "0";
    const std::vector<std::string> lines = run(in);
    const std::string row = "                  2   -118.25   -178.25   -171.58     17.15";
    EXPECT_TRUE(has_line(lines, row));
    EXPECT_EQ(line_after(lines, row),
              "Druckzone : erf. AS 1 =   0.0 cm2  gew.:  2 Eisen o 14 = 3.07 cm2");
    EXPECT_TRUE(has_line(lines, "Stuetzbewehrung oben 5 Eisen o 25 = 24.5 cm2"));
    EXPECT_EQ(line_after(lines, "Stuetzbewehrung oben 5 Eisen o 25 = 24.5 cm2"),
              "                oder 6 Eisen o 20 = 18.8 cm2");
  }
}

// Spans of 5 m: a slab-like 1.50 / 0.30 (b > 4 h, h < 0.41 m) and a beam
// 0.25 / 0.50; a 3.0: g = 19.5 + 11.25 and 19.5 + 3.125, q = 11.25 kN/m.
// Right of support 2 (both spans loaded) by the three-moment equation with
// I 0.003375 and 0.0026042 m4: M = -116.92 kNm, V = 33.875 x 2.5 + 116.92 /
// 5 = 108.07 kN, the larger of both cases. The 25 / 50 side: Q = 0.95 x
// 108.07 = 102.67 kN >= 2 D: k 0.96; h 45, z 38.25: tau0 = 102.67 x 10 / 25
// / 38.25 x 0.96 = 1.0307, zone 2: (1.0307^2 / 1.8) x 25 / 500 x 175 =
// 5.16 cm2/m; o 8 at 100.5 / 5.16 = 19.5 cm (e max 20): "o 8 / 19". The slab
// side (D 30, d1 5, h 25, z 21.25, kappa min(0.2 / 0.3 + 0.33, 1) = 0.9967):
// V 128.38, Q 121.96, tau0 = 1219.6 / 150 / 21.25 x 0.96 = 0.3673 <= 0.9967
// x 0.5: no stirrups needed (its beam formula 7.71 cm2/m was listed before,
// with "nicht erf.", and gave the whole beam "Buegel nicht erf.").
// Mirrored, 6.0 m at 0.25 / 0.50 and 4.0 m at 1.50 / 0.30: left of support
// 2 V = 123.16 kN, Q = 117.00, tau0 = 1.1746: 6.71 cm2/m, o 8 at 14.98:
// "o 8 / 14".
TEST_F(beam_support_design_run, a_slab_like_side_needs_no_stirrups_beside_a_beam) {
  const span_input slab_5{.l = "5.0", .b = "1.50", .h = "0.30"};
  const span_input beam_5{.l = "5.0", .b = "0.25", .h = "0.50"};
  beam_input in = transverse("3.0");
  in.spans = {slab_5, beam_5};
  std::vector<std::string> lines = run(in);
  EXPECT_TRUE(has_line(lines, "                  2    236.45   -128.38    108.07      5.16"));
  EXPECT_TRUE(has_line(lines, "                  2    200.39   -124.41     75.98     o 8 / 19"));
  EXPECT_TRUE(has_line(lines, "                  1     56.55      0.00     56.55     nicht erf."));
  EXPECT_TRUE(has_line(lines, "      #    #        Buegel o 8 / 19"));

  in.spans = {span_input{.l = "6.0", .b = "0.25", .h = "0.50"},
              span_input{.l = "4.0", .b = "1.50", .h = "0.30"}};
  lines = run(in);
  EXPECT_TRUE(has_line(lines, "                  2    239.45   -123.16    116.30      6.71"));
  EXPECT_TRUE(has_line(lines, "                  2    191.78    -83.84    107.94     o 8 / 14"));
  EXPECT_TRUE(has_line(lines, "      #    #        Buegel o 8 / 14"));
}

// Both spans 1.50 / 0.30: support 2 V 131.25, Q 124.69, tau0 = 1246.9 /
// 150 / 21.25 x 0.96 = 0.3756 <= 0.4983: every side needs none, and the
// beam keeps the slab text of its largest area (0.4 x 0.3756 x 150 / 500 x
// 175 = 7.89 cm2/m at support 2).
TEST_F(beam_support_design_run, a_beam_of_slab_like_spans_only_needs_no_stirrups) {
  beam_input in = transverse("3.0");
  in.spans = {span_input{.l = "5.0", .b = "1.50", .h = "0.30"},
              span_input{.l = "5.0", .b = "1.50", .h = "0.30"}};
  const std::vector<std::string> lines = run(in);
  EXPECT_TRUE(has_line(lines, "                  2    262.50   -131.25    131.25      7.89"));
  EXPECT_TRUE(has_line(lines, "                  2    227.34   -127.73     99.61     nicht erf."));
  EXPECT_TRUE(has_line(lines, "      #    #        Buegel nicht erf. - konstruktiv ausfuehren"));
}

// Spans 8.0 and 1.5 m, both 0.30 / 0.70, a 4.0: g = 26 + 5.25 = 31.25, q =
// 15 kN/m. Support 3 by the three-moment equation, M_B = -(128 w1 + 0.84375
// w2) / 19, R_C = M_B / 1.5 + 0.75 w2:
//   live load on the short span only: M_B = -212.58, R_C = -107.03, the
//     largest reaction, with V = 107.03 left of it (the maximum row; it was
//     a row of zeros for a case that never pushes up);
//   live load on the long span only: M_B = -312.97, R_C = -185.21, the
//     smallest, V = 185.21.
//   Stirrups for 185.21: Q = 175.95 kN >= 2 D, k 0.96; D 70, d1 6, h 64, z
//   54.4: tau0 = 175.95 x 10 / 30 / 54.4 x 0.96 = 1.0350, zone 2: (1.0350^2
//   / 1.8) x 30 / 500 x 175 = 6.25 cm2/m; e max 20: o 8 at 16.09: "o 8 / 16".
// Support 2, where the maximum case governs on both sides (right 243.78 >
// left 224.20 > the minimum case's 176.41 and 151.57): Q = 231.59 kN, tau0
// = 2315.9 / 30 / 54.4 x 0.96 = 1.3623, (1.3623^2 / 1.8) x 10.5 = 10.83
// cm2/m, o 10 at 14.5: "o 10 / 14".
TEST_F(beam_support_design_run, stirrups_take_the_larger_shear_of_both_cases) {
  beam_input in = transverse("4.0");
  in.spans = {span_input{.l = "8.0", .b = "0.30", .h = "0.70"},
              span_input{.l = "1.5", .b = "0.30", .h = "0.70"}};
  const std::vector<std::string> lines = run(in);
  EXPECT_TRUE(has_line(lines, "                  3   -107.03    107.03      0.00      6.25"));
  EXPECT_TRUE(has_line(lines, "                  3   -185.21    185.21      0.00     o 8 / 16"));
  EXPECT_TRUE(has_line(lines, "                  2    467.98   -224.20    243.78     10.83"));
  EXPECT_TRUE(has_line(lines, "                  2    327.98   -151.57    176.41     o 10 / 14"));
}

// DIN 1045-1 C 30/37, BSt 450; one span 3.72 m, flange 1.0 / 0.22, web 0.20,
// g 10 kN/m; a 2.36, f 1.25, g1 6.23, g2 1.47, q1 2.16, q2 0. The test prices
// without reinforcement: formwork 30 per m2, concrete 100 per m3, precast
// 500 + 50 per t (2.5 t/m3); they hold no precast concrete price of C 30/37.
//   H 0.30: formwork 0.8 x 3.72 = 2.976 m2: 89.28, concrete 0.2232 m3:
//     22.32; 111.60, 30.00 per m. x 0.9 = 0.27 m: zone 3 under 30 cm, the
//     shear note: "  -> Schubspannung zu hoch !". x 1.1 = 0.33 m: no note,
//     0.86 x 3.72 x 30 = 95.98, 24.55; 120.53, 108 %, 32.40 per m.
//     Precast: 500 + 50 x 0.2232 x 2.5 = 527.90, 473 %, 141.91 per m.
//   H 0.27: the beam as entered has the note too and keeps its row: 0.74 x
//     3.72 x 30 = 82.58, 20.09; 102.67, 27.60 per m; 0.243 and 0.297 m both
//     with the note. Precast 500 + 25.11 = 525.11, 511 %, 141.16 per m.
TEST_F(beam_support_design_run, a_variant_with_too_high_a_shear_stress_is_not_priced) {
  const std::vector<std::string> material = material_lines(true, "500", "450");
  beam_input in;
  in.a = "2.36";
  in.f = "1.25";
  in.g1 = "6.23";
  in.g2 = "1.47";
  in.q1 = "2.16";
  in.q2 = "0";
  const std::string shear_row = "  -> Schubspannung zu hoch !";
  struct variant_case {
    const char* h;
    std::vector<std::string> rows;
  };
  const std::vector<variant_case> cases = {
      {"0.30",
       {"wie berechnet     89.28    22.32     0.00   111.60   100    30.00",
        "10% niedriger " + shear_row,
        "10% hoeher        95.98    24.55     0.00   120.53   108    32.40",
        "Fertigteile Material + Montage zusammen     527.90   473   141.91"}},
      {"0.27",
       {"wie berechnet     82.58    20.09     0.00   102.67   100    27.60",
        "10% niedriger " + shear_row, "10% hoeher    " + shear_row,
        "Fertigteile Material + Montage zusammen     525.11   511   141.16"}},
  };
  for (const variant_case& c : cases) {
    SCOPED_TRACE(c.h);
    in.spans = {span_input{
        .l = "3.72", .b_og = "1.0", .h_og = "0.22", .b = "0.20", .h = c.h, .g_add = "10"}};
    const std::vector<std::string> lines = run(in, material);
    for (const std::string& row : c.rows) EXPECT_TRUE(has_line(lines, row)) << row;
  }
  // The work files of the first beam, just before the join: the steel mass of the shallower
  // variant carries the mark -2, its listing the note.
  in.spans[0].h = "0.30";
  write("kv_dlt.inp", beam_input_lines(in));
  const beam_run_before_join held = run_beam_held_before_join(folder_);
  EXPECT_EQ(held.run.exit_status, 0);
  const std::vector<std::string> bkb = split_crlf_lines(held.file("TQ-DLT.bkb"));
  ASSERT_EQ(bkb.size(), 13u);
  EXPECT_EQ(bkb[6], "-2 ");
  EXPECT_NE(bkb[9], "-2 ");
  EXPECT_NE(held.file("TQ-DLT.222").find("Schubspannung zu hoch -> Querschnitt"),
            std::string::npos);
}

// One span of 6 m, flange 1.0 m wide at exactly 0.9 H (the sample material,
// DIN 1045-1): the shallower variant's depth 0.9 H equals the flange depth
// in decimals at every depth, whatever the last place of the 32-bit
// product (0.9f x 0.54f lies one unit above 0.486f). A flange 1 mm
// shallower leaves a web and is priced; 1 mm deeper is not designed.
TEST_F(beam_support_design_run, a_flange_of_exactly_0_9_h_leaves_the_shallower_variant_undesigned) {
  const std::string flange_row = "10% niedriger  -> Obergurt so hoch wie reduzierter Querschnitt !";
  struct flange_case {
    const char* h;
    const char* h_og;
    bool designed;
  };
  const std::vector<flange_case> cases = {
      {"0.54", "0.486", false}, {"0.33", "0.297", false}, {"0.66", "0.594", false},
      {"0.67", "0.603", false}, {"0.81", "0.729", false}, {"0.85", "0.765", false},
      {"0.99", "0.891", false}, {"0.54", "0.485", true},  {"0.54", "0.487", false},
  };
  folder_.add_sample_file("material.dat");
  for (const flange_case& c : cases) {
    SCOPED_TRACE(std::string(c.h) + " / " + c.h_og);
    beam_input in = transverse("3.0");
    in.spans = {span_input{.l = "6.0", .b_og = "1.0", .h_og = c.h_og, .b = "0.3", .h = c.h}};
    write("kv_dlt.inp", beam_input_lines(in));
    EXPECT_EQ(folder_.run("beam").exit_status, 0);
    const std::vector<std::string> lines = split_crlf_lines(folder_.read_file("ergebnis.003"));
    EXPECT_EQ(has_line(lines, flange_row), !c.designed);
    EXPECT_EQ(occurrences(crlf_lines(lines), "\r\n10% niedriger "), 1) << "one row, priced or not";
  }
}

}  // namespace
