// The profile search on the sample section tables and on tables written
// for a case: requirements, check loops, grades, the series search and
// its texts.
#include "profile_search.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "canopy_test_support.h"

namespace {

class profile_search_on_tables : public canopy_in_temporary_folder {
 protected:
  void SetUp() override {
    canopy_in_temporary_folder::SetUp();
    copy_sample_section_tables();
    canopy_.size_factor_he = 1;
    canopy_.size_factor_ipe = 1;
    canopy_.size_factor_u = 1;
  }

  // The member of the worked example: a 3 m purlin span with
  // V = 3.5625 kN, M = 534.375 kNcm, deflection moment 1603.125 kNcm,
  // limit L/150.
  void set_worked_example() {
    search_.search_span = 300;
    search_.search_shear = 3.5625;
    search_.search_moment = 534.375;
    search_.search_deflection_moment = 1603.125;
    search_.search_deflection_class = 3;
  }

  // Only the stiffness requirement: moment and shear 0, L/300 over 3 m, so
  // i_req = Md x 0.104 x 300^2 / (21000 x 1) = Md x 0.4457143 cm4.
  void set_stiffness_only(float deflection_moment) {
    search_.search_span = 300;
    search_.search_shear = 0;
    search_.search_moment = 0;
    search_.search_deflection_moment = deflection_moment;
    search_.search_deflection_class = 1;
  }

