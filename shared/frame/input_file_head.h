// The head of every program's input file: lines 1, 2 and 4 are dropped,
// line 3 is the position number and line 5 the title.
#pragma once

#include <string>

#include "input_readers.h"
#include "line_texts.h"

struct input_file_head {
  std::string position_number;  // line 3 + blank_pad, cut to 20 columns
  std::string title_line;       // line 5 + blank_pad, cut to 66 (L + 62 under 4)
};

// Reads the five head lines from the input file open on `file_number`
// (normally 2) through `lines.line_buffer`; needs `lines.blank_pad`, so the
// project file has been read before. The file stays open for the
// program's own label and value lines from line 6 on (read through
// input_readers.h). A file that ends within the head is a fault gathered
// into `faults`.
void read_input_file_head(int file_number, input_faults& faults, input_file_head& head,
                          frame_line_texts& lines);
