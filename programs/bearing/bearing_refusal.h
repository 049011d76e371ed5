// The refusal of a bearing run: a missing or unreadable input file, faulty
// lines of it or of "material.dat", and typed values that the design cannot
// take as typed, each named on its line.
#pragma once

#include "bearing_program.h"
#include "input_faults.h"
#include "input_refusal.h"

// How the bearing program refuses its input: "kv_lager.inp", its closing line
// and the result files a refusal removes (cover, listing, CAD hand-over file,
// picture, and a sketch another program left).
const input_refusal_values& bearing_refusal();

// Gathers, as faults of the input file in line order, every typed value that
// the design cannot take as typed:
// - line 9: a negative beam height, or a beam height not above 0 under a
//   notch above 0 (the notch's depth is then not judged against it);
// - line 11: a negative notch (0 is a plain end), whatever the beam height;
//   else a notch above 0 that leaves less than 12 cm of the beam, decided
//   on the decimals typed (32.1 and 20.1 leave exactly 12);
// - lines 13 and 15: a support length not above 6 cm, a width not above
//   5 cm (no room for a bearing);
// - line 21: a rotation above the largest class, naming the unit it was
//   read in ("Betrag" where it was typed negative).
void gather_refused_bearing_input(const bearing_typed_values& typed, input_faults& faults);

// Step 2 with its guards: refuses a missing or unreadable input file before
// reading, the faulty lines of the input file and "material.dat" after
// reading, then every value of gather_refused_bearing_input at once;
// corrects the rest.
void read_and_check_bearing_input(bearing_program& program);
