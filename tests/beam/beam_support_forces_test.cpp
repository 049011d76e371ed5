// Support forces and the shear design at every support: the two tables,
// the section each support is designed with, the stirrup texts, the
// governing values, the uplift notes and the note on a shear stress that
// the section cannot carry.
#include <gtest/gtest.h>

#include "beam_report_test_support.h"
#include "section_design.h"
#include "support_force_tables.h"

namespace {

class beam_support_forces : public beam_report_block {
 protected:
  // DIN 1045-88, B25 with BSt 500: tau012 0.75, tau02 1.8, tau03 3.0,
  // slab limits 0.35, 0.5 and 1.8 MN/m2. The same working values under
  // both standards, so that the designs compare.
  void shear_materials(float norm_code = 111) {
    materials(norm_code);
    p_.texts.ruler_66 = ruler_66;
    p_.beam.design_factor = norm_code == 112 ? 1.42f : 1.0f;
    working_material_set& w = p_.working;
    w.tau_012 = 0.75f;
    w.tau_02 = 1.8f;
    w.tau_03 = 3.0f;
    w.tau_011a = 0.35f;
    w.tau_011b = 0.5f;
    w.tau_02_slab = 1.8f;
  }
  // Reaction and shears of support i in the case of the largest reaction;
  // sup_r_max keeps 0 without a case where the reaction is never positive.
  void largest(int i, float r, float vl, float vr) {
    p_.result.sup_r_largest[i] = r;
    p_.result.sup_vl_largest[i] = vl;
    p_.result.sup_vr_largest[i] = vr;
    p_.result.sup_r_max[i] = r > 0 ? r : 0;
    p_.result.sup_vl_max[i] = r > 0 ? vl : 0;
    p_.result.sup_vr_max[i] = r > 0 ? vr : 0;
  }
  void smallest(int i, float r, float vl, float vr) {
    p_.result.sup_r_min[i] = r;
    p_.result.sup_vl_min[i] = vl;
    p_.result.sup_vr_min[i] = vr;
  }
  std::vector<std::string> tables() {
    return written_lines([this] { write_support_force_tables(p_); });
  }

