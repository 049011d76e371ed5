// The mesh and bar proposal of the flight in the listing.
#pragma once

#include "staircase_values.h"

// Ten lines on result_channel: the proposal line with the mesh numbers
// (area x 100), the top bars where the top face has any and the bottom bar
// set, its underline, and the hint to carry the bottom steel round the
// soffit kinks when a kink lies more than a fifth of the length from its
// end (else two blank lines), then blank lines.
void write_mesh_proposal(const staircase_values& stair);
