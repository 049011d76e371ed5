// Arithmetic of the wall's formulas: evaluated in long double, rounded once
// to a 32-bit value where a result is stored.
#pragma once

inline float stored(long double value) { return static_cast<float>(value); }

inline long double wide(float value) { return static_cast<long double>(value); }
