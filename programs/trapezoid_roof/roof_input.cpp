#include "roof_input.h"

#include <cmath>

#include "arithmetic.h"
#include "input_readers.h"
#include "roof_refusal.h"
#include "text_files.h"

void read_roof_input(input_file_head& head, frame_line_texts& lines, roof_values& roof,
                     input_faults& faults) {
  open_file(roof_input_file_name, file_mode::reading, roof_input_file_number);
  read_input_file_head(roof_input_file_number, faults, head, lines);
  // Each value follows a label line; the label goes into the line buffer
  // like every line the frame reads, and is not looked at.
  for (float* value : {&roof.beam_spacing, &roof.span_count, &roof.added_dead_load,
                       &roof.live_snow_load, &roof.wind_uplift}) {
    *value = read_labelled_value(roof_input_file_number, faults, lines.line_buffer);
  }
  close_file(roof_input_file_number);
}

void read_and_check_roof_input(input_file_head& head, frame_line_texts& lines,
                               roof_values& roof) {
  // "material.dat" is read leniently: only the input file's faults count.
  input_faults faults;
  refuse_unless_input_file_readable(roof_refusal(), faults);
  read_roof_input(head, lines, roof, faults);
  refuse_input_if_faulty(roof_refusal(), faults);
}

void normalise_roof_input(roof_values& roof) {
  // Order matters: the span count is floored before its sign is dropped,
  // so -0.5 becomes -1 and then 1.
  roof.beam_spacing = std::fabs(roof.beam_spacing);
  roof.span_count = static_cast<float>(integer_part(roof.span_count));
  roof.span_count = std::fabs(roof.span_count);
  if (roof.beam_spacing < 1 || roof.beam_spacing > 9) roof.beam_spacing = 5;
  if (roof.span_count < 1 || roof.span_count > 9) roof.span_count = 2;
  roof.added_dead_load = std::fabs(roof.added_dead_load);
  roof.live_snow_load = std::fabs(roof.live_snow_load);
  roof.wind_uplift = std::fabs(roof.wind_uplift);
  // An excessive load falls back to 1 kN/m2, not to the bound.
  if (roof.added_dead_load > 19) roof.added_dead_load = 1;
  if (roof.live_snow_load > 9) roof.live_snow_load = 1;
  if (roof.wind_uplift > 9) roof.wind_uplift = 1;
  roof.calc_mode = calc_mode_design;
}
