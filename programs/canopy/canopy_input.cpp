#include "canopy_input.h"

#include <array>

#include "input_readers.h"
#include "text_files.h"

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

}  // namespace

void read_canopy_input(input_file_head& head, frame_line_texts& lines, canopy_values& canopy,
                       input_faults& faults) {
  open_file(canopy_input_name, file_mode::reading, data_file_number);
  read_input_file_head(data_file_number, faults, head, lines);
  for (float canopy_values::*value : input_value_order) {
    canopy.*value = read_labelled_value(data_file_number, faults, lines.line_buffer);
  }
  close_file(data_file_number);
}
