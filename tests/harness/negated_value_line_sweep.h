// A sweep over a program's sample input with each value line typed
// negative, one whole run per line: the sample's 0 typed as -1, any other
// value X as -X. Each line has one outcome: refused (exit status 2, its
// message at the start of a screen row, no result file left), designed with
// the magnitude and the mark "(korrigierte Eingabe)", or designed with the
// sign kept and no mark.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <ostream>
#include <string>
#include <vector>

#include "listing_test_support.h"
#include "program_folder_fixture.h"
#include "screen_words.h"
#include "stale_result_files.h"

enum class negative_outcome { refused, magnitude_marked, sign_kept };

struct negated_line_case {
  int line;  // the value line of the sample input, typed negative
  negative_outcome outcome;
  // Refused: the message as screen words, from its "Zeile N (label): ".
  // Designed: the whole listing line that prints the value.
  std::string expected;
};

inline void PrintTo(const negated_line_case& c, std::ostream* os) { *os << "line " << c.line; }

inline const std::string corrected_input_mark = "(korrigierte Eingabe)";

// A value typed negative: a 0 as -1, any other value with a minus before it.
inline std::string negated_value_text(const std::string& typed) {
  return std::strtod(typed.c_str(), nullptr) == 0 ? "-1" : "-" + typed;
}

// The lines of each case, in table order.
inline std::vector<int> swept_lines(const std::vector<negated_line_case>& cases) {
  std::vector<int> lines;
  for (const negated_line_case& c : cases) lines.push_back(c.line);
  return lines;
}

// Writes the sample input `sample` (CR LF lines) with line c.line negated
// into the folder as `input_name`, plants stale result files, runs the
// program and checks the outcome of c.
inline void expect_negated_line_outcome(temporary_program_folder& folder,
                                        const std::string& program, const std::string& input_name,
                                        const std::string& sample,
                                        const std::vector<std::string>& result_files,
                                        const negated_line_case& c, int timeout_seconds = 60) {
  std::vector<std::string> lines = split_crlf_lines(sample);
  ASSERT_LT(static_cast<std::size_t>(c.line - 1), lines.size());
  std::string& value = lines[static_cast<std::size_t>(c.line - 1)];
  value = negated_value_text(value);
  folder.write_file(input_name, crlf_lines(lines));
  plant_stale_result_files(folder, result_files);
  const program_run_result result = folder.run(program, "", timeout_seconds);
  const std::string& screen = result.standard_output;
  if (c.outcome == negative_outcome::refused) {
    EXPECT_EQ(result.exit_status, 2) << value << "\n" << screen;
    EXPECT_TRUE(words_in_order(screen, {c.expected}));
    // The message begins a screen row with its line and label.
    const std::string line_and_label = c.expected.substr(0, c.expected.find("): ") + 3);
    EXPECT_NE(screen.find("\n     " + line_and_label), std::string::npos) << line_and_label << "\n"
                                                                          << screen;
    expect_result_files_gone(folder, result_files);
    return;
  }
  EXPECT_NE(result.exit_status, 2) << value << "\n" << screen;
  const std::string listing = folder.read_file("ergebnis.003");
  const std::vector<std::string> listed = split_crlf_lines(listing);
  EXPECT_EQ(std::count(listed.begin(), listed.end(), c.expected), 1) << value << "\n" << listing;
  const bool marked = c.outcome == negative_outcome::magnitude_marked;
  EXPECT_EQ(c.expected.find(corrected_input_mark) != std::string::npos, marked);
  EXPECT_EQ(occurrences(listing, corrected_input_mark), marked ? 1 : 0) << listing;
}
