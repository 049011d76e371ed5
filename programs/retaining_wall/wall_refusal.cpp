#include "wall_refusal.h"

#include <cmath>

#include "input_faults.h"
#include "input_refusal.h"
#include "number_text.h"
#include "result_files.h"
#include "typed_value_checks.h"
#include "wall_input.h"
#include "wall_picture.h"

namespace {

constexpr char refused_negative_live_load[] =
    "mindestens 0 kN/m2: eine negative Nutzlast wuerde die Wand entlasten (0 ohne Nutzlast)";

void refuse_negative(std::vector<std::string>& lines, const labelled_number& typed,
                     const char* reason) {
  if (typed.value < 0) lines.push_back(typed_value_refusal(typed, reason));
}

}  // namespace

std::vector<std::string> negative_typed_wall_input_lines(const wall_typed_input& typed) {
  std::vector<std::string> lines;
  refuse_negative(lines, typed.front_cover_h2(),
                  "mindestens 0 m: eine negative Ueberdeckung gibt es nicht (0 ohne Ueberdeckung)");
  refuse_negative(lines, typed.toe_length_l1(),
                  "mindestens 0 m: ein negativer Sporn wuerde die Sohle verkuerzen (0 ohne Sporn "
                  "vorn)");
  refuse_negative(lines, typed.heel_length_l2(),
                  "mindestens 0 m: ein negativer Sporn wuerde die Sohle verkuerzen (0 fuer L2 = "
                  "D)");
  refuse_negative(lines, typed.live_load_top(), refused_negative_live_load);
  refuse_negative(lines, typed.live_load_bottom(), refused_negative_live_load);
  return lines;
}

std::vector<std::string> meaningless_wall_input_lines(const wall_values& wall) {
  std::vector<std::string> lines;
  if (!(wall.foot_height_h1 > 0)) {
    lines.push_back("Hoehe Wandfuss H1 = " + refused_value_text(wall.foot_height_h1) +
                    " m ist unzulaessig: sie muss groesser als 0 sein.");
  }
  if (!(wall.wall_thickness_d > 0)) {
    lines.push_back("Wanddicke D = " + refused_value_text(wall.wall_thickness_d) +
                    " m ist unzulaessig: sie muss groesser als 0 sein.");
  }
  if (!(wall.height_h > wall.foot_height_h1)) {
    lines.push_back("Gesamthoehe H = " + refused_value_text(wall.height_h) +
                    " m ist unzulaessig: muss groesser als H1 = " +
                    refused_value_text(wall.foot_height_h1) + " m sein.");
  }
  if (!(wall.friction_angle_phi > 0 && wall.friction_angle_phi < 90)) {
    lines.push_back("Innerer Reibungswinkel = " + refused_value_text(wall.friction_angle_phi) +
                    " Grad ist unzulaessig: er muss zwischen 0 und 90 Grad liegen.");
  } else if (std::fabs(wall.wall_friction_delta) > wall.friction_angle_phi) {
    // Friction between wall and soil cannot exceed the soil's own friction
    // (|delta| <= phi); beyond it Coulomb's coefficient leaves the range of
    // real soils.
    lines.push_back("Wandreibungswinkel = " + refused_value_text(wall.wall_friction_delta) +
                    " Grad ist unzulaessig: Betrag ueber phi = " +
                    refused_value_text(wall.friction_angle_phi) + " Grad.");
  }
  if (!(wall.soil_unit_weight > 0)) {
    lines.push_back("Spezifisches Gewicht = " + refused_value_text(wall.soil_unit_weight) +
                    " kN/m3 ist unzulaessig: es muss groesser als 0 sein.");
  }
  return lines;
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
  refuse_input_if_faulty(wall_refusal(), program.faults);
  std::vector<std::string> refused = negative_typed_wall_input_lines(program.typed);
  const std::vector<std::string> meaningless = meaningless_wall_input_lines(program.wall);
  refused.insert(refused.end(), meaningless.begin(), meaningless.end());
  refuse_input_if_any(wall_refusal(), refused);
}
