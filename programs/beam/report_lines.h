// Writing the beam report on result_channel: lines, items at a column
// (the listing's tab rule), number items, and the start of a table row of a
// span or support with its end label and its number at column 18.
#pragma once

#include <array>
#include <string>

#include "beam_model.h"
#include "beam_result.h"

// The column of the span or support number in every table row.
inline constexpr int row_number_column = 18;

void report_line(const std::string& text = "");  // text and line end
void report_text(const std::string& text);       // text, the line stays open
void empty_report_lines(int count);

// Moves to `column` (to the next line when the line already stands past it,
// a column below 1 counts as 1; a fractional column rounds to the nearest
// whole one, halves to even) and writes `text` there.
void report_at(long double column, const std::string& text);

// A number without template: its text form and one blank.
void report_number(float value);

// A characteristic moment or force as a table prints it: times the design
// factor (1.0 or 1.42), rounded once to a 32-bit value, in "######.##".
std::string design_value_text(float value, long double factor);

// Label of an end span (nothing for inner spans), then "##" of the span
// number at column 18. Label only for the first and the last span.
void start_span_row(const beam_model& model, int span);

// The same for a support, with the end-support labels.
void start_support_row(const beam_model& model, const beam_result& result, int support);

// Head of a table of spans or supports: ruler, the title with its column
// titles, ruler. Under DIN 1045-1 the force columns carry the names of
// design values.
struct table_head {
  const char* title;
  const char* number_title;                // column 16
  std::array<const char*, 3> din_1045_88;  // columns 26, 36, 46
  std::array<const char*, 3> din_1045_1;
  int last_column;
  const char* last_title;
};
void write_table_head(const std::string& ruler_66, float norm_code, const table_head& head);
