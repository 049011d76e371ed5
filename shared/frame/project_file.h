// Reader of the project file "projekt.dat" (15 lines): line 1 unused, then
// seven pairs of a label line and a value line.
#pragma once

#include <string>

#include "input_faults.h"
#include "line_texts.h"

struct project_header {
  std::string project_line_1;  // value 1 centred in 65 columns, cover line 4
  std::string project_line_2;  // value 2 centred, cover line 5
  std::string project_line_3;  // value 3 centred, cover line 6
  std::string project_line_4;  // value 4 padded/cut to 66 (L + 62 under 4), cover line 8
  std::string order_number;    // value 5 padded/cut to 20, cover line 9
  std::string project_line_6;  // value 6 centred, cover line 12
  std::string project_line_7;  // value 7 centred, footer of the listing
};

inline constexpr int centred_columns = 65;

// Centres a value in 65 columns: S = blank_pad + value + blank_pad, and the
// 65 characters of S from position INT(len(S) / 2) - 32 (counting from 1).
// A long value keeps its middle and loses characters at its ends.
std::string centre_in_65(const std::string& value, const std::string& blank_pad);

inline constexpr char project_file_name[] = "projekt.dat";

// Sets blank_pad, reads "projekt.dat" on file number 2 (which must be
// free) into `header` through `lines.line_buffer`, closes file number 2.
// A missing file is not opened but noted, to be named once for the run
// (missing_data_files.h): every value is formed from the line buffer as it
// is. A file that is there but cannot be read (no read permission, a folder
// of its name) is not opened: `header` stays as it was.
void read_project_file(project_header& header, frame_line_texts& lines);

// The same at the start of a run, where such a file is a fault gathered
// into `faults` ("Die Datei projekt.dat kann nicht gelesen werden."), for
// the program to refuse with those of its input file; so is a file that
// ends before its 15th line ("Zeile N fehlt ..."), which is then not read.
void read_project_file(project_header& header, frame_line_texts& lines, input_faults& faults);
