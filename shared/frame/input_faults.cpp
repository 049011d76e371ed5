/*
 * Gathers input faults by appending, so reading can go on after one, and turns a fault into its
 * shown text; line number 0 marks a fault about a whole file.
 */
#include "input_faults.h"

#include <algorithm>

#include "value_line_check.h"

void add_line_fault(input_faults& faults, const std::string& file_name, int line_number,
                    const std::string& label, const std::string& message) {
  // The separator and kind keep their defaults, ": " and `other`.
  faults.found.push_back({file_name, line_number, label, message});
}

void add_file_fault(input_faults& faults, const std::string& file_name,
                    const std::string& message) {
  faults.found.push_back({file_name, 0, "", message});
}

std::string fault_text(const input_fault& fault) {
  if (fault.line_number <= 0) return fault.message;
  // The fault brings its own separator: `end_of_file_fault` sets " " for a missing line.
  return line_and_label(fault.line_number, fault.label) + fault.separator + fault.message;
}

bool file_has_ended(const input_faults& faults, const std::string& file_name) {
  // Names are compared exactly, including upper and lower case.
  return std::find(faults.ended_files.begin(), faults.ended_files.end(), file_name) !=
         faults.ended_files.end();
}

void add_faults(input_faults& to, const input_faults& from) {
  // Appends without removing duplicates; `to` and `from` must be different objects, since a vector
  // cannot insert a range of itself.
  to.found.insert(to.found.end(), from.found.begin(), from.found.end());
  to.ended_files.insert(to.ended_files.end(), from.ended_files.begin(), from.ended_files.end());
  to.number_lines.insert(to.number_lines.end(), from.number_lines.begin(), from.number_lines.end());
}
