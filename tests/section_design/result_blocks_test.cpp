/*
 * Pins the text that the bending and shear result blocks write, for slab strips and member parts,
 * under the names of either norm. A test fills a section_design_data, by hand or through the
 * design and proposal functions, hands it to a writer together with the norm names, and compares
 * listing() with the whole expected text, its tail or single lines. The writers also change the
 * section: they cut dimensions, limit the stirrup spacing and store the chosen mesh. Values of the
 * design therefore have to be used or saved before the write, and several tests read the section
 * again after it. bending_block and shear_block are two names for the one fixture listing_test.
 */
#include <gtest/gtest.h>

#include <string>

#include "bar_proposals.h"
#include "bending_design.h"
#include "bending_result_block.h"
#include "section_geometry.h"
#include "section_test_support.h"
#include "shear_design.h"
#include "shear_result_block.h"

namespace {

// As long as the zone 3 warning it encloses: "do = 29.9  cm ... unzulaessig !" has 58 characters
// too.
const std::string rule_58(58, '-');
// 36 blanks and "oder " make 41 characters, the length of "Druckzone : erf. AS 1 =   0.0 cm2
// gew.: ", so each further bar choice stands under the first one. The choice texts bring their own
// leading blank.
const std::string indent = std::string(36, ' ') + "oder ";

}  // namespace

using bending_block = listing_test;
using shear_block = listing_test;

TEST_F(bending_block, slab_strip_per_metre_under_din_1045_88) {
  // A 20 cm strip as the bending design leaves it, with as2 = 5.08 cm2/m.
  section_design_data s;
  // 111 selects the form per metre: areas in cm2/m and no bar choices. With 0, as in the next
  // test, the areas are in cm2 and each side lists its choices.
  s.bending_print_mode = 111;
  // The block prints this width as Bu, not b_effective. Here both are 100; the T section below
  // tells them apart.
  s.b_before_flange = 100;
  s.b_effective = 100;
  s.work_d = 20;
  s.h_print = 16;
  s.h_effective = 16;
  // The value the bending design leaves for M = 20, which it raises by 0.000005. Two decimals hide
  // the difference.
  s.m_print = static_cast<float>(20.000005);
  // The tension zone is the effective depth less this value: 16 - 3.2 = 12.8.
  s.x_compression = 3.2f;
  s.as2_required = 5.08f;
  write_bending_result(s, din_1045_88_names());
  // The whole text is compared, so trailing blanks count: two after cm2/m in the Druckzone line,
  // one in the Zugzone line. The lines holding a single blank differ from empty ones in the same
  // way.
  EXPECT_EQ(listing(), crlf_lines({
                           " ",
                           "BIEGEBEMESSUNG  DIN 1045-88",
                           "==============",
                           "Material    :   Beton  B25   Stahl  BSt 500/550",
                           "Querschnitt : Bo/Do/Bu/D/h' = 0 / 0 / 100 / 20 / 16  cm",
                           "Belastung   :    vorh. M    =    20.00  KNm",
                           "                 vorh. N    =     0.00  KN",
                           " ",
                           "Erf. Stahlquerschnitte",
                           "----------------------",
                           "Druckzone / Zugzone   =   3.2  /  12.8 cm",
                           "Druckzone : erf. AS 1 =   0.0 cm2/m  ",
                           "Zugzone   : erf. AS 2 =   5.1 cm2/m ",
                           " ",
                       }));
  EXPECT_TRUE(recorded_errors().empty());
}

