// The steel sizing of one girder: the comparison checks, the requirements of
// grade, load case and deflection limit, the search of the three tables and
// the proposal texts.
#include "steel_profile_sizing.h"

#include <gtest/gtest.h>

#include <cmath>

#include "cost_test_support.h"

namespace {

steel_sizing girder(double m_design, double m_span, double span_cm, double v_design) {
  steel_sizing s;
  s.steel_m_design = static_cast<float>(m_design);
  s.steel_m_span = static_cast<float>(m_span);
  s.steel_span_cm = static_cast<float>(span_cm);
  s.steel_v_design = static_cast<float>(v_design);
  s.steel_load_case = 1;
  s.steel_deflection_code = 1;
  return s;
}

TEST(steel_sizing, every_comparison_check_enlarges_six_times_under_any_forces) {
  // sigma / zul = 16 / 17.6 and tau / zul = 9.2 / 17.6 at the start, whatever
  // M and V: after k steps sigma_v = sqrt((16 / 1.001^k)^2 + 3 (9.2 /
  // 1.15^k)^2) is 17.78 for k = 5 and 17.33 for k = 6 (S355 scales the same
  // by 1.5). So W = 1.001^6 M / 16 = 1.006015 M / 16, A = 1.15^6 V / 9.2 =
  // 2.313061 V / 9.2.
  for (const double scale : {1e-3, 1.0, 1e6}) {
    SCOPED_TRACE(scale);
    steel_sizing s = girder(16000 * scale, 0, 500, 920 * scale);
    const steel_requirements r = steel_sizing_requirements(s, 235);
    EXPECT_NEAR(r.w_req_235 / (1000 * scale), 1.006015, 2e-6);
    EXPECT_NEAR(r.a_req_235 / (100 * scale), 2.313061, 2e-6);
    EXPECT_NEAR(r.w_req_355 / (16000 * scale / 24), 1.006015, 2e-6);
    EXPECT_NEAR(r.a_req_355 / (920 * scale / 13.9), 2.313061, 2e-6);
    EXPECT_LE(r.sigma_v_235, 17.6f);
    EXPECT_GT(r.sigma_v_235, 17.0f);
  }
}

TEST(steel_sizing, zero_forces_take_row_1_with_no_undefined_value) {
  // M = V = 0: sigma = 0 / 0 and tau = 0 / 0 count as 0; every requirement
  // is 0 (Iy: 0.104 x 0 x L^2 / (21000 L / 300) = 0).
  steel_sizing s = girder(0, 0, 600, 0);
  const steel_requirements r = steel_sizing_requirements(s, 235);
  for (const float value : {r.w_req_235, r.w_req_355, r.a_req_235, r.a_req_355, r.sigma_v_235,
                            r.sigma_v_355, r.i_req_300, r.w_req, r.a_req, r.i_req}) {
    EXPECT_EQ(value, 0.0f);
  }
  section_table table;
  table.series = section_series::hea;
  set_table_row(table, 1, 100, 21.2, 349.2, -5, 5, -4.8, 4.8);
  set_table_row(table, 2, 120, 25.3, 606.2, -6, 6, -5.7, 5.7);
  EXPECT_EQ(first_adequate_row(table, r), 1);
}

TEST(steel_sizing, a_moment_or_a_shear_alone_needs_no_enlargement) {
  // sigma alone is 16 < 17.6, sqrt(3) x 9.2 = 15.93 < 17.6: the starting
  // values stand.
  steel_sizing bending = girder(1600, 0, 600, 0);
  EXPECT_EQ(steel_sizing_requirements(bending, 235).w_req_235, 100.0f);
  steel_sizing shear = girder(0, 0, 600, 92);
  EXPECT_EQ(steel_sizing_requirements(shear, 235).a_req_235, 10.0f);
}

struct grade_case {
  const char* what;
  float steel_key;
  float load_case;
  float deflection_code;
  double a_req;  // cm2
  double w_req;  // cm3
  double i_req;  // cm4
  const char* basis;
};

// M 2400 kNcm, V 139 kN, span 600 cm, M_span 2100 kNcm; forces given as the
// starting requirements times the enlargements:
//   S235: W = 2400 / 16 x 1.001^6 = 150.902, A = 139 / 9.2 x 1.15^6 = 34.947
//   S355: W = 2400 / 24 x 1.001^6 = 100.602, A = 139 / 13.9 x 1.15^6 = 23.131
//   Iy = 0.104 x 2100 x 600^2 / (21000 x 600 / n) = 6.24 n: 3120 (n 500),
//   1872 (300), 1248 (200), 936 (150).
const std::vector<grade_case> grade_cases = {
    {"S235, H, L/300", 235, 1, 1, 34.947, 150.902, 1872,
     "Lastfall H  Materialguete S235  Durchbiegungsgrenze L/300"},
    {"S355 for 355", 355, 1, 1, 23.131, 100.602, 1872,
     "Lastfall H  Materialguete S355  Durchbiegungsgrenze L/300"},
    {"S355 for 300, the reader's S 355", 300, 1, 1, 23.131, 100.602, 1872,
     "Lastfall H  Materialguete S355  Durchbiegungsgrenze L/300"},
    {"S355 for a key above the grades", 400, 1, 1, 23.131, 100.602, 1872,
     "Lastfall H  Materialguete S355  Durchbiegungsgrenze L/300"},
    {"HZ divides A and W by 1.125, not Iy", 235, 2, 1, 31.064, 134.135, 1872,
     "Lastfall HZ  Materialguete S235  Durchbiegungsgrenze L/300"},
    {"HZ with S355", 355, 2, 1, 20.561, 89.424, 1872,
     "Lastfall HZ  Materialguete S355  Durchbiegungsgrenze L/300"},
    {"load case 0 becomes H", 235, 0, 1, 34.947, 150.902, 1872,
     "Lastfall H  Materialguete S235  Durchbiegungsgrenze L/300"},
    {"L/200", 235, 1, 2, 34.947, 150.902, 1248,
     "Lastfall H  Materialguete S235  Durchbiegungsgrenze L/200"},
    {"L/150", 235, 1, 3, 34.947, 150.902, 936,
     "Lastfall H  Materialguete S235  Durchbiegungsgrenze L/150"},
    {"L/500", 235, 1, 4, 34.947, 150.902, 3120,
     "Lastfall H  Materialguete S235  Durchbiegungsgrenze L/500"},
    {"code 0 becomes L/300", 235, 1, 0, 34.947, 150.902, 1872,
     "Lastfall H  Materialguete S235  Durchbiegungsgrenze L/300"},
};

TEST(steel_sizing, grade_load_case_and_deflection_limit_choose_the_requirements) {
  section_table empty;
  const steel_section_tables tables = {empty, empty, empty};
  for (const grade_case& c : grade_cases) {
    SCOPED_TRACE(c.what);
    steel_sizing s = girder(2400, 2100, 600, 139);
    s.steel_load_case = c.load_case;
    s.steel_deflection_code = c.deflection_code;
    const steel_requirements r = steel_sizing_requirements(s, c.steel_key);
    EXPECT_NEAR(r.a_req, c.a_req, 1e-3);
    EXPECT_NEAR(r.w_req, c.w_req, 1e-3);
    EXPECT_NEAR(r.i_req, c.i_req, 1e-3);
    EXPECT_GE(s.steel_load_case, 1.0f);
    EXPECT_GE(s.steel_deflection_code, 1.0f);
    steel_profile_sizing(s, c.steel_key, tables);
    EXPECT_EQ(s.steel_basis_text, c.basis);
  }
}

TEST(steel_sizing, the_hea_200_row_gives_its_text_and_weight) {
  // c1 200, A 53.8 cm2, flange 10 + 10 cm, depth 9.5 + 9.5 cm: 200 mm wide,
  // 190 mm deep, 53.8 x 0.78652 = 42.314776 kg/m, cut to 42.3 in the text.
  steel_section_tables tables;
  for (int f = 0; f < steel_family_count; ++f) {
    tables[f].series = steel_families[f];
    set_table_row(tables[f], 1, 200, 53.8, 3692, -10, 10, -9.5, 9.5);
  }
  steel_sizing s = girder(0, 0, 600, 0);
  steel_profile_sizing(s, 235, tables);
  EXPECT_EQ(s.proposal[0], "   HEA 200   B/H = 200 / 190 mm   ca. 42.3 kg/m");
  EXPECT_EQ(s.proposal[1], "   HEB 200   B/H = 200 / 190 mm   ca. 42.3 kg/m");
  EXPECT_EQ(s.proposal[2], "   HEM 200   B/H = 200 / 190 mm   ca. 42.3 kg/m");
  EXPECT_FLOAT_EQ(s.kg_m[0], 42.314776f);
  EXPECT_EQ(s.profile_row, (std::array<int, 3>{1, 1, 1}));
}

TEST(steel_sizing, a_row_meeting_a_requirement_with_equality_is_adequate) {
  // Requirements A 20, W 200, Iy 2000; rows 1 to 3 each miss one by a
  // little, row 4 meets all three exactly, row 5 exceeds them.
  steel_requirements r;
  r.a_req = 20, r.w_req = 200, r.i_req = 2000;
  section_table table;
  table.series = section_series::heb;
  set_table_row(table, 1, 100, 19.99, 2000, -5, 5, -10, 10);   // A short
  set_table_row(table, 2, 120, 20, 1999, -5, 5, -9.99, 10);    // Iy short
  set_table_row(table, 3, 140, 20, 2000, -5, 5, -10.01, 10);   // W 199.8 short
  set_table_row(table, 4, 160, 20, 2000, -5, 5, -10, 10);      // all equal
  set_table_row(table, 5, 180, 30, 3000, -5, 5, -10, 10);
  EXPECT_EQ(first_adequate_row(table, r), 4);
  r.i_req = static_cast<float>(3000.5);
  EXPECT_EQ(first_adequate_row(table, r), no_profile_row);
}

TEST(steel_sizing, a_row_left_unread_is_never_taken) {
  // A row whose record was not read holds 0 and a NaN modulus: not even
  // requirements of 0 take it.
  steel_requirements r;
  section_table table;
  table.series = section_series::hem;
  for (int row = 1; row <= 24; ++row) table.derived_modulus_y[row] = std::nanf("");
  EXPECT_EQ(first_adequate_row(table, r), no_profile_row);
}

TEST(steel_sizing, a_family_without_an_adequate_row_keeps_its_proposal) {
  // First call: small forces, row 1 of every family. Second call: a moment
  // no row carries; the texts and weights of the first call stay, the rows
  // are 111.
  steel_section_tables tables;
  for (int f = 0; f < steel_family_count; ++f) {
    tables[f].series = steel_families[f];
    set_table_row(tables[f], 1, 100, 21.2, 349.2, -5, 5, -4.8, 4.8);
  }
  steel_sizing s = girder(100, 100, 300, 1);
  steel_profile_sizing(s, 235, tables);
  const auto proposals = s.proposal;
  const auto weights = s.kg_m;
  EXPECT_EQ(proposals[2], "   HEM 100   B/H = 100 / 96 mm   ca. 16.6 kg/m");

  s = girder(1e6, 1e6, 300, 1);
  s.proposal = proposals;
  s.kg_m = weights;
  steel_profile_sizing(s, 235, tables);
  EXPECT_EQ(s.profile_row, (std::array<int, 3>{no_profile_row, no_profile_row, no_profile_row}));
  EXPECT_EQ(s.proposal, proposals);
  EXPECT_EQ(s.kg_m, weights);
}

}  // namespace
