// A stored value as the decimal it was written as. A typed 20.1 is stored as
// the 32-bit value nearest to it, 20.1000004; a sum or difference of stored
// values formed in binary lies a unit off the decimal one (the stored 32.1 - 12
// is 20.0999985, below the stored 20.1). A bound formed from typed values, and
// the test whether a correction changed a typed value, are therefore decided
// on these decimals: each stored value counts as its shortest decimal that
// reads back to it (for a typed value of up to six significant digits, the
// digits typed), sums and differences are exact, and a replaced value takes
// the 32-bit value of the exact decimal.
#pragma once

#include <compare>

struct written_decimal {
  // |v| = digits x 10^exponent; digits without trailing zeros, 0 for the
  // value 0 (which is never negative).
  bool negative = false;
  __extension__ unsigned __int128 digits = 0;
  int exponent = 0;
};

// The shortest decimal that reads back as the finite `value` (0 for a value
// that is not finite).
written_decimal shortest_decimal(float value);
// A double constant as written: 12.0 is 12, 0.9 is 0.9.
written_decimal shortest_decimal(double value);

// Exact sum and difference. (Typed values have at most nine significant
// digits; a sum of values more than 30 decimal places apart keeps the larger
// one's digits and the smaller one's leading ones.)
written_decimal operator+(const written_decimal& a, const written_decimal& b);
written_decimal operator-(const written_decimal& a, const written_decimal& b);
written_decimal operator-(const written_decimal& a);

std::strong_ordering operator<=>(const written_decimal& a, const written_decimal& b);
bool operator==(const written_decimal& a, const written_decimal& b);

// The 32-bit value nearest to the decimal.
float stored_value(const written_decimal& d);

// The decimal of a stored value: shortest_decimal for a float, so that a
// bound reads `decimal(h) < decimal(ho) + decimal(hu)`.
inline written_decimal decimal(float value) { return shortest_decimal(value); }
