// The timber sizing of one beam: the heights per width, the admissibility
// bands, the choice of the least area, the texts, grade and density.
#include "timber_beam_sizing.h"

#include <gtest/gtest.h>

#include <array>

#include "timber_strength_table.h"

namespace {

timber_sizing beam_of(float key, double m_design, double m_span, double v, double span_m) {
  timber_sizing t;
  t.timber_key = key;
  t.timber_m_design = static_cast<float>(m_design);
  t.timber_m_span = static_cast<float>(m_span);
  t.timber_v_design = static_cast<float>(v);
  t.timber_span_cm = static_cast<float>(span_m * 100);
  t.l_span_longest = static_cast<float>(span_m);
  t.timber_load_case = 1;
  t.timber_deflection_code = 1;
  return t;
}

struct worked_example {
  const char* what;
  timber_sizing beam;
  std::array<float, 5> heights;  // for the widths 20, 16, 14, 12, 10 cm
  float chosen_width;
  float area;         // m2
  float self_weight;  // kN/m
  const char* section_text;
};

// NH S13 C30: E 1200, f_m 1.4 kN/cm2, tau 1.1 N/mm2.
// Example 1 (6 m): W = 5000 / 1.4 = 3571.4 cm3, A_v = 30 x 15 / 1.1 =
// 409.1 cm2, I = 4000 x 0.104 x 600^2 / (1200 x 2) = 62400 cm4. b 20:
// sqrt(6 W / 20) = 32.7, (12 I / 20)^(1/3) = 33.5 -> 34; b 16: 36.6 -> 37;
// 14, 12, 10 above 2.5 b (39 > 35, 42 > 30, 46 > 25). 0.16 x 0.37 = 0.0592
// m2 < 0.20 x 0.34 = 0.068: 16 / 37, .059 m2, 0.0592 x 6 = 0.3552 kN/m.
// Example 2 (12 m, band 140 cm, 7 b): W = 14286, A_v = 818.2, I = 15000 x
// 0.104 x 1200^2 / (1200 x 4) = 468000. Heights 66, 73, 78, 85, 93; 85 >
// 7 x 12, 93 > 70; areas 0.132, 0.1168, 0.1092: 14 / 78, 65.5 kg/m.
const std::vector<worked_example> worked_examples = {
    {"6 m", beam_of(113, 5000, 4000, 30, 6), {34, 37, 39, 42, 46}, 16, 0.0592f, 0.3552f,
     "Querschnitt B/H = 16 / 37  Flaeche  .059 m2  35.5 kg/m"},
    {"12 m", beam_of(113, 20000, 15000, 60, 12), {66, 73, 78, 85, 93}, 14, 0.1092f, 0.6552f,
     "Querschnitt B/H = 14 / 78  Flaeche  .109 m2  65.5 kg/m"},
};

TEST(timber_sizing, the_two_worked_examples) {
  for (const worked_example& e : worked_examples) {
    SCOPED_TRACE(e.what);
    timber_sizing t = e.beam;
    const timber_requirements req = timber_sizing_requirements(t);
    const std::array<float, 5> widths = {20, 16, 14, 12, 10};
    for (std::size_t k = 0; k < widths.size(); ++k) {
      EXPECT_EQ(timber_height_for_width(req, widths[k]), e.heights[k]) << widths[k];
    }
    timber_beam_sizing(t);
    EXPECT_EQ(t.timber_chosen_width, e.chosen_width);
    EXPECT_FLOAT_EQ(t.timber_area, e.area);
    EXPECT_FLOAT_EQ(t.timber_self_weight, e.self_weight);
    EXPECT_EQ(t.timber_section_text, e.section_text);
    EXPECT_EQ(t.timber_basis_text,
              "Lastfall H   Materialguete NH S13 C30   Durchbiegungsgrenze L/300");
  }
}

TEST(timber_sizing, the_bands_change_above_7_10_and_20_m) {
  struct band_case {
    double span;
    float max_height;
    float per_width;
  };
  for (const band_case& c : std::vector<band_case>{{6, 46, 2.5},
                                                   {7, 46, 2.5},
                                                   {7.01, 60, 3},
                                                   {10, 60, 3},
                                                   {10.01, 140, 7},
                                                   {20, 140, 7},
                                                   {20.01, 180, 9},
                                                   {35, 180, 9}}) {
    const timber_band band = timber_band_of_span(static_cast<float>(c.span));
    EXPECT_EQ(band.max_height, c.max_height) << c.span;
    EXPECT_EQ(band.height_per_width, c.per_width) << c.span;
  }
}

// Sections from bending or shear alone (no span moment: I = 0). Bending:
// h = sqrt(6 W / b), W = M / 1.4; shear: h = V x 15 / 1.1 / b.
struct choice_case {
  const char* what;
  timber_sizing beam;
  float chosen_width;
  float chosen_height;
};

const std::vector<choice_case> choice_cases = {
    // M 9870: W 7050, b 20: sqrt(2115) = 45.99 -> 46 = the 46 cm of the band
    // (7 m); 16: 51.4 -> 51 above it.
    {"46 cm at 7 m is admissible", beam_of(113, 9870, 0, 0, 7), 20, 46},
    // M 10100: W 7214.3, b 20: sqrt(2164.3) = 46.52 -> 47 > 46; narrower
    // ones higher still (16: 52).
    {"47 cm at 7 m is not", beam_of(113, 10100, 0, 0, 7), 0, 0},
    // M 5973.3: W 4266.7, b 16: sqrt(1600) = 40 = 2.5 x 16 (0.064 m2, less
    // than 20 / 36 with 0.072); 14: 42.8 -> 43 > 35.
    {"H = 2.5 B is admissible", beam_of(113, 5973.3, 0, 0, 6), 16, 40},
    // V 52.8: A_v 720, band (60, 3) at 8 m: 20 / 36 and 16 / 45 both 0.072
    // m2; 14: 51 > 42. The narrower wins.
    {"equal areas: the narrower", beam_of(113, 0, 0, 52.8, 8), 16, 45},
    // V 57.2: A_v 780 at 7 m: 18 would give 43.3 -> 43 (0.0774 m2) below 20
    // / 39 (0.078 m2), but 18 cm is not tried; 16: 48.75 -> 49 > 40.
    {"18 cm never", beam_of(113, 0, 0, 57.2, 7), 20, 39},
    // No force at all: every height rounds to 0, area 0, every width
    // admissible; the narrowest of the equal areas is the section.
    {"no force: a section of height 0", beam_of(113, 0, 0, 0, 6), 10, 0},
};

TEST(timber_sizing, band_edges_equal_areas_and_the_skipped_width) {
  for (const choice_case& c : choice_cases) {
    SCOPED_TRACE(c.what);
    timber_sizing t = c.beam;
    timber_beam_sizing(t);
    EXPECT_EQ(t.timber_chosen_width, c.chosen_width);
    const timber_requirements req = timber_sizing_requirements(t);
    if (c.chosen_width > 0) {
      EXPECT_EQ(timber_height_for_width(req, c.chosen_width), c.chosen_height);
    } else {
      EXPECT_EQ(t.timber_self_weight, 0.0f);
      EXPECT_EQ(t.timber_section_text, "Querschnitt B/H = 0 / 0  Flaeche  0 m2  0 kg/m");
    }
  }
  timber_sizing skipped = choice_cases[4].beam;
  EXPECT_EQ(timber_height_for_width(timber_sizing_requirements(skipped), 18), 43.0f);
}

TEST(timber_sizing, load_case_hz_divides_bending_and_shear_not_deflection) {
  timber_sizing h = beam_of(113, 5000, 4000, 30, 6);
  timber_sizing hz = h;
  hz.timber_load_case = 2;
  const timber_requirements req_h = timber_sizing_requirements(h);
  const timber_requirements req_hz = timber_sizing_requirements(hz);
  EXPECT_FLOAT_EQ(req_hz.w_req, req_h.w_req / 1.25f);
  EXPECT_FLOAT_EQ(req_hz.a_req, req_h.a_req / 1.25f);
  EXPECT_EQ(req_hz.i_req, req_h.i_req);
  timber_beam_sizing(hz);
  EXPECT_EQ(hz.timber_basis_text,
            "Lastfall HZ   Materialguete NH S13 C30   Durchbiegungsgrenze L/300");
}

TEST(timber_sizing, grades_density_and_a_key_without_a_row) {
  // LH A D30 (501): E 1000, f_m 1.4, tau 1.1, 8 kN/m3. The 6 m example
  // with E 1000: I = 74880, b 16: sqrt(6 x 3571.4 / 16) = 36.6,
  // (12 x 74880 / 16)^(1/3) = 38.30 -> 38 (0.0608 m2); b 20: 35.55 -> 36
  // (0.072); b 14: 40.04 -> 40 > 35. 16 / 38: 0.0608 m2 cut to .06,
  // 0.0608 x 8 = 0.4864 kN/m, 48.6 kg/m.
  timber_sizing hardwood = beam_of(501, 5000, 4000, 30, 6);
  timber_beam_sizing(hardwood);
  EXPECT_EQ(hardwood.timber_density, 8.0f);
  EXPECT_EQ(hardwood.timber_name, "LH A D30");
  EXPECT_EQ(hardwood.timber_section_text, "Querschnitt B/H = 16 / 38  Flaeche  .06 m2  48.6 kg/m");

  // A key without a row is sized as 113, the reader's "NH S13 C30".
  timber_sizing lost = beam_of(120, 5000, 4000, 30, 6);
  timber_beam_sizing(lost);
  EXPECT_EQ(lost.timber_name, "NH S13 C30");
  EXPECT_EQ(lost.timber_e_modulus, 1200.0f);
  EXPECT_EQ(lost.timber_density, 6.0f);
  EXPECT_EQ(lost.timber_section_text, worked_examples[0].section_text);

  // Short names stand as they are; the two blanks of "NH S7  C16" stay.
  timber_sizing c35 = beam_of(114, 5000, 4000, 30, 6);
  timber_beam_sizing(c35);
  EXPECT_EQ(c35.timber_basis_text, "Lastfall H   Materialguete NH C35   Durchbiegungsgrenze L/300");
  EXPECT_STREQ(timber_grade_name(timber_strength_of(107)), "NH S7  C16");
}

TEST(timber_sizing, every_grade_of_the_material_file_has_its_strengths) {
  for (const timber_strength_row& row : timber_strength_table) {
    EXPECT_EQ(timber_strength_of(row.key).key, row.key);
    EXPECT_GT(row.e_modulus, 0);
    EXPECT_GT(row.f_bending, 0);
    EXPECT_GT(row.f_shear, 0);
  }
}

}  // namespace
