#include "beam_report.h"

#include <string>
#include <vector>

#include "beam_input.h"
#include "deflection_block.h"
#include "flange_depth.h"
#include "moment_tables.h"
#include "reinforcement_proposal.h"
#include "report_head.h"
#include "report_lines.h"
#include "support_force_tables.h"

namespace {

// A pass whose depth leaves a span no web below its flange (the 10 %
// shallower variant) designs nothing: after the head, which shows the
// sections, one not-met line per such span, and no steel of any kind.
bool write_undesignable_spans(beam_program& program) {
  const std::vector<int> spans = spans_with_flange_at_depth(
      program.model, program.beam.span_h_entered, depth_factor_for_pass(program.beam.dlt_pass));
  if (spans.empty()) return false;
  report_line(program.texts.ruler_66);
  for (const int i : spans) {
    report_line("*** Bemessung nicht erfuellt: Feld " + std::to_string(i) +
                " Obergurt so hoch wie H ***");
  }
  report_line(program.texts.ruler_66);
  program.beam.beam_rebar_kg = not_designed_marker_mass;
  return true;
}

}  // namespace

void write_pass_report(beam_program& program) {
  write_report_head(program);
  if (write_undesignable_spans(program)) return;
  write_moment_tables(program);
  write_deflection_block(program);
  write_support_force_tables(program);
  write_reinforcement_proposal(program);
}
