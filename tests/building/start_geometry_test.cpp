// Step 5: the span geometry, the start depth of the slabs, the
// support-moment factor, and DIN 1045-1 forced over a DIN 1045-88
// "material.dat" (steps 2 and 5 in a folder of their own).
#include "start_geometry.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <string>

#include "building_input.h"
#include "building_start_up.h"
#include "building_test_support.h"

namespace {

struct depth_case {
  const char* name;
  float a1, a2, a3, concrete_class;
  float field, edge, start;
};

void PrintTo(const depth_case& c, std::ostream* os) { *os << c.name; }

class start_depth : public ::testing::TestWithParam<depth_case> {};

TEST_P(start_depth, from_the_field_diagonals) {
  const depth_case& c = GetParam();
  building_values b;
  b.axis_a1 = c.a1;
  b.axis_a2 = c.a2;
  b.axis_a3 = c.a3;
  b.concrete_class_work = c.concrete_class;
  derive_span_geometry(b);
  EXPECT_EQ(b.slab_h_start_field, c.field);
  EXPECT_EQ(b.slab_h_start_edge, c.edge);
  EXPECT_EQ(b.slab_h_start, c.start);
}

INSTANTIATE_TEST_SUITE_P(
    table, start_depth,
    ::testing::Values(
        // diagonals sqrt(7.5^2 + 6^2) = 9.6047 and sqrt(6^2 + 6^2) = 8.4853.
        // C 45/55 (k1 0.6, k2 0.8): 9.6047 x 0.6 / 35 + 0.035 = 0.19965 -> 19;
        // 8.4853 x 0.8 / 35 + 0.035 = 0.22895 -> 22.
        depth_case{"c45_start_22", 6, 6, 7.5F, 45, 19, 22, 22},
        // The sample's C 30/37 is slender too: the same 19 and 22.
        depth_case{"c30_start_22", 6, 6, 7.5F, 30, 19, 22, 22},
        // Below C 30/37 (k1 0.7, k2 0.9): 0.22709 -> 22 and 0.25319 -> 25.
        depth_case{"c25_start_25", 6, 6, 7.5F, 25, 22, 25, 25},
        // 3 m grid: sqrt(18) = 4.2426: 0.10773 -> 10, 0.13197 -> 13; at least 14.
        depth_case{"small_grid_14", 3, 3, 3, 45, 10, 13, 14},
        // Without outer spacing the end field is the largest field: 9.6047 x
        // 0.8 / 35 + 0.035 = 0.25453 -> 25.
        depth_case{"no_outer_spacing", 6, 0, 7.5F, 30, 19, 25, 25},
        // Guards the cut of a whole decimal depth: a 5.25 x 5 field has the
        // diagonal 7.25 m, (7.25 x 0.7 / 35 + 0.035) x 100 = 14.5 + 3.5 = 18
        // exactly (the doubles 0.7 and 0.035 left 17); the edge field
        // sqrt(5.25^2 + 0.5^2) = 5.2738: 13.56 + 3.5 -> 17.
        depth_case{"whole_decimal_depth_18", 5.25F, 0.5F, 5, 25, 18, 17, 18},
        // Its neighbour 7.25 x 0.6: 12.43 + 3.5 = 15.93 -> 15 (C 30/37).
        depth_case{"neighbour_below_16", 5.25F, 0.5F, 5, 30, 15, 15, 15}));

struct factor_case {
  const char* name;
  float a1, a2, a3, concrete_class_c;
  float ms_reduction;
};

void PrintTo(const factor_case& c, std::ostream* os) { *os << c.name; }

class support_moment_factor : public ::testing::TestWithParam<factor_case> {};

TEST_P(support_moment_factor, by_the_spacings_and_the_concrete) {
  const factor_case& c = GetParam();
  building_values b;
  b.axis_a1 = c.a1;
  b.axis_a2 = c.a2;
  b.axis_a3 = c.a3;
  b.ms_reduction = 0.9F;
  derive_span_geometry(b);
  derive_support_moment_factor(b, c.concrete_class_c);
  EXPECT_EQ(b.ms_reduction, c.ms_reduction);
}

INSTANTIATE_TEST_SUITE_P(table, support_moment_factor,
                         ::testing::Values(
                             // End spacing max(6, 6) = 6: 7.5 is not above 1.25 x 6 = 7.5.
                             factor_case{"a3_7_5_keeps_0_9", 6, 6, 7.5F, 30, 0.9F},
                             // 8 > 7.5 but not above 1.4 x 6 = 8.4.
                             factor_case{"a3_8_gives_0_95", 6, 6, 8, 30, 0.95F},
                             factor_case{"a3_8_5_gives_1", 6, 6, 8.5F, 30, 1},
                             // A spacing above 12 m.
                             factor_case{"a1_12_5_gives_1", 12.5F, 6, 7.5F, 30, 1},
                             factor_case{"a3_12_is_not_above_12", 12, 12, 12, 30, 0.9F},
                             // Above C 55/67.
                             factor_case{"c60_gives_1", 6, 6, 7.5F, 60, 1},
                             factor_case{"c55_keeps_0_9", 6, 6, 7.5F, 55, 0.9F},
                             // 1.4 x 5 in extended precision lies just below 7, but as a 32-bit
                             // value it is 7: 7 is not above it, so rule 1 (7 > 6.25) holds.
                             factor_case{"a3_7_is_1_4_times_5_in_32_bits", 5, 5, 7, 30, 0.95F}));

TEST(span_geometry, largest_spacings) {
  building_values b;
  b.axis_a1 = 6;
  b.axis_a2 = 4;
  b.axis_a3 = 7.5F;
  derive_span_geometry(b);
  EXPECT_EQ(b.axis_y_max, 7.5F);
  EXPECT_EQ(b.axis_max, 7.5F);
  EXPECT_EQ(b.axis_end_max, 6);
  EXPECT_EQ(b.field_diagonal_max, static_cast<float>(9.604686356149273));  // sqrt(92.25)
  EXPECT_EQ(b.field_diagonal_end, static_cast<float>(7.211102550927978));  // sqrt(52)
}

class material_step : public building_in_temporary_folder {
 protected:
  // The sample's price and project files: start_up_frame installs the
  // error screen, so every file it reads must be there.
  void SetUp() override {
    building_in_temporary_folder::SetUp();
    for (const char* name : {"preise.dat", "projekt.dat"}) {
      std::filesystem::copy_file(std::string(KV_SAMPLE_FILES) + "/" + name, name);
    }
  }
  // "material.dat" with the DIN 1045-88 grade B35 / BSt 500 and the
  // DIN 1045-1 grade of key `concrete_c` with BSt 500S(B).
  void write_materials(const std::string& standard, const std::string& concrete_c) {
    write_lines("material.dat", {"KV-Statik Materialdatei", "Normauswahl", standard, "Beton B",
                                 "35", "Betonstahl", "500", "Beton C", concrete_c, "Betonstahl",
                                 "503", "Baustahl", "235", "Holz", "113"});
  }
  building_program steps_2_to_5() {
    building_program p;
    start_up_frame(p);
    install_error_handler(recording_handler);
    set_start_values(p);
    set_sample_building(p);
    derive_start_geometry(p);
    return p;
  }
};

TEST_F(material_step, din_1045_88_file_designs_by_din_1045_1_with_the_88_prices) {
  // The sample's prices: concrete 98 + 9 (B 35) = 107 per m3 and steel
  // 1180 + 0 (BSt 500, DIN 1045-88) per t; under DIN 1045-1 they would be
  // 98 + 13 (C 30/37) and 1180 + 35 (BSt 500S(B)).
  write_materials("DIN 1045-88", "30");
  building_program p;
  start_up_frame(p);
  install_error_handler(recording_handler);
  EXPECT_EQ(p.materials.norm_code, 111);
  set_start_values(p);
  set_sample_building(p);
  derive_start_geometry(p);
  EXPECT_EQ(p.materials.norm_code, 112);
  EXPECT_EQ(p.materials.norm_name, "DIN 1045-1 / DIN EN 1992");
  EXPECT_EQ(p.prices.price_concrete_m3, 107);
  EXPECT_EQ(p.prices.price_rebar_t, 1180);
  // C 30/37: betaR = (30 + 8) / 1.75 = 21.714, tau_012 = 21.714 / 1.75 x
  // 0.04 = 0.49633, Ecm 33 000 000 kN/m2; fyk 500.
  EXPECT_EQ(p.working.beta_r, p.materials.beta_r_c);
  EXPECT_NEAR(p.working.beta_r, 21.7143, 1e-4);
  EXPECT_EQ(p.working.beta_s, 500);
  EXPECT_EQ(p.working.e_modulus, 33000000);
  EXPECT_EQ(p.working.tau_012, p.materials.tau_012_c);
  EXPECT_EQ(p.building.concrete_class_work, 30);
  EXPECT_EQ(p.building.slab_h_start, 22);
  EXPECT_EQ(p.building.ms_reduction, 0.9F);
  EXPECT_EQ(p.section.pi_value, 3.1415927F);
  EXPECT_EQ(p.section.bending_print_mode, 111);
}

TEST_F(material_step, a_class_key_counts_as_its_class_and_one_without_a_row_is_refused) {
  // Key 33 has no row: refused with the input file's faults in step 4,
  // naming the keys of the table.
  write_materials("DIN 1045-1", "33");
  std::filesystem::copy_file(std::string(KV_SAMPLE_FILES) + "/KV_Decke.inp", "KV_Decke.inp");
  EXPECT_EXIT(
      {
        refusal_screen_on_standard_error();
        building_program refused;
        start_up_frame(refused);
        read_building_input(refused);
      },
      ::testing::ExitedWithCode(2),
      screen_pattern("Zeile 9 (Beton C): Schluessel 33 gibt es nicht"));

  // Key 45, C 45/55: class 45, still slender (start depth 22), not above 55.
  // Key 60: C 60/75, the support moments unreduced.
  write_materials("DIN 1045-1", "45");
  building_program p = steps_2_to_5();
  EXPECT_EQ(p.materials.concrete_name_c, "C 45/55");
  EXPECT_EQ(p.building.concrete_class_work, 45);
  EXPECT_EQ(p.building.slab_h_start, 22);
  EXPECT_EQ(p.building.ms_reduction, 0.9F);

  write_materials("DIN 1045-1", "60");
  p = steps_2_to_5();
  EXPECT_EQ(p.building.concrete_class_work, 60);
  EXPECT_EQ(p.building.ms_reduction, 1);

  // C 25/30 is not slender: start depth 25.
  write_materials("DIN 1045-1", "25");
  p = steps_2_to_5();
  EXPECT_EQ(p.building.slab_h_start, 25);
}

TEST_F(material_step, the_sample_input_starts_at_22_cm_with_0_9) {
  // The sample "KV_Decke.inp" and "material.dat" (C 30/37): the diagonals
  // 9.6047 and 8.4853 m give 19 and 22 cm (see start_depth); the largest
  // spacing 7.5 is not above 1.25 x 6, so the support moments keep 0.9.
  for (const char* name : {"material.dat", "KV_Decke.inp"}) {
    std::filesystem::copy_file(std::string(KV_SAMPLE_FILES) + "/" + name, name);
  }
  building_program p;
  start_up_frame(p);
  install_error_handler(recording_handler);
  set_start_values(p);
  read_building_input(p);
  derive_start_geometry(p);
  EXPECT_EQ(p.building.slab_h_start_field, 19);
  EXPECT_EQ(p.building.slab_h_start_edge, 22);
  EXPECT_EQ(p.building.slab_h_start, 22);
  EXPECT_EQ(p.building.ms_reduction, 0.9F);
  EXPECT_EQ(p.building.axis_max, 7.5F);
  EXPECT_EQ(p.building.axis_end_max, 6);
}

}  // namespace
