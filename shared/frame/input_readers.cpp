#include "input_readers.h"

#include <algorithm>

#include "text_files.h"
#include "value_line_check.h"

namespace {

enum class next_line { there, past_the_end, not_readable };

bool is_blank_line(const std::string& line) {
  return line.find_first_not_of(' ') == std::string::npos;
}

// A label line into `label`, then the text value line after it; `clean` as
// for a value line.
void read_text_after_label(int file_number, input_faults& faults, std::string& label,
                           int& line_number, std::string& target, bool& clean);

// Whether the next line of the file is there. The first line past the end is
// gathered as a fault, once per file; `line_number` is the next line's.
next_line look_at_next_line(int file_number, input_faults& faults, const std::string& label,
                            std::string& text, int& line_number) {
  switch (peek_next_line(file_number, text, line_number)) {
    case next_line_state::line:
      return next_line::there;
    case next_line_state::not_readable:
      return next_line::not_readable;
    case next_line_state::end_of_file:
      break;
  }
  const std::string file_name = open_file_name(file_number);
  if (!file_has_ended(faults, file_name)) {
    faults.ended_files.push_back(file_name);
    faults.found.push_back(end_of_file_fault(file_number, line_number, label));
  }
  return next_line::past_the_end;
}

// A value line that takes a number, with what the lines next to it hold,
// for the naming of a shifted file. Called when the value line has been
// read: the next line is the one after it.
void note_number_line(int file_number, const labelled_number& read, const std::string& line,
                      input_faults& faults) {
  std::string below;
  int below_number = 0;
  const bool number_below =
      peek_next_line(file_number, below, below_number) == next_line_state::line &&
      line_holds_a_number(below);
  faults.number_lines.push_back({open_file_name(file_number), read.line_number, line,
                                 line_holds_a_number(line), line_holds_a_number(read.label),
                                 number_below});
}

// A label line, then the value line after it, into `read`.
void read_value_after_label(int file_number, input_faults& faults, labelled_number& read) {
  read.read_cleanly = false;
  read_required_line(file_number, faults, read.label);
  std::string line;
  switch (look_at_next_line(file_number, faults, read.label, line, read.line_number)) {
    case next_line::not_readable:
      read.value = input_number(file_number);  // reports the file that is not open
      return;
    case next_line::past_the_end:
      read.value = 0;
      return;
    case next_line::there:
      break;
  }
  const std::string file_name = open_file_name(file_number);
  const value_line_result checked = check_value_line(line);
  read.read_cleanly = checked.accepted;
  read.left_empty = checked.accepted && is_blank_line(line);
  if (!checked.accepted) {
    faults.found.push_back({file_name, read.line_number, read.label, checked.reason, ": ",
                            input_fault_kind::line_content});
  } else if (read.left_empty) {
    // The value typed on the label line: 0 would design without it.
    const std::string label_number = number_ending_label(read.label);
    if (!label_number.empty()) {
      faults.found.push_back({file_name, read.line_number, read.label,
                              empty_value_line_reason(read.line_number, label_number), " ",
                              input_fault_kind::line_content});
      read.read_cleanly = false;
    }
  }
  std::string taken;
  line_input(file_number, taken);
  note_number_line(file_number, read, line, faults);
  read.value = checked.value;
}

// Names a byte 26 that cuts the file short after line `last_line_read`:
// one on a later line, or one that text follows.
bool gather_end_mark_after(int file_number, int last_line_read, input_faults& faults) {
  int mark_line = 0;
  std::string text_before;
  if (!end_mark_cut(file_number, mark_line, text_before)) return false;
  if (mark_line <= last_line_read && !end_mark_hides_text(file_number)) return false;
  faults.found.push_back(end_of_file_fault(file_number, mark_line, ""));
  return true;
}

}  // namespace

