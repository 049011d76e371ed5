#include "building_input.h"

#include <cmath>

#include "arithmetic.h"
#include "building_arithmetic.h"
#include "building_input_refusal.h"
#include "input_faults.h"
#include "input_file_head.h"
#include "input_readers.h"
#include "line_texts.h"
#include "text_files.h"

namespace {

// The least size of a column or wall, m.
const float least_member_size = static_cast<float>(0.15);

// Position of mid_axis_count and og_count in the file (from 1).
constexpr int mid_axis_count_position = 5;
constexpr int og_count_position = 14;

// From 2^23 on every 32-bit value is whole.
constexpr float whole_from = 8388608.0f;

}  // namespace

std::array<building_input_value, building_input_count> building_input_values(
    building_program& program) {
  using c = input_correction;
  building_values& b = program.building;
  return {{
      {&b.axis_a1, c::at_least_one, false},
      {&b.axis_count, c::at_least_one, true},
      {&b.axis_a2, c::not_negative, false},
      {&b.axis_a3, c::not_negative, false},
      {&b.mid_axis_count, c::not_negative, true},
      {&b.col_outer_sx, c::negative_to_least_size, false},
      {&b.col_outer_sy, c::negative_to_least_size, false},
      {&b.col_inner_sx, c::at_least_least_size, false},
      {&b.col_inner_sy, c::at_least_least_size, false},
      {&b.wall_sx, c::negative_to_least_size, false},
      {&b.wall_sy, c::negative_to_least_size, false},
      {&b.storey_h_eg, c::at_least_one, false},
      {&b.storey_h_og, c::not_negative, false},
      {&b.og_count, c::not_negative, true},
      {&b.storey_h_dg, c::top_storey_height, false},
      {&b.found_h_outer, c::at_least_least_size, false},
      {&b.found_h_inner, c::at_least_least_size, false},
      {&b.soil_pressure_allow, c::soil_pressure, false},
      {&b.slab_h_eg, c::not_negative, false},
      {&b.slab_hv_eg, c::not_negative, false},
      {&b.slab_h_og, c::not_negative, false},
      {&b.slab_hv_og, c::not_negative, false},
      {&b.slab_h_dg, c::not_negative, false},
      {&b.slab_hv_dg, c::not_negative, false},
      {&b.finish_eg, c::absolute_value, false},
      {&b.live_eg, c::absolute_value, false},
      {&b.hload_eg, c::absolute_value, false},
      {&b.mload_eg, c::absolute_value, false},
      {&b.finish_og, c::absolute_value, false},
      {&b.live_og, c::absolute_value, false},
      {&b.hload_og, c::absolute_value, false},
      {&b.mload_og, c::absolute_value, false},
      {&b.finish_dg, c::absolute_value, false},
      {&b.live_dg, c::absolute_value, false},
      {&b.hload_dg, c::absolute_value, false},
      {&b.mload_dg, c::absolute_value, false},
      {&b.partition_load, c::none, false},
      {&b.wind_zone, c::none, false},
      {&program.section.quake_zone, c::none, false},
  }};
}

float corrected_input(float value, input_correction correction) {
  switch (correction) {
    case input_correction::none:
      return value;
    case input_correction::at_least_one:
      return value < 1 ? 1.0f : value;
    case input_correction::not_negative:
      return value < 0 ? 0.0f : value;
    case input_correction::negative_to_least_size:
      return value < 0 ? least_member_size : value;
    case input_correction::at_least_least_size:
      return value < least_member_size ? least_member_size : value;
    case input_correction::top_storey_height:
      if (value < 0) return 0;
      return value > 0 && value < 1 ? 1.0f : value;
    case input_correction::soil_pressure:
      if (value < 0) return 0;
      return value > 0 && value < 50 ? 50.0f : value;
    case input_correction::absolute_value:
      return std::fabs(value);
  }
  return value;
}

float whole_count(float value) {
  if (!(std::fabs(value) < whole_from)) return value;
  return static_cast<float>(to_whole(value));
}

void apply_grid_rules(building_values& b) {
  if (b.axis_a2 == 0 && b.axis_a3 == 0) {
    b.axis_a3 = 1;
    if (b.mid_axis_count < 1) b.mid_axis_count = 1;
  }
  if (b.axis_a3 > 0 && b.mid_axis_count < 1) b.mid_axis_count = 1;
  if (b.axis_a2 == 0 && b.axis_a3 > 0 && b.mid_axis_count >= 2) {
    b.mid_axis_count = stored(wide(b.mid_axis_count) - 2);
    b.axis_a2 = b.axis_a3;
  }
}

void apply_storey_rules(building_values& b) {
  if (b.og_count == 0) b.storey_h_og = 0;
  if (b.storey_h_og == 0) b.og_count = 0;
}

void read_input_values(building_program& program) {
  open_file(building_input_name, file_mode::reading, data_file_number);
  read_input_file_head(data_file_number, program.faults, program.head, program.lines);
  int position = 0;
  for (const building_input_value& value : building_input_values(program)) {
    ++position;
    float read = read_labelled_value(data_file_number, program.faults);
    if (value.whole_count) read = whole_count(read);
    *value.target = corrected_input(read, value.correction);
    if (position == mid_axis_count_position) apply_grid_rules(program.building);
    if (position == og_count_position) apply_storey_rules(program.building);
  }
  close_file(data_file_number);
}

void read_building_input(building_program& program) {
  // A missing file would read as outer columns of 0 m, which no design can
  // size.
  refuse_unless_input_file_readable(building_refusal(), program.faults);
  read_input_values(program);
  refuse_input_if_faulty(building_refusal(), program.faults);
  const std::vector<std::string> refused =
      meaningless_input_lines(program.building, program.section.quake_zone);
  if (!refused.empty()) refuse_building_input(refused);
}
