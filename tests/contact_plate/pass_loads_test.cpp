// A load hand-over file read into this program's values: every line into
// its value.
#include "pass_loads.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "contact_plate_test_support.h"
#include "folder_test_support.h"

namespace {

// A file of a suspended canopy.
const std::vector<std::string> kp2_lines = handover_lines(5);

class pass_loads_in_folder : public in_temporary_folder {
 protected:
  contact_plate_program program_;
};

std::vector<float> read_numbers(const contact_plate_values& v) {
  return {v.canopy_system_type, v.section_width,   v.section_depth,     v.load_moment,
          v.load_shear,         v.load_horizontal, v.load_eccentricity, v.load_distance,
          v.plate_height,       v.plate_width,     v.stud_diameter,     v.studs_per_row,
          v.stud_rows,          v.stud_length,     v.stud_projection,   v.plate_thickness,
          v.auto_input};
}

TEST_F(pass_loads_in_folder, each_line_lands_in_this_programs_value) {
  write_lines(kp2_max_file_name, kp2_lines);
  program_.plate.input_mode = 1;
  // GCC 12: a one-letter text assigned as a character (cmake/gcc12_work_arounds.md).
  program_.plate.stud_end_type = 'g';  // from "kv_konta.inp"
  wll_record record;
  input_faults faults;
  read_wll_file(kp2_max_file_name, record, faults);
  take_handover_values(record, program_.plate);
  EXPECT_TRUE(faults.found.empty());
  EXPECT_TRUE(recorded_errors().empty());
  const contact_plate_values& plate = program_.plate;
  const std::vector<float> expected = {5,   300, 400, 12.5f, 15,  2.03125f, 0.8125f, 3, 200,
                                       150, 12,  2,   4,     290, 6,        14,      1};
  EXPECT_EQ(read_numbers(plate), expected);
  EXPECT_EQ(plate.plate_thickness, 14);  // line 17, after the stud values
  EXPECT_EQ(plate.wll_title, handover_title);
  EXPECT_EQ(plate.wll_title.size(), 67u);
  EXPECT_EQ(plate.stud_end_type, "w");
  EXPECT_EQ(plate.input_mode, 1);  // no line of the file
}

}  // namespace
