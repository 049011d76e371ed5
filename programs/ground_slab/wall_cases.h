// The five wall cases of the ground slab: a middle wall, or an outer wall
// with or without an overhang of the slab and with or without fixity
// between wall and slab. Each case gives the governing slab moment, the
// minimum laying length of the reinforcement and the shear force.
#pragma once

#include "ground_slab_values.h"

// The wall thickness the formulas assume, m.
inline constexpr double assumed_wall_thickness = 0.24;

struct wall_case_row {
  float wall_type;
  const char* meaning;
  long double (*moment)(const ground_slab_values& slab);         // kNm/m
  long double (*laying_length)(const ground_slab_values& slab);  // m
  double shear_factor;  // shear force of the strip = factor x Vk (kN/m)
};

extern const wall_case_row wall_case_table[5];

// The moment of the overhang at the outer face of the wall, |0.3 Vk u|
// (kNm/m): a candidate of the governing moment of types 4 and 5, and the
// moment that the soil under the overhang puts on the bottom face under a
// wall without fixity (type 5).
long double overhang_moment(const ground_slab_values& slab);

// The row of a wall type; nullptr for a type outside 1 to 5.
const wall_case_row* find_wall_case(float wall_type);

// Sets wall_moment and laying_length and the shear force of the strip
// `q_design`. A wall type without a row leaves all three as they are.
void compute_wall_case(ground_slab_values& slab, float& q_design);
