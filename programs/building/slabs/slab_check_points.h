// The sections and supports at which a flat slab is checked: the 1 m strip
// of each bending design point, and the supported areas of the punching
// checks (inner column, edge column, wall end) with the rules that skip a
// check the building does not need.
#pragma once

#include "building_program.h"

// The section of a design point for compute_bending_reinforcement: a 1 m
// wide rectangle (sec_bu 100, sec_bo 0) without axial force, of depth
// slab_h, or slab_h + slab_hv / 2 over the supports, loaded by `moment`.
void set_slab_section(building_program& program, float point, float moment);

// A bending design fails when the compression reinforcement has reached
// the tension reinforcement (the design then sets both alike).
bool slab_bending_failed(const section_design_data& section);

// The grid has inner columns: more than 3 fields and more than one span in
// each direction.
bool has_inner_columns(const strip_values& strip);

// The walls are of the inner columns' size: the building has none.
bool walls_are_columns(const building_values& building);

// Length (m) of each side of a wall taken for punching: a side longer than
// 5 times the other counts as 5 times the other.
void derive_wall_lengths(building_program& program);

// The supported area, load and factor beta of each check (the depth is the
// caller's, except for the wall: slab_h).
void set_inner_column_support(building_program& program);
void set_edge_column_support(building_program& program);
void set_wall_support(building_program& program);
