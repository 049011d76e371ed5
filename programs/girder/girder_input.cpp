#include "girder_input.h"

#include "girder_arithmetic.h"
#include "input_faults.h"
#include "input_file_head.h"
#include "input_readers.h"
#include "input_refusal.h"
#include "number_text.h"
#include "result_files.h"
#include "section_picture.h"
#include "text_files.h"
#include "typed_value_checks.h"

namespace {

constexpr int input_file_number = 2;

// The depths of the flanges that have a width, flange and haunch together
// (a flange without width has its depths cleared by the plausibility
// step), and their names for the message.
struct flange_depths {
  real sum = 0;  // cm
  std::string names;
};

flange_depths depths_of_flanges_with_width(const girder_typed_input& typed) {
  flange_depths depths;
  if (typed.Bo.value != 0) {
    depths.sum += static_cast<real>(typed.Ho.value) + typed.HVo.value;
    depths.names = "Ho + HVo";
  }
  if (typed.Bu.value != 0) {
    depths.sum += static_cast<real>(typed.Hu.value) + typed.HVu.value;
    depths.names += depths.names.empty() ? "Hu + HVu" : " + Hu + HVu";
  }
  return depths;
}

}  // namespace

void read_girder_input(girder_program& program) {
  section_design_data& section = program.section;
  girder_values& girder = program.girder;
  girder_typed_input& typed = program.typed;
  input_faults& faults = program.faults;
  open_file(girder_input_name, file_mode::reading, input_file_number);
  read_input_file_head(input_file_number, faults, program.head, program.lines);
  for (labelled_number* value : {&typed.Bo, &typed.Ho, &typed.HVo, &typed.B, &typed.Bu, &typed.Hu,
                                 &typed.HVu, &typed.H, &typed.L, &typed.Mk, &typed.Vk}) {
    *value = read_labelled_number(input_file_number, faults);
  }
  close_file(input_file_number);
  section.sec_bo = typed.Bo.value;
  section.sec_do_flange = typed.Ho.value;
  section.sec_do_haunch = typed.HVo.value;
  section.sec_bu = typed.B.value;           // the web
  section.sec_b_override = typed.Bu.value;  // the bottom flange
  girder.Hu = typed.Hu.value;
  girder.HVu = typed.HVu.value;
  section.sec_d = typed.H.value;
  girder.L = typed.L.value;
  girder.Mk = typed.Mk.value;
  girder.Vk = typed.Vk.value;
}

std::vector<std::string> meaningless_girder_input_lines(const girder_program& program) {
  const girder_typed_input& typed = program.typed;
  std::vector<std::string> lines;
  const auto refuse_negative = [&lines](const char* name, const labelled_number& dimension) {
    if (!(dimension.value >= 0)) {
      lines.push_back(std::string(name) + " " + refused_value_text(dimension.value) +
                      " cm ist unzulaessig: sie darf nicht negativ sein.");
    }
  };
  refuse_negative("Breite Obergurt Bo", typed.Bo);
  refuse_negative("Hoehe Obergurt Ho", typed.Ho);
  refuse_negative("Hoehe der Voute HVo", typed.HVo);
  // A web left 0 is the 10 cm web.
  if (typed.B.value != 0 && !(typed.B.value >= least_web_width)) {
    lines.push_back(
        typed_value_refusal(typed.B, "mindestens 10 cm: ein schmalerer Steg wird nicht bemessen"));
  }
  refuse_negative("Breite Untergurt Bu", typed.Bu);
  refuse_negative("Hoehe Untergurt Hu", typed.Hu);
  refuse_negative("Hoehe der Voute HVu", typed.HVu);
  // A depth left 0 is derived from the flanges; a typed one must hold them.
  if (typed.H.value != 0) {
    const flange_depths flanges = depths_of_flanges_with_width(typed);
    if (flanges.sum > least_girder_depth && !(typed.H.value >= flanges.sum)) {
      lines.push_back(typed_value_refusal(
          typed.H, "mindestens " + refused_value_text(stored(flanges.sum)) +
                       " cm = " + flanges.names + ": ein niedrigerer Binder wird nicht bemessen"));
    } else if (!(typed.H.value >= least_girder_depth)) {
      lines.push_back(typed_value_refusal(
          typed.H, "mindestens 20 cm: ein niedrigerer Binder wird nicht bemessen"));
    }
  }
  if (!(typed.L.value > 0)) {
    lines.push_back("Traegerlaenge L " + refused_value_text(typed.L.value) +
                    " m ist unzulaessig: sie muss groesser als 0 sein.");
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

void read_and_check_girder_input(girder_program& program) {
  refuse_unless_input_file_readable(girder_refusal(), program.faults);
  read_girder_input(program);
  refuse_input_if_faulty(girder_refusal(), program.faults);
  const std::vector<std::string> refused = meaningless_girder_input_lines(program);
  refuse_input_if_any(girder_refusal(), refused);
}
