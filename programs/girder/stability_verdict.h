// The graded verdict on the lateral-torsional stability of the girder:
// "IST", "KNAPP" or "NICHT gewaehrleistet", with the method block that
// carries an IST verdict and the top-flange block where the top flange is
// counted on.
#pragma once

#include "girder_program.h"

// The top-flange step the verdict calls; tests put a stand-in here.
using top_flange_step = void (*)(girder_program&);

// Step 13: the rules V1 to V22 in order, the first that ends the step
// writes its lines. Below a safety of 2 the top flange is designed first
// (V2, top_flange_done = 111); a run that no IST rule ends designs it just
// before the verdict head (V13) unless V2 did. The verdict head stands
// exactly once. Comparisons on 32-bit values: 0.9 to 0.6 x b_required
// rounded to 32 bits, the ratio limits 32-bit constants. Returns the
// number of the rule that ended the step.
int buckling_verdict_cascade(girder_program& program, top_flange_step design_top_flange);
