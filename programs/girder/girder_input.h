// The input file "kv_kipps.inp" of the girder program and the refusal of
// input that makes the design meaningless.
#pragma once

#include <string>
#include <vector>

#include "girder_program.h"

inline constexpr char girder_input_name[] = "kv_kipps.inp";

// Registers how the girder refuses its input (input_lines.h), before
// "material.dat" is read.
void register_girder_refusal();

// Reads the head (position number, title) and the eleven values, each after
// its label line: Bo, Ho, HVo, B, Bu, Hu, HVu, H (cm), L (m), Mk (kNm),
// Vk (kN). Nothing after line 27 is read.
void read_girder_input(girder_program& program);

// German lines naming each value that makes the design meaningless: a
// span L not above 0 (every load and the deflection divide by it) and a
// negative flange or haunch dimension (no rule corrects it; the polygon
// would overlap itself). B and H are corrected by the plausibility step.
// Empty when the input can be designed.
std::vector<std::string> meaningless_girder_input_lines(const girder_program& program);

// Refuses the run: removes every result file a run rewrites (cover,
// listing, sketch, system picture), shows the lines, waits for a key and
// ends early (exit status 2).
[[noreturn]] void refuse_girder_input(const std::vector<std::string>& message_lines);

// Step 2 with its guards: a missing input file is refused before it is
// opened, meaningless values right after they are read.
void read_and_check_girder_input(girder_program& program);
