// The refusal of a retaining wall that cannot be designed: a missing or
// unreadable input file, faulty lines of it or of "material.dat", or values
// that make the statics meaningless or that the corrections would design as
// something else than typed.
#pragma once

#include "input_faults.h"
#include "input_refusal.h"
#include "retaining_wall_program.h"
#include "wall_input.h"

// How the retaining wall refuses its input: "kv_wst.inp", its closing line
// and the result files a refusal removes (cover, listing, sketch, system
// picture).
const input_refusal_values& wall_refusal();

// The wall's own checks of the values as typed, before the corrections of
// step 9, each gathered into `faults` on the line of the value it refuses
// ("Zeile N (label): ..."), in line order:
// - meaningless for the statics: H not above H1 (no stem; the message names
//   H1); H1 or D not above 0; a soil unit weight not above 0; a friction
//   angle not strictly between 0 and 90 degrees (at 0 every sliding safety
//   is 0, at 90 the 32-bit tangent is negative); a wall friction angle whose
//   magnitude exceeds a valid friction angle (delta = +-phi is designed);
// - designed as something else than typed, with the value and its bound: a
//   negative cover H2, toe L1, heel L2 or live load on the ground. 0 keeps
//   its meaning: no cover, no toe, the heel's default D, no live load. The
//   line loads and moments keep their sign: they have a direction.
// (With L1 and L2 not negative and D above 0 the base L1 + D + L2 is always
// longer than 0.)
void gather_refused_wall_values(const wall_typed_input& typed, input_faults& faults);

// Step 5 with its guards: refuses a missing or unreadable "kv_wst.inp"
// before reading; after reading, every faulty line of it and of
// "material.dat" at once; then, once every line reads as a number, the
// values gather_refused_wall_values refuses (exit status 2, the result
// files of an earlier run removed).
void read_and_check_wall_input(retaining_wall_program& program);
