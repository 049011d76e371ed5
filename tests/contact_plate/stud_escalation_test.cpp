// The enlargement point: which step a failed proof takes, the diameter
// steps, the saved entered studs and the plate enlargement.
#include "stud_escalation.h"

#include <gtest/gtest.h>

namespace {

// A failed proof with automatic dimensioning on.
contact_plate_values failed_group(float diameter, float per_row, float rows, float step) {
  contact_plate_values plate;
  plate.auto_dimensioning_code = 111;
  plate.stud_proof_code = 112;
  plate.stud_diameter = diameter;
  plate.studs_per_row = per_row;
  plate.stud_rows = rows;
  plate.studs_per_row_step = step;
  return plate;
}

TEST(stud_escalation, straight_ends_grow_the_row_then_take_the_next_diameter) {
  // 12 mm, 2 x 2, step 1, 4 fit per row and 3 rows: 4 > 2 + 1 gives 3 per
  // row; then 4 > 3 + 1 fails, 3 > 2 + 1 fails: 2 x 2 studs of 14 mm.
  contact_plate_values plate = failed_group(12, 2, 2, 1);
  plate.studs_fit_per_row = 4;
  plate.stud_rows_fit = 3;
  ASSERT_EQ(choose_escalation_step(plate), escalation_step::studs_per_row);
  take_escalation_step(plate, escalation_step::studs_per_row);
  EXPECT_EQ(plate.studs_per_row, 3);
  ASSERT_EQ(choose_escalation_step(plate), escalation_step::stud_diameter);
  plate.plate_enlargement_code = 222;
  take_escalation_step(plate, escalation_step::stud_diameter);
  EXPECT_EQ(plate.stud_diameter, 14);
  EXPECT_EQ(plate.studs_per_row, 2);
  EXPECT_EQ(plate.stud_rows, 2);
  EXPECT_EQ(plate.plate_enlargement_code, 0);
}

TEST(stud_escalation, the_fit_tests_are_strict) {
  struct fit_case {
    float per_row, step, fit_per_row, rows, rows_fit;
    escalation_step expected;
  };
  const fit_case cases[] = {
      {2, 2, 5, 2, 2, escalation_step::studs_per_row},  // angled: 5 > 4, the row grows to 4
      {2, 2, 4, 2, 2, escalation_step::stud_diameter},  // angled: 4 is not greater than 4
      {2, 1, 3, 2, 4, escalation_step::stud_rows},      // 3 > 3 fails, 4 > 3 holds
      {2, 1, 3, 3, 4, escalation_step::stud_diameter},  // 4 > 4 fails
  };
  for (const fit_case& c : cases) {
    contact_plate_values plate = failed_group(16, c.per_row, c.rows, c.step);
    plate.studs_fit_per_row = c.fit_per_row;
    plate.stud_rows_fit = c.rows_fit;
    EXPECT_EQ(choose_escalation_step(plate), c.expected) << c.fit_per_row << " " << c.rows_fit;
  }
  contact_plate_values angled = failed_group(16, 2, 2, 2);
  angled.studs_fit_per_row = 5;
  take_escalation_step(angled, escalation_step::studs_per_row);
  EXPECT_EQ(angled.studs_per_row, 4);
  take_escalation_step(angled, escalation_step::stud_rows);
  EXPECT_EQ(angled.stud_rows, 3);
}

TEST(stud_escalation, diameters_run_through_the_standard_set) {
  // + 2 mm, then 18 -> 20, 22 or 24 -> 25, 27 -> 28; others the layout
  // makes 12 mm (an entered 13 gives 15).
  const std::pair<float, float> steps[] = {{6, 8},   {8, 10},  {10, 12}, {12, 14}, {14, 16},
                                           {16, 20}, {20, 25}, {25, 28}, {22, 25}, {23, 25},
                                           {26, 28}, {13, 15}, {2, 4}};
  for (const auto& [from, to] : steps) EXPECT_EQ(next_stud_diameter(from), to) << from;
  // At 28 mm (or more) only the plate is left.
  for (const float diameter : {28.0f, 30.0f}) {
    contact_plate_values plate = failed_group(diameter, 2, 2, 1);
    plate.studs_fit_per_row = 2;
    plate.stud_rows_fit = 2;
    ASSERT_EQ(choose_escalation_step(plate), escalation_step::plate);
    take_escalation_step(plate, escalation_step::plate);
    EXPECT_EQ(plate.plate_enlargement_code, 222);
    EXPECT_EQ(plate.stud_diameter, diameter);
  }
}

TEST(stud_escalation, saves_the_entered_studs_without_a_failed_proof_to_act_on) {
  struct arrival {
    float auto_code, proof_code;
  };
  // First arrival (code 0), automatic dimensioning off with a failed proof,
  // and a code of 100 (not above 100).
  for (const arrival a : {arrival{111, 0}, arrival{0, 112}, arrival{111, 100}}) {
    contact_plate_values plate = failed_group(-14, -3, 2.5, 1);
    plate.auto_dimensioning_code = a.auto_code;
    plate.stud_proof_code = a.proof_code;
    plate.studs_fit_per_row = 10;
    ASSERT_EQ(choose_escalation_step(plate), escalation_step::save_entered_studs);
    take_escalation_step(plate, escalation_step::save_entered_studs);
    EXPECT_EQ(plate.stud_diameter, 14);
    EXPECT_EQ(plate.studs_per_row, 3);
    EXPECT_EQ(plate.stud_rows, 2.5);
    EXPECT_EQ(plate.saved_stud_diameter, 14);
    EXPECT_EQ(plate.saved_studs_per_row, 3);
    EXPECT_EQ(plate.saved_stud_rows, 2.5);
  }
}

TEST(enlarge_plate, grows_the_height_by_10_and_the_width_by_5_within_the_section) {
  struct plate_case {
    float section_width, width, expected_width;
  };
  // 200 x 150: in 300 wide 210 x 155; in 152 wide 210 x 150; 155 + 5 = 160
  // in 160 wide still grows (<=), and so does 123.4 + 5 = 128.4 in 128.4
  // wide, decided on the decimals (the binary sum lies above the stored
  // 128.4).
  ASSERT_GT(static_cast<long double>(123.4f) + 5, 128.4f);
  for (const plate_case c : {plate_case{300, 150, 155}, plate_case{152, 150, 150},
                             plate_case{160, 155, 160}, plate_case{128.4f, 123.4f, 128.4f}}) {
    contact_plate_values plate;
    plate.section_width = c.section_width;
    plate.plate_height = 200;
    plate.plate_width = c.width;
    plate.saved_stud_diameter = 13;
    plate.saved_studs_per_row = 1;
    plate.saved_stud_rows = 3;
    enlarge_plate(plate);
    EXPECT_EQ(plate.plate_height, 210);
    EXPECT_EQ(plate.plate_width, c.expected_width);
    EXPECT_EQ(plate.stud_diameter, 13);  // as entered, before the layout's corrections
    EXPECT_EQ(plate.studs_per_row, 1);
    EXPECT_EQ(plate.stud_rows, 3);
  }
}

}  // namespace
