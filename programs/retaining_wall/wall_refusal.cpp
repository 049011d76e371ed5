#include "wall_refusal.h"

#include <cmath>

#include "input_faults.h"
#include "input_refusal.h"
#include "number_text.h"
#include "result_files.h"
#include "wall_arithmetic.h"
#include "wall_input.h"
#include "wall_picture.h"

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
  const float base_length =
      stored(wide(wall.toe_length_l1) + wide(wall.wall_thickness_d) + wide(wall.heel_length_l2));
  if (!(base_length > 0)) {
    lines.push_back("Gesamtlaenge L1 + D + L2 = " + refused_value_text(base_length) +
                    " m ist unzulaessig: sie muss groesser als 0 sein.");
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
  read_wall_input(program.head, program.lines, program.wall, program.faults);
  refuse_input_if_faulty(wall_refusal(), program.faults);
}

void refuse_meaningless_wall_input(const wall_values& wall) {
  const std::vector<std::string> refused = meaningless_wall_input_lines(wall);
  refuse_input_if_any(wall_refusal(), refused);
}
