// Arithmetic of the plate's formulas: evaluated in long double and rounded
// once to a 32-bit value where a result is stored.
#pragma once

using real = long double;

inline float stored(real value) { return static_cast<float>(value); }

inline real wide(float value) { return static_cast<real>(value); }

// Pi as the formulas of this program take it.
constexpr real pi_value = 3.1416;

constexpr real mm_per_cm = 10;