TEST_F(bending_block, t_section_member_under_din_1045_1_prints_design_forces) {
  // Widened T section: the block prints the web width 30 and cuts the
  // values to one decimal; Md = 1.42 * 10 = 14.20, x = 10.25 rounds up.
  section_design_data s;
  s.bending_print_mode = 0;
  s.work_bo = 120;
  // Tells cutting from rounding: 15.55 is printed as 15.5, where rounding would give 15.6. In the
  // same way h_print 55.06 becomes 55 and not 55.1.
  s.work_do = 15.55f;
  s.b_before_flange = 30;
  s.b_effective = 120;
  s.work_d = 60;
  s.h_print = 55.06f;
  s.h_effective = 55;
  s.m_print = 10;
  // 10.25 is exact in binary, so it lies right on the half and rounding to the even digit would
  // print 10.2. The tension zone, 55 - 10.25 = 44.75, goes up to 44.8 as well, so the two printed
  // depths add up to 55.1 although h is 55.
  s.x_compression = 10.25f;
  s.as2_required = 4;
  // Two choices are filled and four left empty. The block still writes six lines per side, the
  // empty ones ending after "gew.: " or "oder ". The compression choices are not set at all and
  // give six such lines.
  s.tension_choices = {" 2 Eisen o 16 = 4.02 cm2", " 3 Eisen o 14 = 4.61 cm2", "", "", "", ""};
  write_bending_result(s, din_1045_1_names());
  EXPECT_EQ(listing(), crlf_lines({
                           " ",
                           "BIEGEBEMESSUNG  DIN 1045-1 / DIN EN 1992",
                           "==============",
                           "Material    :   Beton  C 25/30   Stahl  BSt 500S(B)",
                           "Querschnitt : Bo/Do/Bu/H/d' = 120 / 15.5 / 30 / 60 / 55  cm",
                           "Belastung   :    vorh. Md   =    14.20  KNm",
                           "                 vorh. Nd   =     0.00  KN",
                           " ",
                           "Erf. Stahlquerschnitte",
                           "----------------------",
                           "Druckzone / Zugzone   =  10.3  /  44.8 cm",
                           "Druckzone : erf. AS 1 =   0.0 cm2  gew.: ",
                           indent,
                           indent,
                           indent,
                           indent,
                           indent,
                           "Zugzone   : erf. AS 2 =   4.0 cm2  gew.:  2 Eisen o 16 = 4.02 cm2",
                           indent + " 3 Eisen o 14 = 4.61 cm2",
                           indent,
                           indent,
                           indent,
                           indent,
                           " ",
                       }));
  // The cut values stay behind; the width is the one before the flange rule.
  EXPECT_EQ(s.b_effective, 30);
  // 15.5 has an exact 32-bit value, so plain equality is enough for the cut result.
  EXPECT_EQ(s.work_do, 15.5f);
  EXPECT_EQ(s.h_print, 55);
  EXPECT_EQ(s.h_effective, 55);
}

