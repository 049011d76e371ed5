// The reinforcement proposal of the flat slab at its three design points
// (span, over the supports, beside the supports): square welded meshes
// (Q-meshes, DIN 488) on both faces plus bars on the face of the main
// reinforcement, and after the third point the combined proposal of the
// slab with its steel per square metre.
#pragma once

#include <string>

#include "building_program.h"

struct mesh_section_row {
  double section;  // cm2/m, compared as a 32-bit value
};

struct bar_arrangement_row {
  const char* text;  // diameter / spacing in cm
  double section;    // cm2/m, compared as a 32-bit value
};

// Q-mesh sections, from the largest.
extern const mesh_section_row slab_mesh_sections[6];

// Bar arrangements, from the largest section.
extern const bar_arrangement_row slab_bar_arrangements[21];

// The smallest mesh section strictly larger than the need; the largest
// mesh (6.36) for a need of 5.24 or more.
float slab_mesh_for(float need);

// The bar arrangement of the smallest section strictly larger than the
// need: "o6/20" for a need of 0 or less, "999" from 157.13 on.
std::string slab_bars_for(float need);

// Right after the bending design of the design point (design_point 1, 2
// or 3): the minimum reinforcement as_min of the section values,
// as2_required raised to it in place, the meshes, the bars and the texts;
// the maxima start at point 1 and grow over points 2 and 3.
void propose_slab_mesh(building_program& program);

// The proposal line of the design point after its bending block; at point
// 3 also the combined proposal and the steel for the cost estimate.
void write_slab_mesh(const building_program& program);