input_fault end_of_file_fault(int file_number, int line_number, const std::string& label) {
  const std::string file_name = open_file_name(file_number);
  int mark_line = 0;
  std::string text_before;
  if (end_mark_cut(file_number, mark_line, text_before)) {
    input_fault mark{file_name, mark_line, "", end_mark_reason(text_before)};
    mark.kind = input_fault_kind::end_mark;
    return mark;
  }
  input_fault missing{file_name, line_number, label, missing_line_reason(line_number), " "};
  missing.kind = input_fault_kind::missing_line;
  return missing;
}

bool gather_end_mark_after_lines_read(int file_number, input_faults& faults) {
  std::string next;
  int next_line_number = 0;
  if (peek_next_line(file_number, next, next_line_number) == next_line_state::not_readable) {
    return false;
  }
  return gather_end_mark_after(file_number, next_line_number - 1, faults);
}

void gather_lines_not_read(int file_number, input_faults& faults, lines_not_read_reason reason) {
  const std::string file_name = open_file_name(file_number);
  if (file_name.empty() || file_has_ended(faults, file_name)) return;
  std::string text;
  int line_number = 0;
  if (peek_next_line(file_number, text, line_number) == next_line_state::not_readable) return;
  const int last_line_read = line_number - 1;
  while (peek_next_line(file_number, text, line_number) == next_line_state::line) {
    if (!is_blank_line(text)) {
      add_line_fault(faults, file_name, line_number, "", reason(last_line_read, text));
      break;
    }
    line_input(file_number, text);
  }
  gather_end_mark_after(file_number, last_line_read, faults);
}

bool pass_over_lines(int file_number, int count) {
  if (lines_ahead(file_number) < count) return false;
  std::string passed;
  for (int i = 0; i < count; ++i) line_input(file_number, passed);
  return true;
}

void read_required_line(int file_number, input_faults& faults, std::string& target) {
  std::string text;
  int line_number = 0;
  if (look_at_next_line(file_number, faults, "", text, line_number) == next_line::past_the_end) {
    target.clear();
    return;
  }
  line_input(file_number, target);
}

labelled_number read_labelled_number(int file_number, input_faults& faults) {
  labelled_number read;
  read_value_after_label(file_number, faults, read);
  return read;
}

float read_labelled_value(int file_number, input_faults& faults) {
  return read_labelled_number(file_number, faults).value;
}

float read_labelled_value(int file_number, input_faults& faults, std::string& label) {
  labelled_number read;
  read.label = label;  // a read that fails leaves the line buffer as it was
  read_value_after_label(file_number, faults, read);
  label = read.label;
  return read.value;
}

void read_labelled_text(int file_number, input_faults& faults, std::string& target) {
  std::string label;
  read_labelled_text(file_number, faults, label, target);
}

void read_labelled_text(int file_number, input_faults& faults, std::string& label,
                        std::string& target) {
  int line_number = 0;
  bool clean = false;
  read_text_after_label(file_number, faults, label, line_number, target, clean);
}

labelled_text read_labelled_text_line(int file_number, input_faults& faults) {
  labelled_text read;
  read_text_after_label(file_number, faults, read.label, read.line_number, read.text,
                        read.read_cleanly);
  return read;
}

namespace {

void read_text_after_label(int file_number, input_faults& faults, std::string& label,
                           int& line_number, std::string& target, bool& clean) {
  clean = false;
  read_required_line(file_number, faults, label);
  std::string line;
  switch (look_at_next_line(file_number, faults, label, line, line_number)) {
    case next_line::not_readable:
      break;  // input_text reports the file that is not open
    case next_line::past_the_end:
      target.clear();
      return;
    case next_line::there: {
      const std::string reason = text_value_line_fault(line);
      if (reason.empty()) {
        clean = true;
        break;
      }
      faults.found.push_back({open_file_name(file_number), line_number, label, reason, ": ",
                              input_fault_kind::line_content});
      line_input(file_number, line);  // the faulty line passed over whole
      target.clear();
      return;
    }
  }
  input_text(file_number, target);
}

}  // namespace
