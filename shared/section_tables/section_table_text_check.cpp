#include "section_table_text_check.h"

#include <algorithm>
#include <cstddef>

#include "section_table_files.h"
#include "text_files.h"
#include "value_line_check.h"

namespace {

constexpr char separator_words[] = "die Zahlen durch Komma und Leerzeichen trennen";

bool is_blank(const std::string& line) { return line.find_first_not_of(' ') == std::string::npos; }

bool is_digit(char c) { return c >= '0' && c <= '9'; }

std::string count_words(int numbers) {
  return numbers == 1 ? std::string("eine Zahl") : std::to_string(numbers) + " Zahlen";
}

// One line read as a record: its count of numbers, or the words for its
// first item that is not a number.
struct record_line {
  int numbers = 0;
  std::string fault;
};

std::string item_fault(const std::string& item) {
  if (!has_number_form(item)) {
    return quoted_typed_text(item) + " ist keine Zahl - Dezimalpunkt verwenden, " + separator_words;
  }
  const value_line_result checked = check_value_line(item);
  return checked.accepted ? "" : checked.reason;
}

// A comma with no number after it: two commas in a row, one at either end
// of the line. The stream reader would take it for a 0.
std::string comma_without_number(const std::string& number_before) {
  const std::string where =
      number_before.empty() ? "am Zeilenanfang" : "nach " + quoted_typed_text(number_before);
  return "ein Komma ohne Zahl " + where + " - " + separator_words;
}

// Items end at a blank or a comma: a tab or a unit stays in its item and is
// refused with it.
record_line read_record_line(const std::string& line) {
  record_line read;
  std::string number_before;
  std::size_t pos = line.find_first_not_of(' ');
  while (pos != std::string::npos) {
    const std::size_t end = line.find_first_of(", ", pos);
    const std::string item = line.substr(pos, end == std::string::npos ? end : end - pos);
    if (item.empty()) {
      read.fault = comma_without_number(number_before);
      return read;
    }
    read.fault = item_fault(item);
    if (!read.fault.empty()) return read;
    ++read.numbers;
    number_before = item;
    pos = line.find_first_not_of(' ', end);
    if (pos != std::string::npos && line[pos] == ',') {
      pos = line.find_first_not_of(' ', pos + 1);
      if (pos == std::string::npos) read.fault = comma_without_number(number_before);
    }
  }
  return read;
}

// A comma between two digits in a line whose numbers are otherwise
// separated by a comma and a blank: "21,2" of "100, 21,2, 16.7". Empty when
// there is none.
std::string decimal_comma_number(const std::string& line) {
  if (line.find(", ") == std::string::npos) return "";
  for (std::size_t i = 1; i + 1 < line.size(); ++i) {
    if (line[i] != ',' || !is_digit(line[i - 1]) || !is_digit(line[i + 1])) continue;
    std::size_t first = i;
    while (first > 0 && (is_digit(line[first - 1]) || line[first - 1] == '.')) --first;
    if (first > 0 && line[first - 1] == '-') --first;
    std::size_t last = i + 1;
    while (last + 1 < line.size() && (is_digit(line[last + 1]) || line[last + 1] == '.')) ++last;
    return line.substr(first, last - first + 1);
  }
  return "";
}

std::string count_fault(const std::string& line, int numbers, int numbers_per_record) {
  std::string words = quoted_typed_text(line) + " hat " + count_words(numbers) +
                      ", ein Profil hat " + std::to_string(numbers_per_record) + " - ";
  const std::string decimal_comma = decimal_comma_number(line);
  if (numbers > numbers_per_record && !decimal_comma.empty()) {
    return words + "ist " + quoted_typed_text(decimal_comma) +
           " eine Zahl mit Dezimalkomma? Dezimalpunkt verwenden";
  }
  return words + "jedes Profil in eine Zeile, " + separator_words;
}

std::string spread_fault(int line_number, int numbers_per_record) {
  return "das Profil ist auf die Zeilen " + std::to_string(line_number) + " und " +
         std::to_string(line_number + 1) + " verteilt - jedes Profil in eine Zeile, " +
         std::to_string(numbers_per_record) + " Zahlen";
}

class text_check {
 public:
  text_check(const section_table_text& text, int record_count, int numbers_per_record)
      : text_(text), record_count_(record_count), numbers_per_record_(numbers_per_record) {}

  std::vector<input_fault> faults() {
    check_records();
    if (records_ < record_count_) {
      name_missing_records();
    } else {
      check_lines_after_the_last_record();
    }
    return faults_;
  }

