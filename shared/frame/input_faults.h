// The faults that the checked reading of a program's files and its own
// plausibility checks find, gathered over the whole input file and
// "material.dat" so that one refusal names them all: a value line that is
// not one number, a file that ends early, a material key without a row, a
// value outside what the program designs, a file that is missing or cannot
// be read. A fault carries its file and line; the refusal screen
// (input_refusal.h) orders and prefixes the messages from them.
#pragma once

#include <string>
#include <vector>

// What a fault is about, where the naming of a shifted file
// (shifted_lines.h) tells faults apart.
enum class input_fault_kind {
  other,
  line_content,  // what a value or text line holds
  missing_line,  // the first line a file lacks
  end_mark,      // a byte 26 that cuts a file short
};

struct input_fault {
  std::string file_name;  // as the folder names it
  int line_number = 0;    // the line whose value it refuses; 0: about the whole file
  std::string label;      // that line's label line as read (empty for a whole file)
  std::string message;    // the words after "Zeile N (label)" and the separator
  std::string separator = ": ";
  input_fault_kind kind = input_fault_kind::other;
};

// A value line that takes a number as a reader met it, and whether the
// lines next to it hold numbers (value_line_check.h): what the naming of a
// shifted file looks at.
struct number_line_seen {
  std::string file_name;  // as the folder names it
  int line_number = 0;
  std::string text;
  bool holds_number = true;
  bool number_above = false;  // its label line
  bool number_below = false;  // the line after it; false at the file's end
};

struct input_faults {
  std::vector<input_fault> found;  // in the order they were found
  // Files whose end came before a line the program reads: named once.
  std::vector<std::string> ended_files;
  // Every value line read as a number, in the order read.
  std::vector<number_line_seen> number_lines;
};

// A fault of one line: shown "Zeile N (label): message".
void add_line_fault(input_faults& faults, const std::string& file_name, int line_number,
                    const std::string& label, const std::string& message);
// A fault of a whole file (missing, unreadable): shown as `message`, which
// names the file.
void add_file_fault(input_faults& faults, const std::string& file_name, const std::string& message);

// The message as the screen shows it: "Zeile N (label): message" for a line,
// the message alone for a whole file.
std::string fault_text(const input_fault& fault);

// Whether the first line `file_name` lacks has been gathered already: every
// read after it gives 0 or an empty text.
bool file_has_ended(const input_faults& faults, const std::string& file_name);

// The faults, ended files and value lines of `from` added to `to`.
void add_faults(input_faults& to, const input_faults& from);
