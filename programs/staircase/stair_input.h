// The input file "kv_trepp.inp" of the staircase program, the staircase's
// material set and the live-load correction.
#pragma once

#include "staircase_program.h"

inline constexpr char stair_input_name[] = "kv_trepp.inp";

// Reads the head (position number, title) and the 19 values, each after a
// label line, on file number 2, and closes the file; each value keeps its
// line number and label in program.input_lines, the corbel lengths their
// typed values as well. A file that ends early or a value line that is not
// one number is gathered into program.faults (input_readers.h); such a
// value reads 0.
void read_stair_input(staircase_program& program);

// The value line of one of the 19 input values as read.
const labelled_number& typed_line(const staircase_program& program, float staircase_values::*value);

// Copies the values of the active standard into the working material set
// and sets the staircase's concrete class: DIN 1045-88 under exactly 111,
// DIN 1045-1 under any other code.
void take_stair_material_set(staircase_program& program);

// The live load as its magnitude, a negative one marked as replaced; none
// at all counts as 1.0 kN/m2, unmarked.
void correct_live_load(staircase_values& stair);
