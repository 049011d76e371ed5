// The refusal of input that makes a design meaningless: one screen and one
// early end for every program of the suite.
#pragma once

#include <string>
#include <vector>

// Removes the program's result files that exist (cover, listing, sketch
// image, CAD or load hand-over files, copied picture) so that nothing of an
// earlier run can pass for this one; a name that exists but cannot be
// removed (write-protected, a folder, any other non-regular entry) is named
// on standard error. Then shows the screen
//     A C H T U N G !  Eingabe-Fehler in <input file>
// with one line per refused value and the closing line, waits for a key and
// ends the program early (exit status 2).
[[noreturn]] void refuse_input(const std::string& input_file_name,
                               const std::vector<std::string>& message_lines,
                               const std::string& closing_line,
                               const std::vector<std::string>& result_files);

// A refused value as a word of a message: its text form without the sign
// blank and with a "0" before a leading point (a thickness typed in metres
// reads "0.2", not ".2").
std::string refused_value_text(float value);

// The removal part alone: every name of `result_files` that exists is
// removed; the names that exist and cannot be removed are returned (and
// named on standard error).
std::vector<std::string> remove_result_files(const std::vector<std::string>& result_files);
