// The lines of the first half of a pass's block: the pass head, the grade
// line of both standards, loads with their design values, the concrete
// stress and its verdict, the stud choice.
#include "load_stud_listing.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The line that starts with `prefix`; empty when there is none.
std::string line_starting(const block_lines& lines, const std::string& prefix) {
  for (const std::string& line : lines) {
    if (line.rfind(prefix, 0) == 0) return line;
  }
  return "";
}

contact_plate_values four_12_mm_studs() {
  contact_plate_values plate;
  plate.section_width = 300;
  plate.section_depth = 400;
  plate.stud_diameter = 12;
  plate.studs_per_row = 2;
  plate.stud_rows = 2;
  plate.stud_count = 4;
  plate.stud_area_total = 4.5239f;
  plate.concrete_stress_allow = 1.034f;
  return plate;
}

TEST(load_stud_listing, load_lines_hold_the_1_fold_and_the_design_value_in_their_columns) {
  struct load_case {
    float moment, shear, horizontal;
    const char* moment_line;
    const char* shear_line;
    const char* horizontal_line;
  };
  // Design value 1.4 x load, rounded to 32 bits and then half up: 10 ->
  // 14.00, 0.5 -> 0.70, 0.125 -> 0.13 and 0.175 (stored 0.17499999) ->
  // 0.17; 123455 -> 172837 needs six integer places: "%" and the line grows.
  const load_case cases[] = {
      {10, 0.5f, 0, "Moment             =   10.00 kNm          14.00 kNm",
       "Querkraft          =    0.50 kN            0.70 kN",
       "Horizontalkraft    =    0.00 kN            0.00 kN"},
      {0.125f, 99999.99f, 123455, "Moment             =    0.13 kNm           0.17 kNm",
       "Querkraft          =99999.99 kN        %139999.98 kN",
       "Horizontalkraft    =%123455.00 kN        %172837.00 kN"},
  };
  for (const load_case& c : cases) {
    contact_plate_values plate = four_12_mm_studs();
    plate.load_moment = c.moment;
    plate.load_shear = c.shear;
    plate.load_horizontal = c.horizontal;
    const block_lines lines = section_to_stud_force_lines(plate, material_selection{});
    EXPECT_EQ(line_starting(lines, "Moment"), c.moment_line);
    EXPECT_EQ(line_starting(lines, "Querkraft"), c.shear_line);
    EXPECT_EQ(line_starting(lines, "Horizontalkraft"), c.horizontal_line);
  }
  // E3 is 32 + 19 characters: the 1-fold field in columns 21 to 28, the
  // design field in 40 to 47.
  EXPECT_EQ(std::string(cases[0].moment_line).size(), 51u);
  EXPECT_EQ(std::string(cases[0].moment_line).substr(20, 8), "   10.00");
  EXPECT_EQ(std::string(cases[0].moment_line).substr(39, 8), "   14.00");
}

TEST(load_stud_listing, the_grade_line_names_the_grades_of_the_active_standard) {
  material_selection m;
  m.concrete_name_b = "B55";
  m.rebar_name_b = "BSt 500/550";
  m.concrete_name_c = "C 45/55";
  m.rebar_name_c = "BSt 500S(B)";
  m.steel_name = "S 355";
  m.norm_code = 111;
  EXPECT_EQ(material_grade_line(m), "Beton B55  Bolzenstahl BSt 500/550  Profilstahl S 355");
  m.norm_code = 112;
  EXPECT_EQ(material_grade_line(m), "Beton C 45/55  Bolzenstahl BSt 500S(B)  Profilstahl S 355");
}

TEST(load_stud_listing, the_concrete_stress_line_shows_a_stress_not_below_the_allowable_as_failed) {
  struct stress_case {
    float stress;
    block_lines lines;
  };
  // Guards the fixed " < zul. = " of a stress that reaches the allowable.
  const stress_case cases[] = {
      {0.5f, {"max. Beton-Spannung =  0.500 < zul. =  1.034 kN/cm2"}},
      {1.034f, {"max. Beton-Spannung =  1.034 > zul. =  1.034 kN/cm2", concrete_stress_advice}},
      {123.4f, {"max. Beton-Spannung = %123.400 > zul. =  1.034 kN/cm2", concrete_stress_advice}},
  };
  for (const stress_case& c : cases) {
    contact_plate_values plate = four_12_mm_studs();
    plate.concrete_stress = c.stress;
    EXPECT_EQ(concrete_stress_lines(plate), c.lines) << c.stress;
  }
  EXPECT_EQ(std::string(concrete_stress_advice),
            "Beton-Spannung zu gross, Plattengroesse NEU waehlen !");
}

TEST(load_stud_listing, number_items_and_the_stud_choice) {
  contact_plate_values plate = four_12_mm_studs();
  plate.load_eccentricity = 0.5f;
  EXPECT_EQ(stud_choice_line(plate), "Gewaehlt wurden  4  Bolzen  d= 12  mm  =   4.5 cm2");
  const block_lines lines = section_to_stud_force_lines(plate, material_selection{});
  // A number item below 1 has no 0 before the point.
  EXPECT_EQ(line_starting(lines, "Aussermitte"), "Aussermitte zur Symmetrieachse (mm)     =  .5 ");
  EXPECT_EQ(line_starting(lines, "Breite"), "Breite (mm)            =  300 ");
  EXPECT_EQ(line_starting(lines, std::string(16, ' ')),
            std::string(16, ' ') + std::string(22, '='));
}

TEST(load_stud_listing, the_pass_head_and_the_spacing_follow_the_input_mode) {
  contact_plate_values plate = four_12_mm_studs();
  const std::string title = "Weiterleitungslasten Vordachberechnung zu Pos: Pos. 12345678901234567";
  plate.wll_title = title;
  struct mode_case {
    float input_mode;
    float pass_number;
    std::size_t head_lines;
    std::size_t body_lines;  // 54 or 50 in all
  };
  const mode_case cases[] = {{0, 0, 6, 44}, {2, 0, 6, 44}, {1, 1, 12, 42}, {1, 3, 12, 42}};
  for (const mode_case& c : cases) {
    plate.input_mode = c.input_mode;
    plate.pass_number = c.pass_number;
    const block_lines head = pass_head_lines(plate);
    ASSERT_EQ(head.size(), c.head_lines) << c.input_mode;
    EXPECT_EQ(section_to_stud_force_lines(plate, material_selection{}).size(), c.body_lines);
    if (c.head_lines == 6) continue;
    EXPECT_EQ(head[7], title.substr(0, 60));
    EXPECT_EQ(head[8], c.pass_number == 1 ? "Fuer die untere Kontaktplatte  KP2  Lastfall Max"
                                          : "Fuer die obere  Kontaktplatte  KP1  Lastfall Max");
    EXPECT_EQ(head[10], "");
    EXPECT_EQ(head[11], "");
  }
}

}  // namespace
