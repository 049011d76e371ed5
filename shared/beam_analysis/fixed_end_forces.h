// Clamped-end forces of one span in one load case.
#pragma once

#include "beam_analysis_work.h"
#include "beam_model.h"

// For span i in load case j: the span geometry (L, L2, L3, a, b and the four
// degree-of-freedom numbers), the line load w and point load P of the case
// (live loads where row j of the pattern table loads the span), and the
// end shears and moments of the span clamped at both ends under w and P at a
// from the left support. They are used for every span whatever its end
// supports, and for a point position outside 0 to L as the formulas give.
void fixed_end_forces(const beam_model& model, beam_analysis_work& work, int span, int load_case);

// The same values for the pattern entry p (1 live loads on, 0 off); a span
// has only these two sets, which the analysis computes once.
span_end_forces clamped_end_forces(const beam_model& model, int span, int pattern_entry);

// Makes a computed set the values of the span being treated.
void take_end_forces(beam_analysis_work& work, int span, const span_end_forces& forces);
