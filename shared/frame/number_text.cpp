// The text of a number without template.
#include "number_text.h"

#include <cmath>
#include <string>

#include "exact_decimal.h"

namespace {

// Sign of the text, digits rounded to the significant digits of the form,
// the decimal exponent e of the first digit and the number n of digits left
// after dropping trailing zeros: |v| = d1.d2...dn x 10^e.
struct rounded_digits {
  char digit[20];
  int n = 0;
  int e = 0;
};

// Rounds the exact digits to `places` significant digits, half up: a
// following digit of 5 or more rounds up.
rounded_digits round_significant(const exact_decimal& exact, int places) {
  rounded_digits r;
  int n = exact.count < places ? exact.count : places;
  for (int i = 0; i < n; ++i) r.digit[i] = exact.digits[i];
  r.e = exact.point - 1;
  if (exact.count > places && exact.digits[places] >= '5') {
    int i = n - 1;
    while (i >= 0 && r.digit[i] == '9') --i;
    if (i < 0) {  // 9...9 carries into a new leading digit
      r.digit[0] = '1';
      n = 1;
      ++r.e;
    } else {
      ++r.digit[i];
      n = i + 1;
    }
  }
  while (n > 1 && r.digit[n - 1] == '0') --n;
  r.n = n;
  return r;
}

// Text for a value that is not a finite number. The number texts have no
// form for it; we print a word of the same shape as a number (sign column,
// then the word), so that a listing line keeps its columns and the reader
// sees at once that the value is meaningless.
std::string non_finite_text(double value) {
  if (std::isnan(value)) return " NAN";
  return value < 0 ? "-INF" : " INF";
}

// Builds the text from rounded digits: fixed form or scientific form with
// the exponent letter and at least two exponent digits.
std::string compose(const exact_decimal& exact, rounded_digits r, bool scientific,
                    char exponent_letter) {
  const bool negative = exact.negative;
  if (!scientific && r.e >= 0 && r.n <= r.e) {
    // A whole number with no decimals left: the fixed form writes |v|
    // rounded to units. Where the kept significant digits end before the
    // units place (the 64-bit form keeps 15 of 16 integer digits when the
    // sixteenth is a 9), the integer's own digits stand there, not zeros.
    r = round_significant(exact, exact.point);
  }
  char buf[48];
  int len = 0;
  buf[len++] = negative ? '-' : ' ';
  if (scientific) {
    buf[len++] = r.digit[0];
    if (r.n > 1) {
      buf[len++] = '.';
      for (int i = 1; i < r.n; ++i) buf[len++] = r.digit[i];
    }
    buf[len++] = exponent_letter;
    buf[len++] = r.e < 0 ? '-' : '+';
    const int magnitude = r.e < 0 ? -r.e : r.e;
    if (magnitude >= 100) buf[len++] = static_cast<char>('0' + magnitude / 100);
    buf[len++] = static_cast<char>('0' + magnitude / 10 % 10);
    buf[len++] = static_cast<char>('0' + magnitude % 10);
  } else if (r.e >= 0) {
    // Integer digits (zeros where the significant digits end), then the
    // decimals that remain.
    for (int i = 0; i <= r.e; ++i) buf[len++] = i < r.n ? r.digit[i] : '0';
    if (r.n > r.e + 1) {
      buf[len++] = '.';
      for (int i = r.e + 1; i < r.n; ++i) buf[len++] = r.digit[i];
    }
  } else {
    // Below 1: no "0" before the point.
    buf[len++] = '.';
    for (int i = 0; i < -r.e - 1; ++i) buf[len++] = '0';
    for (int i = 0; i < r.n; ++i) buf[len++] = r.digit[i];
  }
  return std::string(buf, static_cast<std::size_t>(len));
}

}  // namespace

std::string number_text(float value) {
  const double exact_value = value;
  if (!std::isfinite(exact_value)) return non_finite_text(exact_value);
  exact_decimal exact;
  expand_exact_decimal(exact_value, exact);
  if (exact.count == 0) return " 0";  // also -0
  const rounded_digits r = round_significant(exact, 7);
  // Scientific from 10^7 on and where the last significant digit lies
  // below the seventh decimal place.
  const bool scientific = r.e >= 7 || r.e - r.n < -8;
  return compose(exact, r, scientific, 'E');
}

std::string number_text_64(double value) {
  if (!std::isfinite(value)) return non_finite_text(value);
  exact_decimal exact;
  expand_exact_decimal(value, exact);
  if (exact.count == 0) return " 0";
  // 16 significant digits; where the sixteenth digit of that rounding is a
  // 9, the value is rounded to 15 digits instead.
  rounded_digits r = round_significant(exact, 16);
  if (r.n == 16 && r.digit[15] == '9') r = round_significant(exact, 15);
  const bool scientific = !(r.e < 16 && r.e - r.n >= -17);
  return compose(exact, r, scientific, 'D');
}

std::string number_item(float value) { return number_text(value) + " "; }
