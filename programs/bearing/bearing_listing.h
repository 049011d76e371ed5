// The listing of the bearing program on result_channel: the general part,
// the proposal of an accepted trial with its plan, and the block that says
// no bearing can be designed.
#pragma once

#include "bearing_program.h"

// Geometry, horizontal design and beam-end reinforcement with the bar
// proposal; sets dowel_count to 0 when friction carries the horizontal
// load, and leaves general_part_written = 111 and first_proposal_code = 222.
void write_general_part(bearing_program& program);

// The proposal of the accepted trial on hand: type, size with fire
// resistance, dowel holes, stresses, forces, utilisation, rotation class
// and (types 1, 11, 12, 31, 40, 41) the checks analog DIN EN 1337. The
// first proposal of a run has no separator line.
void write_trial_output(bearing_program& program);

// The text plan of the proposed bearing, right after its proposal.
void bearing_plan_sketch(bearing_program& program);

// Written once, after the last trial, when no trial was accepted.
void write_no_solution_block(bearing_program& program);
