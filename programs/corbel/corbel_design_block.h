// Step 11 of the corbel listing: the bending result block when bending
// governs, else the strut-and-tie block.
#pragma once

#include "corbel_program.h"

// The bending block is handed h' + depth_print_offset (= h + 0.5 cm) as its
// effective depth, so that it prints h and h'; h' is set back after it for
// the shear block.
void write_corbel_design_block(corbel_program& program);
