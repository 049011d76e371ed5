// The landing corbel block of the listing: the strut-and-tie values with
// their formulas, the two verdicts, the tie steel and the stirrups.
#pragma once

#include "staircase_values.h"

// Appends the block to result_channel: 20 lines, 22 when the strut is
// overstressed (an empty line and the warning after the strut line).
void write_landing_corbel_listing(const staircase_values& stair);
