// The suite's arithmetic helpers: whole-number conversion, integer part,
// checked square root and power, whole-number division.
#pragma once

#include <cstdint>

// Conversion to a whole number: nearest, ties to even (2.5 -> 2, 3.5 -> 4).
std::int32_t to_whole(long double value);

// Whole number of a position or column argument (nearest, ties to even);
// false when the value is not finite or its whole number lies outside the
// 16-bit range -32768..32767.
bool whole_argument(long double value, long& whole);

// Integer part: rounds down (2.7 -> 2, -0.5 -> -1).
long double integer_part(long double value);

// Integer part of a count or size whose exact decimal value can be whole.
// A decimal constant such as 1.2 or 1.4 is held as a binary fraction just
// below its decimal value, so 37.5 x 1.2 comes out a few units of the last
// double place below 45. A value that close below a whole number counts as
// that whole number (45, not 44); every other value rounds down as
// `integer_part` does.
long double decimal_integer_part(long double value);

// Smallest whole number not below a size whose exact decimal value can be
// whole: the rounding up that matches `decimal_integer_part`. A value a few
// units of the last double place above a whole number counts as that whole
// number (41, not 42); every other value rounds up (41.02 -> 42).
long double decimal_ceiling(long double value);

// Square root; a negative argument is run-time error 5 and gives 0.
long double checked_sqrt(long double value);

// Power; a negative base with a fractional exponent is run-time error 5 and
// gives 0.
long double checked_pow(long double base, long double exponent);

// Whole-number division; a zero divisor ends the program ("Division by zero").
std::int32_t whole_divide(std::int32_t dividend, std::int32_t divisor);
