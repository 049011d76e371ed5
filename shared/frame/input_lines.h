// The programs' reading of their input files and of "material.dat", line by
// line and checked:
// - every line that a program reads is there: a file that ends before it is
//   refused, naming the first missing line;
// - a value line holds one number and nothing else: blanks (byte 32) before
//   and after it, an optional sign, digits with an optional decimal point
//   (at least one digit), an optional exponent letter E, e, D or d with an
//   optional sign and at least one digit, and a value within the 32-bit
//   range. A decimal comma, a unit, a second number, a tab or text is
//   refused naming the line, its label and its text; an empty line or one of
//   blanks only reads 0. A number is converted as input_number converts it.
// - a text value line (read by input_text) holds no comma, which would
//   leave the rest of the line for the next read and shift every later one.
// The refusal goes through refuse_input with the closing line and result
// files that the program registers once at its start.
//
// The shared readers of text_files stay as they are: the steel section
// tables hold several comma-separated numbers per line by design, and the
// project file, the price file and the programs' work and load hand-over
// files keep their reading.
#pragma once

#include <string>
#include <vector>

// How this program refuses input: the input file's name as the program
// names it ("kv_wst.inp"), the closing line of the refusal screen and the
// result files that a refusal removes (those the program's other refusals
// name).
struct input_refusal_setting {
  std::string input_file_name;
  std::string closing_line;
  std::vector<std::string> result_files;
};

// Registers the program's refusal setting; every program does so once at
// its start, before it reads "material.dat".
void set_input_refusal(const input_refusal_setting& setting);

// Refuses the run through refuse_input with the registered closing line and
// result files: the screen names `file_name` and shows `message`, broken
// into screen lines at its blanks.
[[noreturn]] void refuse_input_message(const std::string& file_name, const std::string& message);
[[noreturn]] void refuse_input_messages(const std::string& file_name,
                                        const std::vector<std::string>& messages);

// A message broken at blanks into lines that fit the refusal screen (75
// columns after its indent); a word longer than a line is cut.
std::vector<std::string> screen_message_lines(const std::string& message);

// The checks of one line, for the readers below and their tests. `label` is
// the label line above it (empty for a line without one).
struct value_line_result {
  bool accepted = false;
  float value = 0;      // the number read, 0 for an empty line
  std::string refusal;  // the message when not accepted
};
value_line_result check_value_line(const std::string& line, int line_number,
                                   const std::string& label);
// Empty when the text value line may be read with input_text.
std::string text_value_line_refusal(const std::string& line, int line_number,
                                    const std::string& label);
// The message for a line that the file does not have.
std::string missing_line_refusal(int line_number, const std::string& label);
// "Zeile 25 (Nutzlast oben p [kN/m2])": the line and its label, as the
// messages begin.
std::string line_and_label(int line_number, const std::string& label);

// The readers. A file number that is not open for reading (its open failed
// and was reported) is read as before, error screens and all: the checks
// are for the content of a file that is there.

// A whole line that must be there (a label line, a head line).
void read_required_line(int file_number, std::string& target);

// A label line and the value line after it.
struct labelled_number {
  std::string label;    // the label line as read
  int line_number = 0;  // of the value line
  float value = 0;
};
labelled_number read_labelled_number(int file_number);
float read_labelled_value(int file_number);
// The same with the label line read into `label` (the roof and canopy keep
// theirs in the frame's line buffer).
float read_labelled_value(int file_number, std::string& label);

// A label line and the text value line after it, read by input_text.
void read_labelled_text(int file_number, std::string& target);
void read_labelled_text(int file_number, std::string& label, std::string& target);
