/*
 * Words a refused number and a list of names for use inside a German refusal message.
 */
#include "refusal_texts.h"

#include "number_text.h"

std::string refused_value_text(float value) {
  std::string text = number_text(value);
  if (!text.empty() && text.front() == ' ') text.erase(0, 1);
  // Index of the first character after a minus sign, so that "-.5" becomes "-0.5" and ".2" becomes
  // "0.2".
  const std::size_t digits = !text.empty() && text.front() == '-' ? 1 : 0;
  // GCC 12: a character before a text, not a literal (cmake/gcc12_work_arounds.md).
  if (text.size() > digits && text[digits] == '.') text.insert(digits, 1, '0');
  return text;
}

std::string listed_names(const std::vector<std::string>& names) {
  std::string text;
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (i > 0) text += i + 1 == names.size() ? " und " : ", ";
    text += names[i];
  }
  return text;
}