TEST_F(bending_block, designed_beam_with_bar_choices_under_din_1045_88) {
  // The 30 / 60 beam under 200 kNm (regime 2, see the bending tests):
  // x = 18.8445, h - x = 36.1555, As2 = 14.6617 cm2, as_min = 0.18 m2 *
  // 0.07 % = 1.26 cm2. Tension choices from 5 bars (width 30) between 14.66
  // and 21.99 cm2: 5 x 20 = 15.708, 6 x 20 = 18.850, 7 x 20 = 21.991,
  // 8 x 16 = 16.085, 9 x 16 = 18.096, 10 x 16 = 20.106. Compression side:
  // 0.2 * 14.6617 - 1.26 = 1.6723 up to 1.9 times that = 3.1775:
  // 2 x 14 = 3.079, 2 x 12 = 2.262, 3 x 10 = 2.356, 4 x 10 = 3.142,
  // 4 x 8 = 2.011, 5 x 8 = 2.513.
  working_material_set m = b25_with_bst500();
  section_design_data s;
  s.sec_bu = 30;
  s.sec_d = 60;
  // 0.30 * 0.60 m. The proposals take as_min from this area, and as_min shifts the compression
  // side too: with 0 here as_min would be 1, the compression need 0.2 * 14.6617 - 1 = 1.93 cm2
  // with candidates up to 3.67, and 3 x 12 = 3.393 would enter the list.
  s.sec_ac = 0.18f;
  s.m_design = 200;
  compute_bending_reinforcement(s, m);
  // The order matters. The design supplies as2_required and b_effective, the width that sets the
  // least number of bars. The tension proposals then set as_need_tension and as_min, from which
  // the compression side is sized. The write comes last because it puts the web width into
  // b_effective.
  propose_tension_bars(s);
  propose_compression_bars(s);
  write_bending_result(s, din_1045_88_names());
  // The choice texts keep five characters of the area including its leading blank, so areas from
  // 10 cm2 on show one decimal and are not rounded: 18.850 reads 18.8 and 16.085 reads 16.0. The
  // choice 7 x 20 = 21.991 lies only just below the upper bound 1.5 * 14.6617 = 21.993; a required
  // area smaller by 0.001 cm2 would drop it and change the list.
  EXPECT_EQ(listing(), crlf_lines({
                           " ",
                           "BIEGEBEMESSUNG  DIN 1045-88",
                           "==============",
                           "Material    :   Beton  B25   Stahl  BSt 500/550",
                           "Querschnitt : Bo/Do/Bu/D/h' = 0 / 0 / 30 / 60 / 55  cm",
                           "Belastung   :    vorh. M    =   200.00  KNm",
                           "                 vorh. N    =     0.00  KN",
                           " ",
                           "Erf. Stahlquerschnitte",
                           "----------------------",
                           "Druckzone / Zugzone   =  18.8  /  36.2 cm",
                           "Druckzone : erf. AS 1 =   0.0 cm2  gew.:  2 Eisen o 14 = 3.07 cm2",
                           indent + " 2 Eisen o 12 = 2.26 cm2",
                           indent + " 3 Eisen o 10 = 2.35 cm2",
                           indent + " 4 Eisen o 10 = 3.14 cm2",
                           indent + " 4 Eisen o 8 = 2.01 cm2",
                           indent + " 5 Eisen o 8 = 2.51 cm2",
                           "Zugzone   : erf. AS 2 =  14.7 cm2  gew.:  5 Eisen o 20 = 15.7 cm2",
                           indent + " 6 Eisen o 20 = 18.8 cm2",
                           indent + " 7 Eisen o 20 = 21.9 cm2",
                           indent + " 8 Eisen o 16 = 16.0 cm2",
                           indent + " 9 Eisen o 16 = 18.0 cm2",
                           indent + " 10 Eisen o 16 = 20.1 cm2",
                           " ",
                       }));
  EXPECT_TRUE(recorded_errors().empty());
}

TEST_F(shear_block, slab_strip_under_din_1045_88_writes_the_slab_lines_only) {
  // The 20 cm strip under 30 kN/m (see the shear tests): tau 0.2096, as 2.934.
  working_material_set m = b25_with_bst500();
  section_design_data s;
  s.sec_bu = 100;
  s.sec_d = 20;
  s.q_design = 30;
  // The shear block follows the print mode of the bending block here: the text ends with the slab
  // verdict, without stirrup lines, result line or mesh.
  s.bending_print_mode = 111;
  // If the mesh were chosen for this strip it would become 188, since e_max is 16 and 2.934 <=
  // 3.76. A 377 that is still there afterwards shows that the slab form leaves the field alone.
  s.mesh_alt = 377;  // from an earlier member block
  compute_shear_reinforcement(s, m);
  // Saved before the write because the member form lowers e_stirrup to e_max in the section
  // itself.
  const float spacing = s.e_stirrup;
  write_shear_result(s, din_1045_88_names());
  // The slab verdict depends on tau against the limits kappa * 0.5 and kappa * 1.8. For D = 20 cm
  // kappa = 0.2 / 0.2 + 0.33 is capped at 1, and 0.21 stays below 0.5, hence no shear
  // reinforcement, although the computed as is still printed.
  EXPECT_EQ(listing(), crlf_lines({
                           " ",
                           "SCHUBBEMESSUNG  DIN 1045-88",
                           "==============",
                           "Material    :   Beton  B25   Stahl  BSt 500/550",
                           "Querschnitt : Bo/Do/Bu/D/h' = 0 / 0 / 100 / 20 / 16  cm",
                           "Belastung   :   vorh. Q          =    30.00  KN",
                           "",
                           "Schubbereich   1 ",
                           "-----------------",
                           "Erf. Stahlquerschnitte",
                           "----------------------",
                           "                Tau o            =      0.21  MN/m2",
                           "                erf. as          =      2.93  cm2/m",
                           "",
                           "(Fuer Platten Schubbereich Tau o11a. Keine Schubbewehrung erf.!)",
                       }));
  EXPECT_EQ(s.mesh_alt, 377);
  EXPECT_EQ(s.e_stirrup, spacing);  // 19.27 above e_max 16, not limited here
}

