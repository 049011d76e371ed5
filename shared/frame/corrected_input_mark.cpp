/*
 * Appends the correction mark to listing lines and cuts values above a bound.
 */
#include "corrected_input_mark.h"

std::string with_corrected_mark(const std::string& line, bool corrected, int blanks) {
  if (!corrected) return line;
  return line + std::string(static_cast<std::size_t>(blanks < 0 ? 0 : blanks), ' ') +
         corrected_input_mark;
}

void cut_to_bound_marked(float& value, const written_decimal& bound, bool& mark) {
  // Leaves `mark` untouched, so an earlier cut stays recorded.
  if (decimal(value) <= bound) return;
  value = stored_value(bound);
  mark = true;
}
