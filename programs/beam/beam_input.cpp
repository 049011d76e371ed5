#include "beam_input.h"

#include <cmath>
#include <string>
#include <utility>

#include "beam_arithmetic.h"
#include "beam_stability.h"
#include "input_file_head.h"
#include "input_readers.h"
#include "text_files.h"
#include "value_line_check.h"

namespace {

constexpr int input_file_number = 2;

// Depth factors of the shallower and the deeper variant.
constexpr double shallower_depth_factor = 0.9;
constexpr double deeper_depth_factor = 1.1;

// The label and value line pairs of one span.
constexpr int values_per_span = 10;
constexpr int lines_per_span = 2 * values_per_span;

// A label line and its value line into the typed value and the model's.
void read_value(labelled_number& typed, float& value, input_faults& faults) {
  typed = read_labelled_number(input_file_number, faults);
  value = typed.value;
}

void read_span(beam_program& program, int i) {
  beam_model& model = program.model;
  typed_beam_span& typed = program.typed.span[i];
  for (auto [read, value] : {std::pair{&typed.l, &model.span_l},
                             {&typed.b_og, &model.span_b_og},
                             {&typed.h_og, &model.span_h_og},
                             {&typed.b, &model.span_b},
                             {&typed.h, &model.span_h},
                             {&typed.g_add, &model.span_g_add},
                             {&typed.q_add, &model.span_q_add},
                             {&typed.g_point, &model.span_g_point},
                             {&typed.q_point, &model.span_q_point},
                             {&typed.x_point, &model.span_x_point}}) {
    read_value(*read, (*value)[i], program.faults);
  }
  beam_values& beam = program.beam;
  beam.beam_has_point_loads = stored(static_cast<real>(beam.beam_has_point_loads) +
                                     std::fabs(static_cast<real>(model.span_g_point[i])) +
                                     std::fabs(static_cast<real>(model.span_q_point[i])));
}

// After a span count that gives no span (a faulty count line reads 0), the
// spans the file holds are still checked, so that one refusal names every
// faulty line: each span in full (its ten label and value lines), at most
// as many as the largest count. Nothing after them is judged (nor the lines
// of a span the file ends in, but a byte 26 that cuts it), so neither a long
// file nor empty lines at its end add messages.
void check_spans_after_the_count(input_faults& faults) {
  for (int i = 1; i <= max_beam_spans; ++i) {
    input_faults span;
    for (int k = 0; k < values_per_span; ++k) read_labelled_number(input_file_number, span);
    if (span.ended_files.empty()) {
      add_faults(faults, span);
      continue;
    }
    for (const input_fault& fault : span.found) {
      if (fault.kind == input_fault_kind::end_mark) faults.found.push_back(fault);
    }
    // A block the file ends in after its first value is a line short: a
    // shifted file has lost a line, not gained one (shifted_lines.h).
    if (!span.number_lines.empty()) {
      faults.ended_files.insert(faults.ended_files.end(), span.ended_files.begin(),
                                span.ended_files.end());
    }
    return;
  }
}

// The spans after the counted ones are not read: lowering the count is how
// a user drops spans. Whole span blocks after them, up to the largest count,
// are passed over; any other line with text after the last whole block is a
// line too many. A block that a byte 26 cuts short is named at the byte.
void pass_over_spans_not_counted(int spans, input_faults& faults) {
  for (int i = spans + 1; i <= max_beam_spans; ++i) {
    if (pass_over_lines(input_file_number, lines_per_span)) continue;
    if (gather_end_mark_after_lines_read(input_file_number, faults)) return;
    break;
  }
  gather_lines_not_read(input_file_number, faults);
}

// A file that ends inside the counted spans names the count that asks for
// them: "Zeile 64 fehlt: die Datei endet nach Zeile 63, Zeile 7 verlangt 3
// Felder". `first` is the first fault of the spans' reading.
void name_the_count_at_an_early_end(const labelled_number& count, int spans, std::size_t first,
                                    input_faults& faults) {
  const std::string demand = "Zeile " + std::to_string(count.line_number) + " verlangt " +
                             std::to_string(spans) + (spans == 1 ? " Feld" : " Felder");
  for (std::size_t i = first; i < faults.found.size(); ++i) {
    input_fault& fault = faults.found[i];
    if (fault.kind == input_fault_kind::missing_line) {
      fault.message = missing_line_reason(fault.line_number, demand);
    }
  }
}

}  // namespace

void read_beam_input(beam_program& program) {
  beam_model& model = program.model;
  typed_beam_input& typed = program.typed;
  open_file(beam_input_name, file_mode::reading, input_file_number);
  read_input_file_head(input_file_number, program.faults, program.head, program.lines);
  for (auto [read, value] : {std::pair{&typed.spans, &model.beam_spans},
                             {&typed.support_start, &model.beam_support_start},
                             {&typed.support_end, &model.beam_support_end},
                             {&typed.trans_a, &model.trans_a},
                             {&typed.trans_f, &model.trans_f},
                             {&typed.trans_g1, &model.trans_g1},
                             {&typed.trans_g2, &model.trans_g2},
                             {&typed.trans_q1, &model.trans_q1},
                             {&typed.trans_q2, &model.trans_q2}}) {
    read_value(*read, *value, program.faults);
  }
  // A faulty count line reads 0: no span is read, and the fault is refused
  // with the others.
  const int spans = valid_span_count(model);
  const std::size_t first_span_fault = program.faults.found.size();
  for (int i = 1; i <= spans; ++i) read_span(program, i);
  name_the_count_at_an_early_end(typed.spans, spans, first_span_fault, program.faults);
  if (spans == 0) {
    check_spans_after_the_count(program.faults);
  } else {
    pass_over_spans_not_counted(spans, program.faults);
  }
  close_file(input_file_number);
}

double depth_factor_for_pass(float dlt_pass) {
  if (dlt_pass == pass_shallower) return shallower_depth_factor;
  if (dlt_pass == pass_deeper) return deeper_depth_factor;
  return 1;
}

void scale_depths_for_pass(beam_model& model, float dlt_pass, span_array& entered_depths) {
  entered_depths = model.span_h;
  const double factor = depth_factor_for_pass(dlt_pass);
  if (factor == 1) return;
  const int spans = valid_span_count(model);
  for (int i = 1; i <= spans; ++i) {
    model.span_h[i] = stored(static_cast<real>(model.span_h[i]) * factor);
  }
}

void apply_span_length_rule(const beam_model& model, beam_values& beam) {
  const int spans = valid_span_count(model);
  for (int i = 1; i <= spans; ++i) {
    if (model.span_l[i] > long_span_limit) beam.ms_reduction = stored(ms_reduction_full);
  }
}

void select_working_material_set(const material_selection& materials,
                                 working_material_set& working) {
  take_active_material_values(materials, working);
}