  canopy_values canopy_;
  profile_search_values search_;
};

TEST_F(profile_search_on_tables, worked_example_by_hand_on_the_sample_tables) {
  // S235: W = 534.375 / 16 x 1.001^6 = 33.60 cm3, A = 3.5625 / 9.2 x
  // 1.15^6 = 0.896 cm2, I = 1603.125 x 0.104 x 300^2 / (21000 x 300/150)
  // = 357.27 cm4. First rows with Iy >= 357.27 (area and Wy far above):
  //   HEA 100 349.2 no, HEA 120 606.2;  HEB 100 449.5;  HEM 100 1143;
  //   IPE 120 317.8 no, IPE 140 541.2;  U 100 206 no, U 120 364.
  // HEB 100 weighs 26 cm2 x 0.78652 = 20.44952 kg/m.
  set_worked_example();
  profile_search(canopy_, 235, search_);
  EXPECT_TRUE(recorded_errors().empty());
  EXPECT_NEAR(search_.i_req, 357.2679, 0.0005);
  EXPECT_EQ(search_.search_basis_text, "Lastfall H  Materialguete S235  Durchbiegungsgrenze L/150");
  EXPECT_EQ(search_.search_proposal_text,
            "Profil Vorschlaege   HEA 120   HEB 100   HEM 100   IPE 140");
  EXPECT_EQ(search_.search_heb_name, " HEB 100");
  EXPECT_EQ(search_.search_heb_weight, static_cast<float>(26 * 0.78652L));
  EXPECT_NEAR(search_.search_heb_weight, 20.44952, 0.000005);
  EXPECT_EQ(search_.search_hea_name, " HEA 120");
  EXPECT_EQ(search_.search_hea_weight, static_cast<float>(25.3f * 0.78652L));
  EXPECT_EQ(search_.search_ipe_name, " IPE 140");
  EXPECT_EQ(search_.search_ipe_weight, static_cast<float>(16.43f * 0.78652L));
  EXPECT_TRUE(search_.search_hea_found && search_.search_heb_found && search_.search_ipe_found);
  EXPECT_EQ(search_.found_row_u, 5);
  EXPECT_EQ(search_.found_row_hem, 1);
}

TEST_F(profile_search_on_tables, u_is_listed_for_purlins_and_hem_for_beams) {
  set_worked_example();
  search_.search_purlin_code = purlin_search;
  profile_search(canopy_, 235, search_);
  EXPECT_EQ(search_.search_proposal_text,
            "Profil Vorschlaege   U   120   HEA 120   HEB 100   IPE 140");
  EXPECT_EQ(search_.search_purlin_code, 0);
  // The code is 0 now: the next call is a beam's.
  profile_search(canopy_, 235, search_);
  EXPECT_EQ(search_.search_proposal_text,
            "Profil Vorschlaege   HEA 120   HEB 100   HEM 100   IPE 140");
  EXPECT_EQ(search_.search_purlin_code, 0);
}

// Guards: a suspended beam sized for bending alone while its rod presses
// it. The worked example's M = 534.375 kNcm on HEB 100 (W = 449.5 / 5 =
// 89.9 cm3, A 26 cm2): 5.944 + N / 26; HEB 120 (W 864.4 / 6 = 144.07, A
// 34): 3.709 + N / 34.
TEST_F(profile_search_on_tables, a_normal_force_adds_n_over_a_to_the_bending_stress) {
  struct normal_force_case {
    const char* what;
    float normal_force;    // kN
    float steel_key;       // 235: 16 kN/cm2, 355: 24
    float size_factor_he;  // -
    const char* heb_name;
  };
  const normal_force_case cases[] = {
      {"no normal force", 0, 235, 1, " HEB 100"},
      {"250 kN: 5.944 + 9.615 = 15.56 <= 16", 250, 235, 1, " HEB 100"},
      {"270 kN: 5.944 + 10.385 = 16.33 > 16; HEB 120 11.65", 270, 235, 1, " HEB 120"},
      {"270 kN in S355: 16.33 <= 24", 270, 355, 1, " HEB 100"},
      {"250 kN, factor 1.05: 15.56 x 1.05 = 16.34 > 16", 250, 235, 1.05f, " HEB 120"},
  };
  for (const normal_force_case& c : cases) {
    SCOPED_TRACE(c.what);
    set_worked_example();
    canopy_.size_factor_he = c.size_factor_he;
    search_.search_normal_force = c.normal_force;
    profile_search(canopy_, c.steel_key, search_);
    EXPECT_EQ(search_.search_heb_name, c.heb_name);
    EXPECT_EQ(search_.search_normal_force, 0);
  }
}

TEST_F(profile_search_on_tables, both_check_loops_enlarge_six_times) {
  // Start: M / W = 16 and V / A = 9.2 (S235), 24 and 13.9 (S355), whatever
  // the forces. Each round divides M / W by 1.001 and V / A by 1.15:
  // S235 after 5 rounds (15.92^2 + 3 x 4.574^2)^0.5 = 17.78 > 17.6, after
  // 6 rounds (15.904^2 + 3 x 3.977^2)^0.5 = 17.33; S355 after 6 rounds
  // (23.856^2 + 3 x 6.009^2)^0.5 = 26.03.
  set_worked_example();
  profile_search(canopy_, 235, search_);
  const double w235 = static_cast<double>(534.375L / 16 * std::pow(1.001L, 6));
  const double a235 = static_cast<double>(3.5625L / 9.2L * std::pow(1.15L, 6));
  const double w355 = static_cast<double>(534.375L / 24 * std::pow(1.001L, 6));
  const double a355 = static_cast<double>(3.5625L / 13.9L * std::pow(1.15L, 6));
  EXPECT_NEAR(search_.w_req_s235 / w235, 1, 1e-6);
  EXPECT_NEAR(search_.a_req_s235 / a235, 1, 1e-6);
  EXPECT_NEAR(search_.w_req_s355 / w355, 1, 1e-6);
  EXPECT_NEAR(search_.a_req_s355 / a355, 1, 1e-6);
  EXPECT_NEAR(search_.sigma_v_s235, 17.33, 0.005);
  EXPECT_NEAR(search_.sigma_v_s355, 26.03, 0.005);
  EXPECT_FALSE(search_.check_loop_limit_reached);
}

TEST_F(profile_search_on_tables, a_zero_moment_runs_no_round_and_shows_no_screen) {
  // M / W = 0 / 0 is a quiet NaN: the loop condition fails at once and the
  // requirements keep their start values; W = 0 is met by every row.
  set_stiffness_only(1000);  // i_req = 445.71 cm4
  search_.search_shear = 5;
  profile_search(canopy_, 235, search_);
  EXPECT_TRUE(recorded_errors().empty());
  EXPECT_EQ(search_.w_req_s235, 0);
  EXPECT_EQ(search_.a_req_s235, static_cast<float>(5 / 9.2L));
  EXPECT_TRUE(std::isnan(search_.sigma_v_s235));
  EXPECT_EQ(search_.search_heb_name, " HEB 100");  // Iy 449.5 >= 445.71
}

TEST_F(profile_search_on_tables, the_grade_follows_the_steel_key) {
  // 235 is S235; 355 and a key between (300, which the material file names
  // S 355) are S355.
  struct grade_case {
    float steel_key;
    const char* grade;
  };
  for (const grade_case& c :
       {grade_case{235, "S235"}, grade_case{355, "S355"}, grade_case{300, "S355"}}) {
    SCOPED_TRACE(c.steel_key);
    set_worked_example();
    search_.search_deflection_class = 2;
    profile_search(canopy_, c.steel_key, search_);
    const bool s235 = std::string(c.grade) == "S235";
    EXPECT_EQ(search_.a_req, s235 ? search_.a_req_s235 : search_.a_req_s355);
    EXPECT_EQ(search_.w_req, s235 ? search_.w_req_s235 : search_.w_req_s355);
    EXPECT_EQ(search_.i_req, search_.i_req_l200);
    EXPECT_EQ(search_.search_basis_text,
              std::string("Lastfall H  Materialguete ") + c.grade + "  Durchbiegungsgrenze L/200");
  }
}

TEST_F(profile_search_on_tables, another_deflection_class_keeps_the_stiffness_of_the_call_before) {
  set_stiffness_only(1000);
  profile_search(canopy_, 235, search_);
  const float first = search_.i_req;
  set_stiffness_only(2000);
  search_.search_deflection_class = 0;
  profile_search(canopy_, 235, search_);
  EXPECT_EQ(search_.i_req, first);
  EXPECT_EQ(search_.search_basis_text, "Lastfall H  Materialguete S235  Durchbiegungsgrenze ");
}

TEST_F(profile_search_on_tables, hem_takes_half_the_enlargement_of_hea_and_heb) {
  // size_factor_he 1.4: HEM rows are tested with 1.4 / 2 + 0.5 = 1.2.
  // HEM Iy: 120 2018, 140 3291, 160 5098 cm4.
  //   Md 4200: I = 1872.0; x 1.2 = 2246.4 -> HEM 140 (x 1 would give 120)
  //   Md 5900: I = 2629.7; x 1.2 = 3155.7 -> HEM 140 (x 1.4 would give 160)
  canopy_.size_factor_he = static_cast<float>(1.4);
  for (const float deflection_moment : {4200.0f, 5900.0f}) {
    set_stiffness_only(deflection_moment);
    profile_search(canopy_, 235, search_);
    EXPECT_EQ(search_.found_row_hem, 3) << deflection_moment;
    EXPECT_NE(search_.search_proposal_text.find("   HEM 140"), std::string::npos);
  }
}

TEST_F(profile_search_on_tables, a_series_without_adequate_row_says_so_after_a_found_one) {
  // First a call that finds every series, then I = Md x 0.4457 = 100 018
  // cm4 for Md 224 400: above IPE 600 (92 080) but within HEA and HEB;
  // then 891 429 cm4 for Md 2 000 000: above HEM 1000 (722 300), so no
  // series has a row.
  set_worked_example();
  profile_search(canopy_, 235, search_);
  ASSERT_TRUE(search_.search_ipe_found);

  set_stiffness_only(224400);
  profile_search(canopy_, 235, search_);
  EXPECT_EQ(search_.found_row_ipe, no_adequate_row);
  EXPECT_FALSE(search_.search_ipe_found);
  EXPECT_EQ(search_.search_ipe_name, " kein ausreichendes Profil");
  EXPECT_EQ(search_.search_ipe_weight, 0);
  EXPECT_TRUE(search_.search_hea_found);
  EXPECT_TRUE(search_.search_heb_found);
  EXPECT_EQ(search_.search_proposal_text.find("IPE"), std::string::npos);

  set_stiffness_only(2000000);
  profile_search(canopy_, 235, search_);
  EXPECT_EQ(search_.search_proposal_text, "Profil Vorschlaege");
  for (const std::string* name :
       {&search_.search_hea_name, &search_.search_heb_name, &search_.search_ipe_name}) {
    EXPECT_EQ(*name, " kein ausreichendes Profil");
  }
  EXPECT_EQ(search_.search_hea_weight + search_.search_heb_weight + search_.search_ipe_weight, 0);
  EXPECT_FALSE(search_.search_hea_found || search_.search_heb_found);
  for (const int row : {search_.found_row_u, search_.found_row_hea, search_.found_row_heb,
                        search_.found_row_hem, search_.found_row_ipe}) {
    EXPECT_EQ(row, no_adequate_row);
  }
}

// Regression: a requirement that cannot grow (a moment so small that M / 16
// rounds to 0 in 32 bits) kept the check loop running for ever.
TEST_F(profile_search_on_tables, a_check_loop_that_cannot_end_gives_up_with_no_row) {
  set_worked_example();
  search_.search_moment = 1e-44f;  // M / 16 and M / 24 are 0: M / W stays infinite
  profile_search(canopy_, 235, search_);
  EXPECT_TRUE(search_.check_loop_limit_reached);
  EXPECT_EQ(search_.w_req_s235, 0);
  EXPECT_EQ(search_.search_proposal_text, "Profil Vorschlaege");
  EXPECT_EQ(search_.search_heb_name, " kein ausreichendes Profil");
  EXPECT_TRUE(recorded_errors().empty());
}

TEST_F(profile_search_on_tables, each_of_the_six_tables_read_is_checked_before_the_first_search) {
  // "I.dat" too, though nothing of it is used: the search reads it at every
  // call. Unchecked, a missing table shows error screens at every search
  // or drops its series from the proposals unnoticed.
  input_faults none;
  gather_profile_search_table_faults(none);
  EXPECT_TRUE(none.found.empty());
  for (const section_table_file& file : section_table_files) {
    SCOPED_TRACE(file.name);
    const std::string kept = std::string(file.name) + ".kept";
    std::filesystem::rename(file.name, kept);
    input_faults faults;
    gather_profile_search_table_faults(faults);
    ASSERT_EQ(faults.found.size(), 1u);
    EXPECT_EQ(fault_text(faults.found[0]),
              "Die Profiltabelle " + std::string(file.name) + " fehlt im Programmordner.");
    std::filesystem::rename(kept, file.name);
  }
}

// Writes "U.dat" with the 18 rows given first, then rows far above any
// requirement; each number in its exact decimal form, so that it reads back
// as the same 32-bit value.
void write_channel_table(const std::vector<std::vector<float>>& rows) {
  std::string text;
  for (int k = 1; k <= 18; ++k) {
    // designation, h, A, b, Iy, Wy and four unused columns
    std::vector<float> numbers = {static_cast<float>(10 * k), 0, 1e6f, 0, 1e9f, 1e7f, 0, 0, 0, 0};
    if (k <= static_cast<int>(rows.size())) {
      numbers[2] = rows[k - 1][0];
      numbers[4] = rows[k - 1][2];
      numbers[5] = rows[k - 1][1];
    }
    for (std::size_t c = 0; c < numbers.size(); ++c) {
      char field[80];
      std::snprintf(field, sizeof field, "%.60f", static_cast<double>(numbers[c]));
      text += std::string(c == 0 ? "" : ", ") + field;
    }
    text += "\r\n";
  }
  FILE* file = std::fopen("U.dat", "wb");
  std::fwrite(text.data(), 1, text.size(), file);
  std::fclose(file);
}

TEST_F(profile_search_on_tables, a_row_equal_to_the_requirements_is_adequate) {
  // Rows 1 to 3 each fall short by one step of the 32-bit value in one of
  // area, Wy and Iy; row 4 equals all three: U 40.
  set_worked_example();
  profile_search(canopy_, 235, search_);
  const float area = search_.a_req;
  const float modulus = search_.w_req;
  const float inertia = search_.i_req;
  auto below = [](float x) { return std::nextafter(x, 0.0f); };
  write_channel_table({{below(area), modulus, inertia},
                       {area, below(modulus), inertia},
                       {area, modulus, below(inertia)},
                       {area, modulus, inertia}});
  search_.search_purlin_code = purlin_search;
  profile_search(canopy_, 235, search_);
  EXPECT_TRUE(recorded_errors().empty());
  EXPECT_EQ(search_.found_row_u, 4);
  EXPECT_EQ(search_.search_proposal_text.substr(0, 28), "Profil Vorschlaege   U   40 ");
}

}  // namespace
