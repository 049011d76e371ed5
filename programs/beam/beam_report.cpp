#include "beam_report.h"

#include "deflection_block.h"
#include "moment_tables.h"
#include "reinforcement_proposal.h"
#include "report_head.h"
#include "support_force_tables.h"

void write_pass_report(beam_program& program) {
  write_report_head(program);
  write_moment_tables(program);
  write_deflection_block(program);
  write_support_force_tables(program);
  write_reinforcement_proposal(program);
}
