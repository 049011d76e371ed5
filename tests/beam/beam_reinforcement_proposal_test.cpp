// The reinforcement proposal: its quantities (minimum, web and support
// steel, the steel mass with its span factor, the rates), the section
// picture and the verdicts.
#include <gtest/gtest.h>

#include "beam_report_test_support.h"
#include "reinforcement_proposal.h"

namespace {

class beam_proposal : public beam_report_block {
 protected:
  // Spans of the given lengths, web 0.30 m, B25 / BSt 500, and governing
  // values of round numbers: stirrups 1 cm2, span steel 4, support steel 3,
  // minimum areas 0.5 (support) and 0.4 (span), largest reaction 100 kN.
  void governing(const std::vector<float>& lengths, float h = 0.5f) {
    prepare(lengths, 0.3f, h);
    materials();
    p_.texts.ruler_66 = ruler_66;
    p_.materials.concrete_name_b = "B25";
    p_.materials.rebar_name_b = "BSt 500/550";
    beam_values& b = p_.beam;
    b.stirrup_equiv_area = 1;
    b.as_span_gov = 4;
    b.as_support_gov = 3;
    b.as_min_support = 0.5f;
    b.as_min_span = 0.4f;
    b.reaction_abs_max = 100;
    b.span_gov_index = 1;
    b.stirrup_text_gov = "o 8 / 20";
    b.support_bar_choices = {" 3 Eisen o 12 = 3.39 cm2", "", ""};
    b.span_bar_choices = {" 4 Eisen o 12 = 4.52 cm2", " 2 Eisen o 16 = 4.02 cm2",
                          " 3 Eisen o 14 = 4.61 cm2"};
  }
  std::vector<std::string> block() {
    return written_lines([this] { write_reinforcement_proposal(p_); });
  }
};

// 10 m in one, two or three spans: as_min 0.5; as_web = 0.2 x 4 - 0.5 =
// 0.3 < 0.5: 0.5. Steel (1 + 4 + 3 + 0.5) x 10 = 85 x 0.785 x 1.1 x 1.15 =
// 84.406, x 0.95 = 80.186; x 1.05 = 84.196, x 1 = 80.186, x 0.95 = 76.177.
struct span_factor_case {
  std::vector<float> lengths;
  float factor;
  float kg;
};

TEST_F(beam_proposal, the_span_factor_by_the_number_of_spans) {
  const std::vector<span_factor_case> cases = {
      {{10}, 1.05f, 84.1955f}, {{5, 5}, 1, 80.1862f}, {{4, 3, 3}, 0.95f, 76.1769f}};
  for (const span_factor_case& c : cases) {
    SCOPED_TRACE(c.lengths.size());
    p_ = beam_program{};
    governing(c.lengths);
    const reinforcement_quantities q = reinforcement_quantities_of(p_);
    EXPECT_EQ(q.rebar_span_factor, c.factor);
    EXPECT_NEAR(q.beam_rebar_kg, c.kg, 1e-3);
    EXPECT_EQ(q.as_web, 0.5f);
  }
}

TEST_F(beam_proposal, minimum_main_web_and_support_steel) {
  governing({6});
  beam_values& b = p_.beam;
  // The larger minimum and the larger main steel, either side.
  b.as_min_span = 0.6f;
  b.as_support_gov = 12;
  b.as_span_gov = 10;
  reinforcement_quantities q = reinforcement_quantities_of(p_);
  EXPECT_EQ(q.as_min, 0.6f);
  EXPECT_EQ(q.as_main_max, 12.0f);
  EXPECT_FLOAT_EQ(q.as_web, 1.8f);  // 0.2 x 12 - 0.6
  // 0.2 x 5 = 1.0 exactly twice the minimum 0.5: 1.0 - 0.5 = as_min.
  b.as_min_span = 0.4f;
  b.as_support_gov = 5;
  b.as_span_gov = 4;
  q = reinforcement_quantities_of(p_);
  EXPECT_EQ(q.as_web, 0.5f);
  // Horizontal: 100 / (500 / 10 / 1.75) = 3.5; with BSt 420: 100 / 24.
  EXPECT_FLOAT_EQ(q.as_support_horizontal, 3.5f);
  p_.working.beta_s = 420;
  EXPECT_FLOAT_EQ(reinforcement_quantities_of(p_).as_support_horizontal, 100.0f / 24);
}

TEST(rebar_rate_verdict, limits_50_200_and_250) {
  const std::string low = "Querschnitt nicht ausgelastet -> Mindestbewehrung ca. 50 kg/m3 !";
  const std::string high = "Querschnitt ist hoch belastet -> Bauteilhoehe evtl. vergroessern!";
  const std::string very_high = "Querschnitt ist sehr hoch belastet -> Bauteilhoehe vergroessern !";
  EXPECT_EQ(rebar_rate_verdict(49.99f), low);
  EXPECT_EQ(rebar_rate_verdict(50), "");
  EXPECT_EQ(rebar_rate_verdict(200), "");
  EXPECT_EQ(rebar_rate_verdict(200.01f), high);
  EXPECT_EQ(rebar_rate_verdict(250), high);
  EXPECT_EQ(rebar_rate_verdict(250.1f), very_high);
}

// One span of 10 m, 0.30 x 0.50 m: concrete 1.5 m3, 0.150 m3/m; steel
// 84.196 -> 84 kg, 8.42 -> 8 kg/m, 8.4196 / 0.15 = 56.1 -> 56 kg/m3: no
// verdict. A missing choice leaves its prefix alone.
TEST_F(beam_proposal, the_whole_block_of_a_rectangular_span) {
  governing({10});
  EXPECT_EQ(block(), (std::vector<std::string>{
                         " ",
                         " ",
                         ruler_66,
                         "BEWEHRUNGSVORSCHLAG BETON",
                         ruler_66,
                         "Stuetzbewehrung oben 3 Eisen o 12 = 3.39 cm2",
                         "                oder",
                         "                oder",
                         "",
                         "      ######        ",
                         "      #    #        Buegel o 8 / 20",
                         "      #    #",
                         "      #    #        Erf. Stegbewehrung re. + li. zus.   0.5 cm2",
                         "      #    #",
                         "      ######        Erf. Auflagerbewehrung horizontal   3.5 cm2",
                         "",
                         " Feldbewehrung unten 4 Eisen o 12 = 4.52 cm2",
                         "                oder 2 Eisen o 16 = 4.02 cm2",
                         "                oder 3 Eisen o 14 = 4.61 cm2",
                         "",
                         " ",
                         ruler_66,
                         "KALKULATIONSRICHTWERTE BETON",
                         ruler_66,
                         "Material Bedarf Beton B25 Gesamtmenge ca.   1.50 m3  (*)",
                         "bei einer Gesamttraegerlaenge von   10.00 m =   0.150 m3/lfdm",
                         " ",
                         "Material Bedarf Betonstahl BSt 500/550 Gesamtmenge ca.     84 kg",
                         "entspricht  =     8 kg/lfdm   =   56 kg BSt / m3 Beton",
                     }));
  EXPECT_EQ(p_.section.as_min, 0.5f);
  EXPECT_NEAR(p_.beam.beam_rebar_kg, 84.1955f, 1e-3);
}

TEST_F(beam_proposal, flange_picture_and_the_web_line_above_0_29_m) {
  // Span 2 governs: a flange draws three top lines; a depth of 0.29 m ends
  // the web line after its blanks, 0.30 m prints it.
  struct picture_case {
    float b_og, h;
    std::vector<std::string> top;
    std::string web_line;
  };
  const std::string web = "      #    #        Erf. Stegbewehrung re. + li. zus.   0.5 cm2";
  const std::vector<picture_case> cases = {
      {0, 0.29f, {"      ######        "}, "      #    #        "},
      {1.2f, 0.30f, {" ################", " #              #", " ######    ######"}, web},
  };
  for (const picture_case& c : cases) {
    SCOPED_TRACE(c.h);
    p_ = beam_program{};
    governing({5, 5}, 0.5f);
    p_.beam.span_gov_index = 2;
    p_.model.span_b_og[2] = c.b_og;
    p_.model.span_h[2] = c.h;
    const std::vector<std::string> lines = block();
    const std::vector<std::string> top(lines.begin() + 9, lines.begin() + 9 + c.top.size());
    EXPECT_EQ(top, c.top);
    EXPECT_EQ(lines[9 + c.top.size() + 2], c.web_line);
  }
}

TEST_F(beam_proposal, din_1045_1_names_its_grades_and_a_high_rate_gets_its_verdict) {
  // Span steel 40 cm2 on 10 m: (1 + 40 + 3 + 7.5) x 10 = 515, x 0.99302 x
  // 0.95 x 1.05 = 510.13 kg, 51.01 kg/m over 0.15 m3/m = 340.1 kg/m3
  // (as_web = 0.2 x 40 - 0.5 = 7.5).
  governing({10});
  p_.materials.norm_code = 112;
  p_.materials.concrete_name_c = "C 30/37";
  p_.materials.rebar_name_c = "BSt 500S(B)";
  p_.beam.as_span_gov = 40;
  const std::vector<std::string> lines = block();
  ASSERT_EQ(lines.size(), 32u);
  EXPECT_EQ(lines[24], "Material Bedarf Beton C 30/37 Gesamtmenge ca.   1.50 m3  (*)");
  EXPECT_EQ(lines[27], "Material Bedarf Betonstahl BSt 500S(B) Gesamtmenge ca.    510 kg");
  EXPECT_EQ(lines[28], "entspricht  =    51 kg/lfdm   =  340 kg BSt / m3 Beton");
  EXPECT_EQ(lines[29], ruler_66);
  EXPECT_EQ(lines[30], "Querschnitt ist sehr hoch belastet -> Bauteilhoehe vergroessern !");
  EXPECT_EQ(lines[31], ruler_66);
}

}  // namespace
