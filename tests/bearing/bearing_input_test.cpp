// Reading "kv_lager.inp", its corrections and the working material.
#include "bearing_input.h"

#include <gtest/gtest.h>

#include <ostream>

#include "folder_test_support.h"

namespace {

// Gives each test a temporary folder and a full input file. Only the designation line varies, so a
// wrong number in the result points to how that line was read.
class bearing_input_file : public in_temporary_folder {
 protected:
  // After the first line the file alternates a caption line with its value line. Both loads are
  // negative on purpose: a reader that already dropped the sign would fail the first test.
  static void write_input(const std::string& designation_line) {
    write_lines("KV_LAGER.INP", {"KV-Statik Eingabe",
                                 "Position:",
                                 "Pos. 7",
                                 "Titel:",
                                 "Lager Achse B",
                                 "Auflagerbezeichnung:",
                                 designation_line,
                                 "Traegerhoehe:",
                                 "80",
                                 "Ausklinkung:",
                                 "30",
                                 "Auflagerlaenge:",
                                 "20",
                                 "Auflagerbreite:",
                                 "30",
                                 "Vertikalkraft:",
                                 "-250",
                                 "Horizontalkraft:",
                                 "-25",
                                 "Verdrehung:",
                                 "10"});
  }
  static bearing_program read(const std::string& designation_line) {
    write_input(designation_line);
    bearing_program program;
    // The blank pad is filled before the read, because the program is handed over with its line
    // texts already set up.
    program.lines.blank_pad = std::string(62, ' ');
    read_bearing_input(program);
    return program;
  }
};

TEST_F(bearing_input_file, reads_head_and_eight_values) {
  const bearing_program program = read("Achse B / 3");
  EXPECT_TRUE(recorded_errors().empty());
  EXPECT_TRUE(program.faults.found.empty());
  // Both head texts come back padded with blanks to a fixed width: 6 + 14 = 20 characters for the
  // position, 13 + 53 = 66 for the title.
  EXPECT_EQ(program.head.position_number, "Pos. 7" + std::string(14, ' '));
  EXPECT_EQ(program.head.title_line, "Lager Achse B" + std::string(53, ' '));
  const bearing_values& b = program.bearing;
  EXPECT_EQ(b.support_designation, "Achse B / 3");
  EXPECT_EQ(b.beam_height, 80);
  EXPECT_EQ(b.notch_height, 30);
  EXPECT_EQ(b.support_length, 20);
  EXPECT_EQ(b.support_width, 30);
  EXPECT_EQ(b.vertical_load, -250);  // made positive by the corrections, not here
  EXPECT_EQ(b.horizontal_load, -25);
  EXPECT_EQ(b.rotation_angle, 10);
}

// Guards against a comma in the designation shifting every later value.
TEST_F(bearing_input_file, a_comma_in_the_designation_shifts_nothing) {
  const bearing_program program = read("Achse B, 3");
  EXPECT_TRUE(recorded_errors().empty());
  EXPECT_TRUE(program.faults.found.empty());  // the designation is no text value line
  EXPECT_EQ(program.bearing.support_designation, "Achse B, 3");
  // First and last number after the designation. A shift by one field would show in both: the
  // rotation, for example, would take the horizontal load -25 instead of 10.
  EXPECT_EQ(program.bearing.beam_height, 80);
  EXPECT_EQ(program.bearing.rotation_angle, 10);
}

// A quote counts as opening even after leading blanks, and it keeps a comma inside the text.
// Without quotes the trimmed line is the designation, commas included.
TEST(designation_of_line, quoted_or_whole_line) {
  const struct {
    const char* line;
    const char* designation;
  } cases[] = {
      {"Achse B / 3", "Achse B / 3"},
      {"  Achse B, 3 \t ", "Achse B, 3"},          // leading and trailing blanks dropped
      {" \"Achse, B\" Rest", "Achse, B"},          // up to the closing quote
      {"\"offen, ohne Ende", "offen, ohne Ende"},  // no closing quote: the rest of the line
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(designation_of_line(c.line), c.designation) << c.line;
}

// All rows must end at +250 and +20 kN, whatever the sign read. A mark is set only where a sign
// was changed, and none of these notches may be altered.
TEST(correct_bearing_input, notch_and_loads) {
  const struct {
    float beam_height, notch_height, corrected_notch;
    float vertical_load, horizontal_load;
    bool vertical_marked, horizontal_marked;
  } cases[] = {
      {40, 28, 28, -250, -20, true, true},  // exactly 12 cm left: unchanged
      {60, -5, -5, 250, -20, false, true},  // a negative notch is refused before: left as read
      {10, 0, 0, -250, 20, true, false},    // a beam under 12 cm without notch stays plain
      {60, 0, 0, 250, 20, false, false},
  };
  for (const auto& c : cases) {
    bearing_values bearing;
    bearing.beam_height = c.beam_height;
    bearing.notch_height = c.notch_height;
    bearing.vertical_load = c.vertical_load;
    bearing.horizontal_load = c.horizontal_load;
    correct_bearing_input(bearing);
    EXPECT_EQ(bearing.notch_height, c.corrected_notch) << c.beam_height << " " << c.notch_height;
    EXPECT_EQ(bearing.vertical_load, 250);
    EXPECT_EQ(bearing.horizontal_load, 20);
    EXPECT_EQ(bearing.vertical_load_corrected, c.vertical_marked);
    EXPECT_EQ(bearing.horizontal_load_corrected, c.horizontal_marked);
  }
}

TEST(select_working_material, takes_the_values_of_the_active_standard) {
  bearing_program program;
  material_selection& m = program.materials;
  m.concrete_class_b = 55;
  m.beta_r = 30;
  m.rebar_key_b = 500;
  m.concrete_class_c = 30;
  // Rounded to 32 bits once, here. The check below compares with this stored value, so the
  // selection has to copy it and not work it out anew.
  m.beta_r_c = static_cast<float>(38 / 1.75L);
  m.f_yk = 500;

  // 111 takes the values of the "_b" and beta_r group, 112 those of the "_c" and f_yk group.
  m.norm_code = 111;
  select_working_material(program);
  EXPECT_EQ(program.bearing.concrete_class, 55);
  EXPECT_EQ(program.bearing.beta_r, 30);
  EXPECT_EQ(program.bearing.beta_s, 500);

  m.norm_code = 112;
  // Both steels stand at 500 up to here, so beta_s could not tell which one was taken; 450 makes
  // the source visible. The same program is used again, so the second selection must also
  // overwrite the first.
  m.f_yk = 450;
  select_working_material(program);
  EXPECT_EQ(program.bearing.concrete_class, 30);
  EXPECT_EQ(program.bearing.beta_r, m.beta_r_c);
  EXPECT_EQ(program.bearing.beta_s, 450);
}

}  // namespace
