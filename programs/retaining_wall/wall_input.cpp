/*
 * Brings the typed numbers into the wall and derives from them what the statics and the listing
 * need. read_wall_input keeps each number twice, in the returned typed lines and in the wall, so
 * that corrections and enlargements of the wall leave the typed numbers as they were for the
 * refusals. The other functions work on a wall already read: the edge distance needs H1 and D, the
 * corrections H, H1 and D.
 */
#include "wall_input.h"

#include "corrected_input_mark.h"
#include "text_files.h"
#include "wall_arithmetic.h"
#include "working_material_set.h"

namespace {

constexpr int input_file_number = data_file_number;

const char* const load_case_name_table[5] = {
    "", "Staendige Lasten                 ", "Nutzlasten unguenstig            ",
    "Nutzlasten nur oben              ", "Nutzlasten oben und unten        "};
const char* const line_load_component_name_table[4] = {"", "Vertikal    ", "Horizontal  ",
                                                       "Moment      "};
const char* const sliding_case_name_table[3] = {"", "Staendige Last :  ", "Voll - Last    :  "};

// Upper limits of the smaller thickness (m) and their edge distances (m).
struct edge_distance_row {
  double thickness_above;
  double edge_distance;
};
constexpr double edge_distance_up_to_first_limit = 0.04;
constexpr edge_distance_row edge_distance_rows[3] = {{0.2, 0.05}, {0.3, 0.06}, {0.4, 0.07}};

}  // namespace

wall_typed_input read_wall_input(input_file_head& head, frame_line_texts& lines, wall_values& wall,
                                 input_faults& faults) {
  open_file(wall_input_name, file_mode::reading, input_file_number);
  read_input_file_head(input_file_number, faults, head, lines);
  // The index i pairs a value line with its field, and the accessors of wall_typed_input count the
  // same way; an entry moved here would put numbers into the wrong field without any message.
  float* const values[17] = {
      &wall.height_h,
      &wall.foot_height_h1,
      &wall.front_cover_h2,
      &wall.toe_length_l1,
      &wall.wall_thickness_d,
      &wall.heel_length_l2,
      &wall.soil_unit_weight,
      &wall.friction_angle_phi,
      &wall.wall_friction_delta,
      &wall.live_load_top,
      &wall.live_load_bottom,
      &wall.line_loads[permanent_load][vertical_component],
      &wall.line_loads[permanent_load][horizontal_component],
      &wall.line_loads[permanent_load][moment_component],
      &wall.line_loads[live_load][vertical_component],
      &wall.line_loads[live_load][horizontal_component],
      &wall.line_loads[live_load][moment_component],
  };
  wall_typed_input typed;
  for (std::size_t i = 0; i < typed.lines.size(); ++i) {
    typed.lines[i] = read_labelled_number(input_file_number, faults);
    *values[i] = typed.lines[i].value;
  }
  gather_lines_not_read(input_file_number, faults);
  close_file(input_file_number);
  return typed;
}

void take_wall_material(const material_selection& materials, wall_values& wall) {
  working_material_set active;
  take_active_material_values(materials, active);
  wall.beta_r = stored(100 * wide(active.beta_r));  // MN/m2 x 100 = N/cm2
  wall.beta_s = active.beta_s;
}

void set_rebar_edge_distance(wall_values& wall) {
  const float thinner =
      wall.foot_height_h1 < wall.wall_thickness_d ? wall.foot_height_h1 : wall.wall_thickness_d;
  wall.rebar_edge_distance = static_cast<float>(edge_distance_up_to_first_limit);
  // The rows must stay in ascending order: the loop runs through to the end, so the last limit
  // exceeded decides. A thickness of 0.35 exceeds 0.2 and 0.3 but not 0.4 and ends with 0.06.
  for (const edge_distance_row& row : edge_distance_rows) {
    if (thinner > static_cast<float>(row.thickness_above)) {
      wall.rebar_edge_distance = static_cast<float>(row.edge_distance);
    }
  }
}

void fill_wall_tables(wall_values& wall) {
  wall.pi_value = static_cast<float>(3.1415927);
  // Entry 0 stays unused so that the numbers count from 1; load_case_count may not exceed 4, the
  // last index of the table.
  for (int i = 1; i <= load_case_count; ++i) wall.load_case_names[i] = load_case_name_table[i];
  for (int i = 1; i <= 3; ++i)
    wall.line_load_component_names[i] = line_load_component_name_table[i];
  for (int i = 1; i <= 2; ++i) wall.sliding_case_names[i] = sliding_case_name_table[i];
}

void correct_wall_input(wall_values& wall) {
  cut_to_bound_marked(wall.front_cover_h2, decimal(wall.height_h) - decimal(wall.foot_height_h1),
                      wall.front_cover_corrected);
  // lengthen_heel sets the same mark, so it tells that L2 was changed, not which step changed it.
  if (wall.heel_length_l2 == 0) {
    wall.heel_length_l2 = wall.wall_thickness_d;
    wall.heel_corrected = true;
  }
}
