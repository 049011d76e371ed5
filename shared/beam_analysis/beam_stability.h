// Checks that a beam can carry load before it is analysed.
#pragma once

#include "beam_model.h"
#include "beam_result.h"

// beam_spans as a whole number from 1 to 10, or 0 when it is none.
int valid_span_count(const beam_model& model);

struct beam_stability {
  beam_instability cause = beam_instability::none;
  int span = 0;  // the span at fault for a length or stiffness cause
};

// A span of no positive finite length or stiffness cannot be modelled; a
// beam whose supports leave a rigid-body motion free (fewer than two
// restrained deflections and no fixed end: one span with a free end and a
// non-fixed other end, two spans with both ends free) is a mechanism.
beam_stability check_beam_stability(const beam_model& model, int spans);
