// The load hand-over file: its bytes, a record written and read back, and
// the reader on a missing and on a short file.
#include "wll_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "folder_test_support.h"
#include "number_text.h"

namespace {

class wll_file_in_folder : public in_temporary_folder {};

// A KP2max file of a type 6 canopy on a 300 x 400 section.
wll_record sample_record() {
  wll_record r;
  r.wll_title = std::string(wll_title_text) + "Pos. 8              ";
  r.canopy_system_type = 6;
  r.precast_section_width = 300;
  r.precast_section_depth = 400;
  r.wll_moment = 12.15586f;
  r.wll_shear = 19.449375f;
  r.wll_horizontal_force = 1.4300001f;  // a 32-bit product that prints as 1.43
  r.wll_eccentricity = 0;
  r.wll_load_distance = 0;
  r.wll_plate_height = 200;
  r.wll_plate_width = 150;
  r.wll_stud_diameter = 12;
  r.wll_studs_per_row = 2;
  r.wll_stud_rows = 2;
  r.wll_stud_length = -10;
  r.wll_stud_projection = 0;
  r.wll_plate_thickness = 12;
  // GCC 12: a one-letter text assigned as a character (cmake/gcc12_work_arounds.md).
  r.wll_end_type = 'w';
  r.wll_auto = 1;
  return r;
}

// The numbers of a record in file order (lines 2 to 17 and 19).
std::vector<float> numbers_of(const wll_record& r) {
  return {r.canopy_system_type,
          r.precast_section_width,
          r.precast_section_depth,
          r.wll_moment,
          r.wll_shear,
          r.wll_horizontal_force,
          r.wll_eccentricity,
          r.wll_load_distance,
          r.wll_plate_height,
          r.wll_plate_width,
          r.wll_stud_diameter,
          r.wll_studs_per_row,
          r.wll_stud_rows,
          r.wll_stud_length,
          r.wll_stud_projection,
          r.wll_plate_thickness,
          r.wll_auto};
}

// The file of sample_record(): 19.449375 has eight significant digits, 7
// give 19.44938 (the 32-bit value is 19.4493751525...).
const std::string sample_bytes =
    "Weiterleitungslasten Vordachberechnung zu Pos: Pos. 8              \r\n"
    " 6 \r\n 300 \r\n 400 \r\n 12.15586 \r\n 19.44938 \r\n 1.43 \r\n"
    " 0 \r\n 0 \r\n 200 \r\n 150 \r\n 12 \r\n 2 \r\n 2 \r\n-10 \r\n 0 \r\n 12 \r\n"
    "w\r\n 1 \r\n";

TEST_F(wll_file_in_folder, nineteen_lines_text_alone_numbers_with_one_blank) {
  write_wll_file(kp2_max_file_name, sample_record());
  EXPECT_TRUE(recorded_errors().empty());
  EXPECT_EQ(read_bytes("KP2max.wll"), sample_bytes);
}

TEST_F(wll_file_in_folder, a_record_read_back_holds_its_printed_values_and_writes_the_same_bytes) {
  const wll_record written = sample_record();
  write_wll_file(kp2_min_file_name, written);
  const std::string first_bytes = read_bytes(kp2_min_file_name);

  wll_record read;
  read_wll_file("kp2min.WLL", read);  // names are matched regardless of case
  EXPECT_TRUE(recorded_errors().empty());
  EXPECT_EQ(read.wll_title, written.wll_title);
  EXPECT_EQ(read.wll_title.size(), 67u);
  EXPECT_EQ(read.wll_end_type, "w");
  const std::vector<float> in = numbers_of(written);
  const std::vector<float> out = numbers_of(read);
  for (std::size_t i = 0; i < in.size(); ++i) {
    SCOPED_TRACE(i);
    // Each number is the 32-bit value of its printed text.
    EXPECT_EQ(out[i], std::stof(number_text(in[i])));
  }
  EXPECT_EQ(read.wll_horizontal_force, 1.43f);
  EXPECT_EQ(read.wll_shear, 19.44938f);
  EXPECT_EQ(read.wll_stud_length, -10);

  write_wll_file(kp2_min_file_name, read);
  EXPECT_EQ(read_bytes(kp2_min_file_name), first_bytes);
}

TEST_F(wll_file_in_folder, each_number_is_named_by_the_line_that_holds_it) {
  // Guards a refusal that names the wrong line of a hand-over file: the
  // line given for a field holds that field's value in the written file.
  struct field_line {
    float wll_record::*field;
    int line;  // as the format's table gives it
  };
  const field_line cases[] = {
      {&wll_record::canopy_system_type, 2},    {&wll_record::precast_section_width, 3},
      {&wll_record::precast_section_depth, 4}, {&wll_record::wll_plate_height, 10},
      {&wll_record::wll_plate_width, 11},      {&wll_record::wll_studs_per_row, 13},
      {&wll_record::wll_stud_rows, 14},        {&wll_record::wll_stud_length, 15},
      {&wll_record::wll_plate_thickness, 17},  {&wll_record::wll_auto, 19},
  };
  wll_record record = sample_record();
  // A distinct value on each line looked at.
  record.wll_studs_per_row = 3;
  record.wll_stud_rows = 4;
  record.wll_plate_thickness = 17;
  write_wll_file(kp2_max_file_name, record);
  const std::string bytes = read_bytes(kp2_max_file_name);
  for (const field_line& c : cases) {
    SCOPED_TRACE(c.line);
    EXPECT_EQ(wll_line_number(c.field), c.line);
    std::size_t start = 0;
    for (int k = 1; k < c.line; ++k) start = bytes.find("\r\n", start) + 2;
    const std::string line = bytes.substr(start, bytes.find("\r\n", start) - start);
    EXPECT_EQ(line, number_text(record.*c.field) + " ");
  }
}

TEST_F(wll_file_in_folder, a_missing_file_gives_zero_numbers_and_keeps_both_texts) {
  wll_record record = sample_record();
  // GCC 12: a one-letter text assigned as a character (cmake/gcc12_work_arounds.md).
  record.wll_end_type = 'g';
  read_wll_file(kp1_max_file_name, record);
  // 53 for the open, then 52 for each of the 19 reads: 20 screens.
  std::vector<int> expected(20, 52);
  expected[0] = 53;
  EXPECT_EQ(recorded_errors(), expected);
  EXPECT_EQ(record.wll_title, sample_record().wll_title);
  EXPECT_EQ(record.wll_end_type, "g");
  for (const float number : numbers_of(record)) EXPECT_EQ(number, 0);
}

TEST_F(wll_file_in_folder, a_short_file_gives_one_screen_per_read_past_its_end) {
  struct short_case {
    int lines_kept;  // of the 19 written
    int reads_past;  // 19 - lines_kept
  };
  for (const short_case c : {short_case{0, 19}, short_case{7, 12}, short_case{18, 1}}) {
    SCOPED_TRACE(c.lines_kept);
    recorded_errors().clear();
    write_wll_file(kp2_max_file_name, sample_record());
    std::string bytes = read_bytes(kp2_max_file_name);
    std::size_t end = 0;
    for (int k = 0; k < c.lines_kept; ++k) end = bytes.find("\r\n", end) + 2;
    write_bytes(kp2_max_file_name, bytes.substr(0, end));

    wll_record record = sample_record();
    read_wll_file(kp2_max_file_name, record);
    EXPECT_EQ(recorded_errors(), std::vector<int>(c.reads_past, 62));
    EXPECT_EQ(record.wll_title.empty(), c.lines_kept == 0);
    EXPECT_EQ(record.wll_end_type.empty(), c.lines_kept < 18);
    EXPECT_EQ(record.wll_auto, 0);  // line 19 is past the end in every case
    EXPECT_EQ(record.wll_horizontal_force, c.lines_kept >= 7 ? 1.43f : 0);
    EXPECT_EQ(record.wll_plate_height, c.lines_kept >= 10 ? 200 : 0);
  }
}

TEST_F(wll_file_in_folder, a_file_that_cannot_be_made_gives_its_open_error_alone) {
  std::filesystem::create_directory(kp2_max_file_name);  // a folder in the file's place
  write_wll_file(kp2_max_file_name, sample_record());
  // Its 19 lines are dropped without a screen each.
  EXPECT_EQ(recorded_errors(), (std::vector<int>{70}));
  // File number 2 is free again for the next file.
  write_wll_file(kp2_min_file_name, sample_record());
  EXPECT_EQ(recorded_errors(), (std::vector<int>{70}));
  EXPECT_EQ(read_bytes(kp2_min_file_name), sample_bytes);
}

}  // namespace
