// The listing's mark of a typed value that the program changed: the line that
// prints the value it designed with ends in "(korrigierte Eingabe)". Each
// program keeps the spacing its listing always had before the mark.
#pragma once

#include <string>

#include "written_decimal.h"

inline constexpr char corrected_input_mark[] = "(korrigierte Eingabe)";

// `line` with the mark after `blanks` blanks where `corrected`, else `line`.
std::string with_corrected_mark(const std::string& line, bool corrected, int blanks = 1);

// A typed value above `bound`, decided on the exact decimals: cut to the
// 32-bit value of the bound and marked. A value at the bound stays unmarked.
void cut_to_bound_marked(float& value, const written_decimal& bound, bool& mark);
