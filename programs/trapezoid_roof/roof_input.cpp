/*
 * Turns the roof's typed value lines into numbers, refuses what cannot be designed and corrects
 * what can. Each value is held twice: in the typed record, whose line and label serve the refusal
 * messages, and in roof_values, which the corrections change. read_and_check_roof_input has to
 * come before normalise_roof_input, because the corrections take magnitudes and put no upper limit
 * on the spacing or the loads.
 */
#include "roof_input.h"

#include <string>
#include <utility>

#include "input_readers.h"
#include "roof_refusal.h"
#include "text_files.h"
#include "typed_value_checks.h"

namespace {

constexpr float default_beam_spacing = 5;  // m
constexpr float default_span_count = 2;
// More spans than 9 are a continuous sheet like 3 to 9 spans: they design
// as 9, in the same span case of the profile table.
constexpr float largest_span_count = 9;

}  // namespace

roof_typed_input read_roof_input(input_file_head& head, frame_line_texts& lines, roof_values& roof,
                                 input_faults& faults) {
  roof_typed_input typed;
  open_file(roof_input_file_name, file_mode::reading, roof_input_file_number);
  read_input_file_head(roof_input_file_number, faults, head, lines);
  // Pairs each typed field with its roof field in file order. The loop reads the file
  // sequentially, so a row moved here would put a number into the wrong field without any fault.
  const std::pair<labelled_number roof_typed_input::*, float roof_values::*> value_lines[] = {
      {&roof_typed_input::beam_spacing, &roof_values::beam_spacing},
      {&roof_typed_input::span_count, &roof_values::span_count},
      {&roof_typed_input::added_dead_load, &roof_values::added_dead_load},
      {&roof_typed_input::live_snow_load, &roof_values::live_snow_load},
      {&roof_typed_input::wind_uplift, &roof_values::wind_uplift},
  };
  for (const auto& [typed_value, value] : value_lines) {
    // A reference, so the assignment below fills the record that is returned.
    labelled_number& read = typed.*typed_value;
    read = read_labelled_number(roof_input_file_number, faults);
    // The label goes into the line buffer like every line the frame reads.
    lines.line_buffer = read.label;
    roof.*value = read.value;
  }
  gather_lines_not_read(roof_input_file_number, faults);
  close_file(roof_input_file_number);
  return typed;
}

// Gathers all the faults instead of stopping at the first, so one run can name them together.
input_faults refused_roof_input(const roof_typed_input& typed) {
  input_faults refused;
  // A value above its largest by its magnitude; a negative one says so
  // ("-10 - Betrag hoechstens 9 m").
  const auto refuse_above = [&](const labelled_number& value, float largest,
                                const std::string& bound_words) {
    add_fault_if_magnitude_above(refused, roof_input_file_name, value, largest, bound_words);
  };
  refuse_above(typed.beam_spacing, largest_beam_spacing,
               "hoechstens 9 m: ein groesserer Abstand wird nicht bemessen");
  // The sheet table knows one, two and more spans: 2.5 spans is none of them.
  if (!is_whole_count(typed.span_count.value)) {
    add_value_fault(refused, roof_input_file_name, typed.span_count, not_whole_reason);
  }
  refuse_above(typed.added_dead_load, largest_added_dead_load,
               "hoechstens 19 kN/m2: eine groessere Last wird nicht bemessen");
  refuse_above(typed.live_snow_load, largest_live_snow_load,
               "hoechstens 9 kN/m2: eine groessere Last wird nicht bemessen");
  refuse_above(typed.wind_uplift, largest_wind_uplift,
               "hoechstens 9 kN/m2: ein groesserer Windsog wird nicht bemessen");
  return refused;
}

// The order of the two last refusals matters: a line that is not a number reads 0, which would
// pass the magnitude limits.
void read_and_check_roof_input(input_file_head& head, frame_line_texts& lines, roof_values& roof,
                               input_faults& faults) {
  refuse_unless_input_file_readable(roof_refusal(), faults);
  const roof_typed_input typed = read_roof_input(head, lines, roof, faults);
  refuse_input_if_faulty(roof_refusal(), faults);
  refuse_input_if_faulty(roof_refusal(), refused_roof_input(typed));
}

// Magnitudes are taken before the lower limits are tested: a spacing of -6 becomes 6 and stays,
// while -0.5 becomes 0.5 and then 5. Tested the other way round, -6 would also end as 5.
void normalise_roof_input(roof_values& roof) {
  roof_input_marks& marks = roof.corrected;
  marks = {};
  take_magnitude_marked(roof.beam_spacing, marks.beam_spacing);
  take_magnitude_marked(roof.span_count, marks.span_count);
  if (roof.beam_spacing < 1)
    replace_marked(roof.beam_spacing, default_beam_spacing, marks.beam_spacing);
  if (roof.span_count < 1) replace_marked(roof.span_count, default_span_count, marks.span_count);
  // 12 spans become 9, whereas a spacing of 12 m has already been refused.
  if (roof.span_count > largest_span_count)
    replace_marked(roof.span_count, largest_span_count, marks.span_count);
  // The loads have no default: a load of 0 stays 0.
  take_magnitude_marked(roof.added_dead_load, marks.added_dead_load);
  take_magnitude_marked(roof.live_snow_load, marks.live_snow_load);
  take_magnitude_marked(roof.wind_uplift, marks.wind_uplift);
  // With this mode compute_line_loads derives the area loads from the sheet weight.
  roof.calc_mode = calc_mode_design;
}
