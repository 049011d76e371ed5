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

// Reads the whole file on file number 2 and closes it again. The label
// lines go through the line buffer like the head; the lines whose typed
// value may be refused are kept in program.typed. A file that ends early, a
// value line that is not one number and a stud end type with a comma are
// gathered into program.faults. Nothing else is checked or corrected here:
// the design corrects its inputs at the start of each pass.
void read_input_file(contact_plate_program& program);

// Step 3 with its guards: a missing or unreadable "kv_konta.inp" is refused
// before any read, the faulty lines of it and of "material.dat" after the
// reading, then the typed values the design would not take as typed
// (typed_input_checks.h).
void read_and_check_input_file(contact_plate_program& program);
