// Arithmetic of the solver: formulas are evaluated in long double and each
// value is rounded once, to float, where it is stored.
#pragma once

using real = long double;

inline float stored(real value) { return static_cast<float>(value); }
