#include "bearing_listing.h"

// The listing body is not written yet: the writers keep the codes that the
// trial loop relies on.

void write_general_part(bearing_program& program) {
  program.bearing.general_part_written = general_part_done_code;
  program.bearing.first_proposal_code = first_proposal_open_code;
}

void write_trial_output(bearing_program& /*program*/) {}

void bearing_plan_sketch(bearing_program& /*program*/) {}

void write_no_solution_block(bearing_program& /*program*/) {}
