#include "girder_input.h"

#include "flange_depths.h"
#include "input_faults.h"
#include "input_file_head.h"
#include "input_readers.h"
#include "input_refusal.h"
#include "number_text.h"
#include "result_files.h"
#include "section_picture.h"
#include "text_files.h"
#include "typed_value_checks.h"
#include "written_decimal.h"

namespace {

constexpr int input_file_number = 2;

// The depths of the flanges that have a width, flange and haunch together
// (a flange without width has its depths cleared by the plausibility
// step), and their names for the message.
struct flange_depths {
  written_decimal sum;  // cm
  std::string names;
};

flange_depths depths_of_flanges_with_width(const girder_typed_input& typed) {
  flange_depths depths;
  depths.sum = flange_depth_with_width(typed.Bo.value, typed.Ho.value, typed.HVo.value) +
               flange_depth_with_width(typed.Bu.value, typed.Hu.value, typed.HVu.value);
  if (typed.Bo.value != 0) depths.names = "Ho + HVo";
  if (typed.Bu.value != 0) depths.names += depths.names.empty() ? "Hu + HVu" : " + Hu + HVu";
  return depths;
}

// The web a flange is measured against: B as typed, the 10 cm web where B
// is left 0.
float designed_web(const girder_typed_input& typed) {
  return typed.B.value == 0 ? least_web_width : typed.B.value;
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
    if (dimension.value >= 0) return false;
    lines.push_back(std::string(name) + " " + refused_value_text(dimension.value) +
                    " cm ist unzulaessig: sie darf nicht negativ sein.");
    return true;
  };
  // A flange narrower than the web (a width typed in metres) would be
  // designed with its own width as the compression flange.
  const float web = designed_web(typed);
  const auto flange_width = [&](const char* name, const labelled_number& width, const char* none) {
    if (refuse_negative(name, width)) return;
    if (width.value != 0 && decimal(width.value) < decimal(web)) {
      lines.push_back(typed_value_refusal(
          width, "mindestens " + refused_value_text(web) + " cm = B oder " + none +
                     ": ein Gurt schmaler als der Steg wird nicht bemessen"));
    }
  };
  // The listing prints whole cm: a depth below 1 cm was typed in metres.
  const auto flange_depth = [&](const char* name, const labelled_number& depth, const char* none) {
    if (refuse_negative(name, depth)) return;
    if (depth.value > 0 && depth.value < 1) {
      lines.push_back(typed_value_refusal(
          depth, std::string("mindestens 1 cm oder ") + none + ": Querschnittsmasse in cm"));
    }
  };
  flange_width("Breite Obergurt Bo", typed.Bo, "0 ohne Obergurt");
  flange_depth("Hoehe Obergurt Ho", typed.Ho, "0 ohne Obergurt");
  flange_depth("Hoehe der Voute HVo", typed.HVo, "0 ohne Voute");
  // A web left 0 is the 10 cm web.
  if (typed.B.value != 0 && !(typed.B.value >= least_web_width)) {
    lines.push_back(
        typed_value_refusal(typed.B, "mindestens 10 cm: ein schmalerer Steg wird nicht bemessen"));
  }
  flange_width("Breite Untergurt Bu", typed.Bu, "0 ohne Untergurt");
  flange_depth("Hoehe Untergurt Hu", typed.Hu, "0 ohne Untergurt");
  flange_depth("Hoehe der Voute HVu", typed.HVu, "0 ohne Voute");
  // A depth left 0 is derived from the flanges; a typed one must hold them.
  if (typed.H.value != 0) {
    const flange_depths flanges = depths_of_flanges_with_width(typed);
    if (flanges.sum > decimal(least_girder_depth) && decimal(typed.H.value) < flanges.sum) {
      lines.push_back(typed_value_refusal(
          typed.H, "mindestens " + refused_value_text(stored_value(flanges.sum)) +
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
