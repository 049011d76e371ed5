// The CAD hand-over file "kv_trepp.aus": standard and grades, the meshes
// and bars of the flight, the corbel stirrups and the bearing strip width,
// twenty lines for a CAD program outside the suite.
#pragma once

#include "section_design_data.h"
#include "staircase_program.h"
#include "staircase_values.h"

inline constexpr char stair_cad_name[] = "kv_trepp.aus";

// A flight that needs shear reinforcement (slab_shear_state 112): each mesh
// chosen for less than half the stirrup area is chosen again for that half;
// a top face that no mesh then covers takes the largest mesh and the bars
// for the rest. The bottom bars stay. The listing, closed before, shows
// the meshes as chosen.
void adapt_meshes_to_shear(staircase_values& stair, const section_design_data& section);

// Adapts the meshes and writes the file on file number 2, which must be
// free; the listing must be closed. Runs once, after the last pass.
void stair_cad_export(staircase_program& program);
