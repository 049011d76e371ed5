#include "canopy_input.h"

#include <string>

#include "input_readers.h"
#include "text_files.h"
#include "typed_value_checks.h"
#include "written_decimal.h"

namespace {

// The twelve values in the order of their value lines 7, 9, ..., 29.
constexpr std::array<float canopy_values::*, 12> input_value_order = {
    &canopy_values::canopy_beam_length,    &canopy_values::suspension_height,
    &canopy_values::bay_spacing,           &canopy_values::bay_count,
    &canopy_values::edge_purlin_flag,      &canopy_values::middle_purlin_flag,
    &canopy_values::added_dead_load,       &canopy_values::live_snow_load,
    &canopy_values::wind_suction,          &canopy_values::precast_section_width,
    &canopy_values::precast_section_depth, &canopy_values::snow_drift_ratio,
};

bool is_flag(float value) { return value == 0 || value == 1; }

// A value above its largest by its magnitude; a negative one says so
// ("-25 - Betrag hoechstens 20 m").
void refuse_above(const labelled_number& typed, float largest, const std::string& bound_words,
                  input_faults& refused) {
  add_fault_if_magnitude_above(refused, canopy_input_name, typed, largest, bound_words);
}

// The drift classes start at a ratio of 2: a ratio below it designs no
// drift, so one above 1 (no drift) and below 2 would be designed as less
// than typed, and a negative one means nothing.
constexpr float least_drift_ratio = 2;
// The drift line prints the ratio in a field of "#.##": every ratio above 3
// designs with the factor 2.5, so a larger one would say no more, and one
// of 10 would not fit. Decided on the decimal typed.
constexpr double largest_drift_ratio = 9.99;

void refuse_snow_drift_ratio(const labelled_number& ratio, input_faults& refused) {
  if (ratio.value < 0) {
    add_value_fault(refused, canopy_input_name, ratio,
                    "nicht negativ: 1 fuer keinen Schneesack, ab 2 mit Schneesack");
  } else if (ratio.value > 1 && ratio.value < least_drift_ratio) {
    add_value_fault(
        refused, canopy_input_name, ratio,
        "unter 2 rechnet das Programm ohne Schneesack: 1 fuer keinen, ab 2 mit Schneesack");
  } else if (decimal(ratio.value) > shortest_decimal(largest_drift_ratio)) {
    add_value_fault(refused, canopy_input_name, ratio,
                    "hoechstens 9.99: jedes Verhaeltnis ueber 3 wird mit 2.5 * c1 bemessen");
  }
}

// The precast section is not designed here: its width and depth go into the
// hand-over files as the contact plate's section, its plate width (width -
// 100 mm) and stud length (depth - 100 mm). A negative size would reach the
// contact plate with its sign, so it is refused where it was typed.
void refuse_negative_section_size(const labelled_number& size, input_faults& refused) {
  if (size.value < 0) {
    add_value_fault(refused, canopy_input_name, size, "darf nicht negativ sein");
  }
}

}  // namespace

canopy_typed_input read_canopy_input(input_file_head& head, frame_line_texts& lines,
                                     canopy_values& canopy, input_faults& faults) {
  canopy_typed_input typed;
  open_file(canopy_input_name, file_mode::reading, data_file_number);
  read_input_file_head(data_file_number, faults, head, lines);
  for (std::size_t i = 0; i < input_value_order.size(); ++i) {
    labelled_number& read = typed.lines[i];
    read = read_labelled_number(data_file_number, faults);
    lines.line_buffer = read.label;
    canopy.*input_value_order[i] = read.value;
  }
  gather_lines_not_read(data_file_number, faults);
  close_file(data_file_number);
  return typed;
}

input_faults refused_canopy_input(const canopy_typed_input& typed) {
  input_faults refused;
  refuse_above(typed.beam_length(), largest_beam_length,
               "hoechstens 20 m: ein laengerer Vordachtraeger wird nicht bemessen", refused);
  refuse_above(typed.bay_spacing(), largest_bay_spacing,
               "hoechstens 12 m: ein groesserer Abstand wird nicht bemessen", refused);
  if (!is_whole_count(typed.bay_count().value)) {
    add_value_fault(refused, canopy_input_name, typed.bay_count(), not_whole_reason);
  } else {
    refuse_above(typed.bay_count(), largest_bay_count,
                 "hoechstens 20 Felder: mehr Felder werden nicht bemessen", refused);
  }
  // A flag chooses the system: any other number would choose another one.
  const std::string flag_choices = "zulaessig sind 1 (ja) und 0 (nein)";
  if (!is_flag(typed.edge_purlin_flag().value)) {
    add_value_fault(refused, canopy_input_name, typed.edge_purlin_flag(), flag_choices);
  }
  if (!is_flag(typed.middle_purlin_flag().value)) {
    add_value_fault(refused, canopy_input_name, typed.middle_purlin_flag(), flag_choices);
  } else if (typed.middle_purlin_flag().value == 1 && typed.edge_purlin_flag().value == 0) {
    // A middle purlin belongs to the systems with edge purlins (types 3
    // and 6): alone it is none of the six. The message is about both lines:
    // it begins with the edge purlins' line, the first, and names the middle
    // purlin's.
    add_value_fault(refused, canopy_input_name, typed.edge_purlin_flag(),
                    "eine Mittelpfette nur mit Randpfetten, in Zeile " +
                        std::to_string(typed.middle_purlin_flag().line_number) + " steht 1 (ja)");
  }
  refuse_above(typed.added_dead_load(), largest_added_dead_load,
               "hoechstens 19 kN/m2: eine groessere Last wird nicht bemessen", refused);
  refuse_above(typed.live_snow_load(), largest_live_snow_load,
               "hoechstens 9 kN/m2: eine groessere Last wird nicht bemessen", refused);
  refuse_above(typed.wind_suction(), largest_wind_suction,
               "hoechstens 9 kN/m2: ein groesserer Windsog wird nicht bemessen", refused);
  refuse_negative_section_size(typed.precast_section_width(), refused);
  refuse_negative_section_size(typed.precast_section_depth(), refused);
  refuse_snow_drift_ratio(typed.snow_drift_ratio(), refused);
  return refused;
}