TEST_F(shear_block, beam_member_part_with_stirrup_mesh_under_din_1045_88) {
  // b = 30, D = 60, Q = 100 (< 2 D: k = 0.95): h = 55, z = 46.75,
  // tau = 100 * 10 / 30 / 46.75 * 0.95 = 0.6774 (zone 1), as = 0.4 * tau *
  // 30 / 500 * 175 = 2.845 cm2/m; e_max = min(0.8 * 60, 25) = 25; stirrups
  // fall to 6 mm at e = 0.5 * pi * 36 / 2.845 = 19.88 cm. kappa = 0.2 / 0.6 +
  // 0.33 = 0.663: tau above 0.663 * 0.5, not above 0.663 * 1.8. Mesh: e_max
  // >= 15 and 2.845 <= 3.76: R 188.
  working_material_set m = b25_with_bst500();
  // No print mode is set, which gives the member form with stirrups, result line and mesh.
  section_design_data s;
  s.sec_bu = 30;
  s.sec_d = 60;
  s.q_design = 100;
  compute_shear_reinforcement(s, m);
  write_shear_result(s, din_1045_88_names());
  // The area is 2.8449 before rounding, which is why the line reads 2.84 and not 2.85.
  EXPECT_EQ(listing(), crlf_lines({
                           " ",
                           "SCHUBBEMESSUNG  DIN 1045-88",
                           "==============",
                           "Material    :   Beton  B25   Stahl  BSt 500/550",
                           "Querschnitt : Bo/Do/Bu/D/h' = 0 / 0 / 30 / 60 / 55  cm",
                           "Belastung   :   vorh. Q          =   100.00  KN",
                           "",
                           "Schubbereich   1 ",
                           "-----------------",
                           "Erf. Stahlquerschnitte",
                           "----------------------",
                           "                Tau o            =      0.68  MN/m2",
                           "                erf. as          =      2.84  cm2/m",
                           "",
                           "2 - schnittige Buegel ",
                           "---------------------",
                           "                ds               =      6     mm",
                           "                erf. e           =     19.88  cm",
                           "                max. e           =     25.00  cm",
                           "",
                           "(Fuer Platten Schubbereich Tau o2. Schubbewehrung erforderlich!)",
                           "Ergebnis   :  Buegel o 6 mm ,  e =  20 cm",
                           "Alternativ :  Buegel - Matte  R 188 A zulaessig.",
                           "                         ==========================",
                       }));
  EXPECT_EQ(s.mesh_alt, 188);
}

