// The strut-and-tie block of the corbel listing, shown when the corbel
// condition holds: tie force, strut angle and force, node depth, the strut
// stress against its allowed value and the tie steel beside the bending
// steel. It computes nothing.
#pragma once

#include "corbel_values.h"

// Appends the block to result_channel. A strut stress up to 5 % above the
// allowed one still passes; above it the block asks for a larger corbel
// (a message only: nothing is recomputed).
void write_strut_tie_result(const corbel_statics_values& statics, const rect_section& section,
                            float haunch_height_h2);
