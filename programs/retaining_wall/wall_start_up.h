// Step 3 of the retaining-wall program: the frame's files before the input.
#pragma once

#include "retaining_wall_program.h"

// Report texts, "material.dat", "projekt.dat" and the unit prices of
// "preise.dat", each on file number 2 and closed again, so that the input
// file can use number 2. The faults of "material.dat" are gathered into
// program.faults and refused with those of the input file.
void start_up_wall_frame(retaining_wall_program& program);