TEST_F(shear_block, zone_3_below_30_cm_under_din_1045_1_warns_and_limits_the_spacing) {
  // b = 30, D = 29.9, Q = 150: tau = 2.2915 (zone 3), as = 2.2915 * 30 / 500
  // * 175 = 24.06 cm2/m; e_max = 0.3 * 29.9 = 8.97; e at 12 mm = 9.40 >
  // 8.97, at 10 mm 6.53. Vd = 1.42 * 150 = 213. No mesh (e_max < 15).
  // Slab verdict: kappa = min(0.2 / 0.299 + 0.33 = 0.9989, 1) x 1.8 = 1.798
  // < 2.2915: too high, named as under DIN 1045-88 (it used to say that
  // shear reinforcement is required).
  working_material_set m = b25_with_bst500();
  section_design_data s;
  s.sec_bu = 30;
  // Just under the 30 cm below which zone 3 is refused; the next test takes exactly 30 and gets no
  // such warning.
  s.sec_d = 29.9f;
  s.q_design = 150;
  compute_shear_reinforcement(s, m);
  write_shear_result(s, din_1045_1_names());
  // Under these names the block leaves out the zone heading and the Tau o line but keeps the
  // warnings. The factor 1.42 applies to the printed force only: as = 24.06 comes from Q = 150,
  // not from 213.
  EXPECT_EQ(listing(), crlf_lines({
                           " ",
                           "SCHUBBEMESSUNG  DIN 1045-1 / DIN EN 1992",
                           "==============",
                           "Material    :   Beton  C 25/30   Stahl  BSt 500S(B)",
                           "Querschnitt : Bo/Ho/Bu/H/d' = 0 / 0 / 30 / 29.9 / 24.9  cm",
                           "Belastung   :   vorh. Vd         =   213.00  KN",
                           "",
                           "Erf. Stahlquerschnitte",
                           "----------------------",
                           " ",
                           rule_58,
                           "do = 29.9  cm  < 30 cm  - Schubbereich 3 ist unzulaessig !",
                           rule_58,
                           "",
                           "Vorhandener Querschnitt kann bei gegebener Belastung",
                           " nicht bemessen werden ! Evtl. Querschnitt erhoehen !",
                           " =====",
                           " ",
                           "                erf. as          =     24.06  cm2/m",
                           "",
                           "2 - schnittige Buegel ",
                           "---------------------",
                           "                ds               =     10     mm",
                           "                erf. e           =      6.53  cm",
                           "                max. e           =      8.97  cm",
                           "",
                           "(Fuer Platten Schubbereich > Tau o2 !.  Schubspannung zu hoch!)",
                           "Ergebnis   :  Buegel o 10 mm ,  e =   7 cm",
                           "                         ==========================",
                       }));
  // Both conditions rule out a mesh: e_max 8.97 is below 15, and 24.06 is above 10.26, the most a
  // mesh covers.
  EXPECT_EQ(s.mesh_alt, 0);
}

TEST_F(shear_block, stress_above_tau_03_asks_for_a_larger_section) {
  // b = 30, D = 30, Q = 300 (k = 0.98): tau = 4.612 > tau_03 = 3.0; zone 3
  // with D = 30 is allowed; as = 4.612 * 30 / 500 * 175 = 48.42 cm2/m.
  working_material_set m = b25_with_bst500();
  section_design_data s;
  s.sec_bu = 30;
  s.sec_d = 30;
  s.q_design = 300;
  // Gives the same short form as bending_print_mode 111 in the slab tests: the text stops after
  // the slab verdict, without stirrup lines or a result line.
  s.shear_print_mode = 111;
  compute_shear_reinforcement(s, m);
  write_shear_result(s, din_1045_88_names());
  EXPECT_EQ(listing(), crlf_lines({
                           " ",
                           "SCHUBBEMESSUNG  DIN 1045-88",
                           "==============",
                           "Material    :   Beton  B25   Stahl  BSt 500/550",
                           "Querschnitt : Bo/Do/Bu/D/h' = 0 / 0 / 30 / 30 / 25  cm",
                           "Belastung   :   vorh. Q          =   300.00  KN",
                           "",
                           "Schubbereich   3 ",
                           "-----------------",
                           "Erf. Stahlquerschnitte",
                           "----------------------",
                           "                Tau o            =      4.61  MN/m2",
                           "Tau o > Tau o3 ! Schubspannung zu hoch - Querschnitt vergroessern !",
                           "                erf. as          =     48.42  cm2/m",
                           "",
                           "(Fuer Platten Schubbereich > Tau o2 !.  Schubspannung zu hoch!)",
                       }));
}

