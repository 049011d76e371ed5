// Reading "kv_konta.inp": every pair into its value, the head, the stud end
// type with and without quotes, and the missing and the short file.
#include "plate_input.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "contact_plate_test_support.h"
#include "folder_test_support.h"

namespace {

class plate_input_in_folder : public in_temporary_folder {
 protected:
  plate_input_in_folder() { program_.lines.blank_pad = std::string(blank_pad_columns, ' '); }

  // The 41 lines with a distinct value on each value line, so that a value
  // read into the wrong field shows.
  static std::vector<std::string> input_lines(const std::string& title = "Kontaktplatte Achse B",
                                              const std::string& end_type = "w") {
    return input_file_lines({"2", "300", "500", "5.5", "10", "4", "-3", "50", "200", "150", "12",
                             "14", "3", "2", "250", "6", end_type, "1"},
                            title);
  }

  // Every number of the input values, in file order without the text.
  static std::vector<float> numbers_of(const contact_plate_values& v) {
    return {v.input_mode,      v.section_width,     v.section_depth, v.load_moment,  v.load_shear,
            v.load_horizontal, v.load_eccentricity, v.load_distance, v.plate_height, v.plate_width,
            v.plate_thickness, v.stud_diameter,     v.studs_per_row, v.stud_rows,    v.stud_length,
            v.stud_projection, v.auto_input};
  }

  contact_plate_program program_;
};

TEST_F(plate_input_in_folder, each_value_line_lands_in_its_value) {
  write_lines(contact_plate_input_name, input_lines());
  read_input_file(program_);
  EXPECT_TRUE(recorded_errors().empty());
  const std::vector<float> expected = {2,   300, 500, 5.5, 10, 4,   -3, 50, 200,
                                       150, 12,  14,  3,   2,  250, 6,  1};
  EXPECT_EQ(numbers_of(program_.plate), expected);
  EXPECT_EQ(program_.plate.stud_end_type, "w");
  EXPECT_EQ(program_.head.position_number, "Pos. 7" + std::string(14, ' '));
  EXPECT_EQ(program_.head.title_line, "Kontaktplatte Achse B" + std::string(45, ' '));
  EXPECT_FALSE(file_is_open(data_file_number));
  // The label of the last pair went through the line buffer.
  EXPECT_EQ(program_.lines.line_buffer, "Automatische Bemessung:");
}

TEST_F(plate_input_in_folder, stud_end_and_short_title_as_written) {
  struct text_case {
    std::string title_written;
    std::string end_written;
    std::string title_line;  // the title padded by the 62 blanks, cut to 66
    std::string stud_end_type;
  };
  const std::vector<text_case> cases = {
      {"Abc", "w", "Abc" + std::string(62, ' '), "w"},  // under 4 characters: 65 columns
      {"Abcd", "\"w\"", "Abcd" + std::string(62, ' '), "w"},
      {std::string(70, 'T'), "  g  ", std::string(66, 'T'), "g"},
  };
  for (const text_case& c : cases) {
    SCOPED_TRACE(c.title_written + " / " + c.end_written);
    write_lines(contact_plate_input_name, input_lines(c.title_written, c.end_written));
    read_input_file(program_);
    EXPECT_EQ(program_.head.title_line, c.title_line);
    EXPECT_EQ(program_.plate.stud_end_type, c.stud_end_type);
    EXPECT_EQ(program_.plate.auto_input, 1);  // the read after the text stays in step
  }
  EXPECT_TRUE(recorded_errors().empty());
}

TEST_F(plate_input_in_folder, a_short_file_is_gathered_naming_its_first_missing_line_once) {
  // The first line that is not there: a head line, a label line or a value
  // line (named with its label); the reads after it add nothing.
  struct short_case {
    int lines_kept;  // of the 41
    const char* message;
  };
  for (const short_case c : {
           short_case{0, "Zeile 1 fehlt: die Datei ist leer."},
           short_case{24, "Zeile 25 (Plattenbreite [mm]) fehlt: die Datei endet nach Zeile 24."},
           short_case{39, "Zeile 40 fehlt: die Datei endet nach Zeile 39."},
           short_case{40,
                      "Zeile 41 (Automatische Bemessung) fehlt: die Datei endet nach Zeile 40."},
       }) {
    SCOPED_TRACE(c.lines_kept);
    std::vector<std::string> lines = input_lines();
    lines.resize(static_cast<std::size_t>(c.lines_kept));
    write_lines(contact_plate_input_name, lines);
    program_.faults = {};
    read_input_file(program_);
    ASSERT_EQ(program_.faults.found.size(), 1U);
    EXPECT_EQ(fault_text(program_.faults.found[0]), c.message);
    EXPECT_EQ(program_.plate.auto_input, 0);
    EXPECT_FALSE(file_is_open(data_file_number));
  }
  EXPECT_TRUE(recorded_errors().empty());
}

TEST_F(plate_input_in_folder, a_missing_file_gives_42_screens_zero_numbers_and_the_stale_buffer) {
  // What read_project_file leaves: the seventh project value.
  program_.lines.line_buffer = "Ingenieurbuero Beispiel";
  for (float contact_plate_values::*value :
       {&contact_plate_values::input_mode, &contact_plate_values::section_width,
        &contact_plate_values::plate_thickness, &contact_plate_values::auto_input}) {
    program_.plate.*value = 7;
  }
  read_input_file(program_);
  std::vector<int> expected(42, 52);  // 53 for the open, 52 for each of the 41 reads
  expected[0] = 53;
  EXPECT_EQ(recorded_errors(), expected);
  for (const float number : numbers_of(program_.plate)) EXPECT_EQ(number, 0);
  EXPECT_EQ(program_.plate.stud_end_type, "");
  EXPECT_EQ(program_.head.position_number, "Ingenieurbuero Beisp");
  EXPECT_EQ(program_.head.title_line, "Ingenieurbuero Beispiel" + std::string(43, ' '));
}

}  // namespace