 private:
  const std::vector<std::string>& lines() const { return text_.lines; }
  int line_count() const { return static_cast<int>(lines().size()); }
  const std::string& line(int index) const { return lines()[static_cast<std::size_t>(index)]; }

  void add(int index, const std::string& words, const char* separator = ": ") {
    faults_.push_back({"", index + 1, "", words, separator});
  }

  // The first line from `index` on that holds more than blanks, or the
  // line count.
  int next_line_with_text(int index) const {
    while (index < line_count() && is_blank(line(index))) ++index;
    return index;
  }

  // Whether the line at `index` holds `numbers` numbers and nothing else.
  bool holds_numbers(int index, int numbers) const {
    if (index >= line_count() || is_blank(line(index))) return false;
    const record_line read = read_record_line(line(index));
    return read.fault.empty() && read.numbers == numbers;
  }

  // The records from line 1 on; where an empty line or a faulty one stands,
  // it is named and the next record is looked for after it, so that one
  // fault does not shift every later message.
  void check_records() {
    while (records_ < record_count_) {
      const int with_text = next_line_with_text(next_);
      if (with_text == line_count()) return;  // only empty lines left: the file ends
      if (with_text > next_) {
        add(next_, "ist leer - Leerzeilen nur nach dem letzten Profil", " ");
        next_ = with_text;
      }
      const record_line read = read_record_line(line(next_));
      int lines_taken = 1;
      if (!read.fault.empty()) {
        add(next_, read.fault);
      } else if (read.numbers < numbers_per_record_ &&
                 holds_numbers(next_ + 1, numbers_per_record_ - read.numbers)) {
        add(next_, spread_fault(next_ + 1, numbers_per_record_));
        lines_taken = 2;
      } else if (read.numbers != numbers_per_record_) {
        add(next_, count_fault(line(next_), read.numbers, numbers_per_record_));
      }
      next_ += lines_taken;
      last_record_line_ = next_;
      ++records_;
    }
  }

  // The file ends before its last record: named once, on the line of a
  // byte 26 that cut it short (in place of that line's own fault), else on
  // the first line that is missing.
  void name_missing_records() {
    if (text_.end_mark_line > 0) {
      faults_.erase(std::remove_if(faults_.begin(), faults_.end(),
                                   [&](const input_fault& fault) {
                                     return fault.line_number == text_.end_mark_line;
                                   }),
                    faults_.end());
      add(text_.end_mark_line - 1, end_mark_reason(text_.text_before_end_mark));
      return;
    }
    std::string reason =
        next_ == 0 || next_ == line_count()
            ? missing_line_reason(next_ + 1)
            : "fehlt: nach Zeile " + std::to_string(next_) + " folgen nur Leerzeilen.";
    reason += " Die Tabelle hat " + std::to_string(record_count_) + " Profile, eines je Zeile.";
    add(next_, reason, " ");
  }

  // After the last record, empty lines only. The first line with text is
  // named: a record too many (a size inserted, or a table of another
  // length) or any other text.
  void check_lines_after_the_last_record() {
    const int with_text = next_line_with_text(next_);
    if (with_text == line_count()) return;
    if (holds_numbers(with_text, numbers_per_record_)) {
      add(with_text, "ein Profil zu viel - die Tabelle hat " + std::to_string(record_count_) +
                         " Profile, das Programm liest nur bis Zeile " +
                         std::to_string(last_record_line_));
    } else {
      add(with_text, line_not_read_reason(last_record_line_, line(with_text)));
    }
  }

  const section_table_text& text_;
  const int record_count_;
  const int numbers_per_record_;
  std::vector<input_fault> faults_;
  int records_ = 0;           // records found so far
  int next_ = 0;              // index of the line where the next record is looked for
  int last_record_line_ = 0;  // line number of the last record's (last) line
};

}  // namespace

std::vector<input_fault> section_table_text_faults(const section_table_text& text, int record_count,
                                                   int numbers_per_record) {
  return text_check(text, record_count, numbers_per_record).faults();
}

section_table_text read_section_table_text(const std::string& name) {
  section_table_text text;
  open_file(name, file_mode::reading, section_table_file_number);
  std::string line;
  int line_number = 0;
  while (peek_next_line(section_table_file_number, line, line_number) == next_line_state::line) {
    text.lines.push_back(line);
    line_input(section_table_file_number, line);
  }
  if (!end_mark_cut(section_table_file_number, text.end_mark_line, text.text_before_end_mark)) {
    text.end_mark_line = 0;
  }
  close_file(section_table_file_number);
  return text;
}
