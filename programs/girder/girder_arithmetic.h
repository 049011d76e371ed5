// Arithmetic of the girder's formulas: evaluated in long double and rounded
// once to a 32-bit value where a result is stored.
#pragma once

using real = long double;

inline float stored(real value) { return static_cast<float>(value); }
