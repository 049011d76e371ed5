// The refusal of a ground slab that cannot be designed: a missing or
// unreadable input file, faulty lines of it or of "material.dat", values
// that make the design meaningless and an answer that is no choice.
#pragma once

#include <string>
#include <vector>

#include "ground_slab_program.h"
#include "input_readers.h"
#include "input_refusal.h"

// How the ground slab refuses its input: "kv_bopla.inp", its closing line and
// the result files a refusal removes (cover, listing, system picture, and a
// sketch another program left).
const input_refusal_values& slab_refusal();

// German lines naming each value that makes the design meaningless: a wall
// type other than 1 to 5; a slab thickness not above 0 or whose effective
// depth is not above 0; a subgrade modulus or allowable ground pressure not
// above 0; a negative wall load or overhang. Empty when the input can be
// designed.
std::vector<std::string> meaningless_input_lines(const ground_slab_values& slab);

// The German line refusing an answer to "Automatische Plattendicke" that is
// neither "ja" nor "nein" (naming its line, label and text); empty for an
// answer the program takes. A text that merely contains "ja" ("naja") is
// no answer: the wrong choice would decide the slab's thickness.
std::string auto_thickness_answer_refusal(const labelled_text& answer);

// Step 2 with its guards: refuses a missing or unreadable input file before
// reading, the faulty lines of the input file and "material.dat" after
// reading, then meaningless values and an answer that is no choice, on one
// screen.
void read_and_check_slab_input(ground_slab_program& program);
