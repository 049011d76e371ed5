// The statics of the wall, `wall_statics`: one pass computes earth pressure,
// weights and sliding, the four load cases with their ground pressure and
// the bending design of toe, heel and stem. A check that fails enlarges the
// wall and the next pass starts again from the first step, with every wall
// value as it stands (tables keep stale entries until overwritten).
//
// The checks in the order in which the first failing one decides: sliding
// (permanent, full load), eccentricity LC 1, LC 2 (its eight arrangements),
// LC 3, LC 4 (its four), then the bending of the toe and the heel (each for
// the twelve arrangements) and of the stem (its four cases).
#pragma once

#include "wall_enlargement.h"
#include "wall_values.h"

// One pass from its first step: restart as soon as a check has enlarged the
// wall; go_on when the pass has run to its end.
check_outcome statics_pass(wall_values& wall, pass_kind pass, statics_failures& failures);

// Runs passes until one runs to its end, at most statics_pass_bound. The
// last pass enlarges nothing: it runs every step to its end with the
// dimensions it has and records each failed check in `failures`. A section
// whose base slab cannot grow any more (it would reach the wall height)
// ends the statics the same way: the next pass is the last, and
// `failures.stop` says why. Returns the number of passes run.
int wall_statics(wall_values& wall, statics_failures& failures);
