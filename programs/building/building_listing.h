// Writing the building listing on result_channel item by item: texts,
// numbers in their plain form and TAB positions, as one print statement
// builds its line.
#pragma once

#include <string>

#include "corrected_input_mark.h"
#include "number_text.h"
#include "text_files.h"

// A whole line, ended with CR LF.
inline void listing_line(const std::string& text) { write_line(result_channel, text); }

// A line that prints typed values, marked "(korrigierte Eingabe)" after four
// blanks when one of them was corrected.
inline void listing_line(const std::string& text, bool corrected) {
  listing_line(with_corrected_mark(text, corrected, 4));
}

// The number text without its leading blank ("12", "-0.5").
inline std::string digits_of(float value) {
  const std::string text = number_text(value);
  return text.empty() || text[0] != ' ' ? text : text.substr(1);
}

// Text that leaves the line open for the next item.
inline void listing_text(const std::string& text) { write_text(result_channel, text); }

// TAB(column): blanks up to the column, or a new line when the line is
// already past it; a column below 1 counts as column 1.
inline void listing_tab(long double column) {
  listing_text(tab_to_column_in_file(result_channel, column));
}
