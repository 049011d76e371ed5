/*
 * Decides whether the slab input can be designed and builds the German messages for values that
 * cannot. Control runs through read_and_check_slab_input: file readable, lines read, reading
 * faults refused, then values judged for meaning. The value checks use the converted numbers in
 * program.slab, while the matching entries in program.typed tie each message to the line it came
 * from. All refusals share the one set of file names and closing text from slab_refusal.
 */
#include "slab_refusal.h"

#include "input_faults.h"
#include "refusal_texts.h"
#include "result_files.h"
#include "section_geometry.h"
#include "slab_arithmetic.h"
#include "slab_input.h"
#include "system_picture.h"
#include "thickness_iteration.h"
#include "typed_value_checks.h"
#include "wall_cases.h"

namespace {

// A fault of "kv_bopla.inp" on the line of `typed`.
void add_fault(input_faults& faults, const labelled_number& typed, const std::string& message) {
  add_line_fault(faults, slab_input_name, typed, message);
}

}  // namespace

// There is no early return, so several bad values are reported together. The tests written as !(x
// > 0) also catch a NaN, which a plain x <= 0 would let through.
input_faults meaningless_input_faults(const ground_slab_program& program) {
  const ground_slab_values& slab = program.slab;
  const typed_slab_input& typed = program.typed;
  input_faults faults;
  // The two thickness tests are chained so that one bad thickness gives one message: 0 cm stops at
  // the first, while 0.2 cm passes it and is caught by the effective depth.
  if (!(slab.slab_thickness > 0)) {
    add_fault(faults, typed.thickness,
              "Plattendicke " + refused_value_text(slab.slab_thickness) +
                  " cm ist unzulaessig: sie muss groesser als 0 sein.");
  } else if (!(slab_effective_depth(slab.slab_thickness) > 0)) {
    // No effective depth above the steel (a thickness typed in metres, 0.2):
    // the slab must be thicker than the edge distance d1 of its steel.
    add_fault(faults, typed.thickness,
              "Plattendicke " + refused_value_text(slab.slab_thickness) +
                  " cm ist unzulaessig: sie muss groesser als " +
                  refused_value_text(edge_distance_for_depth(slab.slab_thickness)) + " cm sein.");
  }
  // The modulus is held in a unit a million times larger than the kN/m3 of the message, so a held
  // -0.02 is shown as -20000 kN/m3.
  if (!(slab.subgrade_modulus > 0)) {
    add_fault(
        faults, typed.subgrade_modulus,
        "Bettungsmodul " +
            refused_value_text(stored(static_cast<long double>(slab.subgrade_modulus) * 1000000)) +
            " kN/m3 ist unzulaessig: er muss groesser als 0 sein.");
  }
  if (!(slab.allowable_pressure > 0)) {
    add_fault(faults, typed.allowable_pressure,
              "zul. Bodenpressung " + refused_value_text(slab.allowable_pressure) +
                  " kN/m2 ist unzulaessig: sie muss groesser als 0 sein.");
  }
  // A load of exactly 0 is accepted; only negative loads are refused.
  if (slab.wall_load < 0) {
    add_fault(faults, typed.wall_load,
              "Streckenlast Vk " + refused_value_text(slab.wall_load) +
                  " kN/m ist unzulaessig: sie darf nicht negativ sein.");
  }
  // The lookup is the same one compute_wall_case uses. That function leaves moment, laying length
  // and shear force unset for an unknown type, so such a type has to be stopped here.
  if (find_wall_case(slab.wall_type) == nullptr) {
    // 2.5 lies between 1 and 5: the bound says whole number.
    add_fault(faults, typed.wall_type,
              "Wandtyp " + refused_value_text(slab.wall_type) +
                  " ist unzulaessig: erlaubt ist eine ganze Zahl von 1 bis 5.");
  }
  // The overhang is held in metres but reported in cm: -0.5 appears as -50 cm. Zero is accepted.
  if (slab.overhang < 0) {
    add_fault(faults, typed.overhang,
              "Ueberstand " +
                  refused_value_text(stored(static_cast<long double>(slab.overhang) * 100)) +
                  " cm ist unzulaessig: er darf nicht negativ sein.");
  }
  add_auto_thickness_answer_fault(typed.auto_thickness, faults);
  return faults;
}

// Uses the same classification as the thickness iteration, so the check and the design agree on
// what counts as an answer. An empty text counts as no and raises no fault.
void add_auto_thickness_answer_fault(const labelled_text& answer, input_faults& faults) {
  if (automatic_answer_of(answer.text) != automatic_answer::neither) return;
  add_text_fault(faults, slab_input_name, answer, "zulaessig sind ja und nein");
}

// The function-local static is built on the first call and lives until the program ends, so
// callers may keep the reference.
const input_refusal_values& slab_refusal() {
  static const input_refusal_values values{slab_input_name,
                                           "Die Bodenplatte wird nicht berechnet.",
                                           {"ergebnis.001", "ergebnis.003", system_picture_name},
                                           {sketch_image_name}};
  return values;
}

void read_and_check_slab_input(ground_slab_program& program) {
  refuse_unless_input_file_readable(slab_refusal(), program.faults);
  read_slab_input(program);
  refuse_input_if_faulty(slab_refusal(), program.faults);
  // Values are judged only after the reading faults have been dealt with, so a line that could not
  // be read is not reported a second time for its value.
  refuse_input_if_faulty(slab_refusal(), meaningless_input_faults(program));
}
