// The refusal of input that makes a design meaningless: one screen and one
// early end for every program of the suite.
#pragma once

#include <string>
#include <vector>

// Removes the program's result files that exist (cover, listing, sketch
// image, CAD or load hand-over files, copied picture, work files named by a
// "*" or "?" pattern) so that nothing of an earlier run can pass for this
// one; a name that exists but cannot be removed (write-protected, a folder,
// any other non-regular entry) is named on standard error. Then shows the
// screen
//     A C H T U N G !  Eingabe-Fehler in <input file>
// with one line per refused value and the closing line, waits for a key and
// ends the program early (exit status 2).
[[noreturn]] void refuse_input(const std::string& input_file_name,
                               const std::vector<std::string>& message_lines,
                               const std::string& closing_line,
                               const std::vector<std::string>& result_files);

// Refuses the run before its input file is opened when the program folder
// holds no regular file of that name (matched regardless of case): the
// screen of refuse_input with the one line
//     Die Eingabedatei <input file> fehlt im Programmordner.
// in place of an error screen per read and a design of default values.
// Returns when the file is there.
void refuse_missing_input_file(const std::string& input_file_name, const std::string& closing_line,
                               const std::vector<std::string>& result_files);

// A refused value as a word of a message: its text form without the sign
// blank and with a "0" before a leading point (a thickness typed in metres
// reads "0.2", not ".2").
std::string refused_value_text(float value);

// The removal part alone: every name of `result_files` that exists is
// removed; the names that exist and cannot be removed are returned (and
// named on standard error). A name with "*" or "?" stands for the regular
// files it matches (links are left alone, as delete_files does).
std::vector<std::string> remove_result_files(const std::vector<std::string>& result_files);
