// The stud layout: corrections, distances, the counts that fit, the
// restarts, and the forces of one stud.
#include "stud_layout.h"

#include <gtest/gtest.h>

namespace {

contact_plate_values group(float diameter, float per_row, float rows, float section_width,
                           float plate_width, float plate_height) {
  contact_plate_values plate;
  plate.stud_diameter = diameter;
  plate.studs_per_row = per_row;
  plate.stud_rows = rows;
  plate.section_width = section_width;
  plate.plate_width = plate_width;
  plate.plate_height = plate_height;
  return plate;
}

TEST(lay_out_studs, lays_out_the_worked_group_and_its_stud_forces) {
  // d 12, 2 x 2 on 200 x 150 in a section 300 wide:
  // n 4; (1.2)^2 x 3.1416 / 4 x 4 = 4.5239 cm2; margin (300 - 150) / 2 = 75;
  // edge 24 (75 >= 12); to the side face 99; axis 48; INT((48 + 48) / 10) x
  // 10 = 90 before, now 96 rounded up to 100 (unused here: the plate holds
  // more); fit INT((150 - 48) / 48) + 1 = 3 across, INT(152 / 48) + 1 = 4
  // down. b = (150 - 48) / 2 = 51; e 10.2 gives k = 10.2 / 51 + 1 = 1.2.
  // V 20, H 5, tension from the moment 65, a 50:
  //   Max T = 20 / 4 x 1.2 = 6
  //   Max Z = (5 + 65) / 2 x 1.2 + 20 / 2 x 50 / (200 - 48) = 42 + 3.2895 = 45.2895
  contact_plate_values plate = group(12, 2, 2, 300, 150, 200);
  plate.load_shear = 20;
  plate.load_horizontal = 5;
  plate.tension_from_moment = 65;
  plate.load_distance = 50;
  plate.load_eccentricity = 10.2f;
  lay_out_studs(plate);
  EXPECT_EQ(plate.stud_count, 4);
  EXPECT_NEAR(plate.stud_area_total, 4.5239, 0.00005);
  EXPECT_EQ(plate.plate_side_margin, 75);
  EXPECT_EQ(plate.stud_edge_distance, 24);
  EXPECT_EQ(plate.stud_to_section_edge, 99);
  EXPECT_EQ(plate.stud_axis_distance, 48);
  EXPECT_EQ(plate.min_plate_size, 100);
  EXPECT_EQ(plate.studs_fit_per_row, 3);
  EXPECT_EQ(plate.stud_rows_fit, 4);
  EXPECT_EQ(plate.studs_per_row, 2);
  EXPECT_EQ(plate.stud_rows, 2);
  EXPECT_NEAR(plate.stud_shear_force, 6, 1e-5);
  EXPECT_NEAR(plate.stud_tension_force, 45.2895, 0.00005);
}

TEST(lay_out_studs, edge_distances_near_the_side_face) {
  struct edge_case {
    float section_width, plate_width;
    float margin, edge_distance, to_section_edge, min_plate_size, plate_width_after, fit_per_row;
  };
  const edge_case cases[] = {
      // margin 25 >= 12: edge 24, 25 + 24 = 49 < 60: edge 60 - 25 = 35, 49 kept;
      // min 70 + 48 = 118 rounded up to 120; fit INT((150 - 70) / 48) + 1 =
      // 2: the plate holds them and stays.
      {200, 150, 25, 35, 49, 120, 150, 2},
      // margin 5 < 12: edge 36, 41 < 60: edge 55; two studs need 110 + 48 =
      // 158 -> 160 (was INT(158 / 10) x 10 = 150, 8 mm short); fit
      // INT(40 / 48) + 1 = 1: the plate grows from 150 to 160. Laid out
      // again: margin 0, edge 36, 36 < 60: edge 60; 168 -> 170, fit
      // INT(40 / 48) + 1 = 1: 170, past the section. Its margin -5 and
      // -5 + 36 = 31 to the side face; the edge 60 stays; fit INT(50 / 48)
      // + 1 = 2.
      {160, 150, -5, 60, 31, 170, 170, 2},
      // wide section, plate 80: fit INT(32 / 48) + 1 = 1, min 96 -> 100
      // (was 90): width 100, margin (1000 - 100) / 2 = 450, 450 + 24 = 474.
      {1000, 80, 450, 24, 474, 100, 100, 2},
      // plate 92 cannot hold two studs 48 apart with 24 mm edges (96): it
      // grows to 100 (it stayed 92 when the minimum was rounded down).
      {1000, 92, 450, 24, 474, 100, 100, 2},
  };
  for (const edge_case& c : cases) {
    SCOPED_TRACE(c.plate_width);
    contact_plate_values plate = group(12, 2, 2, c.section_width, c.plate_width, 200);
    lay_out_studs(plate);
    EXPECT_EQ(plate.plate_side_margin, c.margin);
    EXPECT_EQ(plate.stud_edge_distance, c.edge_distance);
    EXPECT_EQ(plate.stud_to_section_edge, c.to_section_edge);
    EXPECT_EQ(plate.min_plate_size, c.min_plate_size);
    EXPECT_EQ(plate.plate_width, c.plate_width_after);
    EXPECT_EQ(plate.studs_fit_per_row, c.fit_per_row);
  }
}

TEST(lay_out_studs, the_smallest_plate_rounds_up_and_may_exceed_the_section) {
  // d 16 in a section 100 wide, plate 100: margin 0 < 16, edge 48, 48 < 60:
  // edge 60; axis 64; 120 + 64 = 184 rounds up to 190 (down to 180 before);
  // fit INT(-20 / 64) + 1 = 0: the plate becomes 190, wider than the section.
  contact_plate_values plate = group(16, 2, 2, 100, 100, 300);
  lay_out_studs(plate);
  EXPECT_EQ(plate.min_plate_size, 190);
  EXPECT_EQ(plate.plate_width, 190);
  EXPECT_EQ(plate.studs_fit_per_row, 2);
  // Formed from the listed plate: (100 - 190) / 2 = -45, -45 + 3 x 16 = 3;
  // the edge distance it was widened for stays.
  EXPECT_EQ(plate.plate_side_margin, -45);
  EXPECT_EQ(plate.stud_to_section_edge, 3);
  EXPECT_EQ(plate.stud_edge_distance, 60);
  // Steps 10 to 12 use the grown plate: b = (190 - 120) / 2 = 35.
  contact_plate_values eccentric = group(16, 2, 2, 100, 100, 300);
  eccentric.load_shear = 8;
  eccentric.load_eccentricity = 15;
  lay_out_studs(eccentric);
  EXPECT_FLOAT_EQ(eccentric.stud_shear_force, 2.857143f);  // 8 / 4 x (15 / 35 + 1)
}

TEST(lay_out_studs, corrects_diameter_and_counts_and_lowers_what_does_not_fit) {
  struct group_case {
    float diameter, per_row, rows, plate_width;
    float expected_diameter, expected_per_row, expected_rows, count, area;
  };
  const group_case cases[] = {
      // 13 mm becomes 12, 1 per row 2; n 6, 1.44 x 3.1416 / 4 x 6 = 6.7859.
      {13, 1, 3, 150, 12, 2, 3, 6, 6.7859f},
      // plate 100, 4 per row: INT(52 / 48) + 1 = 2 fit: laid out again with 2.
      {12, 4, 2, 100, 12, 2, 2, 4, 4.5239f},
      // 2.5 per row with 2 fitting: 2.5 > 2, becomes 2.
      {12, 2.5, 2, 100, 12, 2, 2, 4, 4.5239f},
      // 9 rows on a plate 200 high, 4 fit: lowered to 4.
      {12, 2, 9, 150, 12, 2, 4, 8, 9.0478f},
      // 0 and -3 become 2.
      {0, -3, 0, 150, 12, 2, 2, 4, 4.5239f},
  };
  for (const group_case& c : cases) {
    SCOPED_TRACE(c.per_row);
    contact_plate_values plate = group(c.diameter, c.per_row, c.rows, 300, c.plate_width, 200);
    lay_out_studs(plate);
    EXPECT_EQ(plate.stud_diameter, c.expected_diameter);
    EXPECT_EQ(plate.studs_per_row, c.expected_per_row);
    EXPECT_EQ(plate.stud_rows, c.expected_rows);
    EXPECT_EQ(plate.stud_count, c.count);
    EXPECT_NEAR(plate.stud_area_total, c.area, 0.00005);
  }
}

// Guards: a plate widened for its studs proved with the side distances of
// the narrower plate it was before.
TEST(lay_out_studs, a_widened_plate_is_laid_out_again_as_it_now_is) {
  struct widening_case {
    const char* what;
    float section_width, plate_width;
    float width_after, margin, edge_distance, to_section_edge;
  };
  // 2 x 2 straight studs of 28 mm, plate 400 high: axis 4 x 28 = 112.
  const widening_case cases[] = {
      // Margin 85 >= 28: edge 56, 85 + 56 = 141; fit INT(118 / 112) + 1 =
      // 2: the plate holds them and stays.
      {"holds its studs", 400, 230, 230, 85, 56, 141},
      // Margin 42: edge 56, 98 to the face; 112 + 112 = 224 -> 230, fit
      // INT(88 / 112) + 1 = 1: 230. Again: margin 27 < 28: edge 84, 111;
      // 168 + 112 = 280, fit INT(62 / 112) + 1 = 1: 280. Again: margin 2:
      // edge 84, 86 >= 60; fit INT(112 / 112) + 1 = 2.
      {"widened twice", 284, 200, 280, 2, 84, 86},
      // The same up to 280, which is the section width: margin 0, 84.
      {"widened to the section width", 280, 200, 280, 0, 84, 84},
      // 230 leaves 24.5 < 28: edge 84, and 280 > 279: past the section.
      // Margin -0.5, -0.5 + 84 = 83.5; the edge 84 stays.
      {"widened past the section", 279, 200, 280, -0.5f, 84, 83.5f},
  };
  for (const widening_case& c : cases) {
    SCOPED_TRACE(c.what);
    contact_plate_values plate = group(28, 2, 2, c.section_width, c.plate_width, 400);
    lay_out_studs(plate);
    EXPECT_EQ(plate.plate_width, c.width_after);
    EXPECT_EQ(plate.plate_height, 400);
    EXPECT_EQ(plate.plate_side_margin, c.margin);
    EXPECT_EQ(plate.stud_edge_distance, c.edge_distance);
    EXPECT_EQ(plate.stud_to_section_edge, c.to_section_edge);
    EXPECT_EQ(plate.studs_fit_per_row, 2);  // the listed plate holds its studs
    EXPECT_LE(2 * plate.stud_edge_distance + plate.stud_axis_distance, plate.plate_width);
  }
}

TEST(lay_out_studs, each_round_of_the_60_mm_rule_ends_past_the_section) {
  // d 16 straight in a section 180 wide, plate 100: the outer stud kept
  // 60 mm from the side face costs as much width as each round adds, so the
  // plate grows 130, 140, 150, 160, 170, 180 (margins 40 to 0: edges 32,
  // 35, 40, 48, 50, 55, then 60 for 184 -> 190) and ends past the section.
  contact_plate_values plate = group(16, 2, 2, 180, 100, 400);
  lay_out_studs(plate);
  EXPECT_EQ(plate.plate_width, 190);
  EXPECT_EQ(plate.stud_edge_distance, 60);
  EXPECT_EQ(plate.plate_side_margin, -5);
  EXPECT_EQ(plate.stud_to_section_edge, 43);  // -5 + 3 x 16
}

TEST(lay_out_studs, the_cycle_s_angled_end_widens_the_axis_distance) {
  struct axis_case {
    float diameter;
    const char* end_type;
    float axis_distance;
  };
  const axis_case cases[] = {
      {20, "w", 140},                 // roller 7 x 20, also in the first cycle of a run
      {20, "W", 140}, {20, "", 80},   // straight: 4 d
      {20, "g", 80},  {16, "w", 64},  // roller 4 x 16 equals 4 d
  };
  for (const axis_case& c : cases) {
    contact_plate_values plate = group(c.diameter, 2, 2, 600, 500, 500);
    plate.stud_end_type = c.end_type;
    // GCC 12: a one-letter text assigned as a character (cmake/gcc12_work_arounds.md).
    plate.decided_end_type = 'w';       // an earlier decision is not read
    plate.bending_roller_diameter = 7;  // kept where the end is not angled
    lay_out_studs(plate);
    EXPECT_EQ(plate.stud_axis_distance, c.axis_distance) << c.end_type;
    const bool angled = std::string(c.end_type) == "w" || std::string(c.end_type) == "W";
    EXPECT_EQ(plate.bending_roller_diameter, angled ? plate.stud_axis_distance : 7);
  }
}

TEST(is_standard_stud_diameter, knows_the_nine_diameters) {
  for (const float d : {6.0f, 8.0f, 10.0f, 12.0f, 14.0f, 16.0f, 20.0f, 25.0f, 28.0f})
    EXPECT_TRUE(is_standard_stud_diameter(d));
  for (const float d : {0.0f, 13.0f, 18.0f, 30.0f, 12.5f, -12.0f}) {
    EXPECT_FALSE(is_standard_stud_diameter(d)) << d;
  }
}

}  // namespace
