// The refusal of a retaining wall that cannot be designed: a missing or
// unreadable input file, faulty lines of it or of "material.dat", or values
// that make the statics meaningless.
#pragma once

#include <string>
#include <vector>

#include "input_refusal.h"
#include "retaining_wall_program.h"
#include "wall_input.h"
#include "wall_values.h"

// How the retaining wall refuses its input: "kv_wst.inp", its closing line
// and the result files a refusal removes (cover, listing, sketch, system
// picture).
const input_refusal_values& wall_refusal();

// Typed values that the wall's corrections would design as something else
// than typed, one message each naming its line, label, value and bound, in
// line order: a negative cover H2 (line 11), toe L1 (13), heel L2 (17) or
// live load on the ground (25, 27). 0 keeps its meaning: no cover, no toe,
// the heel's default D, no live load. The line loads and moments keep their
// sign: they have a direction.
std::vector<std::string> negative_typed_wall_input_lines(const wall_typed_input& typed);

// One German line per value that makes the design meaningless, checked on
// the input as read: H1 or D not above 0; H not above H1 (no stem); a
// friction angle not strictly between 0 and 90 degrees (at 0 every sliding
// safety is 0, at 90 the 32-bit tangent is negative); a wall friction angle
// whose magnitude exceeds a valid friction angle (delta = +-phi is
// designed); a soil unit weight not above 0. Empty when the wall can be
// designed. (With L1 and L2 not negative and D above 0 the base L1 + D + L2
// is always longer than 0.)
std::vector<std::string> meaningless_wall_input_lines(const wall_values& wall);

// Step 5 with its guards: refuses a missing or unreadable "kv_wst.inp"
// before reading; after reading, every faulty line of it and of
// "material.dat" on one screen; then, on the values as typed (before the
// corrections of step 9), the negative and the meaningless ones on one
// screen (exit status 2, the result files of an earlier run removed).
void read_and_check_wall_input(retaining_wall_program& program);
