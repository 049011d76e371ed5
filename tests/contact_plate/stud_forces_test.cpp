// The entry of a pass's design and the restart point: corrections of the
// inputs, the lever coefficient and the forces of the stud group.
#include "stud_forces.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The worked case, a plate 200 x 150 mm in a section 300 mm wide under a
// moment of 10 kNm, a shear of 20 kN and 5 kN horizontal at 50 mm.
contact_plate_values worked_case(float stud_rows) {
  contact_plate_values plate;
  plate.section_width = 300;
  plate.section_depth = 400;
  plate.load_moment = 10;
  plate.load_shear = 20;
  plate.load_horizontal = 5;
  plate.load_distance = 50;
  plate.plate_height = 200;
  plate.plate_width = 150;
  plate.stud_rows = stud_rows;
  return plate;
}

TEST(normalise_design_inputs, corrects_sections_loads_and_distances_and_clears_the_codes) {
  struct load_case {
    float moment, shear, horizontal;
    float expected_moment, expected_shear, expected_horizontal;
  };
  const load_case cases[] = {
      {0, 0, 0, 1, 1, 1},      // all three zero: 1 kNm, 1 kN, 1 kN
      {0, 20, 0, 0, 20, 0},    // a single zero load stays
      {-12, 0, 0, 12, 0, 0},   // the sign goes before the zero test
      {-0.0f, 0, 0, 1, 1, 1},  // -0 is exactly 0
  };
  for (const load_case& c : cases) {
    SCOPED_TRACE(c.moment);
    contact_plate_values plate;
    plate.auto_dimensioning_code = 111;
    plate.plate_enlargement_code = 222;
    plate.stud_proof_code = 112;
    plate.section_width = 80;
    plate.section_depth = 100;
    plate.load_moment = c.moment;
    plate.load_shear = c.shear;
    plate.load_horizontal = c.horizontal;
    plate.load_eccentricity = -20;
    plate.load_distance = -50;
    normalise_design_inputs(plate);
    EXPECT_EQ(plate.auto_dimensioning_code, 0);
    EXPECT_EQ(plate.plate_enlargement_code, 0);
    EXPECT_EQ(plate.stud_proof_code, 0);
    EXPECT_EQ(plate.section_width, 100);  // 80 raised
    EXPECT_EQ(plate.section_depth, 100);  // 100 is not below 100
    EXPECT_EQ(plate.load_moment, c.expected_moment);
    EXPECT_EQ(plate.load_shear, c.expected_shear);
    EXPECT_EQ(plate.load_horizontal, c.expected_horizontal);
    EXPECT_EQ(plate.load_eccentricity, 20);
    EXPECT_EQ(plate.load_distance, 50);
  }
}

TEST(lever_coefficient_of_rows, compares_the_rows_by_their_magnitude_exactly) {
  struct lever_case {
    float stud_rows;
    float lever_coefficient;
  };
  const lever_case cases[] = {{2, 1}, {3, 2},    {4, 1.5}, {5, 2},   {6, 1.7f},
                              {7, 2}, {8, 1.8f}, {9, 2},   {10, 2},  {1, 2},
                              {0, 2}, {-2, 1},   {-3, 2},  {2.5, 2}, {100, 2}};
  for (const lever_case& c : cases) {
    EXPECT_EQ(lever_coefficient_of_rows(c.stud_rows), c.lever_coefficient) << c.stud_rows;
  }
}

TEST(compute_stud_forces, forms_the_forces_of_the_worked_case_by_rows) {
  // Lever arm (200 - 50) / lever coefficient; moment_from_shear 20 x 50 /
  // 1000 = 1 kNm in every row count.
  //   2 rows, / 1:   10 / 150 x 1000 = 66.67, 1 / 150 x 1000 = 6.667,
  //                  5 + 66.67 + 6.667 = 78.33, 78.33 / 200 / 150 x 100 = 0.2611
  //   3 rows, / 2:   10 / 75 x 1000 = 133.3, 13.33, 151.7, 0.5056
  //   4 rows, / 1.5: 10 / 100 x 1000 = 100, 10, 115, 0.3833
  struct force_case {
    float stud_rows;
    float tension_from_moment, tension_from_shear, total_tension, concrete_stress;
    float tolerance;  // half a unit of the last digit of the tension
  };
  const force_case cases[] = {{2, 66.67f, 6.667f, 78.33f, 0.2611f, 0.005f},
                              {3, 133.3f, 13.33f, 151.7f, 0.5056f, 0.05f},
                              {4, 100, 10, 115, 0.3833f, 0.0005f}};
  for (const force_case& c : cases) {
    SCOPED_TRACE(c.stud_rows);
    contact_plate_values plate = worked_case(c.stud_rows);
    compute_stud_forces(plate);
    EXPECT_NEAR(plate.tension_from_moment, c.tension_from_moment, c.tolerance);
    EXPECT_EQ(plate.moment_from_shear, 1);
    EXPECT_NEAR(plate.tension_from_shear, c.tension_from_shear, c.tolerance / 10);
    EXPECT_NEAR(plate.total_tension, c.total_tension, c.tolerance);
    EXPECT_EQ(plate.total_moment, 11);
    EXPECT_NEAR(plate.concrete_stress, c.concrete_stress, 0.00005);
  }
}

