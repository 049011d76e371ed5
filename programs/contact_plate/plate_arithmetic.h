// Arithmetic of the plate's formulas: evaluated in long double and rounded
// once to a 32-bit value where a result is stored.
#pragma once

using real = long double;

inline float stored(real value) { return static_cast<float>(value); }

inline real wide(float value) { return static_cast<real>(value); }
