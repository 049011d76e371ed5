// The top flange of the girder designed as a member of its own that bends
// sideways under the fork torsion moment, with its bar proposal and the
// block "Obergurtbewehrung".
#pragma once

#include <string>

#include "girder_program.h"

// The proposal for each side by the required area (cm2) and the span (m):
// twelve rows "area below", the last that holds wins; the three smallest
// bars also need a short span. From 49 cm2 on the flange needs its own
// design.
std::string top_flange_bar_proposal(float as_required, float span);

// Called by the verdict at most once. Borrows the girder's Bu, B and H
// (sec_b_override, sec_bu, sec_d) for one bending design of the member:
// width Ho (girder_depth without top flange) into both widths, top_width
// as its depth; Bo, Ho, HVo and the gross area stay the girder's. The
// substitute moment is Mk / 20 x fork_factor, or the lateral moment of the
// fork torsion load when that is strictly greater. Writes the six lines of
// the block and gives Bu, B and H back as they were. A flange too narrow to
// leave an effective depth gets a "not met" line naming its width instead
// of the area and the bars, and no bar text.
void top_flange_reinforcement_proposal(girder_program& program);
