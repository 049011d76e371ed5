#include "text_files.h"

#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <limits>

#include "arithmetic.h"
#include "end_signals.h"
#include "folder_read_refusal.h"
#include "number_text.h"
#include "program_folder.h"
#include "regular_file_writing.h"
#include "result_file_faults.h"
#include "runtime_error.h"
#include "written_files.h"

namespace {

constexpr int lowest_file_number = 1;
constexpr int highest_file_number = 255;
constexpr char end_of_file_byte = 26;

struct open_file_entry {
  bool open = false;
  file_mode mode = file_mode::reading;
  std::string bytes;  // whole content of a file opened for reading, up to byte 26
  // Whether the reading stops at a byte 26 that stands after text on its
  // line or before more of the file (end_mark_cut).
  bool cut_at_end_mark = false;
  bool text_after_end_mark = false;  // more than blanks and line ends after it
  std::size_t position = 0;
  // The number of the line at `counted_to`, carried forward as reads go on,
  // so that a checked read need not count from the file's start.
  int line_number = 1;
  std::size_t counted_to = 0;
  std::FILE* out = nullptr;  // file opened for writing
  int column = 1;
  std::string name;  // the file's name in the folder
  // A result file with a write fault: its screen has been shown, and later
  // writes are dropped. Kept on a number whose open for writing failed too
  // (with `open` false), until the number is closed or opened again.
  bool faulted = false;
};

std::array<open_file_entry, highest_file_number + 1>& file_table() {
  static std::array<open_file_entry, highest_file_number + 1> table;
  return table;
}

bool valid_number(int file_number) {
  return file_number >= lowest_file_number && file_number <= highest_file_number;
}

// The open entry for a read, or nullptr after reporting 52 (not open) or
// 54 (opened for writing).
open_file_entry* reading_entry(int file_number) {
  if (!valid_number(file_number) || !file_table()[file_number].open) {
    raise_runtime_error(52);
    return nullptr;
  }
  open_file_entry& entry = file_table()[file_number];
  if (entry.mode != file_mode::reading) {
    raise_runtime_error(54);
    return nullptr;
  }
  return &entry;
}

open_file_entry* writing_entry(int file_number) {
  if (valid_number(file_number) && file_table()[file_number].faulted) return nullptr;
  if (!valid_number(file_number) || !file_table()[file_number].open) {
    raise_runtime_error(52);
    return nullptr;
  }
  open_file_entry& entry = file_table()[file_number];
  if (entry.mode == file_mode::reading) {
    raise_runtime_error(54);
    return nullptr;
  }
  return &entry;
}

bool at_end(const open_file_entry& entry) { return entry.position >= entry.bytes.size(); }

bool is_line_end(char c) { return c == '\r' || c == '\n'; }

// Consumes one line end: CR, LF, CR LF or LF CR.
void consume_line_end(open_file_entry& entry) {
  if (at_end(entry)) return;
  const char first = entry.bytes[entry.position];
  if (!is_line_end(first)) return;
  ++entry.position;
  if (!at_end(entry)) {
    const char second = entry.bytes[entry.position];
    if (is_line_end(second) && second != first) ++entry.position;
  }
}

bool is_digit(char c) { return c >= '0' && c <= '9'; }

// Whether more than blanks, line ends and end marks follow the byte 26 at
// `stop`.
bool text_follows(const std::string& bytes, std::size_t stop) {
  return bytes.find_first_not_of(std::string(" \r\n") + end_of_file_byte, stop) !=
         std::string::npos;
}

// Whether the byte 26 at `stop` cuts the file short: it follows text on its
// line, or text follows it. The old editors' mark after the last line end
// is the file's end.
bool ends_inside_the_file(const std::string& bytes, std::size_t stop) {
  std::size_t before = stop;
  while (before > 0 && bytes[before - 1] == ' ') --before;
  if (before > 0 && !is_line_end(bytes[before - 1])) return true;
  return text_follows(bytes, stop);
}

// The line ends from `from` to before `to`, each counted once as
// consume_line_end takes it (CR LF and LF CR are one line end). Reads stop
// only after a whole line end, so a count never starts inside a pair.
int line_ends_between(const std::string& bytes, std::size_t from, std::size_t to) {
  int count = 0;
  for (std::size_t i = from; i < to && i < bytes.size(); ++i) {
    if (!is_line_end(bytes[i])) continue;
    ++count;
    if (i + 1 < to && is_line_end(bytes[i + 1]) && bytes[i + 1] != bytes[i]) ++i;
  }
  return count;
}

bool is_in_use(const std::string& name) {
  for (const open_file_entry& entry : file_table()) {
    if (entry.open && entry.name == name) return true;
  }
  return false;
}

// Writes and flushes, so that a full disk shows at the write that failed:
// error 61 for a full disk or file size limit, 57 for any other device error,
// on one screen for the file. The file is cut from then on: later writes are
// dropped, and it is removed at the end of the run.
bool put_bytes(open_file_entry& entry, const void* bytes, std::size_t count) {
  errno = 0;
  const bool written = std::fwrite(bytes, 1, count, entry.out) == count;
  if (written && std::fflush(entry.out) == 0) return true;
  const int cause = errno;
  std::clearerr(entry.out);
  entry.faulted = true;
  report_result_file_fault(entry.name, file_error_code(cause, false),
                           result_file_fault_cause_of(cause, false));
  return false;
}

}  // namespace

