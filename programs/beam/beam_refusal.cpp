#include "beam_refusal.h"

#include <iterator>
#include <utility>
#include <vector>

#include "alternatives.h"
#include "beam_input.h"
#include "beam_passes.h"
#include "beam_stability.h"
#include "beam_values.h"
#include "final_listing.h"
#include "flange_depth.h"
#include "input_refusal.h"
#include "price_comparison.h"
#include "program_run.h"
#include "result_file_faults.h"
#include "result_file_writability.h"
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

// A fault of "kv_dlt.inp" on the line of `typed`.
void add_fault(input_faults& faults, const labelled_number& typed, const std::string& message) {
  add_line_fault(faults, beam_input_name, typed, message);
}

// Another line that a message names: "Zeile 33".
std::string line_of(const labelled_number& typed) {
  return "Zeile " + std::to_string(typed.line_number);
}

void judge_support_code(const labelled_number& code, const char* end, input_faults& faults) {
  if (!valid_support_code(code.value)) {
    add_fault(faults, code,
              std::string("Lager am Traeger") + end + " " + value_text(code.value) +
                  " ist unzulaessig: erlaubt sind 0, 1 und 2.");
  }
}

void judge_span(const beam_model& model, const typed_beam_span& typed, int i,
                input_faults& faults) {
  const std::string span = "Feld " + std::to_string(i) + ": ";
  const float l = model.span_l[i];
  const float h = model.span_h[i];
  if (!(l > 0)) {
    add_fault(faults, typed.l,
              span + "Stuetzweite L = " + value_text(l) +
                  " m ist unzulaessig: muss groesser als 0 sein.");
  }
  // 0 is a section without a top flange; a negative width is none.
  if (model.span_b_og[i] < 0) {
    add_fault(faults, typed.b_og,
              span + "B OG = " + value_text(model.span_b_og[i]) +
                  " m ist unzulaessig: darf nicht negativ sein (0 ohne Obergurt).");
  }
  if (!(model.span_b[i] > 0)) {
    add_fault(faults, typed.b,
              span + "Stegbreite B = " + value_text(model.span_b[i]) +
                  " m ist unzulaessig: muss groesser als 0 sein.");
  }
  if (!(h > least_span_depth)) {
    add_fault(
        faults, typed.h,
        span + "Hoehe H = " + value_text(h) + " m ist unzulaessig: muss groesser als 0.06 m sein.");
  }
  // The flange depth is judged with or without a flange width (0 lists it
  // all the same). A depth H or length L not above 0 is refused on its own
  // line alone: a range it bounds would be empty, so the values it bounds
  // are judged by their sign only.
  const float h_og = model.span_h_og[i];
  const std::string flange_depth = span + "H OG = " + value_text(h_og) + " m ist unzulaessig: ";
  if (h > 0 && (flange_reaches_depth(model, i) || !(h_og >= 0))) {
    add_fault(faults, typed.h_og,
              flange_depth + "muss 0 bis unter H = " + value_text(h) + " m (" + line_of(typed.h) +
                  ") sein.");
  } else if (!(h > 0) && !(h_og >= 0)) {
    add_fault(faults, typed.h_og, flange_depth + "darf nicht negativ sein.");
  }
  const bool loaded = model.span_g_point[i] != 0 || model.span_q_point[i] != 0;
  const float x = model.span_x_point[i];
  const std::string point_load = span + "Einzellast bei x = " + value_text(x) + " m";
  if (loaded && l > 0 && !(x >= 0 && x <= l)) {
    // Beyond the span the message is about the length and the position: it
    // stands on the first of them, the length's line, and names the other.
    const bool beyond = x > l;
    add_fault(faults, beyond ? typed.l : typed.x_point,
              point_load + (beyond ? " (" + line_of(typed.x_point) + ")" : "") +
                  " ist unzulaessig: erlaubt 0 bis L = " + value_text(l) + " m.");
  } else if (loaded && !(l > 0) && !(x >= 0)) {
    add_fault(faults, typed.x_point,
              point_load + " ist unzulaessig: erlaubt ab 0 m (linkes Auflager).");
  }
}

// The transverse system gives the beam its line loads, a f (g1 + g2) and
// a f (q1 + q2): a negative spacing, factor or area load would turn them.
void judge_transverse_system(const typed_beam_input& typed, input_faults& faults) {
  const struct {
    const labelled_number& typed;
    const char* reason;
  } values[] = {
      {typed.trans_a, negative_spacing},    {typed.trans_f, negative_factor},
      {typed.trans_g1, negative_area_load}, {typed.trans_g2, negative_area_load},
      {typed.trans_q1, negative_area_load}, {typed.trans_q2, negative_area_load},
  };
  for (const auto& value : values) {
    if (value.typed.value < 0) add_value_fault(faults, beam_input_name, value.typed, value.reason);
  }
}

constexpr char not_computable[] = "Das System ist nicht berechenbar: ";

// A span count that is no whole number from 1 to 10 reads no span.
void add_span_count_fault_if_refused(const beam_program& program, input_faults& faults) {
  if (valid_span_count(program.model) != 0) return;
  add_fault(faults, program.typed.spans,
            "Anzahl der Felder " + value_text(program.model.beam_spans) +
                " ist unzulaessig: erlaubt ist eine ganze Zahl von 1 bis 10.");
}

}  // namespace

