#include "girder_refusal.h"

#include <string>

#include "flange_depths.h"
#include "girder_input.h"
#include "refusal_texts.h"
#include "result_files.h"
#include "section_picture.h"
#include "typed_value_checks.h"
#include "written_decimal.h"

namespace {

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

// The checks of one run, each adding its fault on the line of the value.
class girder_input_checks {
 public:
  girder_input_checks(const girder_typed_input& typed, input_faults& faults)
      : typed_(typed), faults_(faults) {}

  void run() {
    flange_width("Breite Obergurt Bo", typed_.Bo, "0 ohne Obergurt");
    flange_depth("Hoehe Obergurt Ho", typed_.Ho, "0 ohne Obergurt");
    flange_depth("Hoehe der Voute HVo", typed_.HVo, "0 ohne Voute");
    web();
    flange_width("Breite Untergurt Bu", typed_.Bu, "0 ohne Untergurt");
    flange_depth("Hoehe Untergurt Hu", typed_.Hu, "0 ohne Untergurt");
    flange_depth("Hoehe der Voute HVu", typed_.HVu, "0 ohne Voute");
    depth();
    span();
  }

 private:
  // The plausibility message of a value, on its line.
  void refuse(const labelled_number& typed, const std::string& message) {
    add_line_fault(faults_, girder_input_name, typed, message);
  }

  bool negative(const char* name, const labelled_number& dimension) {
    if (dimension.value >= 0) return false;
    refuse(dimension, std::string(name) + " " + refused_value_text(dimension.value) +
                          " cm ist unzulaessig: sie darf nicht negativ sein.");
    return true;
  }

  // A flange narrower than the web (a width typed in metres) would be
  // designed with its own width as the compression flange.
  void flange_width(const char* name, const labelled_number& width, const char* none) {
    if (negative(name, width)) return;
    const float web = designed_web(typed_);
    if (width.value != 0 && decimal(width.value) < decimal(web)) {
      add_value_fault(faults_, girder_input_name, width,
                      "mindestens " + refused_value_text(web) + " cm = B oder " + none +
                          ": ein Gurt schmaler als der Steg wird nicht bemessen");
    }
  }

  // The listing prints whole cm: a depth below 1 cm was typed in metres.
  void flange_depth(const char* name, const labelled_number& depth, const char* none) {
    if (negative(name, depth)) return;
    if (depth.value > 0 && depth.value < 1) {
      add_value_fault(faults_, girder_input_name, depth,
                      std::string("mindestens 1 cm oder ") + none + ": Querschnittsmasse in cm");
    }
  }

  // A web left 0 is the 10 cm web.
  void web() {
    if (typed_.B.value != 0 && !(typed_.B.value >= least_web_width)) {
      add_value_fault(faults_, girder_input_name, typed_.B,
                      "mindestens 10 cm: ein schmalerer Steg wird nicht bemessen");
    }
  }

  // A depth left 0 is derived from the flanges; a typed one must hold them.
  void depth() {
    if (typed_.H.value == 0) return;
    const flange_depths flanges = depths_of_flanges_with_width(typed_);
    if (flanges.sum > decimal(least_girder_depth) && decimal(typed_.H.value) < flanges.sum) {
      add_value_fault(faults_, girder_input_name, typed_.H,
                      "mindestens " + refused_value_text(stored_value(flanges.sum)) + " cm = " +
                          flanges.names + ": ein niedrigerer Binder wird nicht bemessen");
    } else if (!(typed_.H.value >= least_girder_depth)) {
      add_value_fault(faults_, girder_input_name, typed_.H,
                      "mindestens 20 cm: ein niedrigerer Binder wird nicht bemessen");
    }
  }

  void span() {
    if (typed_.L.value > 0) return;
    refuse(typed_.L, "Traegerlaenge L " + refused_value_text(typed_.L.value) +
                         " m ist unzulaessig: sie muss groesser als 0 sein.");
  }

  const girder_typed_input& typed_;
  input_faults& faults_;
};

}  // namespace

const input_refusal_values& girder_refusal() {
  static const input_refusal_values values{
      girder_input_name,
      "Der Binder wird nicht berechnet.",
      {"ergebnis.001", "ergebnis.003", sketch_image_name, girder_picture_name}};
  return values;
}

void gather_meaningless_girder_input(const girder_typed_input& typed, input_faults& faults) {
  girder_input_checks(typed, faults).run();
}

void read_and_check_girder_input(girder_program& program) {
  refuse_unless_input_file_readable(girder_refusal(), program.faults);
  read_girder_input(program);
  refuse_input_if_faulty(girder_refusal(), program.faults);
  input_faults meaningless;
  gather_meaningless_girder_input(program.typed, meaningless);
  refuse_input_if_faulty(girder_refusal(), meaningless);
}
