// Formulas are evaluated in long double; each result is rounded once, to
// float, where it is stored.
#pragma once

using real = long double;

constexpr float stored(real value) { return static_cast<float>(value); }
