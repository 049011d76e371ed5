/*
 * Reads the building's input in one pass: a table ties each file position to a field and a
 * correction, and a loop reads, corrects and stores value by value. Grid and storey rules cut in
 * as soon as the counts they need are stored. The typed values are kept beside the corrected ones,
 * so that the listing marks and the refusals can go back to what was typed.
 */
#include "building_input.h"

#include <cmath>

#include "building_arithmetic.h"
#include "building_input_refusal.h"
#include "input_faults.h"
#include "input_file_head.h"
#include "input_readers.h"
#include "line_texts.h"
#include "text_files.h"
#include "written_decimal.h"

namespace {

// The least size of a column or wall, m.
const float least_member_size = static_cast<float>(0.15);

// Positions in input_at start at 1, array indexes at 0: axis_a1 gives 0.
constexpr std::size_t index_of(input_at at) { return static_cast<std::size_t>(at) - 1; }

// A typed value that is not 0 and that the corrections and rules changed.
// The upper-floor height is not noted: without upper floors it is cleared
// whatever was typed, which only tidies the listing, and a negative height
// or, with upper floors, a height of 0 is refused.
void note_corrected_inputs(building_program& program) {
  const auto values = building_input_values(program);
  for (std::size_t i = 0; i < values.size(); ++i) {
    const float typed = program.typed_input[i].value;
    // A live load typed as -2 is held as 2 and gets marked; a spacing count typed as 0 becomes 1
    // unmarked.
    if (typed != 0 && decimal(*values[i].target) != decimal(typed) &&
        i != index_of(input_at::storey_h_og)) {
      program.building.corrected.set(static_cast<input_at>(i + 1));
    }
  }
}

}  // namespace

// The rows must keep the order of input_at, since the loops pair row i with position i + 1. The
// pointers lead into `program`, so the table must not outlive it.
std::array<building_input_value, building_input_count> building_input_values(
    building_program& program) {
  using c = input_correction;
  building_values& b = program.building;
  return {{
      {&b.axis_a1, c::at_least_one},
      {&b.axis_count, c::at_least_one},
      {&b.axis_a2, c::not_negative},
      {&b.axis_a3, c::not_negative},
      {&b.mid_axis_count, c::not_negative},
      {&b.col_outer_sx, c::negative_to_least_size},
      {&b.col_outer_sy, c::negative_to_least_size},
      {&b.col_inner_sx, c::at_least_least_size},
      {&b.col_inner_sy, c::at_least_least_size},
      {&b.wall_sx, c::negative_to_least_size},
      {&b.wall_sy, c::negative_to_least_size},
      {&b.storey_h_eg, c::at_least_one},
      {&b.storey_h_og, c::not_negative},
      {&b.og_count, c::not_negative},
      {&b.storey_h_dg, c::top_storey_height},
      {&b.found_h_outer, c::at_least_least_size},
      {&b.found_h_inner, c::at_least_least_size},
      {&b.soil_pressure_allow, c::not_negative},
      {&b.slab_h_eg, c::not_negative},
      {&b.slab_hv_eg, c::not_negative},
      {&b.slab_h_og, c::not_negative},
      {&b.slab_hv_og, c::not_negative},
      {&b.slab_h_dg, c::not_negative},
      {&b.slab_hv_dg, c::not_negative},
      {&b.finish_eg, c::absolute_value},
      {&b.live_eg, c::absolute_value},
      {&b.hload_eg, c::absolute_value},
      {&b.mload_eg, c::absolute_value},
      {&b.finish_og, c::absolute_value},
      {&b.live_og, c::absolute_value},
      {&b.hload_og, c::absolute_value},
      {&b.mload_og, c::absolute_value},
      {&b.finish_dg, c::absolute_value},
      {&b.live_dg, c::absolute_value},
      {&b.hload_dg, c::absolute_value},
      {&b.mload_dg, c::absolute_value},
      {&b.partition_load, c::none},
      {&b.wind_zone, c::none},
      {&program.section.quake_zone, c::none},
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
      // 0 has to survive here because it means no top floor: -2 gives 0, 0.4 gives 1.
      if (value < 0) return 0;
      return value > 0 && value < 1 ? 1.0f : value;
    case input_correction::absolute_value:
      return std::fabs(value);
  }
  return value;
}

void apply_grid_rules(building_values& b) {
  if (b.axis_a2 == 0 && b.axis_a3 == 0) {
    b.axis_a3 = 1;
    if (b.mid_axis_count < 1) b.mid_axis_count = 1;
  }
  if (b.axis_a3 > 0 && b.mid_axis_count < 1) b.mid_axis_count = 1;
  // With A2 = 0, A3 = 5 and 4 middle spacings, this leaves 2 middle and two outer spacings of 5 m,
  // so the width is unchanged. It must come after the minimum of one: a count of 2 ends as 0 here,
  // which that check would raise to 1 again, adding a spacing.
  if (b.axis_a2 == 0 && b.axis_a3 > 0 && b.mid_axis_count >= 2) {
    b.mid_axis_count = stored(wide(b.mid_axis_count) - 2);
    b.axis_a2 = b.axis_a3;
  }
}

void apply_storey_rules(building_values& b) {
  // Either zero clears the other value. The typed count stays in typed_input, so the refusal can
  // still tell a missing height from a building without upper floors.
  if (b.og_count == 0) b.storey_h_og = 0;
  if (b.storey_h_og == 0) b.og_count = 0;
}

void read_input_values(building_program& program) {
  open_file(building_input_name, file_mode::reading, data_file_number);
  read_input_file_head(data_file_number, program.faults, program.head, program.lines);
  const auto values = building_input_values(program);
  for (std::size_t i = 0; i < values.size(); ++i) {
    labelled_number& typed = program.typed_input[i];
    typed = read_labelled_number(data_file_number, program.faults);
    *values[i].target = corrected_input(typed.value, values[i].correction);
    // Each rule waits for the last value it uses: mid_axis_count follows the spacings, og_count
    // follows its storey height.
    if (i == index_of(input_at::mid_axis_count)) apply_grid_rules(program.building);
    if (i == index_of(input_at::og_count)) apply_storey_rules(program.building);
  }
  gather_lines_not_read(data_file_number, program.faults);
  close_file(data_file_number);
  // Runs after the loop because the grid rules can still change axis_a2 and axis_a3 after those
  // were read.
  note_corrected_inputs(program);
}

const labelled_number& typed_input(const building_program& program, input_at at) {
  return program.typed_input[index_of(at)];
}

void read_building_input(building_program& program) {
  // A missing file would read as outer columns of 0 m, which no design can
  // size.
  refuse_unless_input_file_readable(building_refusal(), program.faults);
  read_input_values(program);
  // Comes before the check of meaning: an unreadable line holds 0, and a wind zone of 0 would be
  // reported as if it had been typed.
  refuse_input_if_faulty(building_refusal(), program.faults);
  refuse_input_if_faulty(building_refusal(), meaningless_input_faults(program));
}
