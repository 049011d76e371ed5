// The moment tables: printed values under both standards, the support
// design moment, the section of a support, the governing values with their
// ties, the 20 % rule and the three mended points (the first bar choices,
// the web as the width of a support, the compression steel line).
#include <gtest/gtest.h>

#include "beam_report_test_support.h"
#include "moment_tables.h"
#include "number_text.h"
#include "section_design.h"

namespace {

class beam_moments : public beam_report_block {
 protected:
  std::vector<std::string> tables() {
    p_.texts.ruler_66 = ruler_66;
    return written_lines([this] { write_moment_tables(p_); });
  }
  // The table row of a support or span (number at column 18), and the
  // line after it.
  static std::size_t row_of(const std::vector<std::string>& lines, const std::string& heading,
                            int number) {
    std::size_t k = 0;
    while (k < lines.size() && lines[k].rfind(heading, 0) != 0) ++k;
    const std::string start = placed({{18, using_text("##", static_cast<float>(number))}});
    while (k < lines.size() && lines[k].rfind(start, 0) != 0) ++k;
    return k;
  }
};

// Two spans of 6 m under g = q = 10 kN/m (the solver's worked example):
// support 2 -67.5 / -90 kNm, reaction 150 kN; span 59.414 kNm at 2.4375 m
// and 17.578 kNm.
void two_span_envelope(beam_result& r) {
  r.sup_m_max[2] = -67.5f;
  r.sup_m_min[2] = -90;
  r.sup_r_max[2] = 150;
  for (const int i : {1, 2}) {
    r.span_m_max[i] = 59.4140625f;
    r.span_m_min[i] = 17.578125f;
  }
  r.span_x_max[1] = 2.4375f;
  r.span_x_max[2] = 3.5625f;
}

TEST_F(beam_moments, din_1045_1_prints_1_42_times_and_designs_the_same) {
  // Printed: -67.5 x 1.42 = -95.85, -90 x 1.42 = -127.80; design moment
  // 90 x 0.9 - 150 / 8 x 0.175 = 77.71875, printed -77.72 and -110.36;
  // span 59.414 x 1.42 = 84.37, 17.578 x 1.42 = 24.96.
  beam_values designed[2];
  std::vector<std::string> lines[2];
  for (const int k : {0, 1}) {
    p_ = beam_program{};
    prepare({6, 6});
    materials(k == 0 ? 111 : 112);
    two_span_envelope(p_.result);
    lines[k] = tables();
    designed[k] = p_.beam;
  }
  const std::size_t s88 = row_of(lines[0], "STUETZMOMENTE", 2);
  const std::size_t s1 = row_of(lines[1], "STUETZMOMENTE", 2);
  EXPECT_EQ(lines[0][s88].substr(0, 49),
            placed({{18, " 2"}, {21, "   -67.50"}, {31, "   -90.00"}, {41, "   -77.72"}}));
  EXPECT_EQ(lines[1][s1].substr(0, 49),
            placed({{18, " 2"}, {21, "   -95.85"}, {31, "  -127.80"}, {41, "  -110.36"}}));
  EXPECT_EQ(lines[0][s88].substr(49), lines[1][s1].substr(49));  // the same steel
  const std::size_t f1 = row_of(lines[1], "FELDMOMENTE", 1);
  EXPECT_EQ(lines[1][f1].substr(0, 49),
            placed({{18, " 1"}, {21, "    84.37"}, {31, "     2.44"}, {41, "    24.96"}}));
  EXPECT_EQ(lines[1][0], ruler_66);
  EXPECT_EQ(lines[1][1], "STUETZMOMENTE  Stuetze   max.MSd   min.MSd   bem.MSd   erf.AS(cm2)");
  EXPECT_EQ(lines[0][1], "STUETZMOMENTE  Stuetze   max.MS    min.MS    bem.MS    erf.AS(cm2)");
  EXPECT_EQ(designed[0].design_factor, 1.0f);
  EXPECT_EQ(designed[1].design_factor, 1.42f);
  for (const beam_values& b : designed) {
    EXPECT_EQ(b.m_support_gov, 77.71875f);
    EXPECT_EQ(b.m_span_gov, 59.4140625f);
    EXPECT_EQ(b.as_support_gov, designed[0].as_support_gov);
    EXPECT_EQ(b.as_span_gov, designed[0].as_span_gov);
  }
}

struct support_moment_case {
  const char* what;
  float m_max, m_min, r_max, ms_reduction, expected;
};

TEST(beam_support_moment, reduced_over_the_support_only_when_larger) {
  const support_moment_case cases[] = {
      // 10 x 0.9 = 9 > 100 / 8 x 0.175 = 2.1875: 6.8125
      {"reduced", 0, -10, 100, 0.9f, 6.8125f},
      // 2 x 0.9 = 1.8 not above 2.1875: kept, not 0 or negative
      {"smaller than the reduction", 0, -2, 100, 0.9f, 1.8f},
      {"equal to the reduction", 0, -2.1875f, 100, 1.0f, 2.1875f},
      // the larger of |8| and |-3|
      {"the larger magnitude", 8, -3, 0, 1.0f, 8},
  };
  for (const support_moment_case& c : cases) {
    SCOPED_TRACE(c.what);
    beam_result r;
    r.sup_m_max[2] = c.m_max;
    r.sup_m_min[2] = c.m_min;
    r.sup_r_max[2] = c.r_max;
    EXPECT_EQ(m_support_design(r, 2, c.ms_reduction), c.expected);
  }
}

TEST(beam_support_section, the_end_span_or_the_shallower_neighbour) {
  beam_model m;
  m.beam_spans = 3;
  m.span_h = {0, 0.6f, 0.6f, 0.5f};
  EXPECT_EQ(support_section_span(m, 1), 1);
  EXPECT_EQ(support_section_span(m, 2), 1);  // equal depths: the left span
  EXPECT_EQ(support_section_span(m, 3), 3);  // 0.5 m right of it
  EXPECT_EQ(support_section_span(m, 4), 3);
  m.span_h = {0, 0.5f, 0.6f, 0.6f};
  EXPECT_EQ(support_section_span(m, 2), 1);  // 0.5 m left of it
}

TEST(beam_support_section, a_second_section_only_between_different_sections) {
  beam_model m;
  m.beam_spans = 3;
  m.span_b = {0, 0.3f, 0.3f, 0.3f};
  m.span_h = {0, 0.6f, 0.6f, 0.6f};
  m.span_area = {0, 0.18f, 0.18f, 0.18f};
  EXPECT_EQ(second_support_section_span(m, 1), 0);  // end supports: one section
  EXPECT_EQ(second_support_section_span(m, 4), 0);
  EXPECT_EQ(second_support_section_span(m, 2), 0);  // equal sections: the left one alone
  EXPECT_EQ(support_concrete_area(m, 2), 0.18f);
  m.span_b[2] = 0.25f;  // a narrower web right of support 2
  m.span_area[2] = 0.15f;
  EXPECT_EQ(support_section_span(m, 2), 1);
  EXPECT_EQ(second_support_section_span(m, 2), 2);
  EXPECT_EQ(support_concrete_area(m, 2), 0.18f);
  m.span_h[3] = 0.5f;  // a shallower span right of support 3: first, the left one second
  EXPECT_EQ(support_section_span(m, 3), 3);
  EXPECT_EQ(second_support_section_span(m, 3), 2);
  m = beam_model{};
  m.beam_spans = 2;
  m.span_b = {0, 0.3f, 0.3f};
  m.span_h = {0, 0.6f, 0.6f};
  m.span_b_og = {0, 1.2f, 1.2f};
  m.span_h_og = {0, 0.16f, 0.18f};  // the flange depth alone differs
  EXPECT_EQ(second_support_section_span(m, 2), 2);
  m.span_h_og[2] = 0.16f;
  m.span_b_og[2] = 1.0f;  // the flange width alone differs
  EXPECT_EQ(second_support_section_span(m, 2), 2);
}

// A support between a web 50 / 45 and a web 25 / 55 (b / D in cm, d1 5),
// 260 kNm (ms_reduction 1, no reaction): Msd = 260 x 175 000 = 45 500 000
// Ncm, B25 / BSt 500 (betaR 1750, betaS 50 000 N/cm2).
//   50 / 45, h 40: 0.275 b h2 betaR = 38 500 000 < Msd <= 0.338 b h2 betaR =
//     47 320 000: regime 3, x = 1.2158 x 40 - sqrt(1.4782 x 1600 - 3.0126 x
//     45 500 000 / 1750 / 50) = 48.632 - 28.259 = 20.373, D = 0.8071 x x x
//     50 x 1750 = 1 438 770 N: As 28.78, no compression steel.
//   25 / 55, h 50: 0.338 b h2 betaR = 36 968 750 < Msd: regime 4, F1 =
//     (45 500 000 - 36 968 750) / 45 = 189 583 N, steel stress 21 000 x 3.5
//     (1 - 1.859 x 5 / 50) = 59 835 capped at 50 000: AS 1 = 3.79; As =
//     (0.4345 x 25 x 50 x 1750 + 189 583) / 50 000 = 22.80.
// Listed: 28.78 (the wide side) and 3.79 (the narrow one). The proposals
// cover both: the larger area 0.225 m2 (as_min 1.575) and the wider web
// (50 cm, five bars at least): tension 28.78 to 43.17: 5 o 28 = 30.79,
// 6 o 28 = 36.95, 6 o 25 = 29.45 (texts cut to five characters); the
// compression 3.79 > 1.575, up to 7.20: 2 o 20 = 6.28.
struct two_web_case {
  const char* what;
  float b1, h1, b2, h2;
  float tension_span;
};

TEST_F(beam_moments, different_webs_list_the_larger_tension_and_compression_of_both) {
  const std::vector<two_web_case> cases = {
      {"wide and shallow on the left", 0.5f, 0.45f, 0.25f, 0.55f, 1},
      {"mirrored", 0.25f, 0.55f, 0.5f, 0.45f, 2},
  };
  for (const two_web_case& c : cases) {
    SCOPED_TRACE(c.what);
    p_ = beam_program{};
    prepare({6, 6});
    materials();
    p_.model.span_b[1] = c.b1;
    p_.model.span_h[1] = c.h1;
    p_.model.span_b[2] = c.b2;
    p_.model.span_h[2] = c.h2;
    prepare_beam_model(p_.model);
    p_.beam.ms_reduction = 1;
    p_.result.sup_m_min[2] = -260;
    const std::vector<std::string> lines = tables();
    const std::size_t row = row_of(lines, "STUETZMOMENTE", 2);
    EXPECT_EQ(lines[row].substr(40), "  -260.00     28.78");
    EXPECT_EQ(lines[row + 1], "Druckzone : erf. AS 1 =   3.8 cm2  gew.:  2 Eisen o 20 = 6.28 cm2");
    EXPECT_EQ(p_.beam.support_gov_span, c.tension_span);
    EXPECT_EQ(p_.beam.support_bar_choices,
              (bar_choice_triple{" 5 Eisen o 28 = 30.7 cm2", " 6 Eisen o 28 = 36.9 cm2",
                                 " 6 Eisen o 25 = 29.4 cm2"}));
    EXPECT_FLOAT_EQ(p_.beam.as_min_support, 1.575f);
  }
}

TEST_F(beam_moments, the_printed_design_moment_takes_the_sign_of_the_smallest_moment) {
  // 8 kNm, no reaction, ms_reduction 0.9: 7.2; positive only when the
  // smallest moment is above 0.
  for (const float m_min : {5.0f, 0.0f}) {
    p_ = beam_program{};
    prepare({6, 6});
    materials();
    p_.result.sup_m_max[2] = 8;
    p_.result.sup_m_min[2] = m_min;
    const std::vector<std::string> lines = tables();
    EXPECT_EQ(lines[row_of(lines, "STUETZMOMENTE", 2)].substr(40, 9),
              m_min > 0 ? "     7.20" : "    -7.20");
  }
}

TEST_F(beam_moments, governing_span_by_steel_with_the_first_on_ties) {
  prepare({6, 6});
  materials();
  two_span_envelope(p_.result);
  tables();
  EXPECT_EQ(p_.beam.as_span[1], p_.beam.as_span[2]);
  EXPECT_EQ(p_.beam.span_gov_index, 1.0f);
  EXPECT_EQ(p_.beam.support_gov_span, 1.0f);  // equal depths: span 1 designs support 2

  // A larger moment in span 2: more steel, span 2 governs.
  p_ = beam_program{};
  prepare({6, 6});
  materials();
  two_span_envelope(p_.result);
  p_.result.span_m_min[2] = -70;
  tables();
  EXPECT_EQ(p_.beam.span_gov_index, 2.0f);
  EXPECT_EQ(p_.beam.m_span_gov, 70.0f);
  EXPECT_GT(p_.beam.as_span[2], p_.beam.as_span[1]);
}

TEST_F(beam_moments, a_fifth_of_the_span_steel_over_the_supports) {
  // One span of 6 m, web 30 x 60 (h = 55), B25 / BSt 500, span moment
  // 100 kNm, supports 0: Msd = 17 500 001 Ncm, regime 2 (b h2 betaR =
  // 158 812 500; 0.0985 x = 15 643 031); x = 55 - sqrt(0.7727 x 3025 -
  // 1.5453 x 17500001 / 1750 / 30) = 12.311 cm, t = 0.27 (55 - x) = 11.526,
  // D = (x - t / 2) 1750 x 30 = 343 770 N: As = 6.875 cm2.
  // A fifth, 1.375 cm2, is above the support steel (~0): the governing top
  // steel, proposed on the width of the span design (30 cm: five bars at
  // least) and the area of span 1 (0.18 m2, as_min 1.26): 5, 6 and 7 bars
  // of 6 mm (1.414, 1.696, 1.979 cm2, up to 1.5 x 1.375 = 2.06).
  prepare({6});
  materials();
  p_.result.span_m_max[1] = 100;
  const std::vector<std::string> lines = tables();
  EXPECT_NEAR(p_.beam.as_span_gov, 6.875f, 0.005f);
  EXPECT_EQ(p_.beam.as_support_gov,
            static_cast<float>(0.2 * static_cast<long double>(p_.beam.as_span_gov)));
  EXPECT_EQ(p_.beam.support_bar_choices,
            (bar_choice_triple{" 5 Eisen o 6 = 1.41 cm2", " 6 Eisen o 6 = 1.69 cm2",
                               " 7 Eisen o 6 = 1.97 cm2"}));
  EXPECT_FLOAT_EQ(p_.beam.as_min_support, 1.26f);  // from the support design, kept
  // The support rows still print their own steel.
  EXPECT_EQ(lines[row_of(lines, "STUETZMOMENTE", 1)].substr(50), "     0.00");
  EXPECT_EQ(lines[row_of(lines, "FELDMOMENTE", 1)].substr(50), "     6.88");
}

TEST_F(beam_moments, fewer_than_three_candidates_come_first_and_the_rest_stay_empty) {
  // No load: every design needs ~0 cm2; as_min = 0.07 % of 0.15 m2 = 1.05
  // cm2 on a 30 cm web (five bars at least): only 5 bars of 6 mm (1.414 cm2)
  // lie within 1.05 to 1.575 cm2.
  prepare({5}, 0.3f, 0.5f);
  materials();
  tables();
  const bar_choice_triple one = {" 5 Eisen o 6 = 1.41 cm2", "", ""};
  EXPECT_EQ(p_.beam.support_bar_choices, one);
  EXPECT_EQ(p_.beam.span_bar_choices, one);
  EXPECT_FLOAT_EQ(p_.beam.as_min_span, 1.05f);
}

TEST_F(beam_moments, a_t_beam_support_is_designed_on_its_web) {
  // Flange 1.20 x 0.16 m on a web 0.30 x 0.60 m; 200 kNm over support 2.
  prepare({6, 6});
  materials();
  for (const int i : {1, 2}) {
    p_.model.span_b_og[i] = 1.2f;
    p_.model.span_h_og[i] = 0.16f;
  }
  p_.beam.ms_reduction = 1;
  p_.result.sup_m_min[2] = -200;
  tables();

  auto steel_for = [this](section_design_data s) {
    s.m_design = 200;
    compute_bending_reinforcement(s, p_.working);
    return s.as2_required;
  };
  // The rectangle 30 / 60: the span section of the same beam without flange.
  beam_model rectangle = p_.model;
  rectangle.span_b_og[1] = 0;
  rectangle.span_h_og[1] = 0;
  section_design_data web_section;
  set_span_section(rectangle, 1, web_section);
  const float web = steel_for(web_section);
  EXPECT_EQ(p_.beam.as_support[2], web);
  // With the flange width (120 cm) as the compression width the steel
  // comes out less.
  section_design_data flange_section = web_section;
  flange_section.sec_bo = 30;
  flange_section.sec_do_flange = 44;
  flange_section.sec_b_override = 120;
  EXPECT_LT(steel_for(flange_section), web);
}

TEST_F(beam_moments, compression_steel_is_listed_under_its_row) {
  // Web 30 x 60, h = 55, d1 = 5, B25 / BSt 500; 400 kNm over support 2 and
  // in span 1, 50 kNm in span 2 (ms_reduction 1, no reaction):
  // Msd = 70 000 000 Ncm above 0.338 b h2 betaR = 53 681 625: regime 4.
  // F1 = (70 000 000 - 53 681 624) / (55 - 5) = 326 368 N; steel strain
  // 3.5 (1 - 1.859 x 5 / 55) = 2.908 per mille, 61 072 N/cm2 capped at
  // betaS 50 000: AS 1 = 6.53 cm2. Compression choice: 2 bars of 28 mm
  // (12.32 cm2, within 6.53 to 1.9 x 6.53 = 12.40).
  prepare({6, 6});
  materials();
  p_.beam.ms_reduction = 1;
  p_.result.sup_m_min[2] = -400;
  p_.result.span_m_max[1] = 400;
  p_.result.span_m_max[2] = 50;
  const std::vector<std::string> lines = tables();
  const std::string compression =
      "Druckzone : erf. AS 1 =   6.5 cm2  gew.:  2 Eisen o 28 = 12.3 cm2";
  EXPECT_EQ(lines[row_of(lines, "STUETZMOMENTE", 2) + 1], compression);
  EXPECT_EQ(lines[row_of(lines, "FELDMOMENTE", 1) + 1], compression);
  const std::size_t span_2 = row_of(lines, "FELDMOMENTE", 2);
  EXPECT_EQ(span_2 + 1, lines.size()) << "nothing after the last row below regime 4";
  EXPECT_EQ(occurrences(crlf_lines(lines), "Druckzone"), 2);
  // The governing choices are those of the tension steel.
  EXPECT_EQ(p_.beam.span_bar_choices[0].find(" Eisen o"), 2u);
}

}  // namespace