void open_file(const std::string& name, file_mode mode, int file_number) {
  if (!valid_number(file_number)) {
    raise_runtime_error(52);
    return;
  }
  open_file_entry& entry = file_table()[file_number];
  if (entry.open) {
    raise_runtime_error(55);
    return;
  }
  if (!is_bare_file_name(name)) {
    raise_runtime_error(64);
    return;
  }
  const std::optional<std::string> existing = find_existing_file(name);
  if (mode == file_mode::reading) {
    if (!existing) {
      raise_runtime_error(53);
      return;
    }
    std::ifstream in(*existing, std::ios::binary);
    if (!in) {
      // A file that is there and only wants a free descriptor is no fault
      // of the file: named once, never an error screen per read.
      if (descriptors_exhausted(errno)) refuse_unreadable_file(*existing, errno);
      raise_runtime_error(file_error_code(errno, true));
      return;
    }
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Byte 26 ends the file wherever it stands.
    const std::size_t stop = bytes.find(end_of_file_byte);
    const bool cut = stop != std::string::npos && ends_inside_the_file(bytes, stop);
    const bool text_after = stop != std::string::npos && text_follows(bytes, stop);
    if (stop != std::string::npos) bytes.resize(stop);
    entry = open_file_entry{};
    entry.open = true;
    entry.mode = mode;
    entry.bytes = std::move(bytes);
    entry.cut_at_end_mark = cut;
    entry.text_after_end_mark = text_after;
    entry.name = *existing;
    return;
  }
  // Writing starts from an empty file; binary access starts at the first
  // byte of the file as it is, creating it when it does not exist. A name
  // that is not a regular file (a link, a FIFO, a folder) is refused like a
  // write-protected file.
  const std::string target = existing ? *existing : name;
  if (result_file_has_fault(target)) {
    // Already named on a screen and removed at the end: not written again.
    entry = open_file_entry{};
    entry.faulted = true;
    return;
  }
  int cause = 0;
  std::FILE* out = open_regular_file_for_writing(
      target, mode == file_mode::binary ? write_start::first_byte : write_start::empty, cause);
  if (out == nullptr) {
    entry = open_file_entry{};
    entry.faulted = true;
    report_result_file_fault(target, file_error_code(cause, true),
                             result_file_fault_cause_of(cause, true));
    return;
  }
  entry = open_file_entry{};
  entry.open = true;
  entry.mode = mode;
  entry.out = out;
  entry.name = target;
}

