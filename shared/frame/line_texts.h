// The frame's shared line texts.
//
// `line_buffer` is the one text into which every frame reader reads the
// lines whose content it uses: line 3 of "material.dat", the seven values
// of "projekt.dat", lines 3 and 5 of each input file (and the roof
// program's label lines). Its content carries over from one reader to the
// next: a read on a file number that is not open leaves it as it is, a read
// past the end of a file empties it (both as line_input does).
// `blank_pad` is 62 blanks once the project file reader has run; it fills
// values up to their columns.
#pragma once

#include <string>

struct frame_line_texts {
  std::string line_buffer;
  std::string blank_pad;
};

inline constexpr int blank_pad_columns = 62;

// File number on which the frame reads "material.dat" and "projekt.dat" and
// the programs read their input files.
inline constexpr int data_file_number = 2;

// The first `columns` characters of `value` + `blank_pad`: a value of at
// least `columns` characters is cut, a shorter one filled with at most 62
// blanks (so a width of 66 gives L + 62 columns for a value under 4).
std::string pad_and_cut(const std::string& value, const std::string& blank_pad, int columns);

// Reads the next whole line of `file_number` into `line_buffer`.
void read_into_line_buffer(int file_number, frame_line_texts& lines);
