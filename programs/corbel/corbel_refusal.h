// The refusal of a corbel that cannot be designed: a missing or unreadable
// input file, faulty lines of it or of "material.dat", a dynamic-load answer
// that is no choice and values that make the design meaningless.
#pragma once

#include "corbel_program.h"
#include "input_faults.h"
#include "input_refusal.h"

// How the corbel refuses its input: "kv_Konso.inp", its closing line and the
// result files a refusal removes (cover, listing, system picture, CAD file,
// and a sketch another program left).
const input_refusal_values& corbel_refusal();

// One fault per value that makes the design meaningless, each on the line
// of "kv_Konso.inp" whose value it refuses, in line order: a dynamic-load
// answer (line 11) other than 111 (yes) and 0 (no); F = 0; KB, a, H1 or SB
// not above 0; H2 below 0; a depth h = H1 + H2/2 not above 8 cm, where the
// tension steel (4 cm from the edge) would reach the compression steel (on
// the line of H1, naming that of H2). Empty when the corbel can be designed.
input_faults meaningless_input_faults(const corbel_program& program);

// Step 6 with its guards: a missing or unreadable input file is refused
// before reading, the faulty lines of the input file and "material.dat"
// after reading, then the dynamic-load answer and meaningless values in one
// refusal (exit status 2), in line order.
void read_and_check_corbel_input(corbel_program& program);