// One section for the mesh choice; a mesh of 0 means that none is offered and the "Alternativ"
// line is missing.
struct mesh_case {
  float as_shear;  // cm2/m
  float e_max;     // cm
  float mesh;      // expected mesh_alt
};

// listing_test already brings in ::testing::Test, so only the parameter interface is added.
// TestWithParam would add a second Test base and make its members ambiguous.
class stirrup_mesh : public listing_test, public ::testing::WithParamInterface<mesh_case> {};

// The lightest mesh whose area (twice its number / 100) covers as_shear,
// only where the spacing may reach 15 cm.
TEST_P(stirrup_mesh, covers_the_stirrup_area) {
  section_design_data s;
  s.as_shear = GetParam().as_shear;
  s.e_max = GetParam().e_max;
  // Below every e_max of the cases (12, 15 and 20), so the spacing is never limited and the result
  // line reads 10 cm throughout.
  s.e_stirrup = 10;
  s.ds_stirrup = 8;
  write_shear_result(s, din_1045_88_names());
  EXPECT_EQ(s.mesh_alt, GetParam().mesh);
  const std::string text = listing();
  const std::string result_line = "Ergebnis   :  Buegel o 8 mm ,  e =  10 cm\r\n";
  const std::string closing_line = "                         ==========================\r\n";
  // number_item supplies the blanks around the number, as in "R 188 A". Without a mesh the closing
  // line must follow the result line directly, so this tail also proves that no "Alternativ" line
  // was written.
  const std::string tail = GetParam().mesh > 0 ? result_line + "Alternativ :  Buegel - Matte  R" +
                                                     number_item(GetParam().mesh) +
                                                     "A zulaessig.\r\n" + closing_line
                                               : result_line + closing_line;
  // Guards the subtraction below: sizes are unsigned, so a text shorter than the tail would wrap
  // round to a huge start position and substr would throw.
  ASSERT_GE(text.size(), tail.size());
  EXPECT_EQ(text.substr(text.size() - tail.size()), tail);
}

// A mesh covers up to twice its number / 100: 188 gives 3.76, 257 gives 5.14, 335 gives 6.70, 377
// gives 7.54 and 513 gives 10.26 cm2/m. So 7.5 is too much for 335 and takes 377, while 5.14 lies
// on a limit and still gets the lighter mesh. An e_max of exactly 15 is enough.
INSTANTIATE_TEST_SUITE_P(areas, stirrup_mesh,
                         ::testing::Values(mesh_case{4, 15, 257},  // 3.76 < 4 <= 5.14
                                           mesh_case{4, 12, 0},    // e_max below 15
                                           mesh_case{11, 20, 0},   // above 10.26
                                           mesh_case{10.2f, 15, 513}, mesh_case{7.5f, 15, 377},
                                           mesh_case{6.6f, 15, 335}, mesh_case{5.14f, 15, 257},
                                           mesh_case{3, 15, 188}));

TEST_F(shear_block, member_part_limits_the_spacing_after_printing_it) {
  // erf. e prints the spacing of the design, the result line the limited one.
  section_design_data s;
  s.as_shear = 6;
  s.ds_stirrup = 8;
  // Deliberately not the spacing that 8 mm bars and 6 cm2/m would give (0.5 * pi * 64 / 6 = 16.76
  // cm): the block prints the stored value and does not work it out again.
  s.e_stirrup = 19.27f;
  s.e_max = 15;
  write_shear_result(s, din_1045_88_names());
  const std::string text = listing();
  // The line end is part of the search text, so nothing may follow the unit.
  EXPECT_NE(text.find("                erf. e           =     19.27  cm\r\n"), std::string::npos);
  EXPECT_NE(text.find("Ergebnis   :  Buegel o 8 mm ,  e =  15 cm\r\n"), std::string::npos);
  EXPECT_EQ(s.e_stirrup, 15);
  EXPECT_EQ(s.mesh_alt, 335);  // 5.14 < 6 <= 6.70
}

