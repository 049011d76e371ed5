// A top flange as deep as its span: no web stands below the flange, so the
// section has no lever arm for the bending and shear design. The input is
// refused when an entered depth has such a flange; the 10 % shallower
// variant can reach it although the depth as entered does not.
#pragma once

#include <vector>

#include "beam_model.h"

// True when span i has a top flange (B OG above 0) whose depth is not below
// the span's total depth (both as stored, 32-bit).
bool flange_reaches_depth(const beam_model& model, int i);

// The spans 1..n whose flange reaches their depth, in order.
std::vector<int> spans_with_flange_at_depth(const beam_model& model);
