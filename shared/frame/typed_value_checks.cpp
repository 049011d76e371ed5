#include "typed_value_checks.h"

#include <cmath>

#include "input_refusal.h"
#include "value_line_check.h"

std::string typed_value_refusal(const labelled_number& typed, const std::string& reason) {
  return line_and_label(typed.line_number, typed.label) + ": " + refused_value_text(typed.value) +
         " - " + reason;
}

std::string typed_text_refusal(const labelled_text& typed, const std::string& reason) {
  return line_and_label(typed.line_number, typed.label) + ": " + quoted_typed_text(typed.text) +
         " - " + reason;
}

bool magnitude_above(const labelled_number& typed, float largest) {
  return std::fabs(typed.value) > largest;
}

bool is_whole_count(float value) { return std::isfinite(value) && std::floor(value) == value; }

std::string not_whole_refusal(const labelled_number& typed) {
  return typed_value_refusal(typed, "eine Anzahl ist eine ganze Zahl");
}

void take_magnitude_marked(float& value, bool& mark) {
  if (value < 0) {
    value = -value;
    mark = true;
  }
}

void replace_marked(float& value, float replacement, bool& mark) {
  if (value != 0) mark = true;
  value = replacement;
}
