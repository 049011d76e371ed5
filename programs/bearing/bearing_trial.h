// One trial of a bearing type at a thickness: sized from the support,
// given the allowable stress of its type and enlarged in 5 mm steps until it
// carries the vertical load or fails at the largest size.
#pragma once

#include "bearing_values.h"

enum class trial_outcome { dropped, failed, accepted };

// The passes of one trial from prepare_trial_geometry on; bearing_type_code,
// thickness_variant, rotation_class and the trial codes are set.
trial_outcome compute_trial(bearing_values& bearing);
