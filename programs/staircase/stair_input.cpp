#include "stair_input.h"

#include <cmath>

#include "input_file_head.h"
#include "input_readers.h"
#include "text_files.h"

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
  for (float staircase_values::*value : input_values) {
    const labelled_number read = read_labelled_number(data_file_number, program.faults);
    program.stair.*value = read.value;
    // The count keeps its line and label for a refusal that names them.
    if (value == &staircase_values::riser_count) program.riser_count_line = read;
  }
  close_file(data_file_number);
}

void take_stair_material_set(staircase_program& program) {
  // Also copies tau_03 and the moduli, which the staircase does not read.
  take_active_material_values(program.materials, program.working);
  program.stair.stair_concrete_class = program.materials.norm_code == norm_din_1045_88
                                           ? program.materials.concrete_class_b
                                           : program.materials.concrete_class_c;
}

void correct_live_load(staircase_values& stair) {
  if (stair.stair_live_load < 0) stair.live_load_replaced = typed_value_replaced;
  stair.stair_live_load = std::fabs(stair.stair_live_load);
  if (stair.stair_live_load <= 0) stair.stair_live_load = 1.0;
}
