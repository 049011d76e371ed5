// The refusal of a retaining wall that cannot be designed: a missing input
// file, or values that make the statics meaningless.
#pragma once

#include <string>
#include <vector>

#include "wall_values.h"

// One German line per value that makes the design meaningless, checked on
// the corrected input: H1 or D not above 0; H not above H1 (no stem); a
// base L1 + D + L2 not above 0; a friction angle not strictly between 0 and
// 90 degrees (at 0 every sliding safety is 0, at 90 the 32-bit tangent is
// negative); a wall friction angle whose magnitude exceeds a valid friction
// angle (delta = +-phi is designed); a soil unit weight not above 0. Empty
// when the wall can be designed.
std::vector<std::string> meaningless_wall_input_lines(const wall_values& wall);

// Removes the result files an earlier run left (cover, listing, sketch,
// system picture), shows the message lines, waits for a key and ends early
// (exit status 2).
[[noreturn]] void refuse_wall_input(const std::vector<std::string>& message_lines);

// Refuses the run before any read when "kv_wst.inp" is missing.
void refuse_missing_wall_input();

// Registers the same refusal for the checked reading of the input file and
// "material.dat" (input_lines.h), before "material.dat" is read.
void register_wall_refusal();

// Refuses the run when the corrected input is meaningless.
void refuse_meaningless_wall_input(const wall_values& wall);
