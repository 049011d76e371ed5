// The listing of the bearing program on result_channel: the general part,
// the proposal of an accepted trial with its plan, and the block that says
// no bearing can be designed.
#pragma once

#include "bearing_program.h"

// Geometry, horizontal design and beam-end reinforcement; leaves
// general_part_written = 111 and first_proposal_code = 222.
void write_general_part(bearing_program& program);

// The proposal of the accepted trial on hand.
void write_trial_output(bearing_program& program);

// The text plan of the proposed bearing, right after its proposal.
void bearing_plan_sketch(bearing_program& program);

// Written once, after the last trial, when no trial was accepted.
void write_no_solution_block(bearing_program& program);