void close_file(int file_number) {
  if (!valid_number(file_number)) return;
  open_file_entry& entry = file_table()[file_number];
  entry.faulted = false;  // a number whose open failed
  if (!entry.open) return;
  std::FILE* const out = entry.out;
  const std::string name = entry.name;
  entry = open_file_entry{};
  if (out == nullptr) return;
  // A write-back error of a network file system or a quota shows only at
  // the close: the file is cut as by a failed write (no second screen for
  // a file whose write already failed).
  errno = 0;
  if (close_written_file(out) != 0) {
    const int cause = errno;
    report_result_file_fault(name, file_error_code(cause, false),
                             result_file_fault_cause_of(cause, false));
  }
}

void close_all_files() {
  for (int n = lowest_file_number; n <= highest_file_number; ++n) close_file(n);
}

void close_all_files_for_removal() {
  for (open_file_entry& entry : file_table()) {
    if (entry.out != nullptr) std::fclose(entry.out);
    entry = open_file_entry{};
  }
}

bool file_is_open(int file_number) {
  return valid_number(file_number) && file_table()[file_number].open;
}

bool print_file(int file_number, const std::string& text, bool extra_blank, bool comma_zone,
                bool line_end) {
  open_file_entry* entry = writing_entry(file_number);
  if (entry == nullptr) return false;
  std::string out = text;
  for (const char c : text) {
    if (c == '\r') {
      entry->column = 1;
    } else if (c != '\n') {
      ++entry->column;
    }
  }
  if (extra_blank) {
    out += ' ';
    ++entry->column;
  }
  if (comma_zone) {
    out += ' ';
    ++entry->column;
    while ((entry->column - 1) % 14 != 0) {
      out += ' ';
      ++entry->column;
    }
  }
  if (line_end) {
    out += "\r\n";
    entry->column = 1;
  }
  return put_bytes(*entry, out.data(), out.size());
}

bool write_line(int file_number, const std::string& text) {
  return print_file(file_number, text, false, false, true);
}

bool write_text(int file_number, const std::string& text) {
  return print_file(file_number, text, false, false, false);
}

bool write_number(int file_number, float value, bool line_end) {
  return print_file(file_number, number_text(value), true, false, line_end);
}

int file_column(int file_number) {
  return file_is_open(file_number) ? file_table()[file_number].column : 1;
}

std::string tab_to_column_in_file(int file_number, long double column) {
  long n = 0;
  if (!whole_argument(column, n)) {
    raise_runtime_error(7);
    return "";
  }
  if (n <= 0) n = 1;
  const long current = file_column(file_number);
  if (n < current) return "\r\n" + std::string(static_cast<std::size_t>(n - 1), ' ');
  return std::string(static_cast<std::size_t>(n - current), ' ');
}

void line_input(int file_number, std::string& target) {
  open_file_entry* entry = reading_entry(file_number);
  if (entry == nullptr) return;
  if (at_end(*entry)) {
    target.clear();
    raise_runtime_error(62);
    return;
  }
  const std::size_t start = entry->position;
  while (!at_end(*entry) && !is_line_end(entry->bytes[entry->position])) ++entry->position;
  target = entry->bytes.substr(start, entry->position - start);
  consume_line_end(*entry);
}

std::string line_input(int file_number, const std::string& previous) {
  std::string text = previous;
  line_input(file_number, text);
  return text;
}

