/*
 * Fills the staircase's working values from the input file through one table of member pointers.
 * The table's order is the file's order, and reading and look-up share it: index k stands both for
 * a member of program.stair and for its entry in program.input_lines. The material set and the
 * live load are settled by separate calls.
 */
#include "stair_input.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "input_file_head.h"
#include "input_readers.h"
#include "text_files.h"
#include "typed_value_checks.h"

namespace {

// The 19 values in the order of the file.
constexpr float staircase_values::*input_values[] = {
    &staircase_values::stair_length,
    &staircase_values::stair_height,
    &staircase_values::riser_count,
    &staircase_values::stair_thickness,
    &staircase_values::tread_first,
    &staircase_values::tread_general,
    &staircase_values::tread_last,
    &staircase_values::riser_first,
    &staircase_values::riser_general,
    &staircase_values::riser_last,
    &staircase_values::landing_height_bottom,
    &staircase_values::corbel_height_bottom,
    &staircase_values::corbel_length_bottom,
    &staircase_values::landing_height_top,
    &staircase_values::corbel_height_top,
    &staircase_values::corbel_length_top,
    &staircase_values::stair_finish_load,
    &staircase_values::stair_soffit_load,
    &staircase_values::stair_live_load,
};
static_assert(sizeof input_values / sizeof input_values[0] == 19);

}  // namespace

void read_stair_input(staircase_program& program) {
  open_file(stair_input_name, file_mode::reading, data_file_number);
  read_input_file_head(data_file_number, program.faults, program.head, program.lines);
  // The number is kept twice, so a later change of the working value in program.stair leaves the
  // typed one intact for messages.
  for (std::size_t k = 0; k < std::size(input_values); ++k) {
    program.input_lines[k] = read_labelled_number(data_file_number, program.faults);
    program.stair.*input_values[k] = program.input_lines[k].value;
  }
  gather_lines_not_read(data_file_number, program.faults);
  close_file(data_file_number);
  staircase_values& s = program.stair;
  s.typed_corbel_length_bottom = s.corbel_length_bottom;
  s.typed_corbel_length_top = s.corbel_length_top;
}

const labelled_number& typed_line(const staircase_program& program,
                                  float staircase_values::*value) {
  // A linear search by member pointer: riser_count is found at index 2 and gives input_lines[2]. A
  // member missing from the table would give index 19, past the last entry read.
  const auto at = std::find(std::begin(input_values), std::end(input_values), value);
  return program.input_lines.at(static_cast<std::size_t>(at - std::begin(input_values)));
}

void take_stair_material_set(staircase_program& program) {
  // Also copies tau_03 and the moduli, which the staircase does not read.
  take_active_material_values(program.materials, program.working);
  program.stair.stair_concrete_class = program.materials.norm_code == norm_din_1045_88
                                           ? program.materials.concrete_class_b
                                           : program.materials.concrete_class_c;
}

void correct_live_load(staircase_values& stair) {
  // The sign goes first: -3.5 becomes 3.5 and stays. Tested before that, it would fall to the
  // default of 1.0.
  take_magnitude_marked(stair.stair_live_load, stair.live_load_replaced);
  if (stair.stair_live_load <= 0) stair.stair_live_load = 1.0;
}
