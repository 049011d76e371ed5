// The refusal of a ground slab that cannot be designed: a missing or
// unreadable input file, faulty lines of it or of "material.dat", values
// that make the design meaningless and an answer that is no choice.
#pragma once

#include "ground_slab_program.h"
#include "input_faults.h"
#include "input_readers.h"
#include "input_refusal.h"

// How the ground slab refuses its input: "kv_bopla.inp", its closing line and
// the result files a refusal removes (cover, listing, system picture, and a
// sketch another program left).
const input_refusal_values& slab_refusal();

// One fault per value that makes the design meaningless, each on the line
// of "kv_bopla.inp" whose value it refuses, in line order: a slab thickness
// not above 0 or whose effective depth is not above 0; a subgrade modulus or
// allowable ground pressure not above 0; a negative wall load; a wall type
// that is no whole number from 1 to 5; a negative overhang; an answer that
// is no choice. Empty when the input can be designed.
input_faults meaningless_input_faults(const ground_slab_program& program);

// The fault of an answer to "Automatische Plattendicke" that is neither "ja"
// nor "nein" (naming its line, label and text); none for an answer the
// program takes. A text that merely contains "ja" ("naja") is no answer:
// the wrong choice would decide the slab's thickness.
void add_auto_thickness_answer_fault(const labelled_text& answer, input_faults& faults);

// Step 2 with its guards: refuses a missing or unreadable input file before
// reading, the faulty lines of the input file and "material.dat" after
// reading, then meaningless values and an answer that is no choice, in one
// refusal (exit status 2).
void read_and_check_slab_input(ground_slab_program& program);
