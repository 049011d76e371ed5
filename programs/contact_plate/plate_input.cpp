#include "plate_input.h"

#include <array>

#include "contact_plate_refusal.h"
#include "input_readers.h"
#include "text_files.h"
#include "typed_input_checks.h"

namespace {

// One value line: a number, or the text field of pair 17; where the value
// may be refused, the record that keeps its line and label.
struct input_pair {
  float contact_plate_values::*number;
  std::string contact_plate_values::*text;
  labelled_number typed_input_lines::*typed_number;
  labelled_text typed_input_lines::*typed_text;
};

constexpr input_pair number_pair(float contact_plate_values::*value,
                                 labelled_number typed_input_lines::*typed = nullptr) {
  return {value, nullptr, typed, nullptr};
}

// The 18 pairs in file order (value lines 7, 9, ..., 41).
constexpr std::array<input_pair, 18> input_pairs = {{
    number_pair(&contact_plate_values::input_mode, &typed_input_lines::input_mode),
    number_pair(&contact_plate_values::section_width, &typed_input_lines::section_width),
    number_pair(&contact_plate_values::section_depth, &typed_input_lines::section_depth),
    number_pair(&contact_plate_values::load_moment),
    number_pair(&contact_plate_values::load_shear),
    number_pair(&contact_plate_values::load_horizontal),
    number_pair(&contact_plate_values::load_eccentricity),
    number_pair(&contact_plate_values::load_distance),
    number_pair(&contact_plate_values::plate_height),
    number_pair(&contact_plate_values::plate_width),
    number_pair(&contact_plate_values::plate_thickness),
    number_pair(&contact_plate_values::stud_diameter, &typed_input_lines::stud_diameter),
    number_pair(&contact_plate_values::studs_per_row, &typed_input_lines::studs_per_row),
    number_pair(&contact_plate_values::stud_rows, &typed_input_lines::stud_rows),
    number_pair(&contact_plate_values::stud_length),
    number_pair(&contact_plate_values::stud_projection),
    {nullptr, &contact_plate_values::stud_end_type, nullptr, &typed_input_lines::stud_end_type},
    number_pair(&contact_plate_values::auto_input, &typed_input_lines::auto_input),
}};

}  // namespace

void read_input_file(contact_plate_program& program) {
  contact_plate_values& plate = program.plate;
  open_file(contact_plate_input_name, file_mode::reading, data_file_number);
  read_input_file_head(data_file_number, program.faults, program.head, program.lines);
  // The label lines go through the line buffer, as the head's lines do. A
  // file that did not open reads no label and no text: the buffer and the
  // stud end type stay as they were (its numbers read 0).
  const bool opened = file_is_open(data_file_number);
  for (const input_pair& pair : input_pairs) {
    if (pair.number != nullptr) {
      const labelled_number read = read_labelled_number(data_file_number, program.faults);
      if (opened) program.lines.line_buffer = read.label;
      plate.*pair.number = read.value;
      if (pair.typed_number != nullptr) program.typed.*pair.typed_number = read;
    } else {
      const labelled_text read = read_labelled_text_line(data_file_number, program.faults);
      if (opened) {
        program.lines.line_buffer = read.label;
        plate.*pair.text = read.text;
      }
      if (pair.typed_text != nullptr) program.typed.*pair.typed_text = read;
    }
  }
  gather_lines_not_read(data_file_number, program.faults);
  close_file(data_file_number);
}

void read_and_check_input_file(contact_plate_program& program) {
  refuse_unless_input_file_readable(contact_plate_refusal(), program.faults);
  read_input_file(program);
  refuse_input_if_faulty(contact_plate_refusal(), program.faults);
  refuse_or_take_typed_input(program);
}
