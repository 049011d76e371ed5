// The programs' checked reading of their input files and of "material.dat",
// line by line (what a line may hold: value_line_check.h):
// - every line that a program reads is there: the first line that a file
//   does not have is a fault, named once; every read after it gives 0 or an
//   empty text;
// - a value line that is not one number, or a text value line with a comma,
//   is a fault; the line is passed over and reads 0 or an empty text;
// - an empty value line below a label line that ends in a number (the value
//   typed on the label line) is a fault; it reads 0;
// - a file cut short by a byte 26 is named on the line of that byte;
// - every value line read as a number is noted with what the lines next to
//   it hold, so that a file shifted by a line can be named once, at its
//   shift (shifted_lines.h).
// The faults are gathered, not refused: the program refuses them all at once
// (refuse_input_if_faulty, input_refusal.h) when it has read its input file, so that the
// user sees every faulty line of a run on one screen.
//
// The shared readers of text_files stay as they are: the steel section
// tables hold several comma-separated numbers per line by design, and the
// project file, the price file and the programs' work and load hand-over
// files keep their reading.
#pragma once

#include <string>

#include "input_faults.h"
#include "value_line_check.h"

// The readers. A file number that is not open for reading (its open failed
// and was reported) is read as before, error screens and all: the checks
// are for the content of a file that is there.

// A whole line that must be there (a label line, a head line).
void read_required_line(int file_number, input_faults& faults, std::string& target);

// A label line and the value line after it.
struct labelled_number {
  std::string label;    // the label line as read
  int line_number = 0;  // of the value line
  float value = 0;
  bool read_cleanly = false;  // the value line was there and held one number
  bool left_empty = false;    // the value line was there and held blanks alone (reads 0)
};
labelled_number read_labelled_number(int file_number, input_faults& faults);
float read_labelled_value(int file_number, input_faults& faults);
// The same with the label line read into `label` (the roof and canopy keep
// theirs in the frame's line buffer).
float read_labelled_value(int file_number, input_faults& faults, std::string& label);

// The fault of a file that ends before line `line_number` (labelled
// `label`): named on the line of a byte 26 that cuts the file short, else
// "Zeile N (label) fehlt: ..." on the line that is not there.
input_fault end_of_file_fault(int file_number, int line_number, const std::string& label);

// The words of a line after the last one read: "die Datei geht weiter, ..."
// (line_not_read_reason, value_line_check.h), or a file's own words.
using lines_not_read_reason = std::string (*)(int last_line_read, const std::string& text);

// After the last line a program reads from its input file: the first line
// after it that holds more than blanks is a fault ("die Datei geht weiter"):
// a line inserted shifts every later value, and a value typed past the end
// would be left out without a word. Empty lines and a byte 26 at the end are
// none; a byte 26 that cuts the file short after the last line read (on a
// later line, or with text after it) is named on its own line. Nothing is
// judged after a file that has ended early.
void gather_lines_not_read(int file_number, input_faults& faults,
                           lines_not_read_reason reason = line_not_read_reason);

// Names, as gather_lines_not_read does, a byte 26 that cuts the file short
// after the lines read so far; true when there is one.
bool gather_end_mark_after_lines_read(int file_number, input_faults& faults);

// Passes over the next `count` lines when the file holds them all (a block
// that the program does not read); false, and nothing read, when it does
// not.
bool pass_over_lines(int file_number, int count);

// A label line and the text value line after it, read by input_text.
struct labelled_text {
  std::string label;    // the label line as read
  int line_number = 0;  // of the text value line
  std::string text;
  bool read_cleanly = false;  // the line was there and may be read as a text
};
labelled_text read_labelled_text_line(int file_number, input_faults& faults);
void read_labelled_text(int file_number, input_faults& faults, std::string& target);
void read_labelled_text(int file_number, input_faults& faults, std::string& label,
                        std::string& target);
