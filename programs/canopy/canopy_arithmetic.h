// The canopy's one rounding rule: formulas run in long double and are
// rounded once, to a 32-bit value, where their result is stored.
#pragma once

inline float stored(long double value) { return static_cast<float>(value); }