  // Two spans of 5 m, web 0.30 x 0.50 m, hinged start, free end (span 2 a
  // cantilever in name only: the forces are set by hand).
  void cantilever_beam(float norm_code = 111) {
    prepare({5, 5}, 0.3f, 0.5f);
    p_.model.beam_support_end = support_free_end;
    shear_materials(norm_code);
    largest(1, 20, 0, 20);
    largest(2, 50, -30, 20);
    largest(3, 0, 0, 0);
    smallest(1, -1.0f, 0, -1.0f);
    smallest(2, -1.01f, -35, 5);
    smallest(3, -60, 0, 0);
  }
};

TEST(support_shear, the_larger_magnitude_and_the_right_only_when_strictly_larger) {
  EXPECT_EQ(support_shear(-37.5f, 0), 37.5f);
  EXPECT_EQ(support_shear(-75, 75), 75.0f);
  EXPECT_EQ(support_shear(-10, 10.5f), 10.5f);
  EXPECT_EQ(support_shear(12, -3), 12.0f);
}

TEST(shear_section_span, end_spans_at_the_ends_else_the_span_of_the_larger_shear) {
  beam_model m;
  beam_result r;
  m.beam_spans = 1;
  EXPECT_EQ(shear_section_span(m, r, 1), 1);
  EXPECT_EQ(shear_section_span(m, r, 2), 1);  // one span: both supports with span 1
  m.beam_spans = 3;
  r.sup_vl_largest[2] = -40;
  r.sup_vr_largest[2] = 30;
  r.sup_vl_largest[3] = -30;
  r.sup_vr_largest[3] = 30;
  EXPECT_EQ(shear_section_span(m, r, 1), 1);
  EXPECT_EQ(shear_section_span(m, r, 2), 1);  // left larger
  EXPECT_EQ(shear_section_span(m, r, 3), 3);  // equal: the right span
  EXPECT_EQ(shear_section_span(m, r, 4), 3);
  r.sup_vr_largest[2] = -45;
  EXPECT_EQ(shear_section_span(m, r, 2), 2);  // right larger
  // The minimum case counts on each side: 50 left of support 3 beats 30.
  r.sup_vl_min[3] = 50;
  r.sup_vr_min[3] = -20;
  EXPECT_EQ(shear_section_span(m, r, 3), 2);
}

TEST(side_shears_of, the_larger_magnitude_of_both_cases_on_each_side) {
  beam_result r;
  r.sup_vl_largest[2] = -40;
  r.sup_vr_largest[2] = 30;
  r.sup_vl_min[2] = -25;
  r.sup_vr_min[2] = 55;
  EXPECT_EQ(side_shears_of(r, 2).left, 40.0f);   // the maximum case
  EXPECT_EQ(side_shears_of(r, 2).right, 55.0f);  // the minimum case
}

// Stirrup texts from a design left with diameter 6 or 8 and its capped
// spacing; slab-like means b > 4 h and h < 0.41 m, both strict.
struct stirrup_text_case {
  const char* what;
  float b, h, slab_state, ds, e;
  std::string text;
};

TEST(stirrup_text_for, slab_text_only_for_a_slab_like_section_that_needs_none) {
  const std::vector<stirrup_text_case> cases = {
      {"slab needing none", 1.0f, 0.2f, 111, 6, 25, "nicht erf. - konstruktiv ausfuehren"},
      {"slab needing stirrups", 1.0f, 0.2f, 112, 6, 25, "o 6 / 25"},
      {"width exactly 4 h", 0.8f, 0.2f, 111, 6, 25, "o 6 / 25"},
      {"depth 0.42 m", 2.0f, 0.42f, 111, 6, 25, "o 6 / 25"},
      // 0.41 as a 32-bit value is 0.40999999642, below the limit 0.41.
      {"depth 0.41 m entered", 2.0f, 0.41f, 111, 6, 25, "nicht erf. - konstruktiv ausfuehren"},
      {"a beam", 0.3f, 0.5f, 111, 8, 20.99f, "o 8 / 20"},  // the spacing rounded down
      {"ten and more", 0.3f, 0.5f, 112, 10, 10.5f, "o 10 / 10"},
  };
  for (const stirrup_text_case& c : cases) {
    SCOPED_TRACE(c.what);
    beam_model m;
    m.span_b[1] = c.b;
    m.span_h[1] = c.h;
    section_design_data s;
    s.slab_shear_state = c.slab_state;
    s.ds_stirrup = c.ds;
    s.e_stirrup = c.e;
    EXPECT_EQ(stirrup_text_for(m, 1, s), c.text);
  }
}

TEST(stirrup_equiv_area_for, bar_area_with_pi_to_four_places_times_length) {
  // o 6: 0.36 x 3.1416 / 4 = 0.282744 cm2, times 6.56 m/m = 1.854800.
  EXPECT_FLOAT_EQ(stirrup_equiv_area_for(6, 6.56f), 1.8548006f);
}

// D = 50: d1 = 0.08 x 50 = 4 -> at least 5, h = 45, z = 0.85 h = 38.25 cm;
// every Q here below 2 D = 100 kN: k = 0.95; zone 1 (tau0 <= 0.75):
// as = 0.4 tau0 x 30 / 500 x 175. e max = min(0.8 x 50, 25) = 25, and o 6
// stands further apart than that: "o 6 / 25" everywhere.
//   Support 1: Q = 0.95 x 20 = 19; tau0 = 19 x 10 / 30 / 38.25 x 0.95 =
//     0.15730; as = 0.66.
//   Support 2: left the larger of |-30| (maximum case) and |-35| (minimum
//     case), 35 > 20 on the right: span 1; Q = 33.25, tau0 = 0.27527, as =
//     1.16 (0.99 for the maximum case alone).
//   Support 3 (the free end): Q = 0 + 0.000005: as 0.00, still designed.
// Governing: support 2, (0.5 + 0.3) x 2.05 x 100 / 25 = 6.56 m/m, 1.8548
// cm2. v_gov = 35 from the minimum case (the maximum case gives 30);
// reaction_abs_max = 60 from the minimum reaction of the free end.
// Uplift: -1.0 is no uplift, -1.01 is; the free end none at -60.
TEST_F(beam_support_forces, both_tables_and_the_uplift_note) {
  cantilever_beam();
  EXPECT_EQ(tables(), (std::vector<std::string>{
                          ruler_66,
                          "MAX. AUFLAGER  Stuetze   max.V     Vl (KN)   Vr (KN) erf.as(cm2/m)",
                          ruler_66,
                          "                  1     20.00      0.00     20.00      0.66",
                          "                  2     50.00    -30.00     20.00      1.16",
                          placed({{1, "freies Ende"},
                                  {18, " 3"},
                                  {21, "     0.00"},
                                  {31, "     0.00"},
                                  {41, "     0.00"},
                                  {51, "     0.00"}}),
                          "",
                          ruler_66,
                          "MIN. AUFLAGER  Stuetze   min.V     Vl (KN)   Vr (KN)  max. Buegel",
                          ruler_66,
                          "                  1     -1.00      0.00     -1.00     o 6 / 25",
                          "                  2     -1.01    -35.00      5.00     o 6 / 25",
                          placed({{1, "freies Ende"},
                                  {18, " 3"},
                                  {21, "   -60.00"},
                                  {31, "     0.00"},
                                  {41, "     0.00"},
                                  {55, "o 6 / 25"}}),
                          ruler_66,
                          "Hinweis Auflager Stuetze  2 Sicherung gegen abhebende Kraft erf.!",
                      }));
  const beam_values& b = p_.beam;
  EXPECT_EQ(b.v_gov, 35.0f);
  EXPECT_EQ(b.reaction_abs_max, 60.0f);
  EXPECT_NEAR(b.as_shear_gov, 1.15614f, 1e-5);
  EXPECT_EQ(b.stirrup_text_gov, "o 6 / 25");
  EXPECT_FLOAT_EQ(b.stirrup_length_per_m, 6.56f);
  EXPECT_NEAR(b.stirrup_equiv_area, 1.8548f, 1e-4);
  EXPECT_NEAR(b.as_shear_support[1], 0.66065f, 1e-5);
  EXPECT_GT(b.as_shear_support[3], 0);
  EXPECT_LT(b.as_shear_support[3], 1e-5);
  EXPECT_EQ(b.section_span, 2.0f);  // the last support's span
}

TEST_F(beam_support_forces, din_1045_1_prints_design_shears_beside_characteristic_values) {
  // Shears x 1.42 (a 32-bit 1.4199999571): -30 -> -42.60, 20 -> 28.40,
  // -35 -> -49.70, 5 -> 7.10, -1 -> -1.42. Reactions, the designs (the
  // same areas as above: q_design stays characteristic) and v_gov are not
  // multiplied.
  cantilever_beam(112);
  const std::vector<std::string> lines = tables();
  ASSERT_GE(lines.size(), 14u);
  EXPECT_EQ(lines[1], "MAX. AUFLAGER  Stuetze   max.Vk    Vld (KN)  Vrd (KN)erf.as(cm2/m)");
  EXPECT_EQ(lines[3], "                  1     20.00      0.00     28.40      0.66");
  EXPECT_EQ(lines[4], "                  2     50.00    -42.60     28.40      1.16");
  EXPECT_EQ(lines[8], "MIN. AUFLAGER  Stuetze   min.Vk    Vld (KN)  Vrd (KN) max. Buegel");
  EXPECT_EQ(lines[10], "                  1     -1.00      0.00     -1.42     o 6 / 25");
  EXPECT_EQ(lines[11], "                  2     -1.01    -49.70      7.10     o 6 / 25");
  EXPECT_EQ(p_.beam.v_gov, 35.0f);
  EXPECT_EQ(p_.section.q_design, 0.000005f) << "the last support, characteristic";
}

TEST_F(beam_support_forces, equal_shears_list_the_side_that_needs_more) {
  // Span 1 web 20 cm, span 2 web 40 cm, D = 40 (h = 35, z = 29.75):
  // Q = 0.95 x 60 = 57 < 2 D: k = 0.95. With span 2 (the side of the equal
  // shears designed first): tau0 = 57 x 10 / 40 / 29.75 x 0.95 = 0.45504,
  // zone 1, as = 0.4 x 0.45504 x 40 / 500 x 175 = 2.548. With span 1:
  // tau0 = 0.91008, zone 2, tau_d = 0.91008^2 / 1.8 = 0.46014, as =
  // 0.46014 x 20 / 500 x 175 = 3.221: the narrower side needs more and is
  // listed, 3.22 (2.55 when only the right span was designed).
  prepare({4, 4}, 0.2f, 0.4f);
  p_.model.span_b[2] = 0.4f;
  shear_materials();
  largest(2, 120, -60, 60);
  const std::vector<std::string> lines = tables();
  EXPECT_EQ(lines[4], "                  2    120.00    -60.00     60.00      3.22");
}

TEST_F(beam_support_forces, slab_like_section_needs_no_stirrups) {
  // One span, 1.00 x 0.20 m: D = 20, d1 = 4, h = 16, z = 13.6; Q = 0.95 x
  // 20 = 19 < 40: k = 0.95; tau0 = 19 x 10 / 100 / 13.6 x 0.95 = 0.1327 <=
  // kappa 1 x 0.35: no shear reinforcement. The minimum table shows the
  // first ten characters.
  prepare({4}, 1.0f, 0.2f);
  shear_materials();
  largest(1, 20, 0, 20);
  largest(2, 20, -20, 0);
  smallest(1, 10, 0, 10);
  smallest(2, 10, -10, 0);
  const std::vector<std::string> lines = tables();
  EXPECT_EQ(lines[9], "                  1     10.00      0.00     10.00     nicht erf.");
  EXPECT_EQ(lines[10], "                  2     10.00    -10.00      0.00     nicht erf.");
  EXPECT_EQ(p_.beam.stirrup_text_gov, "nicht erf. - konstruktiv ausfuehren");
}

TEST_F(beam_support_forces, a_slab_like_side_that_needs_none_leaves_the_beam_side_listed) {
  // Span 1 slab-like 1.00 x 0.20 (D 20, d1 4, h 16, z 13.6, kappa 1), span
  // 2 a beam 0.30 x 0.50 (h 45, z 38.25); every Q below 2 D: k 0.95.
  //   Support 1, slab: Q 19, tau0 = 190 / 100 / 13.6 x 0.95 = 0.1327 <=
  //     0.35: none needed; 0.4 x 0.1327 x 100 / 500 x 175 = 1.86 cm2/m.
  //   Support 2, left 40 > right 30: the slab first, Q 38, tau0 = 0.2654:
  //     none needed, 3.72 cm2/m (listed before, with "nicht erf."); the beam
  //     Q 28.5, tau0 = 0.23595: 0.99 cm2/m, "o 6 / 25", listed.
  //   Support 3, beam: Q 19, tau0 = 0.1573: 0.66, "o 6 / 25".
  // The beam's stirrups: support 2's (0.99 > 0.66); support 1 takes no part.
  prepare({4, 4}, 1.0f, 0.2f);
  p_.model.span_b[2] = 0.3f;
  p_.model.span_h[2] = 0.5f;
  shear_materials();
  largest(1, 20, 0, 20);
  largest(2, 70, -40, 30);
  largest(3, 20, -20, 0);
  const std::vector<std::string> lines = tables();
  EXPECT_EQ(lines[3], "                  1     20.00      0.00     20.00      1.86");
  EXPECT_EQ(lines[4], "                  2     70.00    -40.00     30.00      0.99");
  EXPECT_EQ(lines[10].substr(54), "nicht erf.");
  EXPECT_EQ(lines[11].substr(54), "o 6 / 25");
  EXPECT_EQ(p_.beam.stirrup_text_gov, "o 6 / 25");
  EXPECT_NEAR(p_.beam.as_shear_gov, 0.99098f, 1e-5);
  EXPECT_FLOAT_EQ(p_.beam.stirrup_length_per_m, 6.56f);  // (0.5 + 0.3) x 2.05 x 100 / 25
}

TEST_F(beam_support_forces, a_beam_of_slab_like_sides_only_keeps_the_slab_text) {
  // Both spans 1.00 x 0.20, the same forces: support 2's slab side 3.72
  // cm2/m is the largest, with the slab text.
  prepare({4, 4}, 1.0f, 0.2f);
  shear_materials();
  largest(1, 20, 0, 20);
  largest(2, 70, -40, 30);
  largest(3, 20, -20, 0);
  const std::vector<std::string> lines = tables();
  EXPECT_EQ(lines[4], "                  2     70.00    -40.00     30.00      3.72");
  EXPECT_EQ(p_.beam.stirrup_text_gov, "nicht erf. - konstruktiv ausfuehren");
  EXPECT_NEAR(p_.beam.as_shear_gov, 3.7162f, 1e-4);
}

TEST_F(beam_support_forces, a_support_never_pushed_up_shows_its_largest_reaction) {
  // Web 0.30 x 0.50 (h 45, z 38.25), hinged ends; support 3 pulled down in
  // every case: largest -20 with 20 left of it, smallest -50 with 50. Its
  // stirrups for 50: Q 47.5 < 2 D, k 0.95, tau0 = 475 / 30 / 38.25 x 0.95 =
  // 0.393246, zone 1: 0.4 x 0.393246 x 30 / 500 x 175 = 1.65163 cm2/m; o 6 at
  // 34.2 capped at 25. v_gov 50 (minimum table); reaction_abs_max 50.
  prepare({5, 5}, 0.3f, 0.5f);
  shear_materials();
  largest(1, 20, 0, 20);
  largest(2, 40, -20, 20);
  largest(3, -20, 20, 0);
  smallest(1, 10, 0, 10);
  smallest(2, 30, -15, 15);
  smallest(3, -50, 50, 0);
  const std::vector<std::string> lines = tables();
  EXPECT_EQ(lines[5], "                  3    -20.00     20.00      0.00      1.65");
  EXPECT_EQ(lines[12], "                  3    -50.00     50.00      0.00     o 6 / 25");
  EXPECT_EQ(p_.beam.v_gov, 50.0f);
  EXPECT_EQ(p_.beam.reaction_abs_max, 50.0f);
  EXPECT_NEAR(p_.beam.as_shear_support[3], 1.65163f, 1e-5);
}

// Supports whose shear design lies above tau03 or in zone 3 under a depth of
// 30 cm keep their stirrups and get a note after the uplift notes.
struct inadmissible_case {
  const char* what;
  float b, h;
  float shear_1, shear_2;
  std::vector<std::string> notes;  // the lines after the minimum table
};

TEST_F(beam_support_forces, a_shear_the_section_cannot_carry_gets_its_note) {
  const std::string too_high = " Schubspannung zu hoch -> Querschnitt vergroessern !";
  const std::vector<inadmissible_case> cases = {
      // Web 10 x 50: Q = 190 >= 2 D: k = 0.96; tau0 = 190 x 10 / 10 /
      // 38.25 x 0.96 = 4.769 > tau03 3.0 at both supports.
      {"thin web, large reaction",
       0.1f,
       0.5f,
       200,
       200,
       {ruler_66, "Hinweis Auflager Stuetze  1" + too_high, ruler_66,
        "Hinweis Auflager Stuetze  2" + too_high}},
      // 30 x 25: d1 5, h 20, z 17. Support 1: Q = 104.5 >= 50: k = 0.96;
      // tau0 = 104.5 x 10 / 30 / 17 x 0.96 = 1.967, zone 3 (above 1.8),
      // D 25 < 30. Support 2: Q = 9.5, tau0 0.18, zone 1: no note (the zone
      // 3 verdict of support 1 does not carry over).
      {"zone 3 under 30 cm",
       0.3f,
       0.25f,
       110,
       10,
       {ruler_66, "Hinweis Auflager Stuetze  1" + too_high}},
      // D = 30: h 25, z 21.25; Q = 133 (k 0.96): tau0 = 133 x 10 / 30 /
      // 21.25 x 0.96 = 2.003, zone 3 below tau03, and admissible at 30 cm.
      {"zone 3 at 30 cm", 0.3f, 0.30f, 140, 140, {}},
  };
  for (const inadmissible_case& c : cases) {
    SCOPED_TRACE(c.what);
    p_ = beam_program{};
    prepare({4}, c.b, c.h);
    shear_materials();
    largest(1, c.shear_1, 0, c.shear_1);
    largest(2, c.shear_2, -c.shear_2, 0);
    smallest(1, -5, 0, -5);  // uplift: its note comes first
    const std::vector<std::string> lines = tables();
    EXPECT_EQ(p_.section.shear_zone, c.shear_2 > 50 ? 3.0f : 1.0f) << "support 2";
    std::vector<std::string> notes(lines.begin() + 11, lines.end());
    std::vector<std::string> expected = {ruler_66,
                                         "Hinweis Auflager Stuetze  1 Sicherung gegen abhebende "
                                         "Kraft erf.!"};
    expected.insert(expected.end(), c.notes.begin(), c.notes.end());
    EXPECT_EQ(notes, expected);
  }
}

}  // namespace
