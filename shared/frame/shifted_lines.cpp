#include "shifted_lines.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "value_line_check.h"

namespace {

struct found_shift {
  const number_line_seen* first_line;
  line_shift cause;
};

// The value lines of one file read as numbers, in line order, each once.
std::vector<const number_line_seen*> number_lines_of(const input_faults& faults,
                                                     const std::string& file_name) {
  std::vector<const number_line_seen*> lines;
  for (const number_line_seen& line : faults.number_lines) {
    if (line.file_name == file_name) lines.push_back(&line);
  }
  std::stable_sort(lines.begin(), lines.end(),
                   [](const auto* a, const auto* b) { return a->line_number < b->line_number; });
  lines.erase(
      std::unique(lines.begin(), lines.end(),
                  [](const auto* a, const auto* b) { return a->line_number == b->line_number; }),
      lines.end());
  return lines;
}

std::optional<found_shift> shift_of(const input_faults& faults, const std::string& file_name) {
  const std::vector<const number_line_seen*> lines = number_lines_of(faults, file_name);
  for (std::size_t i = 0; i + 2 < lines.size(); ++i) {
    const number_line_seen& first = *lines[i];
    const number_line_seen& next = *lines[i + 1];
    const number_line_seen& after_next = *lines[i + 2];
    if (first.holds_number || next.holds_number || after_next.holds_number) continue;
    const bool deleted = next.number_above && after_next.number_above;
    // The first line's own value stands below it too: a typo just above a
    // deleted line is no insertion.
    const bool inserted = first.number_below && next.number_below && after_next.number_below;
    if (!deleted && !inserted) continue;
    // Alternating label and value lines fit both: a deleted line leaves the
    // file one line short of its last.
    const bool ended = file_has_ended(faults, file_name);
    const line_shift cause =
        deleted && (!inserted || ended) ? line_shift::deleted : line_shift::inserted;
    return found_shift{&first, cause};
  }
  return std::nullopt;
}

}  // namespace

input_faults named_once_at_shifts(const input_faults& faults) {
  input_faults named = faults;
  std::vector<std::string> files;
  for (const number_line_seen& line : faults.number_lines) {
    if (std::find(files.begin(), files.end(), line.file_name) == files.end()) {
      files.push_back(line.file_name);
    }
  }
  for (const std::string& file : files) {
    const std::optional<found_shift> shift = shift_of(faults, file);
    if (!shift) continue;
    const int shift_line = shift->first_line->line_number;
    // The shift's own line and every later fault of what a line holds give
    // way to the one message.
    std::erase_if(named.found, [&](const input_fault& fault) {
      return fault.file_name == file && fault.kind == input_fault_kind::line_content &&
             fault.line_number >= shift_line;
    });
    named.found.push_back(
        {file, shift_line, "", shifted_line_reason(shift->first_line->text, shift->cause)});
  }
  return named;
}
