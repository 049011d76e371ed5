// The input file "kv_lager.inp" of the bearing program, its corrections and
// the refusal of typed values that cannot be designed as typed.
#pragma once

#include <string>
#include <vector>

#include "bearing_files.h"
#include "bearing_program.h"
#include "input_refusal.h"

// How the bearing program refuses its input: "kv_lager.inp", its closing line
// and the result files a refusal removes (cover, listing, CAD hand-over file,
// picture, and a sketch another program left).
const input_refusal_values& bearing_refusal();

// Reads the head (position number, title) and the eight values, each after
// a label line: designation, beam height, notch height, support length and
// width (cm), vertical and horizontal load (kN), rotation. A file that ends
// early or a value line that is not one number is gathered into
// program.faults. The beam height, the notch and the rotation are also kept
// with their line and label in program.typed.
void read_bearing_input(bearing_program& program);

// The designation of line 7 read whole: a line that starts (after blanks
// and tabs) with a double quote gives the text up to the next quote, any
// other line the line from its first character that is no blank or tab,
// without trailing blanks and tabs. A comma is part of the designation.
std::string designation_of_line(const std::string& line);

// A negative notch is no notch (0; the plain end does not print it); a
// negative load is made positive and flagged for the listing's mark.
// Notches that leave less than 12 cm of the beam are refused before.
void correct_bearing_input(bearing_values& bearing);

// German lines naming each value that leaves no room for a bearing: a
// support width not above 5 cm or a length not above 6 cm. Empty when the
// support can be designed.
std::vector<std::string> meaningless_input_lines(const bearing_values& bearing);

// Every typed value that the design cannot take as typed, one German line
// each, in this order: a negative beam height, or a beam height not above 0
// under a notch above 0 (line 9; the notch is then not judged), else a
// notch above 0 that leaves less than 12 cm of the beam (line 11), both
// decided on the decimals typed; the support too small
// (meaningless_input_lines); a rotation above the largest class (line 21),
// naming the unit it was read in. Empty when the input can be designed.
std::vector<std::string> refused_input_lines(const bearing_typed_values& typed,
                                             const bearing_values& bearing);

// Step 2 with its guards: refuses a missing or unreadable input file before
// reading, the faulty lines of the input file and "material.dat" after
// reading, then every refused_input_lines at once; corrects the rest.
void read_and_check_bearing_input(bearing_program& program);

// The working material of the active standard: beta_s and beta_r from the
// working material set, the concrete class of that standard.
void select_working_material(bearing_program& program);
