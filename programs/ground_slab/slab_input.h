// The input file "kv_bopla.inp" of the ground slab program.
#pragma once

#include "ground_slab_program.h"

inline constexpr char slab_input_name[] = "kv_bopla.inp";

// Reads the head (position number, title) and the seven values: slab
// thickness (cm), subgrade modulus (kN/m3, kept in kN/cm3), allowable
// ground pressure (kN/m2), wall load (kN/m), wall type, overhang (cm, kept
// in m) and the automatic-thickness answer; each after a label line and
// kept as typed, with its line, in program.typed. Faulty lines are gathered
// into program.faults.
void read_slab_input(ground_slab_program& program);

// Effective depth (cm) of the strip: the thickness less the edge distance
// d1 that the section design takes for it.
float slab_effective_depth(float thickness);
