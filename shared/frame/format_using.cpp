// Picture templates: "#" digit places with an optional "." and "," thousands
// grouping, as the listings print their results.
#include <cmath>

#include "exact_decimal.h"
#include "number_text.h"
#include "runtime_error.h"

namespace {

constexpr int illegal_function_call = 5;

// One numeric field of a template: [begin, end) in the template.
struct numeric_field {
  int begin = 0;
  int end = 0;
  int integer_places = 0;  // "#" before the point and grouping ","
  int decimal_places = 0;  // "#" after the point
  bool has_point = false;
  bool grouping = false;
};

bool field_starts_at(const std::string& pattern, int i) {
  const int size = static_cast<int>(pattern.size());
  if (pattern[i] == '#') return true;
  return pattern[i] == '.' && i + 1 < size && pattern[i + 1] == '#';
}

// Finds the first field that starts at or after `from`; false if none.
bool find_field(const std::string& pattern, int from, numeric_field& field) {
  const int size = static_cast<int>(pattern.size());
  int i = from;
  while (i < size && !field_starts_at(pattern, i)) ++i;
  if (i >= size) return false;
  field = numeric_field{};
  field.begin = i;
  // Integer places: "#", and "," once a "#" stands before it.
  while (i < size && (pattern[i] == '#' || (pattern[i] == ',' && i > field.begin))) {
    if (pattern[i] == ',') field.grouping = true;
    ++field.integer_places;
    ++i;
  }
  if (i < size && pattern[i] == '.') {
    field.has_point = true;
    ++i;
    while (i < size && pattern[i] == '#') {
      ++field.decimal_places;
      ++i;
    }
  }
  field.end = i;
  return true;
}

// Digit j (0 = first significant digit) of the exact digits; zeros outside.
char digit_at(const exact_decimal& d, int j) { return j >= 0 && j < d.count ? d.digits[j] : '0'; }

// Rounds half up, once, at the last written decimal place: the first digit
// not written decides. The digits keep only what is written.
void round_to_field(exact_decimal& d, int decimal_places) {
  const int cut = d.point + decimal_places;  // digits that reach the field
  if (cut < 0 || cut >= d.count) return;   // nothing or everything written
  if (d.digits[cut] < '5') {
    d.count = cut;
    return;
  }
  int i = cut - 1;
  while (i >= 0 && d.digits[i] == '9') --i;
  if (i < 0) {  // all written digits were 9 (or none): one more integer digit
    d.digits[0] = '1';
    d.count = 1;
    ++d.point;
  } else {
    ++d.digits[i];
    d.count = i + 1;
  }
}

void append_number(const numeric_field& field, float value, std::string& out) {
  exact_decimal d;
  expand_exact_decimal(value, d);
  const bool negative = d.negative;  // -0 has no digits and is not negative

  round_to_field(d, field.decimal_places);
  int k = d.point;
  if (d.count == 0 && std::fabs(value) == 0) k = field.integer_places > 0 ? 1 : 0;  // the value 0

  // The "-" takes one integer place.
  int width = field.integer_places - (negative ? 1 : 0);
  const int capacity = field.grouping ? width - width / 4 : width;
  // Overflow compares the integer digits written (none below 1) with the
  // capacity, so that a "-" without an integer place always overflows:
  // -0.05 in ".##" gives "%-.05" as -0.5 gives "%-.50".
  const int integer_digits = k > 0 ? k : 0;
  const bool overflow = integer_digits > capacity;  // the field grows to the digits
  if (overflow) {
    width = field.grouping ? integer_digits + (integer_digits - 1) / 3 : integer_digits;
  }

  const int integer_chars = field.grouping && integer_digits >= 1
                                ? integer_digits + (integer_digits - 1) / 3
                                : integer_digits;
  int pad = width - integer_chars;
  bool zero_before_point = false;
  if (integer_digits == 0 && pad > 0) {
    zero_before_point = true;
    --pad;
  }

  if (overflow) out += '%';
  if (pad > 0) out.append(static_cast<std::size_t>(pad), ' ');
  if (negative) out += '-';
  if (zero_before_point) out += '0';
  for (int j = 0; j < integer_digits; ++j) {
    if (field.grouping && j > 0 && (integer_digits - j) % 3 == 0) out += ',';
    out += digit_at(d, j);
  }
  if (field.has_point) out += '.';
  // Decimal place t holds the digit of 10^-t: index k - 1 + t.
  for (int t = 1; t <= field.decimal_places; ++t) out += digit_at(d, k - 1 + t);
}

// A value that is not a finite number: its text from `number_text` stands
// right-aligned in the field's width, so that the line keeps its columns.
void append_non_finite(const numeric_field& field, float value, std::string& out) {
  const std::string text = number_text(value);
  const int width = field.integer_places + (field.has_point ? 1 : 0) + field.decimal_places;
  const int pad = width - static_cast<int>(text.size());
  if (pad > 0) out.append(static_cast<std::size_t>(pad), ' ');
  out += text;
}

}  // namespace

int format_using(const std::string& pattern, float value, int start, std::string& out) {
  const int size = static_cast<int>(pattern.size());
  if (start < 0 || start >= size) start = 0;
  numeric_field field;
  if (!find_field(pattern, start, field)) {
    // After the last field the values start again at the beginning.
    if (start == 0 || !find_field(pattern, 0, field)) {
      raise_runtime_error(illegal_function_call);  // a template without numeric field
      return 0;
    }
    start = 0;
  }

  // The text before the field, the value, the text up to the next field.
  out.append(pattern, static_cast<std::size_t>(start), static_cast<std::size_t>(field.begin - start));
  const bool finite = std::isfinite(value);
  if (finite) {
    append_number(field, value, out);
  } else {
    append_non_finite(field, value, out);
  }
  int next = field.end;
  while (next < size && !field_starts_at(pattern, next)) ++next;
  out.append(pattern, static_cast<std::size_t>(field.end), static_cast<std::size_t>(next - field.end));
  if (!finite) raise_runtime_error(illegal_function_call);
  return next < size ? next : 0;
}

std::string using_text(const std::string& pattern, float value) {
  std::string out;
  format_using(pattern, value, 0, out);
  return out;
}

std::string using_text(const std::string& pattern, float value1, float value2) {
  std::string out;
  const int next = format_using(pattern, value1, 0, out);
  format_using(pattern, value2, next, out);
  return out;
}
