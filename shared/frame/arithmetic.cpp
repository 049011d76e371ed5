#include "arithmetic.h"

#include <cmath>
#include <limits>

#include "program_run.h"
#include "runtime_error.h"
#include "written_decimal.h"

namespace {

constexpr int illegal_function_call = 5;
constexpr int overflow_error = 6;

// The noise of a double constant is relative to the magnitude: a few units
// of the double's last place, never the float noise of an input.
long double decimal_noise(long double whole) {
  const long double magnitude = std::fabs(whole) < 1 ? 1 : std::fabs(whole);
  return 16 * std::numeric_limits<double>::epsilon() * magnitude;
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
  // A float has at most 9 significant digits, a double 17: the product of
  // the two fits into 128 bits.
  written_decimal b;
  b.digits = b_base.digits * b_factor.digits;
  b.exponent = b_base.exponent + b_factor.exponent;
  b.negative = b.digits != 0 && b_base.negative != b_factor.negative;
  const std::strong_ordering order = a <=> b;
  return order < 0 ? -1 : (order > 0 ? 1 : 0);
}
