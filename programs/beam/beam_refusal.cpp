#include "beam_refusal.h"

#include "beam_input.h"
#include "beam_stability.h"
#include "beam_values.h"
#include "flange_depth.h"
#include "input_refusal.h"
#include "result_files.h"
#include "typed_value_checks.h"
#include "work_files.h"

namespace {

bool valid_support_code(float code) {
  return code == support_free_end || code == support_hinged || code == support_fixed;
}

// Why a negative value of the transverse system is refused.
constexpr char negative_spacing[] =
    "mindestens 0 m: ein negativer Achsabstand kehrte die Lasten aus dem Quersystem um";
constexpr char negative_factor[] =
    "mindestens 0: ein negativer Faktor kehrte die Lasten aus dem Quersystem um";
constexpr char negative_area_load[] =
    "mindestens 0 kN/m2: eine negative Flaechenlast kehrte die Lasten aus dem Quersystem um";

std::string value_text(float value) { return refused_value_text(value); }

void judge_support_code(float code, const char* end, std::vector<std::string>& lines) {
  if (!valid_support_code(code)) {
    lines.push_back(std::string("Lager am Traeger") + end + " " + value_text(code) +
                    " ist unzulaessig: erlaubt sind 0, 1 und 2.");
  }
}

void judge_span(const beam_model& model, int i, std::vector<std::string>& lines) {
  const std::string span = "Feld " + std::to_string(i) + ": ";
  const float l = model.span_l[i];
  const float h = model.span_h[i];
  if (!(l > 0)) {
    lines.push_back(span + "Stuetzweite L = " + value_text(l) +
                    " m ist unzulaessig: muss groesser als 0 sein.");
  }
  if (!(model.span_b[i] > 0)) {
    lines.push_back(span + "Stegbreite B = " + value_text(model.span_b[i]) +
                    " m ist unzulaessig: muss groesser als 0 sein.");
  }
  if (!(h > least_span_depth)) {
    lines.push_back(span + "Hoehe H = " + value_text(h) +
                    " m ist unzulaessig: muss groesser als 0.06 m sein.");
  }
  if (flange_reaches_depth(model, i) || (model.span_b_og[i] > 0 && !(model.span_h_og[i] >= 0))) {
    lines.push_back(span + "H OG = " + value_text(model.span_h_og[i]) +
                    " m ist unzulaessig: muss 0 bis unter H = " + value_text(h) + " m sein.");
  }
  const bool loaded = model.span_g_point[i] != 0 || model.span_q_point[i] != 0;
  const float x = model.span_x_point[i];
  if (loaded && !(x >= 0 && x <= l)) {
    lines.push_back(span + "Einzellast bei x = " + value_text(x) +
                    " m ist unzulaessig: erlaubt 0 bis L = " + value_text(l) + " m.");
  }
}

// The transverse system gives the beam its line loads, a f (g1 + g2) and
// a f (q1 + q2): a negative spacing, factor or area load would turn them.
void judge_transverse_system(const typed_beam_input& typed, std::vector<std::string>& lines) {
  const struct {
    const labelled_number& typed;
    const char* reason;
  } values[] = {
      {typed.trans_a, negative_spacing},    {typed.trans_f, negative_factor},
      {typed.trans_g1, negative_area_load}, {typed.trans_g2, negative_area_load},
      {typed.trans_q1, negative_area_load}, {typed.trans_q2, negative_area_load},
  };
  for (const auto& value : values) {
    if (value.typed.value < 0) lines.push_back(typed_value_refusal(value.typed, value.reason));
  }
}

constexpr char not_computable[] = "Das System ist nicht berechenbar:";

std::vector<std::string> span_cause(const char* what, int span) {
  return {not_computable, "Feld " + std::to_string(span) + " hat " + what + "."};
}

}  // namespace

std::vector<std::string> meaningless_beam_input_lines(const beam_model& model,
                                                      const typed_beam_input& typed) {
  std::vector<std::string> lines;
  const int spans = valid_span_count(model);
  if (spans == 0) {
    lines.push_back("Anzahl der Felder " + value_text(model.beam_spans) +
                    " ist unzulaessig: erlaubt sind 1 bis 10.");
  }
  judge_support_code(model.beam_support_start, "anfang", lines);
  judge_support_code(model.beam_support_end, "ende", lines);
  judge_transverse_system(typed, lines);
  for (int i = 1; i <= spans; ++i) judge_span(model, i, lines);
  return lines;
}

std::vector<std::string> unstable_system_lines(const beam_result& result) {
  switch (result.unstable_cause) {
    case beam_instability::mechanism:
      return {"Das System ist verschieblich: ein Kragarm braucht am anderen",
              "Traegerende eine Einspannung."};
    case beam_instability::span_length_not_positive:
      return span_cause("keine positive Stuetzweite", result.unstable_span);
    case beam_instability::stiffness_not_positive:
      return span_cause("keine positive Biegesteifigkeit", result.unstable_span);
    case beam_instability::invalid_span_count:
      return {not_computable, "erlaubt sind 1 bis 10 Felder."};
    case beam_instability::singular_matrix:
      return {not_computable, "die Steifigkeitsmatrix ist singulaer."};
    case beam_instability::non_finite_result:
    case beam_instability::none:
      break;
  }
  return {not_computable, "die Lasten ergeben keine endlichen Schnittgroessen."};
}

const input_refusal_values& beam_refusal() {
  static const input_refusal_values values{
      beam_input_name,
      "Der Durchlauftraeger wird nicht berechnet.",
      {"ergebnis.001", "ergebnis.003", sketch_image_name, work_file_pattern}};
  return values;
}

void refuse_meaningless_beam_input(const beam_program& program) {
  const std::vector<std::string> refused =
      meaningless_beam_input_lines(program.model, program.typed);
  refuse_input_if_any(beam_refusal(), refused);
}

void refuse_unstable_system(const beam_result& result) {
  if (result.system_unstable) refuse_input(beam_refusal(), unstable_system_lines(result));
}

void refuse_lost_pass_number(float dlt_pass) {
  if (dlt_pass != pass_shallower && dlt_pass != pass_deeper) {
    refuse_input(beam_refusal(), pass_number_file_name,
                 {"Durchlaufnummer in tq-dlt.123 nicht lesbar - Berechnung abgebrochen."});
  }
}
