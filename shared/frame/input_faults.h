// The faults that the checked reading of a program's files finds, gathered
// over the whole input file and "material.dat" so that one refusal names
// them all: a value line that is not one number, a file that ends early, a
// material key without a row, a file that is missing or cannot be read.
#pragma once

#include <string>
#include <vector>

#include "input_refusal.h"

struct input_fault {
  std::string file_name;  // as the folder names it
  std::string message;
};

struct input_faults {
  std::vector<input_fault> found;  // in reading order, so in line order per file
  // Files whose end came before a line the program reads: named once.
  std::vector<std::string> ended_files;
};

void add_input_fault(input_faults& faults, const std::string& file_name,
                     const std::string& message);

// Refuses the run when a fault has been gathered, with every fault on one
// screen; returns when there is none. The program's input file (named in any
// case) is named as `values` names it; where two or more files have faults,
// the input file's come first and each line's message begins with its
// file's name.
void refuse_input_if_faulty(const input_refusal_values& values, const input_faults& faults);

// Whether a data file of the program folder can be read.
enum class file_access { missing, unreadable, readable };
file_access data_file_access(const std::string& name);

// "Die Datei NAME kann nicht gelesen werden."
std::string unreadable_file_message(const std::string& name);

// Whether the first line `file_name` lacks has been gathered already: every
// read after it gives 0 or an empty text.
bool file_has_ended(const input_faults& faults, const std::string& file_name);

// Gathers `missing_message` for a data file the folder does not hold, the
// unreadable message for one that cannot be read; true when it can be read.
bool gather_file_access_fault(const std::string& name, const std::string& missing_message,
                              input_faults& faults);

// Refuses the run, with the faults gathered so far, before the input file is
// opened when the folder holds no regular file of that name (matched
// regardless of case: "Die Eingabedatei NAME fehlt im Programmordner.") or
// the file cannot be read; returns when it can be read.
void refuse_unless_input_file_readable(const input_refusal_values& values,
                                       const input_faults& faults);
