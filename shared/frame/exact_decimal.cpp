#include "exact_decimal.h"

#include <cmath>
#include <cstdint>

namespace {

// Powers of 5 that fit into 64 bits (5^27 < 2^64).
constexpr int pow5_table_size = 28;

constexpr std::uint64_t pow5(int n) {
  std::uint64_t p = 1;
  for (int i = 0; i < n; ++i) p *= 5;
  return p;
}

struct pow5_table {
  std::uint64_t value[pow5_table_size];
  constexpr pow5_table() : value{} {
    for (int i = 0; i < pow5_table_size; ++i) value[i] = pow5(i);
  }
};

constexpr pow5_table powers_of_5;

// Writes the decimal digits of n (n > 0) at `dst`; returns their number.
int write_uint(std::uint64_t n, char* dst) {
  char tmp[20];
  int len = 0;
  while (n != 0) {
    tmp[len++] = static_cast<char>('0' + n % 10);
    n /= 10;
  }
  for (int i = 0; i < len; ++i) dst[i] = tmp[len - 1 - i];
  return len;
}

// Unsigned integer in base 10^9, least significant limb first. 767 digits
// need 86 limbs.
struct big_decimal {
  static constexpr std::uint32_t base = 1000000000;
  static constexpr int max_limbs = 90;
  std::uint32_t limb[max_limbs];
  int size = 0;

  explicit big_decimal(std::uint64_t n) {
    while (n != 0) {
      limb[size++] = static_cast<std::uint32_t>(n % base);
      n /= base;
    }
  }

  // factor < 2^32, so limb * factor + carry stays below 2^64.
  void multiply(std::uint32_t factor) {
    std::uint64_t carry = 0;
    for (int i = 0; i < size; ++i) {
      const std::uint64_t p = std::uint64_t{limb[i]} * factor + carry;
      limb[i] = static_cast<std::uint32_t>(p % base);
      carry = p / base;
    }
    while (carry != 0) {
      limb[size++] = static_cast<std::uint32_t>(carry % base);
      carry /= base;
    }
  }

  void multiply_pow2(int n) {
    for (; n >= 31; n -= 31) multiply(std::uint32_t{1} << 31);
    if (n > 0) multiply(std::uint32_t{1} << n);
  }

  void multiply_pow5(int n) {
    for (; n >= 13; n -= 13) multiply(static_cast<std::uint32_t>(powers_of_5.value[13]));
    if (n > 0) multiply(static_cast<std::uint32_t>(powers_of_5.value[n]));
  }

  // Writes all digits, most significant first; returns their number.
  int write(char* dst) const {
    int len = write_uint(limb[size - 1], dst);
    for (int i = size - 2; i >= 0; --i) {
      std::uint32_t v = limb[i];
      for (int j = 8; j >= 0; --j) {
        dst[len + j] = static_cast<char>('0' + v % 10);
        v /= 10;
      }
      len += 9;
    }
    return len;
  }
};

int bit_length(std::uint64_t n) {
  int bits = 0;
  while (n != 0) {
    ++bits;
    n >>= 1;
  }
  return bits;
}

}  // namespace

void expand_exact_decimal(double value, exact_decimal& out) {
  out.count = 0;
  out.point = 0;
  out.negative = false;
  if (!std::isfinite(value) || value == 0) return;
  out.negative = value < 0;

  // |value| = mantissa * 2^exponent with a whole 53-bit mantissa.
  int exponent = 0;
  const double fraction = std::frexp(std::fabs(value), &exponent);
  auto mantissa = static_cast<std::uint64_t>(std::ldexp(fraction, 53));
  exponent -= 53;
  while ((mantissa & 1U) == 0) {
    mantissa >>= 1;
    ++exponent;
  }

  // The digits of the whole number N, with |value| = N or N / 10^scale:
  // mantissa * 2^-s = mantissa * 5^s / 10^s.
  int len = 0;
  int scale = 0;
  if (exponent >= 0) {
    if (bit_length(mantissa) + exponent <= 64) {
      len = write_uint(mantissa << exponent, out.digits);
    } else {
      big_decimal n(mantissa);
      n.multiply_pow2(exponent);
      len = n.write(out.digits);
    }
  } else {
    scale = -exponent;
    if (scale < pow5_table_size && mantissa <= UINT64_MAX / powers_of_5.value[scale]) {
      len = write_uint(mantissa * powers_of_5.value[scale], out.digits);
    } else {
      big_decimal n(mantissa);
      n.multiply_pow5(scale);
      len = n.write(out.digits);
    }
  }
  out.point = len - scale;
  while (len > 0 && out.digits[len - 1] == '0') --len;
  out.count = len;
}
