// The input file "kv_lager.inp" of the bearing program, its corrections and
// the working material.
#pragma once

#include <string>

#include "bearing_program.h"

// Reads the head (position number, title) and the eight values, each after
// a label line: designation, beam height, notch height, support length and
// width (cm), vertical and horizontal load (kN), rotation. A file that ends
// early or a value line that is not one number is gathered into
// program.faults. The values that a refusal names (beam height, notch,
// support length and width, rotation) are also kept with their line and
// label in program.typed.
void read_bearing_input(bearing_program& program);

// The designation of line 7 read whole: a line that starts (after blanks
// and tabs) with a double quote gives the text up to the next quote, any
// other line the line from its first character that is no blank or tab,
// without trailing blanks and tabs. A comma is part of the designation.
std::string designation_of_line(const std::string& line);

// A negative load is made positive and flagged for the listing's mark. The
// notch is designed as typed: a negative one and one that leaves less than
// 12 cm of the beam are refused before.
void correct_bearing_input(bearing_values& bearing);

// The working material of the active standard: beta_s and beta_r from the
// working material set, the concrete class of that standard.
void select_working_material(bearing_program& program);