float input_number(int file_number) {
  open_file_entry* entry = reading_entry(file_number);
  if (entry == nullptr) return 0;
  std::string& bytes = entry->bytes;
  std::size_t& pos = entry->position;
  while (!at_end(*entry) && bytes[pos] == ' ') ++pos;
  if (at_end(*entry)) {
    raise_runtime_error(62);
    return 0;
  }
  // The field: sign, digits, point and digits, exponent letter, sign, digits.
  std::string field;
  bool any_digit = false;
  auto take_digits = [&] {
    while (!at_end(*entry) && is_digit(bytes[pos])) {
      field += bytes[pos++];
      any_digit = true;
    }
  };
  if (!at_end(*entry) && (bytes[pos] == '+' || bytes[pos] == '-')) field += bytes[pos++];
  take_digits();
  if (!at_end(*entry) && bytes[pos] == '.') {
    field += bytes[pos++];
    take_digits();
  }
  if (any_digit && !at_end(*entry)) {
    const char e = bytes[pos];
    if (e == 'E' || e == 'e' || e == 'D' || e == 'd') {
      std::string exponent = "e";
      ++pos;
      if (!at_end(*entry) && (bytes[pos] == '+' || bytes[pos] == '-')) exponent += bytes[pos++];
      while (!at_end(*entry) && is_digit(bytes[pos])) exponent += bytes[pos++];
      if (exponent.back() >= '0' && exponent.back() <= '9') field += exponent;
    }
  }
  // The separator: up to a comma, a line end or a blank.
  while (!at_end(*entry) && bytes[pos] != ',' && bytes[pos] != ' ' && !is_line_end(bytes[pos])) {
    ++pos;
  }
  if (!at_end(*entry)) {
    if (bytes[pos] == ',') {
      ++pos;
    } else if (is_line_end(bytes[pos])) {
      consume_line_end(*entry);
    } else {
      while (!at_end(*entry) && bytes[pos] == ' ') ++pos;
      if (!at_end(*entry)) {
        if (bytes[pos] == ',') {
          ++pos;
        } else if (is_line_end(bytes[pos])) {
          consume_line_end(*entry);
        }
      }
    }
  }
  if (!any_digit) return 0;
  float value = 0;
  if (!number_field_value(field, value)) {
    raise_runtime_error(6);
    return 0;
  }
  return value;
}

bool number_field_value(const std::string& field, float& value) {
  const double read = std::strtod(field.c_str(), nullptr);
  if (!std::isfinite(read) ||
      std::fabs(read) > static_cast<double>(std::numeric_limits<float>::max())) {
    return false;
  }
  value = static_cast<float>(read);
  return true;
}

void input_text(int file_number, std::string& target) {
  open_file_entry* entry = reading_entry(file_number);
  if (entry == nullptr) return;
  std::string& bytes = entry->bytes;
  std::size_t& pos = entry->position;
  while (!at_end(*entry) && (bytes[pos] == ' ' || bytes[pos] == '\t')) ++pos;
  if (at_end(*entry)) {
    target.clear();
    raise_runtime_error(62);
    return;
  }
  std::string field;
  if (bytes[pos] == '"') {
    ++pos;
    while (!at_end(*entry) && bytes[pos] != '"') field += bytes[pos++];
    if (!at_end(*entry)) ++pos;  // closing mark
    while (!at_end(*entry) && bytes[pos] != ',' && !is_line_end(bytes[pos])) ++pos;
  } else {
    while (!at_end(*entry) && bytes[pos] != ',' && !is_line_end(bytes[pos])) field += bytes[pos++];
    while (!field.empty() && (field.back() == ' ' || field.back() == '\t')) field.pop_back();
  }
  if (!at_end(*entry)) {
    if (bytes[pos] == ',') {
      ++pos;
    } else {
      consume_line_end(*entry);
    }
  }
  target = field;
}

bool end_of_file(int file_number) {
  if (!valid_number(file_number) || !file_table()[file_number].open) {
    raise_runtime_error(52);
    return true;
  }
  const open_file_entry& entry = file_table()[file_number];
  return entry.mode != file_mode::reading || at_end(entry);
}

next_line_state peek_next_line(int file_number, std::string& text, int& line_number) {
  if (!valid_number(file_number) || !file_table()[file_number].open) {
    return next_line_state::not_readable;
  }
  open_file_entry& entry = file_table()[file_number];
  if (entry.mode != file_mode::reading) return next_line_state::not_readable;
  // Line ends passed since the last count.
  const std::string& bytes = entry.bytes;
  entry.line_number += line_ends_between(bytes, entry.counted_to, entry.position);
  entry.counted_to = std::max(entry.counted_to, entry.position);
  line_number = entry.line_number;
  if (at_end(entry)) {
    // A last line without a line end has been read as a line of its own.
    if (!bytes.empty() && !is_line_end(bytes.back())) ++line_number;
    text.clear();
    return next_line_state::end_of_file;
  }
  std::size_t end = entry.position;
  while (end < bytes.size() && !is_line_end(bytes[end])) ++end;
  text = bytes.substr(entry.position, end - entry.position);
  return next_line_state::line;
}

