// The design cycle of the stud group in one pass: restart point (forces),
// enlargement point, stud layout, anchorage and stud proofs, repeated while
// a proof fails with automatic dimensioning on.
//
// An enlargement of studs per row, rows or diameter goes on at the layout,
// a plate enlargement at the restart point. The plate enlargement has no
// limit of its own, so the cycle is bounded: at most 100 plate enlargements
// and 10,000 stud proofs in a pass. A plate that the layout had to make
// wider than the section stops the cycle after its proofs, also with
// automatic dimensioning off. At a bound the pass goes on as with automatic
// dimensioning off, with the last layout, anchorage and proof values, and
// stud_stop says why.
#pragma once

#include <string>

#include "contact_plate_values.h"

inline constexpr int plate_enlargement_bound = 100;
inline constexpr int stud_proof_bound = 10000;

// Where the design of the pass goes next.
enum class cycle_point { restart, enlargement, layout, proven };

// Normalises the inputs of the pass and runs the cycle until the proofs
// hold, a failed proof ends it (automatic dimensioning off) or a bound is
// reached. Notes in `corrections` what the first cycle made of the plate
// and stud values the pass began with.
void design_stud_group(contact_plate_values& plate);

// The listing's line for a reached bound, empty for `none`:
// "*** Bolzennachweis nicht erfuellt: <why> ***".
std::string stud_stop_line(stud_design_stop stop);
