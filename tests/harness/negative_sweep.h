// Whole runs with one value line of a program's sample input typed negative
// (a value X as -X, a 0 as -1): refused on its line, or designed by its
// magnitude with or without the "(korrigierte Eingabe)" mark. A designed
// run is compared with the run of the sample itself, which types every
// value positive: only the marks may differ.
#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "listing_test_support.h"
#include "program_folder_fixture.h"
#include "screen_words.h"
#include "stale_result_files.h"

enum class negative_outcome {
  refused,   // exit 2, one message "Zeile N (label): ...", no result file left
  marked,    // the magnitude designed, the lines that print it marked
  unmarked,  // the magnitude designed, listing and files as the sample's
};

struct negative_line {
  int line;  // of the sample input
  negative_outcome outcome;
  // refused: how the message begins, "Zeile N (label):"; marked: a text
  // that every line with a new mark holds (the line that prints the value).
  std::string text;
};

inline void PrintTo(const negative_line& row, std::ostream* os) { *os << "line " << row.line; }

// What the program reads from its sample input and which files a run writes.
struct negative_sweep_program {
  std::string program;
  std::string input_name;
  std::vector<std::string> result_files;  // ergebnis.003 among them
};

// A value line typed negative: "0" (blanks around it aside) as -1, X as -X.
inline std::string negative_value_text(const std::string& typed) {
  const std::size_t first = typed.find_first_not_of(' ');
  const std::size_t last = typed.find_last_not_of(' ');
  const std::string value = first == std::string::npos ? "" : typed.substr(first, last - first + 1);
  return value.empty() || value.find_first_not_of("0.") == std::string::npos ? "-1" : "-" + value;
}

// How many messages of the screen begin "Zeile N": a message that names
// another line does so in parentheses, "(Zeile 11)".
inline int line_messages(const std::string& words) {
  int count = 0;
  for (std::size_t at = words.find("Zeile "); at != std::string::npos;
       at = words.find("Zeile ", at + 1)) {
    if (at == 0 || words[at - 1] != '(') ++count;
  }
  return count;
}

// A listing line without its "(korrigierte Eingabe)" mark and the blanks
// before it.
inline std::string without_corrected_mark(const std::string& line) {
  const std::string mark = "(korrigierte Eingabe)";
  if (line.size() < mark.size() ||
      line.compare(line.size() - mark.size(), mark.size(), mark) != 0) {
    return line;
  }
  const std::string before = line.substr(0, line.size() - mark.size());
  const std::size_t end = before.find_last_not_of(' ');
  return end == std::string::npos ? "" : before.substr(0, end + 1);
}

inline bool has_corrected_mark(const std::string& line) {
  return without_corrected_mark(line) != line;
}

// Runs the program on its sample input with `row.line` typed negative and
// checks the outcome. `folder` holds the program and every file it reads
// but the input file.
inline void expect_negative_line_outcome(temporary_program_folder& folder,
                                         const negative_sweep_program& program,
                                         const negative_line& row) {
  folder.add_sample_file(program.input_name);
  std::vector<std::string> input = split_crlf_lines(folder.read_file(program.input_name));
  ASSERT_LT(static_cast<std::size_t>(row.line - 1), input.size());
  const std::string typed = input[static_cast<std::size_t>(row.line - 1)];
  ASSERT_EQ(typed.find('-'), std::string::npos)
      << "the sample types line " << row.line << " negative already";
  input[static_cast<std::size_t>(row.line - 1)] = negative_value_text(typed);

  if (row.outcome == negative_outcome::refused) {
    plant_stale_result_files(folder, program.result_files);
    folder.write_file(program.input_name, crlf_lines(input));
    const program_run_result result = folder.run(program.program);
    EXPECT_EQ(result.exit_status, 2) << result.standard_output;
    // One message, on the line typed negative.
    const std::string words = screen_words(result.standard_output);
    EXPECT_NE(words.find(row.text), std::string::npos) << result.standard_output;
    EXPECT_EQ(line_messages(words), 1) << result.standard_output;
    EXPECT_EQ(occurrences(words, "ACHTUNG ! Fehler"), 0) << result.standard_output;
    expect_result_files_gone(folder, program.result_files);
    return;
  }

  // The sample as it stands: the magnitude of every value.
  const program_run_result sample = folder.run(program.program);
  ASSERT_NE(sample.exit_status, 2) << sample.standard_output;
  std::vector<std::string> sample_files;
  for (const std::string& name : program.result_files) {
    sample_files.push_back(folder.has_file(name) ? folder.read_file(name) : "(none)");
  }

  folder.write_file(program.input_name, crlf_lines(input));
  const program_run_result result = folder.run(program.program);
  EXPECT_NE(result.exit_status, 2) << result.standard_output;
  // The second run in the folder: its picture is there to be replaced.
  EXPECT_EQ(occurrences(result.standard_output, "ACHTUNG ! Fehler"), 0) << result.standard_output;
  for (std::size_t i = 0; i < program.result_files.size(); ++i) {
    const std::string& name = program.result_files[i];
    const std::string bytes = folder.has_file(name) ? folder.read_file(name) : "(none)";
    if (name != "ergebnis.003") {
      EXPECT_TRUE(bytes == sample_files[i]) << name << " differs from the sample's";
      continue;
    }
    // The listing of the sample; marked, with marks on the lines that print
    // the value and nowhere else.
    const std::vector<std::string> lines = split_crlf_lines(bytes);
    const std::vector<std::string> sample_lines = split_crlf_lines(sample_files[i]);
    ASSERT_EQ(lines.size(), sample_lines.size());
    int new_marks = 0;
    for (std::size_t k = 0; k < lines.size(); ++k) {
      if (row.outcome == negative_outcome::unmarked) {
        EXPECT_EQ(lines[k], sample_lines[k]) << "line " << k + 1;
        continue;
      }
      EXPECT_EQ(without_corrected_mark(lines[k]), without_corrected_mark(sample_lines[k]))
          << "line " << k + 1;
      if (has_corrected_mark(lines[k]) && !has_corrected_mark(sample_lines[k])) {
        ++new_marks;
        EXPECT_NE(lines[k].find(row.text), std::string::npos) << lines[k];
      }
    }
    if (row.outcome == negative_outcome::marked) {
      EXPECT_GT(new_marks, 0) << "no line marked";
    }
  }
}
