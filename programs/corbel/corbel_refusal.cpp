#include "corbel_refusal.h"

#include "corbel_input.h"
#include "corbel_picture.h"
#include "input_faults.h"
#include "refusal_texts.h"
#include "result_files.h"
#include "typed_value_checks.h"

namespace {

// The depth at and below which the two steel layers meet or cross: h' = h - 4
// equals the edge distance d1 = 4 of the compression steel.
constexpr float lowest_refused_depth = 8;  // cm

// A fault of "kv_Konso.inp" on the line of `typed`.
void add_fault(input_faults& faults, const labelled_number& typed, const std::string& message) {
  add_line_fault(faults, corbel_input_name, typed, message);
}

// A dimension that must be above 0: its value, its line as typed.
void must_be_positive(input_faults& faults, float value, const labelled_number& typed,
                      const std::string& name, const char* pronoun) {
  if (value > 0) return;
  add_fault(faults, typed,
            name + " " + refused_value_text(value) + " cm ist unzulaessig: " + pronoun +
                " muss groesser als 0 sein.");
}

}  // namespace

input_faults meaningless_input_faults(const corbel_program& program) {
  const corbel_input& in = program.input;
  const typed_corbel_input& typed = program.typed;
  input_faults faults;
  // Only 111 doubles the load: a "1" meant as yes would design half of it.
  if (in.dynamic_code != dynamic_load && in.dynamic_code != 0) {
    add_value_fault(faults, corbel_input_name, typed.dynamic_answer,
                    "zulaessig sind 111 (ja) und 0 (nein)");
  }
  if (in.load_f == 0) {
    add_fault(faults, typed.load_f,
              "Belastung F 0 KN ist unzulaessig: die Last darf nicht 0 sein.");
  }
  must_be_positive(faults, in.corbel_width_kb, typed.kb, "Konsol-Breite KB", "sie");
  must_be_positive(faults, in.load_distance_a, typed.a, "Abstand A", "er");
  must_be_positive(faults, in.corbel_height_h1, typed.h1, "Konsol-Hoehe H1", "sie");
  const bool h1_usable = in.corbel_height_h1 > 0;
  const bool h2_usable = !(in.haunch_height_h2 < 0);
  if (h1_usable && h2_usable) {
    // A message about H1 and H2: on the line of H1, naming that of H2.
    const float depth = static_cast<float>(static_cast<long double>(in.corbel_height_h1) +
                                           static_cast<long double>(in.haunch_height_h2) / 2);
    if (!(depth > lowest_refused_depth)) {
      add_fault(faults, typed.h1,
                "Konsolhoehe H1 + H2/2 = " + refused_value_text(depth) +
                    " cm ist zu klein (erlaubt: ueber 8 cm; H2 in Zeile " +
                    std::to_string(typed.h2.line_number) + ").");
    }
  }
  if (!h2_usable) {
    add_fault(faults, typed.h2,
              "Voute-Hoehe H2 " + refused_value_text(in.haunch_height_h2) +
                  " cm ist unzulaessig: sie darf nicht negativ sein.");
  }
  must_be_positive(faults, in.column_width_sb, typed.sb, "Stuetzen-Breite SB", "sie");
  return faults;
}

const input_refusal_values& corbel_refusal() {
  static const input_refusal_values values{
      corbel_input_name,
      "Die Konsole wird nicht berechnet.",
      {"ergebnis.001", "ergebnis.003", corbel_picture_name, corbel_cad_file_name},
      {sketch_image_name}};
  return values;
}

void read_and_check_corbel_input(corbel_program& program) {
  refuse_unless_input_file_readable(corbel_refusal(), program.faults);
  read_corbel_input(program);
  refuse_input_if_faulty(corbel_refusal(), program.faults);
  refuse_input_if_faulty(corbel_refusal(), meaningless_input_faults(program));
}
