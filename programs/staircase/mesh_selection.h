// Ready-made reinforcement of the flight: a Q mesh at the top, a Q mesh
// and loose bars at the bottom, chosen from the required areas of the
// 1.00 m strip (cm2/m).
#pragma once

#include "section_design_data.h"
#include "staircase_values.h"

// Marker of a face for which no mesh of the table fits, cm2/m.
inline constexpr double no_q_mesh = 99.99;

// Square meshes (DIN 488) in search order: the need must stay strictly
// below the threshold to take the row's area. The first row's threshold is
// 6.28, not its area 6.36. Compared as 32-bit values.
struct q_mesh_row {
  double threshold;  // cm2/m
  double area;       // cm2/m
};
extern const q_mesh_row q_mesh_table[6];

// Loose bar sets in search order: the need must stay strictly below the
// set's area.
struct bar_set_row {
  double area;       // cm2/m
  const char* text;  // diameter / spacing
  float ds;          // mm
  float spacing;     // cm
};
extern const bar_set_row stair_bar_table[16];

// Every row is tested and the last match wins: the smallest mesh whose
// threshold exceeds the need, else 99.99.
float q_mesh_for(float need);

// The number in a mesh's name, its area x 100 as a 32-bit value (4.24
// gives 423.99997, printed 424; no mesh gives 9999).
float q_mesh_number(float mesh_area);

// The smallest bar set whose area exceeds the need; "999", 99, 9 (area 0)
// when none does. The table's areas fall row by row, so the set for the
// larger of two needs is the larger of their two sets.
struct bar_choice {
  std::string text;
  float ds;
  float spacing;
  float area;  // cm2/m
};
bar_choice bar_set_for(float need);

// The top face for mesh_need_top: the smallest mesh that covers it; where
// none does, the largest mesh (6.36) and the bar set for the rest above
// it, no bars for a rest not above 0. Sets mesh_top, the top bars and the
// top steel of the weight: the need, or where no mesh covers it the mesh
// and its bars, never less than the need.
void choose_top_face(staircase_values& stair);

// Minimum reinforcement (0.07 % of the thickness, at least 1 cm2/m) into
// the section's as_min, as2_required raised to it in place, then the
// meshes and bars. Needs as1_required and as2_required of this pass.
void mesh_selection(staircase_values& stair, section_design_data& section);