TEST_F(shear_block, slab_strip_under_din_1045_1_says_reinforcement_is_required) {
  // The 20 cm strip under 100 kN/m (5 D <= 100: k = 0.97): tau = 100 * 10 /
  // 100 / 13.6 * 0.97 = 0.7132 (zone 1), as = 0.4 * 0.7132 * 100 / 500 *
  // 175 = 9.985 cm2/m; Vd = 1.42 * 100 = 142.
  working_material_set m = b25_with_bst500();
  section_design_data s;
  s.sec_bu = 100;
  s.sec_d = 20;
  s.q_design = 100;
  s.bending_print_mode = 111;
  compute_shear_reinforcement(s, m);
  // The closing sentence depends on this state, so the test stops here if the design gives another
  // one. tau 0.7132 lies between the slab limits 0.5 and 1.8 (kappa capped at 1).
  ASSERT_EQ(s.slab_shear_state, 112);
  write_shear_result(s, din_1045_1_names());
  // The slab form under these names has neither the zone nor Tau o, and the verdict is a sentence
  // of its own instead of the one in brackets. The area 9.985 comes from Q = 100, not from the
  // printed 142.
  EXPECT_EQ(listing(), crlf_lines({
                           " ",
                           "SCHUBBEMESSUNG  DIN 1045-1 / DIN EN 1992",
                           "==============",
                           "Material    :   Beton  C 25/30   Stahl  BSt 500S(B)",
                           "Querschnitt : Bo/Ho/Bu/H/d' = 0 / 0 / 100 / 20 / 16  cm",
                           "Belastung   :   vorh. Vd         =   142.00  KN",
                           "",
                           "Erf. Stahlquerschnitte",
                           "----------------------",
                           "                erf. as          =      9.99  cm2/m",
                           "",
                           "                Platten Schubbewehrung ist erforderlich!",
                       }));
}

TEST_F(bending_block, slab_strip_per_metre_under_din_1045_1) {
  // Md = 1.42 * 20 = 28.40 kNm/m, Nd = 1.42 * -10 = -14.20 kN/m.
  section_design_data s;
  s.bending_print_mode = 111;
  s.b_before_flange = 100;
  s.b_effective = 100;
  s.work_d = 20;
  s.h_print = 16;
  s.h_effective = 16;
  s.m_print = 20;
  // A compressive force: the factor 1.42 keeps the sign, and the minus has to fit into the same
  // field as the other values.
  s.n_design = -10;
  s.x_compression = 3.2f;
  s.as2_required = 5.08f;
  write_bending_result(s, din_1045_1_names());
  const std::string text = listing();
  // The leading line end ties the match to the start of a line, and the three lines have to follow
  // each other directly.
  EXPECT_NE(text.find("\r\nQuerschnitt : Bo/Do/Bu/H/d' = 0 / 0 / 100 / 20 / 16  cm\r\n"
                      "Belastung   :    vorh. Md   =    28.40  KNm\r\n"
                      "                 vorh. Nd   =   -14.20  KN\r\n"),
            std::string::npos);
  // The line with a single blank comes right after the tension steel, so no bar choices stand
  // between them.
  EXPECT_NE(text.find("\r\nZugzone   : erf. AS 2 =   5.1 cm2/m \r\n \r\n"), std::string::npos);
  // Empty choices alone would not remove the word, since the member form prints "oder " for them
  // too. Its absence shows that the form per metre skips the choices on both sides.
  EXPECT_EQ(text.find("oder"), std::string::npos);
}
