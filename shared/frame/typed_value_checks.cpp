/*
 * Turns refused typed values into fault messages and corrects others in place. A magnitude check
 * hands its fault to the value form, which puts the shown value before the reason and passes on to
 * the line form, which supplies line number and label. Callers own the fault collection and the
 * marks.
 */
#include "typed_value_checks.h"

#include <cctype>
#include <cmath>

#include "refusal_texts.h"
#include "value_line_check.h"

namespace {

// Whether a typed value lies beyond `largest` by its magnitude: a value typed
// with a minus sign is designed as positive, so -10 m is as far beyond a
// bound as 10 m.
bool magnitude_above(const labelled_number& typed, float largest) {
  // Strictly above: a value equal to the bound passes, and so does a NaN.
  return std::fabs(typed.value) > largest;
}

}  // namespace

void add_line_fault(input_faults& faults, const std::string& file_name,
                    const labelled_number& typed, const std::string& message) {
  // Five arguments select the overload taking line number and label, so this does not recurse.
  add_line_fault(faults, file_name, typed.line_number, typed.label, message);
}

void add_value_fault(input_faults& faults, const std::string& file_name,
                     const labelled_number& typed, const std::string& reason) {
  add_line_fault(faults, file_name, typed, refused_value_text(typed.value) + " - " + reason);
}

void add_text_fault(input_faults& faults, const std::string& file_name, const labelled_text& typed,
                    const std::string& reason) {
  add_line_fault(faults, file_name, typed.line_number, typed.label,
                 quoted_typed_text(typed.text) + " - " + reason);
}

std::string answer_word(const std::string& typed) {
  const std::size_t first = typed.find_first_not_of(" \t");
  // Blank text must leave here, since substr from npos would throw.
  if (first == std::string::npos) return "";
  const std::size_t last = typed.find_last_not_of(" \t");
  std::string word = typed.substr(first, last - first + 1);
  // tolower is undefined for negative values other than EOF, which a plain char above 127 can be.
  for (char& c : word) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return word;
}

std::string magnitude_reason(const labelled_number& typed, const std::string& bound_words) {
  return typed.value < 0 ? "Betrag " + bound_words : bound_words;
}

void add_fault_if_magnitude_above(input_faults& faults, const std::string& file_name,
                                  const labelled_number& typed, float largest,
                                  const std::string& bound_words) {
  if (magnitude_above(typed, largest)) {
    add_value_fault(faults, file_name, typed, magnitude_reason(typed, bound_words));
  }
}

// floor leaves infinity unchanged, hence the isfinite test; 0 and negatives such as -3 pass.
bool is_whole_count(float value) { return std::isfinite(value) && std::floor(value) == value; }

// The mark is never cleared, so one mark can serve several values.
void take_magnitude_marked(float& value, bool& mark) {
  if (value < 0) {
    value = -value;
    mark = true;
  }
}

void replace_marked(float& value, float replacement, bool& mark) {
  // Tested before the assignment overwrites the typed value.
  if (value != 0) mark = true;
  value = replacement;
}
