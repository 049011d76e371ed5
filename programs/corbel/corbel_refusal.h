// The refusal of a corbel that cannot be designed: a missing or unreadable
// input file, faulty lines of it or of "material.dat", a dynamic-load answer
// that is no choice and values that make the design meaningless.
#pragma once

#include <string>
#include <vector>

#include "corbel_program.h"
#include "input_readers.h"
#include "input_refusal.h"

// How the corbel refuses its input: "kv_Konso.inp", its closing line and the
// result files a refusal removes (cover, listing, system picture, CAD file,
// and a sketch another program left).
const input_refusal_values& corbel_refusal();

// German lines naming each value that makes the design meaningless: F = 0;
// KB, a, H1 or SB not above 0; H2 below 0; a depth h = H1 + H2/2 not above
// 8 cm, where the tension steel (4 cm from the edge) would reach the
// compression steel. Empty when the corbel can be designed.
std::vector<std::string> meaningless_input_lines(const corbel_input& input);

// The German line refusing a dynamic-load answer (line 11) other than 111
// (yes) and 0 (no); empty for those two.
std::vector<std::string> dynamic_answer_lines(const labelled_number& answer);

// Step 6 with its guards: a missing or unreadable input file is refused
// before reading, the faulty lines of the input file and "material.dat"
// after reading, then the dynamic-load answer and meaningless values
// together, in line order.
void read_and_check_corbel_input(corbel_program& program);
