#include "plate_input.h"

#include <array>

#include "cad_handover_file.h"
#include "input_readers.h"
#include "result_files.h"
#include "text_files.h"

namespace {

// One value line: a number, or the text field of pair 17.
struct input_pair {
  float contact_plate_values::*number;
  std::string contact_plate_values::*text;
};

constexpr input_pair number_pair(float contact_plate_values::*value) { return {value, nullptr}; }

// The 18 pairs in file order (value lines 7, 9, ..., 41).
constexpr std::array<input_pair, 18> input_pairs = {{
    number_pair(&contact_plate_values::input_mode),
    number_pair(&contact_plate_values::section_width),
    number_pair(&contact_plate_values::section_depth),
    number_pair(&contact_plate_values::load_moment),
    number_pair(&contact_plate_values::load_shear),
    number_pair(&contact_plate_values::load_horizontal),
    number_pair(&contact_plate_values::load_eccentricity),
    number_pair(&contact_plate_values::load_distance),
    number_pair(&contact_plate_values::plate_height),
    number_pair(&contact_plate_values::plate_width),
    number_pair(&contact_plate_values::plate_thickness),
    number_pair(&contact_plate_values::stud_diameter),
    number_pair(&contact_plate_values::studs_per_row),
    number_pair(&contact_plate_values::stud_rows),
    number_pair(&contact_plate_values::stud_length),
    number_pair(&contact_plate_values::stud_projection),
    {nullptr, &contact_plate_values::stud_end_type},
    number_pair(&contact_plate_values::auto_input),
}};

}  // namespace

const input_refusal_values& contact_plate_refusal() {
  static const input_refusal_values values{
      contact_plate_input_name,
      "Die Kontaktplatte wird nicht berechnet.",
      {"ergebnis.001", "ergebnis.003", sketch_image_name, cad_handover_file_name}};
  return values;
}

void read_input_file(contact_plate_program& program) {
  contact_plate_values& plate = program.plate;
  open_file(contact_plate_input_name, file_mode::reading, data_file_number);
  read_input_file_head(data_file_number, program.faults, program.head, program.lines);
  for (const input_pair& pair : input_pairs) {
    if (pair.number != nullptr) {
      plate.*pair.number =
          read_labelled_value(data_file_number, program.faults, program.lines.line_buffer);
    } else {
      read_labelled_text(data_file_number, program.faults, program.lines.line_buffer,
                         plate.*pair.text);
    }
  }
  close_file(data_file_number);
}

void read_and_check_input_file(contact_plate_program& program) {
  refuse_unless_input_file_readable(contact_plate_refusal(), program.faults);
  read_input_file(program);
  refuse_input_if_faulty(contact_plate_refusal(), program.faults);
}
