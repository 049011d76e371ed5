// The input file "kv_kipps.inp" of the girder program.
#pragma once

#include "girder_program.h"

inline constexpr char girder_input_name[] = "kv_kipps.inp";

// Reads the head (position number, title) and the eleven values, each after
// its label line: Bo, Ho, HVo, B, Bu, Hu, HVu, H (cm), L (m), Mk (kNm),
// Vk (kN), into program.typed (with lines and labels) and into the values
// the steps correct. Nothing after line 27 is read. Faulty lines are
// gathered into program.faults and read 0.
void read_girder_input(girder_program& program);
