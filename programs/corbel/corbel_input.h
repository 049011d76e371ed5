// The input file "kv_Konso.inp" of the corbel program.
#pragma once

#include "corbel_program.h"

inline constexpr char corbel_input_name[] = "kv_Konso.inp";

// Reads the head (position number, title) and nine values, each after a
// label line: the corbel's position and the load's position (text fields,
// refused with a comma), then dynamic code, load F (kN), KB, a, H1, H2 and
// SB (cm), each line one number, kept as typed with its line in
// program.typed. Faulty lines are gathered into program.faults.
void read_corbel_input(corbel_program& program);
