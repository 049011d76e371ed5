#include "girder_input.h"

#include "input_faults.h"
#include "input_file_head.h"
#include "input_readers.h"
#include "input_refusal.h"
#include "number_text.h"
#include "result_files.h"
#include "section_picture.h"
#include "text_files.h"

namespace {

constexpr int input_file_number = 2;

// Flange and haunch dimensions that no plausibility rule corrects.
struct flange_dimension {
  const char* label;  // the listing's name of the value
  float value;
};

}  // namespace

void read_girder_input(girder_program& program) {
  section_design_data& section = program.section;
  girder_values& girder = program.girder;
  input_faults& faults = program.faults;
  open_file(girder_input_name, file_mode::reading, input_file_number);
  read_input_file_head(input_file_number, faults, program.head, program.lines);
  section.sec_bo = read_labelled_value(input_file_number, faults);          // Bo
  section.sec_do_flange = read_labelled_value(input_file_number, faults);   // Ho
  section.sec_do_haunch = read_labelled_value(input_file_number, faults);   // HVo
  section.sec_bu = read_labelled_value(input_file_number, faults);          // B, the web
  section.sec_b_override = read_labelled_value(input_file_number, faults);  // Bu, the bottom flange
  girder.Hu = read_labelled_value(input_file_number, faults);
  girder.HVu = read_labelled_value(input_file_number, faults);
  section.sec_d = read_labelled_value(input_file_number, faults);  // H
  girder.L = read_labelled_value(input_file_number, faults);
  girder.Mk = read_labelled_value(input_file_number, faults);
  girder.Vk = read_labelled_value(input_file_number, faults);
  close_file(input_file_number);
}

std::vector<std::string> meaningless_girder_input_lines(const girder_program& program) {
  const section_design_data& section = program.section;
  const girder_values& girder = program.girder;
  std::vector<std::string> lines;
  if (!(girder.L > 0)) {
    lines.push_back("Traegerlaenge L " + refused_value_text(girder.L) +
                    " m ist unzulaessig: sie muss groesser als 0 sein.");
  }
  const flange_dimension flanges[] = {
      {"Breite Obergurt Bo", section.sec_bo},
      {"Hoehe Obergurt Ho", section.sec_do_flange},
      {"Hoehe der Voute HVo", section.sec_do_haunch},
      {"Breite Untergurt Bu", section.sec_b_override},
      {"Hoehe Untergurt Hu", girder.Hu},
      {"Hoehe der Voute HVu", girder.HVu},
  };
  for (const flange_dimension& flange : flanges) {
    if (!(flange.value >= 0)) {
      lines.push_back(std::string(flange.label) + " " + refused_value_text(flange.value) +
                      " cm ist unzulaessig: sie darf nicht negativ sein.");
    }
  }
  return lines;
}

const input_refusal_values& girder_refusal() {
  static const input_refusal_values values{
      girder_input_name,
      "Der Binder wird nicht berechnet.",
      {"ergebnis.001", "ergebnis.003", sketch_image_name, girder_picture_name}};
  return values;
}

void refuse_girder_input(const std::vector<std::string>& message_lines) {
  refuse_input(girder_refusal(), message_lines);
}

void read_and_check_girder_input(girder_program& program) {
  refuse_unless_input_file_readable(girder_refusal(), program.faults);
  read_girder_input(program);
  refuse_input_if_faulty(girder_refusal(), program.faults);
  const std::vector<std::string> refused = meaningless_girder_input_lines(program);
  if (!refused.empty()) refuse_girder_input(refused);
}
