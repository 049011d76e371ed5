// The values of the support, derived once per run before the first trial:
// the largest bearing that fits, the beam-end reinforcement, the dowel for
// the horizontal force and the rotation class.
#pragma once

#include "bearing_values.h"

// Largest bearing size W and L (mm): 5 cm of the width and 6 cm of the
// length stay free. Not clamped: the input check refuses supports without
// room for a bearing.
void compute_largest_bearing_size(bearing_values& bearing);

// Loops, stirrups and (notched end) inclined bars that carry the support
// force into the beam end, at the permissible steel stress beta_s / 1.75.
void compute_support_reinforcement(bearing_values& bearing);

// All support values in their order; numbered point 20 between the dowel
// and the rotation class.
void derive_support_values(bearing_values& bearing);
