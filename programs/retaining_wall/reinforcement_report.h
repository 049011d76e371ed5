// Listing part 2 of the retaining wall: the material of the bending design,
// the section forces and required steel of stem (1-1), toe (2-2) and heel
// (3-3), and four bar-mat proposals. The proposal areas stay for the price.
#pragma once

#include <string>

#include "material_selection.h"
#include "retaining_wall_program.h"

// Minimum steel of one face of a 1 m strip, cm2/m: half of 0.14 % of the
// section (7 cm2/m per metre of thickness), at least 1.0.
float face_min_area(float thickness_m);

// The mat texts of the four proposals, in the order of the listing.
struct wall_bar_mats {
  std::string stem;             // vertical steel of the stem
  std::string spurs;            // horizontal steel of toe and heel
  std::string corner_diagonal;  // diagonal bars in the corner
  std::string corner_bars;      // corner bars and distribution steel
};

// The four proposals in their order, from the magnitudes of the required
// steel: sets face_min_area, bar_mat_need, bar_mat_text,
// wall_vertical_area, spur_section_max, spur_horizontal_area,
// governing_area, corner_diagonal_area and corner_distribution_area.
wall_bar_mats propose_wall_bar_mats(wall_values& wall);

// The body on result_channel (open), directly after listing part 1. A
// section whose bending failed in the last statics pass gets the not-met
// line in place of its "erf. as" line.
void write_reinforcement_body(const material_selection& materials, wall_values& wall,
                              const statics_failures& failures);

// Step 13.
void write_reinforcement_report(retaining_wall_program& program);
