/*
 * Fills the bearing part of the program state from the input file and the chosen material. Reading
 * is strictly sequential on one file number: head, designation, then labelled values, so the order
 * of the calls is the file format. Faults are gathered instead of stopping the read, and the sign
 * correction is a separate step that the caller runs once the typed values have passed their
 * checks.
 */
#include "bearing_input.h"

#include "bearing_files.h"
#include "input_file_head.h"
#include "input_readers.h"
#include "text_files.h"
#include "typed_value_checks.h"

namespace {

constexpr int input_file_number = data_file_number;

bool is_blank(char c) { return c == ' ' || c == '\t'; }

}  // namespace

std::string designation_of_line(const std::string& line) {
  std::size_t first = 0;
  while (first < line.size() && is_blank(line[first])) ++first;
  if (first < line.size() && line[first] == '"') {
    const std::size_t closing = line.find('"', first + 1);
    // For "A,B" in quotes at the line start, first is 0 and closing is 4, so 3 characters are
    // taken. Without a closing quote the rest of the line is kept, trailing blanks included.
    return line.substr(first + 1,
                       closing == std::string::npos ? std::string::npos : closing - first - 1);
  }
  // A line of blanks only leaves first at the line's size; the end > first guard then stops at
  // once and the result is empty.
  std::size_t end = line.size();
  while (end > first && is_blank(line[end - 1])) --end;
  return line.substr(first, end - first);
}

void read_bearing_input(bearing_program& program) {
  bearing_values& bearing = program.bearing;
  open_file(bearing_input_name, file_mode::reading, input_file_number);
  read_input_file_head(input_file_number, program.faults, program.head, program.lines);
  std::string dropped;
  // Skips the label line above the designation.
  read_required_line(input_file_number, program.faults, dropped);
  // Line 7 whole: a comma in an unquoted designation would otherwise leave
  // the rest of the line for the next value and shift every later one.
  std::string designation_line;
  read_required_line(input_file_number, program.faults, designation_line);
  bearing.support_designation = designation_of_line(designation_line);
  program.typed.beam_height = read_labelled_number(input_file_number, program.faults);
  bearing.beam_height = program.typed.beam_height.value;
  program.typed.notch_height = read_labelled_number(input_file_number, program.faults);
  bearing.notch_height = program.typed.notch_height.value;
  program.typed.support_length = read_labelled_number(input_file_number, program.faults);
  bearing.support_length = program.typed.support_length.value;
  program.typed.support_width = read_labelled_number(input_file_number, program.faults);
  bearing.support_width = program.typed.support_width.value;
  // The loads are kept without line and label because no refusal names them; a negative sign is
  // corrected later.
  bearing.vertical_load = read_labelled_value(input_file_number, program.faults);
  bearing.horizontal_load = read_labelled_value(input_file_number, program.faults);
  program.typed.rotation_angle = read_labelled_number(input_file_number, program.faults);
  bearing.rotation_angle = program.typed.rotation_angle.value;
  // Must run before the close, as it still reads from the file.
  gather_lines_not_read(input_file_number, program.faults);
  close_file(input_file_number);
}

void correct_bearing_input(bearing_values& bearing) {
  take_magnitude_marked(bearing.vertical_load, bearing.vertical_load_corrected);
  take_magnitude_marked(bearing.horizontal_load, bearing.horizontal_load_corrected);
}

void select_working_material(bearing_program& program) {
  // Fills program.working first, since beta_s and beta_r are copied from it below.
  take_active_material_values(program.materials, program.working);
  bearing_values& bearing = program.bearing;
  bearing.beta_s = program.working.beta_s;
  bearing.beta_r = program.working.beta_r;
  bearing.concrete_class = program.materials.norm_code == norm_din_1045_88
                               ? program.materials.concrete_class_b
                               : program.materials.concrete_class_c;
}
