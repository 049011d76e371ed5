// How the frame skeleton refuses its input.
#pragma once

#include "input_refusal.h"

inline constexpr char skeleton_input_name[] = "kv_skel.inp";

// "kv_skel.inp", the closing line of the refusal screen and the result files
// a refusal removes (cover, listing, and a sketch another program left).
const input_refusal_values& skeleton_refusal();
