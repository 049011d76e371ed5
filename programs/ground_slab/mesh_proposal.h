// Welded mesh and added bars for the two faces of the slab strip, and the
// steel quantity of one square metre for the cost estimate.
#pragma once

#include <string>

#include "ground_slab_values.h"
#include "section_design_data.h"

// Marker of a face for which no mesh of the table is large enough, cm2/m.
inline constexpr double no_mesh_fits = 99.99;

// Square meshes of DIN 488, area in cm2/m (the listing names a mesh by its
// area times 100: Q636 ... Q188), searched from the first row to the last;
// compared as 32-bit values.
extern const double mesh_area_table[6];

// Bar sets (diameter / spacing in cm) with their areas, cm2/m.
struct bar_set_row {
  double area;  // compared as a 32-bit value
  const char* text;
};
extern const bar_set_row bar_set_table[18];

// The smallest mesh area strictly above the requirement, or 99.99.
float smallest_mesh_above(long double required_area);

// The bar set of the smallest area strictly above the requirement, or
// "999" when none suffices.
std::string smallest_bar_set_above(long double required_area);

// Raises as2_required to the minimum of the slab (changed in place) and
// sets the proposal: meshes of both faces, the bars of the main face (and
// of the secondary face where no mesh alone covers it) and the steel per
// square metre. Needs as1_required, as2_required, the slab thickness and
// overhang_face_area: the secondary face's mesh covers the larger of that
// area and the secondary requirement.
void mesh_proposal(const ground_slab_values& slab, section_design_data& section,
                   slab_mesh_proposal& proposal);

// The proposal lines of the listing on result_channel. Types 1, 2 and 4
// carry the main reinforcement at the bottom, types 3 and 5 at the top.
void write_mesh_proposal(const ground_slab_values& slab, const slab_mesh_proposal& proposal);