void refuse_faulty_beam_lines(const beam_program& program) {
  if (program.faults.found.empty()) return;
  input_faults faults = program.faults;
  // The count decides which lines were read as what: a refused one is named
  // beside the faults of those lines. A count line that is not one number
  // has its own fault already.
  if (program.typed.spans.read_cleanly) add_span_count_fault_if_refused(program, faults);
  refuse_input_if_faulty(beam_refusal(), faults);
}

input_faults meaningless_beam_input_faults(const beam_program& program) {
  const beam_model& model = program.model;
  const typed_beam_input& typed = program.typed;
  input_faults faults;
  add_span_count_fault_if_refused(program, faults);
  judge_support_code(typed.support_start, "anfang", faults);
  judge_support_code(typed.support_end, "ende", faults);
  judge_transverse_system(typed, faults);
  const int spans = valid_span_count(model);
  for (int i = 1; i <= spans; ++i) judge_span(model, typed.span[i], i, faults);
  return faults;
}

input_faults unstable_system_faults(const beam_program& program) {
  const beam_result& result = program.result;
  const typed_beam_input& typed = program.typed;
  const int span = result.unstable_span >= 1 && result.unstable_span <= max_beam_spans
                       ? result.unstable_span
                       : 1;
  const std::string feld = "Feld " + std::to_string(span) + " hat ";
  input_faults faults;
  switch (result.unstable_cause) {
    case beam_instability::mechanism:
      add_fault(faults, typed.support_start,
                "Das System ist verschieblich: ein Kragarm braucht am anderen Traegerende eine "
                "Einspannung (Lager am Traegerende in " +
                    line_of(typed.support_end) + ").");
      return faults;
    case beam_instability::span_length_not_positive:
      add_fault(faults, typed.span[span].l, not_computable + feld + "keine positive Stuetzweite.");
      return faults;
    case beam_instability::stiffness_not_positive:
      add_fault(faults, typed.span[span].b,
                not_computable + feld + "keine positive Biegesteifigkeit (H in " +
                    line_of(typed.span[span].h) + ").");
      return faults;
    case beam_instability::invalid_span_count:
      add_fault(faults, typed.spans,
                std::string(not_computable) + "erlaubt ist eine ganze Zahl von 1 bis 10 Feldern.");
      return faults;
    case beam_instability::singular_matrix:
      add_file_fault(faults, beam_input_name,
                     std::string("Das System aus ") + beam_input_name +
                         " ist nicht berechenbar: die Steifigkeitsmatrix ist singulaer.");
      return faults;
    case beam_instability::non_finite_result:
    case beam_instability::none:
      break;
  }
  add_file_fault(faults, beam_input_name,
                 std::string("Das System aus ") + beam_input_name +
                     " ist nicht berechenbar: die Lasten ergeben keine endlichen "
                     "Schnittgroessen.");
  return faults;
}

const input_refusal_values& beam_refusal() {
  static const input_refusal_values values{
      beam_input_name,
      "Der Durchlauftraeger wird nicht berechnet.",
      {"ergebnis.001", "ergebnis.003", sketch_image_name},
      {},
      {pass_number_file_name, governing_values_file_name, pass_record_file_name,
       shallower_listing_name, deeper_listing_name, price_part_file_name,
       alternatives_part_file_name, joined_file_name, rewritten_file_name}};
  return values;
}

void refuse_meaningless_beam_input(const beam_program& program) {
  refuse_input_if_faulty(beam_refusal(), meaningless_beam_input_faults(program));
}

void refuse_unstable_system(const beam_program& program) {
  if (program.result.system_unstable) {
    refuse_input_if_faulty(beam_refusal(), unstable_system_faults(program));
  }
}

namespace {

constexpr char passes_stopped[] = "Die Berechnung wird abgebrochen.";

// A work file's fault is the folder's, not the input's: the head of a
// write fault, the program folder named.
[[noreturn]] void stop_on_work_file_faults(const input_faults& faults) {
  refuse_result_writing_faults(beam_refusal(), faults);
  end_program();  // not reached: the faults are never empty here
}

}  // namespace

void leave_work_value_faults_to_the_stop() {
  set_faults_named_by_stop({std::begin(value_work_file_names), std::end(value_work_file_names)});
}

void stop_if_work_values_lost() {
  std::vector<std::pair<const char*, std::string>> lost;
  for (const char* name : value_work_file_names) {
    result_file_fault fault;
    if (result_file_fault_of(name, fault)) {
      lost.emplace_back(name, std::string("Die Arbeitsdatei ") + name + " " +
                                  result_file_fault_cause_text(fault.cause));
    }
  }
  if (lost.empty()) return;
  lost.back().second += std::string(" ") + passes_stopped;  // said once, after the last
  input_faults faults;
  for (const auto& [name, message] : lost) add_file_fault(faults, name, message);
  stop_on_work_file_faults(faults);
}

void stop_on_lost_pass_number(float dlt_pass) {
  if (dlt_pass == pass_shallower || dlt_pass == pass_deeper) return;
  input_faults faults;
  add_file_fault(faults, pass_number_file_name,
                 std::string("Die Arbeitsdatei ") + pass_number_file_name +
                     " gibt keine Durchlaufnummer zurueck. " + passes_stopped);
  stop_on_work_file_faults(faults);
}
