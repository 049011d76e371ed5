// The plate thickness: the required thicknesses by the table of typed
// connections and by the elastic approximation, the given thickness kept
// within 10 %, and the standard thicknesses from 6 to 80 mm.
#include "plate_thickness.h"

#include <gtest/gtest.h>

#include "material_values.h"

namespace {

struct standard_case {
  float before;  // mm
  float after;   // mm
};

class standard_thickness : public ::testing::TestWithParam<standard_case> {};

// The strict tests raise 6, 8, 10 and 12 mm to the next step; from 15 mm on
// 0.9 x t is tested: 16 x 0.9 = 14.4 < 15, 17 x 0.9 = 15.3 not; 66 x 0.9 =
// 59.4 < 60, 67 x 0.9 = 60.3 not, so 80 mm.
TEST_P(standard_thickness, takes_the_first_row_whose_strict_test_holds) {
  EXPECT_EQ(standard_plate_thickness(GetParam().before), GetParam().after) << GetParam().before;
}

INSTANTIATE_TEST_SUITE_P(
    whole_millimetres, standard_thickness,
    ::testing::Values(standard_case{0, 6}, standard_case{5, 6}, standard_case{5.99f, 6},
                      standard_case{6, 8}, standard_case{7, 8}, standard_case{8, 10},
                      standard_case{9, 10}, standard_case{10, 12}, standard_case{11, 12},
                      standard_case{12, 15}, standard_case{16, 15}, standard_case{17, 20},
                      standard_case{22, 20}, standard_case{23, 25}, standard_case{27, 25},
                      standard_case{28, 30}, standard_case{33, 30}, standard_case{34, 40},
                      standard_case{44, 40}, standard_case{45, 50}, standard_case{55, 50},
                      standard_case{56, 60}, standard_case{66, 60}, standard_case{67, 80},
                      standard_case{100, 80}, standard_case{1e30f, 80}));

// A pass whose elastic thickness is 0 (no concrete stress, no tension): the
// required thickness is the handbook one, d of a 2 x 2 group.
contact_plate_values requiring(float required, float given) {
  contact_plate_values plate;
  plate.plate_stress_allow = 16;
  plate.plate_height = 200;
  plate.plate_width = 150;
  plate.studs_per_row = 2;
  plate.stud_rows = 2;
  plate.stud_diameter = required;
  plate.plate_thickness = given;
  return plate;
}

// Plate 200 x 150 mm, S 235 (16 kN/cm2), concrete stress 0.2611 kN/cm2,
// total tension 78.33 kN, 2 x 2 studs of 12 mm:
//   SQR(0.2611 / 16) = 0.127745
//   height 200 x 0.865 x 0.127745 = 22.10 mm, width 150 x ... = 16.57 mm
//   tension SQR(78.33) x 1.443 = 8.8504 x 1.443 = 12.77 mm
contact_plate_values example_plate() {
  contact_plate_values plate;
  plate.plate_stress_allow = 16;
  plate.concrete_stress = 0.2611f;
  plate.total_tension = 78.33f;
  plate.plate_height = 200;
  plate.plate_width = 150;
  plate.stud_diameter = 12;
  plate.studs_per_row = 2;
  plate.stud_rows = 2;
  plate.plate_thickness = 12;
  return plate;
}

TEST(choose_plate_thickness, elastic_thickness_of_the_example) {
  contact_plate_values plate = example_plate();
  choose_plate_thickness(plate);
  EXPECT_EQ(plate.min_plate_thickness, 5);
  EXPECT_NEAR(plate.thickness_from_height, 22.10, 0.005);
  EXPECT_NEAR(plate.thickness_from_width, 16.57, 0.005);
  EXPECT_NEAR(plate.thickness_from_tension, 12.77, 0.005);
  EXPECT_EQ(plate.elastic_thickness, plate.thickness_from_width);
  // 16.57 > handbook 12: INT 16 > 1.1 x 12 = 13.2, so 16, and 15 by the table.
  EXPECT_EQ(plate.required_thickness, plate.elastic_thickness);
  EXPECT_EQ(plate.plate_thickness, 15);
  EXPECT_FALSE(plate.plate_thickness_insufficient);
}

TEST(choose_plate_thickness, tension_bound_and_slender_plates) {
  struct elastic_case {
    const char* name;
    float height, width, tension;
    double elastic;  // mm, by hand
  };
  const elastic_case cases[] = {
      // SQR(400) x 1.443 = 28.86 > 16.57.
      {"tension governs", 200, 150, 400, 28.86},
      // 310 > 2 x 150: 16.57 x 1.25 = 20.72 (height 34.25 is the larger).
      {"more than twice as high", 310, 150, 78.33f, 20.72},
      // 300 is not more than 2 x 150.
      {"exactly twice as high", 300, 150, 78.33f, 16.57},
  };
  for (const elastic_case& c : cases) {
    contact_plate_values plate = example_plate();
    plate.plate_height = c.height;
    plate.plate_width = c.width;
    plate.total_tension = c.tension;
    choose_plate_thickness(plate);
    EXPECT_NEAR(plate.elastic_thickness, c.elastic, 0.005) << c.name;
  }
}

TEST(choose_plate_thickness, steel_key_300_is_sized_with_24) {
  // The material file names a key between 235 and 355 "S 355": 150 x 0.865
  // x SQR(0.2611 / 24) = 13.53 mm.
  contact_plate_values plate = example_plate();
  plate.plate_stress_allow = plate_steel_of_key(300).plate_stress_allow;
  choose_plate_thickness(plate);
  EXPECT_NEAR(plate.thickness_from_width, 13.53, 0.005);
}

TEST(choose_plate_thickness, handbook_thickness_by_the_stud_group) {
  struct group_case {
    float per_row, rows;
    float handbook;  // mm for 16 mm studs
  };
  for (const group_case c :
       {group_case{2, 2, 16}, group_case{3, 2, 20}, group_case{2, 3, 20}, group_case{4, 4, 20}}) {
    contact_plate_values plate = example_plate();
    plate.stud_diameter = 16;
    plate.studs_per_row = c.per_row;
    plate.stud_rows = c.rows;
    choose_plate_thickness(plate);
    EXPECT_EQ(plate.handbook_thickness, c.handbook) << c.per_row << " x " << c.rows;
  }
  // Elastic equal to handbook: the same value governs.
  contact_plate_values plate = example_plate();
  choose_plate_thickness(plate);
  const float elastic = plate.elastic_thickness;
  plate = example_plate();
  plate.stud_diameter = elastic;
  choose_plate_thickness(plate);
  EXPECT_EQ(plate.required_thickness, elastic);
}

TEST(choose_plate_thickness, given_thickness_against_the_requirement) {
  struct given_case {
    const char* name;
    float required, given;
    float chosen;  // mm
    bool short_mark;
  };
  const given_case cases[] = {
      // INT 13 is not > 1.1 x 12 = 13.2: 12 stays, the table gives 15.
      {"12 for 13.9", 13.9f, 12, 15, false},
      // INT 14 > 13.2: 14, then 15.
      {"12 for 14.0", 14, 12, 15, false},
      // 11 is not > 11: 10 stays and becomes 12; 12 > 11: 12 becomes 15.
      {"10 for 11.9", 11.9f, 10, 12, false},
      {"10 for 12.0", 12, 10, 15, false},
      // |-3| = 3, 1.1 x 3 = 3.3 < 5: 5; INT 16 > 5.5: 16, then 15.
      {"-3", 16.57f, -3, 15, false},
      {"0", 16.57f, 0, 15, false},
      // 6 stays for less than 7 required and becomes 8.
      {"6", 6.9f, 6, 8, false},
      // 100 stays (20 is not more) and becomes 80.
      {"100 for 20", 20, 100, 80, false},
      // 95 replaces 12 and becomes 80, and INT 95 > 1.1 x 80 = 88: marked.
      {"12 for 95", 95, 12, 80, true},
      {"12 for 85", 85, 12, 80, false},
      {"12 for 88.9", 88.9f, 12, 80, false},
      {"12 for 89", 89, 12, 80, true},
  };
  for (const given_case& c : cases) {
    contact_plate_values plate = requiring(c.required, c.given);
    choose_plate_thickness(plate);
    EXPECT_EQ(plate.required_thickness, c.required) << c.name;
    EXPECT_EQ(plate.plate_thickness, c.chosen) << c.name;
    EXPECT_EQ(plate.plate_thickness_insufficient, c.short_mark) << c.name;
  }
}

TEST(choose_plate_thickness, absurd_loads_give_80_mm_with_the_mark) {
  contact_plate_values plate = example_plate();
  plate.total_tension = 1e30f;
  plate.concrete_stress = 1e30f;
  choose_plate_thickness(plate);
  EXPECT_EQ(plate.plate_thickness, 80);
  EXPECT_TRUE(plate.plate_thickness_insufficient);
}

}  // namespace
