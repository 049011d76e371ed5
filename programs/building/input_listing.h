// Step 6 of the building program: the cover file, the listing file and its
// first block, the input values as the design uses them with the building's
// dimensions, member counts, thickening widths, slab loads, wind pressure
// and earthquake zone. The block always has 58 lines: every line group left
// out (no upper floors, no top floor, no thickening, no additional loads, no
// earthquake zone) is made up by lines of three blanks at its end, so every
// later block starts on the same line.
#pragma once

#include "building_program.h"

// Opens the result files first, then writes the block and sets the values
// that later steps read at their points in it.
void write_input_listing(building_program& program);
