#include "arithmetic.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "program_run.h"
#include "runtime_error.h"

namespace {

constexpr int illegal_function_call = 5;
constexpr int overflow_error = 6;

// The noise of a double constant is relative to the magnitude: a few units
// of the double's last place, never the float noise of an input.
long double decimal_noise(long double whole) {
  const long double magnitude = std::fabs(whole) < 1 ? 1 : std::fabs(whole);
  return 16 * std::numeric_limits<double>::epsilon() * magnitude;
}

// A decimal |v| = digits x 10^exponent, digits without trailing zeros (0
// for the value 0). A float has at most 9 significant digits, a double 17,
// so a product of the two fits into 128 bits.
__extension__ using decimal_digits = unsigned __int128;

struct written_decimal {
  bool negative = false;
  decimal_digits digits = 0;
  int exponent = 0;
};

// The shortest decimal that reads back as the finite `value`.
template <typename T>
written_decimal shortest_decimal(T value) {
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
  if (p < r.ptr) std::from_chars(p + 1 + (p[1] == '+' ? 1 : 0), r.ptr, exponent);
  d.exponent = exponent - fraction_digits;
  if (d.digits == 0) return written_decimal{};
  while (d.digits % 10 == 0) {
    d.digits /= 10;
    ++d.exponent;
  }
  return d;
}

int digit_count(decimal_digits digits) {
  int count = 0;
  for (; digits > 0; digits /= 10) ++count;
  return count;
}

// Compares the magnitudes of two decimals.
int compare_magnitudes(const written_decimal& a, const written_decimal& b) {
  if (a.digits == 0 || b.digits == 0) return (a.digits > 0) - (b.digits > 0);
  const int a_count = digit_count(a.digits);
  const int b_count = digit_count(b.digits);
  // The place of the leading digit decides first.
  const int a_lead = a.exponent + a_count;
  const int b_lead = b.exponent + b_count;
  if (a_lead != b_lead) return a_lead < b_lead ? -1 : 1;
  // Same leading place: both padded to the same count of digits (at most
  // 38, within 128 bits).
  decimal_digits x = a.digits;
  decimal_digits y = b.digits;
  for (int k = a_count; k < b_count; ++k) x *= 10;
  for (int k = b_count; k < a_count; ++k) y *= 10;
  return x < y ? -1 : (x > y ? 1 : 0);
}

}  // namespace

std::int32_t to_whole(long double value) {
  // nearbyint rounds in the current mode, which the suite never changes
  // from round-to-nearest, ties to even.
  const long double whole = std::nearbyint(value);
  // A value outside the 32-bit range (or not a number) does not fit: the
  // run-time overflow error, and 0 as the result of the failed step.
  if (!(whole >= std::numeric_limits<std::int32_t>::min() &&
        whole <= std::numeric_limits<std::int32_t>::max())) {
    raise_runtime_error(overflow_error);
    return 0;
  }
  return static_cast<std::int32_t>(whole);
}

long double integer_part(long double value) { return std::floor(value); }

long double decimal_integer_part(long double value) {
  const long double whole = std::nearbyint(value);
  if (whole > value && whole - value <= decimal_noise(whole)) return whole;
  return std::floor(value);
}

long double decimal_ceiling(long double value) {
  const long double whole = std::nearbyint(value);
  if (whole < value && value - whole <= decimal_noise(whole)) return whole;
  return std::ceil(value);
}

long double checked_sqrt(long double value) {
  if (value < 0) {
    raise_runtime_error(illegal_function_call);
    return 0;
  }
  return std::sqrt(value);
}

long double checked_pow(long double base, long double exponent) {
  const bool fractional = std::isfinite(exponent) && exponent != std::trunc(exponent);
  if (base < 0 && fractional) {
    raise_runtime_error(illegal_function_call);
    return 0;
  }
  return std::pow(base, exponent);
}

std::int32_t whole_divide(std::int32_t dividend, std::int32_t divisor) {
  if (divisor == 0) fatal_error("Critical Error", "Division by zero");
  // The one quotient that does not fit into 32 bits.
  if (dividend == std::numeric_limits<std::int32_t>::min() && divisor == -1) {
    raise_runtime_error(overflow_error);
    return 0;
  }
  return dividend / divisor;
}

bool whole_argument(long double value, long& whole) {
  if (!std::isfinite(value)) return false;
  const long double rounded = std::nearbyintl(value);
  if (rounded < -32768.0L || rounded > 32767.0L) return false;
  whole = static_cast<long>(rounded);
  return true;
}

int compare_written_decimals(float value, float base, double factor) {
  if (!std::isfinite(value) || !std::isfinite(base) || !std::isfinite(factor)) {
    const long double product = static_cast<long double>(base) * factor;
    return value < product ? -1 : (value > product ? 1 : 0);
  }
  const written_decimal a = shortest_decimal(value);
  const written_decimal b_base = shortest_decimal(base);
  const written_decimal b_factor = shortest_decimal(factor);
  written_decimal b;
  b.digits = b_base.digits * b_factor.digits;
  b.exponent = b_base.exponent + b_factor.exponent;
  b.negative = b.digits != 0 && b_base.negative != b_factor.negative;
  const bool a_negative = a.digits != 0 && a.negative;
  if (a_negative != b.negative) return a_negative ? -1 : 1;
  const int magnitude = compare_magnitudes(a, b);
  return a_negative ? -magnitude : magnitude;
}