int lines_ahead(int file_number) {
  if (!file_is_open(file_number)) return 0;
  const open_file_entry& entry = file_table()[file_number];
  if (entry.mode != file_mode::reading || at_end(entry)) return 0;
  const std::string& bytes = entry.bytes;
  return line_ends_between(bytes, entry.position, bytes.size()) +
         (is_line_end(bytes.back()) ? 0 : 1);
}

bool end_mark_cut(int file_number, int& line_number, std::string& text_before) {
  if (!file_is_open(file_number)) return false;
  const open_file_entry& entry = file_table()[file_number];
  if (!entry.cut_at_end_mark) return false;
  const std::string& bytes = entry.bytes;
  line_number = 1 + line_ends_between(bytes, 0, bytes.size());
  std::size_t start = bytes.size();
  while (start > 0 && !is_line_end(bytes[start - 1])) --start;
  text_before = bytes.substr(start);
  return true;
}

bool end_mark_hides_text(int file_number) {
  if (!file_is_open(file_number)) return false;
  const open_file_entry& entry = file_table()[file_number];
  return entry.mode == file_mode::reading && entry.text_after_end_mark;
}

std::string open_file_name(int file_number) {
  return file_is_open(file_number) ? file_table()[file_number].name : std::string();
}

bool file_exists(const std::string& name) { return find_existing_file(name).has_value(); }

void delete_files(const std::string& pattern) {
  if (pattern.empty() || pattern.find('/') != std::string::npos ||
      pattern.find('\\') != std::string::npos || pattern.find("..") != std::string::npos) {
    raise_runtime_error(64);
    return;
  }
  const std::vector<std::string> names = find_matching_files(pattern);
  if (names.empty()) {
    raise_runtime_error(53);
    return;
  }
  for (const std::string& name : names) {
    if (is_in_use(name)) {
      raise_runtime_error(55);  // open on one of the program's own file numbers
      return;
    }
    struct stat info {};
    if (::stat(name.c_str(), &info) == 0 && (info.st_mode & S_IWUSR) == 0) {
      raise_runtime_error(55);  // write-protected
      return;
    }
    if (std::remove(name.c_str()) != 0) {
      raise_runtime_error(errno == EBUSY || errno == EACCES || errno == EPERM ? 55 : 53);
      return;
    }
  }
}

void rename_file(const std::string& from, const std::string& to) {
  if (!is_bare_file_name(from) || !is_bare_file_name(to)) {
    raise_runtime_error(64);
    return;
  }
  const std::optional<std::string> source = find_existing_file(from);
  if (!source) {
    raise_runtime_error(53);
    return;
  }
  const std::optional<std::string> existing_target = find_existing_file(to);
  const std::string target = existing_target ? *existing_target : to;
  if (is_in_use(*source) || is_in_use(target)) {
    raise_runtime_error(55);
    return;
  }
  if (*source == target) return;  // the file already bears the name
  bool renamed = false;
  int cause = 0;
  {
    // The new name is the run's from the rename on: recorded with it in one
    // step for a signal.
    const end_signals_held held;
    errno = 0;
    renamed = record_written_file(target) && std::rename(source->c_str(), target.c_str()) == 0;
    cause = errno;
  }
  if (!renamed) raise_runtime_error(cause == ENOENT ? 53 : 70);
}

int free_file_number() {
  for (int n = lowest_file_number; n <= highest_file_number; ++n) {
    if (!file_table()[n].open) return n;
  }
  return 0;
}

void write_bytes(int file_number, const void* bytes, std::size_t count) {
  open_file_entry* entry = writing_entry(file_number);
  if (entry == nullptr) return;
  put_bytes(*entry, bytes, count);
}
