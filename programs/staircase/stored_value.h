// The staircase's arithmetic: formulas are evaluated in long double and a
// result is rounded to a 32-bit value once, where it is stored.
#pragma once

using real = long double;

inline float stored(real value) { return static_cast<float>(value); }
