// Step 9 of every pass: the concrete design report of the pass on
// result_channel. Its blocks in order: the report head with the system
// tables, the support and span moments with the bending design, deflection
// and camber, the support forces with the shear design, and the
// reinforcement proposal with quantities and verdicts. They settle the
// governing values that finish_pass stores in the work files. A pass whose
// depth leaves a flange as deep as its span stops after the head with a
// not-met line and marks its steel mass as not designed.
#pragma once

#include "beam_program.h"

void write_pass_report(beam_program& program);