TEST(compute_stud_forces, corrects_height_before_and_width_after_the_forces) {
  struct plate_case {
    float section_width, plate_height, plate_width;
    float expected_height, expected_width;
  };
  const plate_case cases[] = {
      {100, 60, 120, 100, 100},     // height raised; width cut to the section
      {300, -200, -150, 200, 150},  // signs removed
      {300, 200, 80, 200, 100},     // width raised to 100
      {300, 200, 350, 200, 300},    // width cut to the section
  };
  for (const plate_case& c : cases) {
    SCOPED_TRACE(c.plate_width);
    contact_plate_values plate = worked_case(2);
    plate.section_width = c.section_width;
    plate.plate_height = c.plate_height;
    plate.plate_width = c.plate_width;
    compute_stud_forces(plate);
    EXPECT_EQ(plate.plate_height, c.expected_height);
    EXPECT_EQ(plate.plate_width, c.expected_width);
    // The concrete stress spreads the total tension over the corrected plate.
    EXPECT_NEAR(plate.concrete_stress,
                plate.total_tension / c.expected_height / c.expected_width * 100, 1e-6);
  }
  // Height 60 becomes 100: lever arm 50 mm with two rows, 10 / 50 x 1000 = 200 kN.
  contact_plate_values low = worked_case(2);
  low.plate_height = 60;
  compute_stud_forces(low);
  EXPECT_EQ(low.tension_from_moment, 200);
}

TEST(compute_stud_forces, switches_the_enlargement_on_for_any_positive_answer) {
  const std::pair<float, float> cases[] = {{1, 111}, {0.5, 111}, {9, 111}, {0, 0}, {-1, 0}};
  for (const auto& [answer, code] : cases) {
    contact_plate_values plate = worked_case(2);
    plate.auto_input = answer;
    compute_stud_forces(plate);
    EXPECT_EQ(plate.auto_dimensioning_code, code) << answer;
  }
}

TEST(compute_stud_forces, enlarges_the_plate_with_the_saved_studs_at_code_222) {
  // 200 x 150 becomes 210 x 155 in a section 300 wide, 210 x 150 in one
  // 152 wide (155 > 152); the saved group of 3 rows is restored and sets the
  // lever: (210 - 50) / 2 = 80 mm, 10 / 80 x 1000 = 125 kN.
  const std::pair<float, float> sections[] = {{300, 155}, {152, 150}};
  for (const auto& [section_width, expected_width] : sections) {
    contact_plate_values plate = worked_case(2);
    plate.section_width = section_width;
    plate.plate_enlargement_code = 222;
    plate.auto_dimensioning_code = 111;
    plate.auto_input = 0;  // not decided again
    plate.saved_stud_diameter = 12;
    plate.saved_studs_per_row = 2;
    plate.saved_stud_rows = 3;
    plate.stud_diameter = 28;
    plate.studs_per_row = 4;
    plate.stud_rows = 2;
    compute_stud_forces(plate);
    EXPECT_EQ(plate.plate_height, 210);
    EXPECT_EQ(plate.plate_width, expected_width);
    EXPECT_EQ(plate.stud_diameter, 12);
    EXPECT_EQ(plate.studs_per_row, 2);
    EXPECT_EQ(plate.stud_rows, 3);
    EXPECT_EQ(plate.lever_coefficient, 2);
    EXPECT_EQ(plate.tension_from_moment, 125);
    EXPECT_EQ(plate.auto_dimensioning_code, 111);
    EXPECT_EQ(plate.plate_enlargement_code, 222);
  }
  // No normalisation in this branch: a plate 60 high grows to 70 only.
  contact_plate_values low = worked_case(2);
  low.plate_enlargement_code = 222;
  low.plate_height = 60;
  compute_stud_forces(low);
  EXPECT_EQ(low.plate_height, 70);
}

}  // namespace
