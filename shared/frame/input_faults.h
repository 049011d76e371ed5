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

struct input_fault {
  std::string file_name;  // as the folder names it
  int line_number = 0;    // the line whose value it refuses; 0: about the whole file
  std::string label;      // that line's label line as read (empty for a whole file)
  std::string message;    // the words after "Zeile N (label)" and the separator
  std::string separator = ": ";
};

struct input_faults {
  std::vector<input_fault> found;  // in the order they were found
  // Files whose end came before a line the program reads: named once.
  std::vector<std::string> ended_files;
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
