// The input file "kv_konta.inp", 41 lines: the shared head (lines 1-5),
// then 18 label lines, each followed by one value line:
//   1 input mode          7 eccentricity e (mm)      13 studs per row
//   2 section width (mm)  8 load distance (mm)       14 stud rows
//   3 section depth (mm)  9 plate height (mm)        15 stud length (mm)
//   4 moment M (kNm)     10 plate width (mm)         16 projection f (mm)
//   5 shear V (kN)       11 plate thickness (mm)     17 stud end, a text field
//   6 horizontal H (kN)  12 stud diameter (mm)       18 automatic dimensioning
// (The load hand-over files give the thickness after the projection.)
#pragma once

#include "contact_plate_program.h"

inline constexpr char contact_plate_input_name[] = "kv_konta.inp";

// Registers how the contact plate refuses its input (input_lines.h): the
// closing line and the result files of a refused run.
void register_contact_plate_refusal();

// Reads the whole file on file number 2 and closes it again. The label
// lines go through the line buffer like the head. A missing file is refused
// before (refuse_missing_contact_plate_input); a file that ends early, a
// value line that is not one number and a stud end type with a comma are
// refused here. Nothing else is checked or corrected here: the design
// corrects its inputs at the start of each pass.
void read_input_file(contact_plate_program& program);
