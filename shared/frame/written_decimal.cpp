/*
 * Turns binary floating-point values into whole digits with a power of ten, so that sums and
 * comparisons run on integers, and turns a result back into a float. Values enter through
 * shortest_decimal; the operators bring two operands to a common exponent before they work on the
 * digits, and a sum is stripped of trailing zeros before it is returned.
 */
#include "written_decimal.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>

namespace {

__extension__ using wide = unsigned __int128;

template <typename T>
written_decimal shortest_of(T value) {
  if (!std::isfinite(value)) return written_decimal{};
  char text[64];
  const std::to_chars_result r =
      std::to_chars(text, text + sizeof text, value, std::chars_format::scientific);
  written_decimal d;
  const char* p = text;
  if (p < r.ptr && *p == '-') {
    d.negative = true;
    ++p;
  }
  int fraction_digits = 0;
  bool after_point = false;
  for (; p < r.ptr && *p != 'e'; ++p) {
    if (*p == '.') {
      after_point = true;
      continue;
    }
    d.digits = d.digits * 10 + static_cast<unsigned>(*p - '0');
    if (after_point) ++fraction_digits;
  }
  int exponent = 0;
  // from_chars takes a minus sign but no plus sign, so a plus is stepped over.
  if (p < r.ptr) std::from_chars(p + 1 + (p[1] == '+' ? 1 : 0), r.ptr, exponent);
  // 20.1 is printed as 2.01e+01: digits 201, two of them after the point, exponent 1 - 2 = -1.
  d.exponent = exponent - fraction_digits;
  // Must precede the loop, which would never end on 0; it also drops the sign of -0.0.
  if (d.digits == 0) return written_decimal{};
  while (d.digits % 10 == 0) {
    d.digits /= 10;
    ++d.exponent;
  }
  return d;
}

int digit_count(wide digits) {
  int count = 0;
  for (; digits > 0; digits /= 10) ++count;
  return count;
}

void normalise(written_decimal& d) {
  if (d.digits == 0) {
    d = written_decimal{};
    return;
  }
  while (d.digits % 10 == 0) {
    d.digits /= 10;
    ++d.exponent;
  }
}

// Both decimals' digits on the smaller of their exponents. 38 digits fit into
// 128 bits: where the shift would go beyond, the smaller value's trailing
// digits are dropped instead (a sum of typed values never comes near).
void align(written_decimal& a, written_decimal& b) {
  constexpr int max_digits = 38;
  // A zero takes the other exponent, so it never forces the other value to shift.
  if (a.digits == 0) a.exponent = b.exponent;
  if (b.digits == 0) b.exponent = a.exponent;
  written_decimal* high = a.exponent > b.exponent ? &a : &b;
  written_decimal* low = high == &a ? &b : &a;
  // Stops at 37 digits, which leaves room in 128 bits for the carry of a sum.
  while (high->exponent > low->exponent && digit_count(high->digits) < max_digits - 1) {
    high->digits *= 10;
    --high->exponent;
  }
  // For 1e40 + 1 the larger value stops at exponent 4, and four divisions turn the 1 into 0.
  while (high->exponent > low->exponent) {
    low->digits /= 10;
    ++low->exponent;
  }
}

int compare_magnitudes(written_decimal a, written_decimal b) {
  if (a.digits == 0 || b.digits == 0) return (a.digits > 0) - (b.digits > 0);
  // The place of the leading digit decides most cases without shifting: 20.1 (201, -1) gives 2,
  // 9.5 (95, -1) gives 1.
  const int a_lead = a.exponent + digit_count(a.digits);
  const int b_lead = b.exponent + digit_count(b.digits);
  if (a_lead != b_lead) return a_lead < b_lead ? -1 : 1;
  align(a, b);
  return a.digits < b.digits ? -1 : (a.digits > b.digits ? 1 : 0);
}

std::string digits_text(wide digits) {
  std::string text;
  do {
    text.insert(text.begin(), static_cast<char>('0' + static_cast<int>(digits % 10)));
    digits /= 10;
  } while (digits > 0);
  return text;
}

}  // namespace

written_decimal shortest_decimal(float value) { return shortest_of(value); }
written_decimal shortest_decimal(double value) { return shortest_of(value); }

written_decimal operator-(const written_decimal& a) {
  written_decimal d = a;
  d.negative = d.digits != 0 && !a.negative;
  return d;
}

written_decimal operator+(const written_decimal& a, const written_decimal& b) {
  written_decimal x = a;
  written_decimal y = b;
  align(x, y);
  written_decimal sum;
  sum.exponent = x.exponent;
  // 32.1 - 12 arrives as 321 and -120 at exponent -1 and leaves 201, which is 20.1. With unlike
  // signs the smaller magnitude is subtracted from the larger, since the digits are unsigned.
  if (x.negative == y.negative) {
    sum.digits = x.digits + y.digits;
    sum.negative = x.negative;
  } else if (x.digits >= y.digits) {
    sum.digits = x.digits - y.digits;
    sum.negative = x.negative;
  } else {
    sum.digits = y.digits - x.digits;
    sum.negative = y.negative;
  }
  normalise(sum);
  return sum;
}

written_decimal operator-(const written_decimal& a, const written_decimal& b) { return a + -b; }

std::strong_ordering operator<=>(const written_decimal& a, const written_decimal& b) {
  const bool a_negative = a.digits != 0 && a.negative;
  const bool b_negative = b.digits != 0 && b.negative;
  if (a_negative != b_negative) {
    return a_negative ? std::strong_ordering::less : std::strong_ordering::greater;
  }
  int magnitude = compare_magnitudes(a, b);
  // Of two negative values the one with the larger magnitude is the smaller.
  if (a_negative) magnitude = -magnitude;
  return magnitude < 0
             ? std::strong_ordering::less
             : (magnitude > 0 ? std::strong_ordering::greater : std::strong_ordering::equal);
}

bool operator==(const written_decimal& a, const written_decimal& b) {
  return (a <=> b) == std::strong_ordering::equal;
}

// The text has no decimal point (201e-1), so the locale's point character cannot affect strtof. A
// decimal beyond the float range becomes infinite.
float stored_value(const written_decimal& d) {
  if (d.digits == 0) return 0;
  // strtof rounds the decimal text correctly to the nearest 32-bit value.
  std::string text = digits_text(d.digits) + "e" + std::to_string(d.exponent);
  // GCC 12: a character before a text, not a literal (cmake/gcc12_work_arounds.md).
  if (d.negative) text.insert(0, 1, '-');
  return std::strtof(text.c_str(), nullptr);
}
