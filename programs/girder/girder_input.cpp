#include "girder_input.h"

#include "input_file_head.h"
#include "input_lines.h"
#include "input_refusal.h"
#include "number_text.h"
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
  open_file(girder_input_name, file_mode::reading, input_file_number);
  read_input_file_head(input_file_number, program.head, program.lines);
  section.sec_bo = read_labelled_value(input_file_number);          // Bo
  section.sec_do_flange = read_labelled_value(input_file_number);   // Ho
  section.sec_do_haunch = read_labelled_value(input_file_number);   // HVo
  section.sec_bu = read_labelled_value(input_file_number);          // B, the web
  section.sec_b_override = read_labelled_value(input_file_number);  // Bu, the bottom flange
  girder.Hu = read_labelled_value(input_file_number);
  girder.HVu = read_labelled_value(input_file_number);
  section.sec_d = read_labelled_value(input_file_number);  // H
  girder.L = read_labelled_value(input_file_number);
  girder.Mk = read_labelled_value(input_file_number);
  girder.Vk = read_labelled_value(input_file_number);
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

namespace {

constexpr char girder_not_computed[] = "Der Binder wird nicht berechnet.";

std::vector<std::string> girder_result_files() {
  return {"ergebnis.001", "ergebnis.003", "ergebnis.bmp", girder_picture_name};
}

}  // namespace

void register_girder_refusal() {
  set_input_refusal({girder_input_name, girder_not_computed, girder_result_files()});
}

void refuse_girder_input(const std::vector<std::string>& message_lines) {
  refuse_input(girder_input_name, message_lines, girder_not_computed, girder_result_files());
}

void read_and_check_girder_input(girder_program& program) {
  refuse_missing_input_file(girder_input_name, girder_not_computed, girder_result_files());
  read_girder_input(program);
  const std::vector<std::string> refused = meaningless_girder_input_lines(program);
  if (!refused.empty()) refuse_girder_input(refused);
}
