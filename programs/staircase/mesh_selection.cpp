/*
 * Picks meshes and bar sets for both faces by scanning tables whose areas fall row by row.
 * mesh_selection settles the minimum steel first, then the top face, then the bottom face, where
 * the mesh is sized for a quarter of the steel and bars add the rest. choose_top_face works from
 * mesh_need_top alone, so it can be run again when that need changes.
 */
#include "mesh_selection.h"

#include "stored_value.h"

const q_mesh_row q_mesh_table[6] = {
    {6.28, 6.36}, {5.24, 5.24}, {4.24, 4.24}, {3.35, 3.35}, {2.57, 2.57}, {1.88, 1.88},
};

const bar_set_row stair_bar_table[16] = {
    {61.58, "o28/10", 28, 10}, {49.09, "o25/10", 25, 10}, {41.05, "o28/15", 28, 15},
    {32.72, "o25/15", 25, 15}, {31.42, "o20/10", 20, 10}, {20.94, "o20/15", 20, 15},
    {20.11, "o16/10", 16, 10}, {13.40, "o16/15", 16, 15}, {10.26, "o14/15", 14, 15},
    {7.54, "o12/15", 12, 15},  {5.24, "o10/15", 10, 15},  {3.93, "o10/20", 10, 20},
    {3.35, "o8/15", 8, 15},    {2.51, "o8/20", 8, 20},    {1.88, "o6/15", 6, 15},
    {1.41, "o6/20", 6, 20},
};

float q_mesh_for(float need) {
  float mesh = stored(no_q_mesh);
  for (const q_mesh_row& row : q_mesh_table) {
    // There is no break: later, smaller rows overwrite earlier ones, which relies on the falling
    // order. A need of 3.00 ends at 3.35, a need of exactly 3.35 at 4.24.
    if (need < stored(row.threshold)) mesh = stored(row.area);
  }
  return mesh;
}

float q_mesh_number(float mesh_area) { return stored(static_cast<real>(mesh_area) * 100); }

bar_choice bar_set_for(float need) {
  bar_choice choice{"999", 99, 9, 0};
  for (const bar_set_row& row : stair_bar_table) {
    if (need < stored(row.area)) choice = {row.text, row.ds, row.spacing, stored(row.area)};
  }
  return choice;
}

void choose_top_face(staircase_values& s) {
  s.mesh_top = q_mesh_for(s.mesh_need_top);
  // Cleared first, so a repeated call keeps no bars of an earlier choice.
  s.top_bar_need = 0;
  bar_choice bars{"", 0, 0, 0};
  s.top_steel_area = s.mesh_need_top;
  if (s.mesh_top == stored(no_q_mesh)) {
    s.mesh_top = stored(q_mesh_table[0].area);
    // A need of 8.00 leaves 1.64 above the 6.36 mesh and gets o6/15, 8.24 in all; 6.30 leaves a
    // negative rest and gets no bars.
    s.top_bar_need = stored(static_cast<real>(s.mesh_need_top) - s.mesh_top);
    if (s.top_bar_need > 0) bars = bar_set_for(s.top_bar_need);
    // A rest beyond the bar table has no set to count: the need stays.
    const float laid = stored(static_cast<real>(s.mesh_top) + bars.area);
    if (laid > s.top_steel_area) s.top_steel_area = laid;
  }
  s.top_bar_text = bars.text;
  s.top_bar_ds = bars.ds;
  s.top_bar_spacing = bars.spacing;
}

void mesh_selection(staircase_values& stair, section_design_data& section) {
  // 0.07 % of the slab per metre: d (m) x 100 x 0.14, halved.
  section.as_min = stored(static_cast<real>(stair.stair_thickness) * 100 * 0.14);
  section.as_min = stored(static_cast<real>(section.as_min) / 2);
  if (section.as_min < 1.0) section.as_min = 1.0;
  // Must precede the quarter below, which sizes both faces from the raised area.
  if (section.as2_required < section.as_min) section.as2_required = section.as_min;

  // The top face takes the compression steel, at least a quarter of the
  // bottom face's.
  const real quarter = 0.25 * static_cast<real>(section.as2_required);
  stair.mesh_need_top = section.as1_required;
  if (section.as1_required < quarter) stair.mesh_need_top = stored(quarter);
  choose_top_face(stair);

  // An area of 7.00 gives a quarter of 1.75 and the 1.88 mesh; the bars then need 5.12 and become
  // o10/15.
  stair.mesh_need_bottom = stored(quarter);
  stair.mesh_bottom = q_mesh_for(stair.mesh_need_bottom);

  // The bars add what the bottom mesh lacks; without a mesh they carry all.
  stair.bar_need = stair.mesh_bottom != stored(no_q_mesh)
                       ? stored(static_cast<real>(section.as2_required) - stair.mesh_bottom)
                       : section.as2_required;
  // A mesh larger than the whole area makes the need negative, and the search then ends at the
  // last row, o6/20.
  const bar_choice bars = bar_set_for(stair.bar_need);
  stair.bar_text = bars.text;
  stair.bar_ds = bars.ds;
  stair.bar_spacing = bars.spacing;
}
