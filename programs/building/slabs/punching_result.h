// The punching block of the listing after check_punching of the same
// support: section, loads, stresses and perimeter; where reinforcement is
// needed its basic amount, the rows with their stirrup proposals until the
// perimeter outside the last row needs none, the steel of the stirrups and
// the width the thickening must reach.
#pragma once

#include "building_program.h"

// Writes the block on result_channel. Cuts work_bo, work_do, b_effective,
// punch_depth and h_effective to one decimal in place; the rows use the cut
// effective depth. Leaves punch_stirrup_kg, and punch_head_bv (m) for a
// slab with a thickening whose check computed rows.
void write_punching_result(building_program& program);
