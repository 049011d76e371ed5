// Exact decimal expansion of a binary floating value. Every finite double
// (and so every float) is a finite decimal fraction; the number texts round
// on these exact digits, never on a rounded printf form.
#pragma once

struct exact_decimal {
  // A double has at most 767 significant decimal digits (2^53 * 5^1074).
  static constexpr int max_digits = 800;
  char digits[max_digits];  // '1'..'9' first, no trailing zeros; unset beyond `count`
  int count = 0;            // number of significant digits; 0 for the value 0
  int point = 0;            // digits before the decimal point: |v| = 0.d1d2... x 10^point
  bool negative = false;    // below 0 (an exact -0 is not negative)
};

// Fills `out` with the exact digits of the finite `value`. A non-finite
// value gives count 0.
void expand_exact_decimal(double value, exact_decimal& out);
