// Step 1 of every pass: the beam model cleared and the beam's own set-up
// (support-moment factor, point-load sum, support names, number templates
// and the report arrays of the section design).
#pragma once

#include "beam_program.h"

void set_up_beam_pass(beam_program& program);
