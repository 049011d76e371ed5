#include "corbel_refusal.h"

#include "corbel_input.h"
#include "corbel_picture.h"
#include "input_faults.h"
#include "number_text.h"
#include "result_files.h"
#include "typed_value_checks.h"

namespace {

// The depth at and below which the two steel layers meet or cross: h' = h - 4
// equals the edge distance d1 = 4 of the compression steel.
constexpr float lowest_refused_depth = 8;  // cm

std::string must_be_positive(const std::string& name, float value, const char* pronoun) {
  return name + " " + refused_value_text(value) + " cm ist unzulaessig: " + pronoun +
         " muss groesser als 0 sein.";
}

}  // namespace

std::vector<std::string> meaningless_input_lines(const corbel_input& in) {
  std::vector<std::string> lines;
  if (in.load_f == 0) {
    lines.push_back("Belastung F 0 KN ist unzulaessig: die Last darf nicht 0 sein.");
  }
  if (!(in.corbel_width_kb > 0)) {
    lines.push_back(must_be_positive("Konsol-Breite KB", in.corbel_width_kb, "sie"));
  }
  if (!(in.load_distance_a > 0)) {
    lines.push_back(must_be_positive("Abstand A", in.load_distance_a, "er"));
  }
  const bool h1_usable = in.corbel_height_h1 > 0;
  if (!h1_usable) {
    lines.push_back(must_be_positive("Konsol-Hoehe H1", in.corbel_height_h1, "sie"));
  }
  const bool h2_usable = !(in.haunch_height_h2 < 0);
  if (!h2_usable) {
    lines.push_back("Voute-Hoehe H2 " + refused_value_text(in.haunch_height_h2) +
                    " cm ist unzulaessig: sie darf nicht negativ sein.");
  }
  if (!(in.column_width_sb > 0)) {
    lines.push_back(must_be_positive("Stuetzen-Breite SB", in.column_width_sb, "sie"));
  }
  if (h1_usable && h2_usable) {
    const float depth = static_cast<float>(static_cast<long double>(in.corbel_height_h1) +
                                           static_cast<long double>(in.haunch_height_h2) / 2);
    if (!(depth > lowest_refused_depth)) {
      lines.push_back("Konsolhoehe H1 + H2/2 = " + refused_value_text(depth) +
                      " cm ist zu klein (erlaubt: ueber 8 cm).");
    }
  }
  return lines;
}

std::vector<std::string> dynamic_answer_lines(const labelled_number& answer) {
  // Only 111 doubles the load: a "1" meant as yes would design half of it.
  if (answer.value == dynamic_load || answer.value == 0) return {};
  return {typed_value_refusal(answer, "zulaessig sind 111 (ja) und 0 (nein)")};
}

const input_refusal_values& corbel_refusal() {
  static const input_refusal_values values{corbel_input_name,
                                           "Die Konsole wird nicht berechnet.",
                                           {"ergebnis.001", "ergebnis.003", sketch_image_name,
                                            corbel_picture_name, corbel_cad_file_name}};
  return values;
}

void read_and_check_corbel_input(corbel_program& program) {
  refuse_unless_input_file_readable(corbel_refusal(), program.faults);
  read_corbel_input(program);
  refuse_input_if_faulty(corbel_refusal(), program.faults);
  std::vector<std::string> refused = dynamic_answer_lines(program.dynamic_answer);
  for (const std::string& line : meaningless_input_lines(program.input)) refused.push_back(line);
  refuse_input_if_any(corbel_refusal(), refused);
}
