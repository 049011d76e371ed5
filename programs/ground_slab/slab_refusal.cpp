#include "slab_refusal.h"

#include "input_faults.h"
#include "result_files.h"
#include "section_geometry.h"
#include "slab_arithmetic.h"
#include "slab_input.h"
#include "system_picture.h"
#include "thickness_iteration.h"
#include "typed_value_checks.h"
#include "wall_cases.h"

std::vector<std::string> meaningless_input_lines(const ground_slab_values& slab) {
  std::vector<std::string> lines;
  if (find_wall_case(slab.wall_type) == nullptr) {
    lines.push_back("Wandtyp " + refused_value_text(slab.wall_type) +
                    " ist unzulaessig: erlaubt sind 1 bis 5.");
  }
  if (!(slab.slab_thickness > 0)) {
    lines.push_back("Plattendicke " + refused_value_text(slab.slab_thickness) +
                    " cm ist unzulaessig: sie muss groesser als 0 sein.");
  } else if (!(slab_effective_depth(slab.slab_thickness) > 0)) {
    // No effective depth above the steel (a thickness typed in metres, 0.2):
    // the slab must be thicker than the edge distance d1 of its steel.
    lines.push_back("Plattendicke " + refused_value_text(slab.slab_thickness) +
                    " cm ist unzulaessig: sie muss groesser als " +
                    refused_value_text(edge_distance_for_depth(slab.slab_thickness)) + " cm sein.");
  }
  if (!(slab.subgrade_modulus > 0)) {
    lines.push_back(
        "Bettungsmodul " +
        refused_value_text(stored(static_cast<long double>(slab.subgrade_modulus) * 1000000)) +
        " kN/m3 ist unzulaessig: er muss groesser als 0 sein.");
  }
  if (!(slab.allowable_pressure > 0)) {
    lines.push_back("zul. Bodenpressung " + refused_value_text(slab.allowable_pressure) +
                    " kN/m2 ist unzulaessig: sie muss groesser als 0 sein.");
  }
  if (slab.wall_load < 0) {
    lines.push_back("Streckenlast Vk " + refused_value_text(slab.wall_load) +
                    " kN/m ist unzulaessig: sie darf nicht negativ sein.");
  }
  if (slab.overhang < 0) {
    lines.push_back("Ueberstand " +
                    refused_value_text(stored(static_cast<long double>(slab.overhang) * 100)) +
                    " cm ist unzulaessig: er darf nicht negativ sein.");
  }
  return lines;
}

std::string auto_thickness_answer_refusal(const labelled_text& answer) {
  if (automatic_answer_of(answer.text) != automatic_answer::neither) return "";
  return typed_text_refusal(answer, "zulaessig sind ja und nein");
}

const input_refusal_values& slab_refusal() {
  static const input_refusal_values values{
      slab_input_name,
      "Die Bodenplatte wird nicht berechnet.",
      {"ergebnis.001", "ergebnis.003", sketch_image_name, system_picture_name}};
  return values;
}

void read_and_check_slab_input(ground_slab_program& program) {
  refuse_unless_input_file_readable(slab_refusal(), program.faults);
  read_slab_input(program);
  refuse_input_if_faulty(slab_refusal(), program.faults);
  std::vector<std::string> refused = meaningless_input_lines(program.slab);
  const std::string answer = auto_thickness_answer_refusal(program.auto_thickness_line);
  if (!answer.empty()) refused.push_back(answer);
  refuse_input_if_any(slab_refusal(), refused);
}
