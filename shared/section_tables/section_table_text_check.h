// What the text of a section table may hold, checked before any program
// reads a table, so that no design is made from a partial or garbled table:
// - one record per line, the lines from 1 on, each with the layout's count
//   of numbers (11; 8 for "I.dat"; 10 for "U.dat"), the numbers separated by
//   blanks and at most one comma between two of them;
// - every number by the value rule of the input files (value_line_check.h):
//   decimal point, an optional exponent, within the 32-bit range;
// - the file's count of records (24 or 18), no more and no fewer;
// - empty lines (or lines of blanks) after the last record only;
// - a byte 26 that cuts the file before its last record is named on its
//   line as in every other data file.
// A record spread over two lines is named on its first line; a record too
// many and text after the last record on their line (the first such line
// only: the reading stops there). Every faulty line of the records is named.
#pragma once

#include <string>
#include <vector>

#include "input_faults.h"

// A table's text as the check reads it: its lines, the reading ended at a
// byte 26 as for every other data file (text_files.h), and where that byte
// cuts the file short (end_mark_cut), its line and the text before it.
struct section_table_text {
  std::vector<std::string> lines;
  int end_mark_line = 0;  // 0: no byte 26 cuts the file
  std::string text_before_end_mark;
};

// Reads the text of a table that is there and can be read, on file number
// 3, which must be free, and closes it again.
section_table_text read_section_table_text(const std::string& name);

// The faults of `text`, in line order, each with its line number, words and
// separator as fault_text shows them ("Zeile 5: ..." or "Zeile 5 fehlt:
// ..."); the file name is left for the caller. None for a table that is
// whole.
std::vector<input_fault> section_table_text_faults(const section_table_text& text, int record_count,
                                                   int numbers_per_record);
