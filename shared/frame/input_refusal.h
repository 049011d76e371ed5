// The refusal of input that makes a design meaningless: one screen and one
// early end for every program of the suite.
#pragma once

#include <string>
#include <vector>

// How one program refuses its input, defined once in the program's own
// refusal file and handed to every reader and refusal: the input file's name
// as the program names it ("kv_wst.inp"), the closing line of the refusal
// screen ("Die Wand wird nicht berechnet.") and the result files that a
// refusal removes (cover, listing, sketch, picture, CAD and hand-over files,
// work files named by a "*" or "?" pattern).
struct input_refusal_values {
  std::string input_file_name;
  std::string closing_line;
  std::vector<std::string> result_files;
};

// Removes the program's result files that exist, so that nothing of an
// earlier run can pass for this one; a name that exists but cannot be removed
// (write-protected, a folder, any other non-regular entry) is named on
// standard error. Then shows the screen
//     A C H T U N G !  Eingabe-Fehler in <file>
// with the messages (each broken at its blanks into screen lines; as many as
// fit the screen, then "und N weitere") and the closing line, waits for a key
// and ends the program early (exit status 2). The first form names the
// program's input file, the second another file ("material.dat").
[[noreturn]] void refuse_input(const input_refusal_values& values,
                               const std::vector<std::string>& messages);
[[noreturn]] void refuse_input(const input_refusal_values& values, const std::string& file_name,
                               const std::vector<std::string>& messages);

// The same when there is a message; returns when there is none.
void refuse_input_if_any(const input_refusal_values& values,
                         const std::vector<std::string>& messages);

// Names as a message lists them: "A", "A und B", "A, B und C".
std::string listed_names(const std::vector<std::string>& names);

// The message rows of the refusal screen: each message broken at blanks;
// when they do not all fit the rows the screen has for them, the messages
// that fit and the row "und N weitere" for the N left out.
std::vector<std::string> refusal_screen_rows(const std::vector<std::string>& messages);

// A message broken at blanks into lines that fit the refusal screen (75
// columns after its indent); a word longer than a line is cut.
std::vector<std::string> screen_message_lines(const std::string& message);

// A refused value as a word of a message: its text form without the sign
// blank and with a "0" before a leading point (a thickness typed in metres
// reads "0.2", not ".2").
std::string refused_value_text(float value);

// The removal part alone: every name of `result_files` that exists is
// removed; the names that exist and cannot be removed are returned (and
// named on standard error). A name with "*" or "?" stands for the regular
// files it matches (links are left alone, as delete_files does).
std::vector<std::string> remove_result_files(const std::vector<std::string>& result_files);
