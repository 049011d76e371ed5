#include "wall_refusal.h"

#include <cmath>
#include <string>

#include "refusal_texts.h"
#include "result_files.h"
#include "typed_value_checks.h"
#include "wall_picture.h"

namespace {

constexpr char refused_negative_live_load[] =
    "mindestens 0 kN/m2: eine negative Nutzlast wuerde die Wand entlasten (0 ohne Nutzlast)";

// A message about the value of `typed` that keeps the words it has always
// had: "Zeile N (label): <message>".
void refuse_line(input_faults& faults, const labelled_number& typed, const std::string& message) {
  add_line_fault(faults, wall_input_name, typed, message);
}

// "Zeile N (label): VALUE - reason" for a negative typed value.
void refuse_negative(input_faults& faults, const labelled_number& typed, const char* reason) {
  if (typed.value < 0) add_value_fault(faults, wall_input_name, typed, reason);
}

// "NAME = VALUE UNIT ist unzulaessig: <why>" for a value not above 0.
void refuse_not_positive(input_faults& faults, const labelled_number& typed, const char* name,
                         const char* unit_and_why) {
  if (!(typed.value > 0)) {
    refuse_line(faults, typed,
                std::string(name) + " = " + refused_value_text(typed.value) + " " + unit_and_why);
  }
}

}  // namespace

void gather_refused_wall_values(const wall_typed_input& typed, input_faults& faults) {
  const labelled_number& h = typed.height_h();
  const labelled_number& h1 = typed.foot_height_h1();
  if (!(h.value > h1.value)) {
    refuse_line(faults, h,
                "Gesamthoehe H = " + refused_value_text(h.value) +
                    " m ist unzulaessig: muss groesser als H1 = " + refused_value_text(h1.value) +
                    " m sein.");
  }
  refuse_not_positive(faults, h1, "Hoehe Wandfuss H1",
                      "m ist unzulaessig: sie muss groesser als 0 sein.");
  refuse_negative(faults, typed.front_cover_h2(),
                  "mindestens 0 m: eine negative Ueberdeckung gibt es nicht (0 ohne Ueberdeckung)");
  refuse_negative(faults, typed.toe_length_l1(),
                  "mindestens 0 m: ein negativer Sporn wuerde die Sohle verkuerzen (0 ohne Sporn "
                  "vorn)");
  refuse_not_positive(faults, typed.wall_thickness_d(), "Wanddicke D",
                      "m ist unzulaessig: sie muss groesser als 0 sein.");
  refuse_negative(faults, typed.heel_length_l2(),
                  "mindestens 0 m: ein negativer Sporn wuerde die Sohle verkuerzen (0 fuer L2 = "
                  "D)");
  refuse_not_positive(faults, typed.soil_unit_weight(), "Spezifisches Gewicht",
                      "kN/m3 ist unzulaessig: es muss groesser als 0 sein.");
  const labelled_number& phi = typed.friction_angle_phi();
  const labelled_number& delta = typed.wall_friction_delta();
  if (!(phi.value > 0 && phi.value < 90)) {
    refuse_line(faults, phi,
                "Innerer Reibungswinkel = " + refused_value_text(phi.value) +
                    " Grad ist unzulaessig: er muss zwischen 0 und 90 Grad liegen.");
  } else if (std::fabs(delta.value) > phi.value) {
    // Friction between wall and soil cannot exceed the soil's own friction
    // (|delta| <= phi); beyond it Coulomb's coefficient leaves the range of
    // real soils.
    refuse_line(faults, delta,
                "Wandreibungswinkel = " + refused_value_text(delta.value) +
                    " Grad ist unzulaessig: Betrag ueber phi = " + refused_value_text(phi.value) +
                    " Grad.");
  }
  refuse_negative(faults, typed.live_load_top(), refused_negative_live_load);
  refuse_negative(faults, typed.live_load_bottom(), refused_negative_live_load);
}

const input_refusal_values& wall_refusal() {
  static const input_refusal_values values{
      wall_input_name,
      "Die Winkelstuetzwand wird nicht berechnet.",
      {"ergebnis.001", "ergebnis.003", sketch_image_name, wall_picture_name}};
  return values;
}

void read_and_check_wall_input(retaining_wall_program& program) {
  refuse_unless_input_file_readable(wall_refusal(), program.faults);
  program.typed = read_wall_input(program.head, program.lines, program.wall, program.faults);
  // A faulty line reads as 0 and would give false messages about others:
  // the format faults are refused first.
  refuse_input_if_faulty(wall_refusal(), program.faults);
  input_faults refused;
  gather_refused_wall_values(program.typed, refused);
  refuse_input_if_faulty(wall_refusal(), refused);
}
