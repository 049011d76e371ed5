// A top flange as deep as its span: no web stands below the flange, so the
// section has no lever arm for the bending and shear design. The input is
// refused when an entered depth has such a flange; the 10 % shallower
// variant can reach it although the depth as entered does not. Depths are
// compared in the decimals they were entered as, so that a flange of
// exactly 0.9 H is as deep as the shallower section at every depth,
// whatever the last place of the 32-bit product.
#pragma once

#include <vector>

#include "beam_model.h"

// True when the top-flange depth of span i is not below the span's total
// depth, both as entered, whatever its flange width: the listing prints
// the depth with a width of 0 as well.
bool flange_reaches_depth(const beam_model& model, int i);

// The spans 1..n whose flange is not shallower than the depth of the pass,
// the entered depth times depth_factor, in order.
std::vector<int> spans_with_flange_at_depth(const beam_model& model,
                                            const span_array& entered_depths, double depth_factor);
