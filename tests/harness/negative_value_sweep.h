// Whole runs of a program on its sample input with one value line typed
// negative (a sample 0 as -1, X as -X), one run per line: the line is
// refused on its line, designed by its magnitude with or without the mark
// "(korrigierte Eingabe)", or designed with its sign, as the program's table
// of lines says. A run designed by the magnitude is compared with the run of
// the sample itself, which types every value positive.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "listing_test_support.h"
#include "program_folder_fixture.h"
#include "screen_words.h"
#include "stale_result_files.h"

enum class negative_outcome {
  refused,             // exit status 2, its message on its line alone, no result file left
  magnitude_marked,    // the sample's design, the lines that print the value marked
  magnitude_unmarked,  // the sample's design: listing and result files as the sample's
  sign_kept,           // designed with the negative value, no mark added
};

// One value line of the sample input typed negative.
struct negative_value_line {
  int line;  // in the input file, from 1
  negative_outcome outcome;
  // refused: the message as screen words, from its "Zeile N (label):";
  // magnitude_marked: the whole listing line that prints the value, with
  //   its mark, or, where several lines print it, the part (without the
  //   mark) that each of them holds;
  // magnitude_unmarked: nothing (the listing is the sample's);
  // sign_kept: the whole listing line that shows the negative value.
  std::string text;
  // The value typed, where the table names it; it must be the sample's
  // value typed negative.
  std::string typed = "";
};

inline void PrintTo(const negative_value_line& row, std::ostream* os) {
  *os << "line " << row.line;
  if (!row.typed.empty()) *os << " " << row.typed;
}

// The test name of a row: "line_7".
inline std::string negative_value_line_name(
    const ::testing::TestParamInfo<negative_value_line>& row) {
  return "line_" + std::to_string(row.param.line);
}

// The lines of the rows, in table order.
inline std::vector<int> swept_lines(const std::vector<negative_value_line>& rows) {
  std::vector<int> lines;
  for (const negative_value_line& row : rows) lines.push_back(row.line);
  return lines;
}

// The program, the files its runs need and what its refusal shows and removes.
struct swept_program {
  std::string program;
  std::string input_file;                      // the sample input, copied from the sample folder
  std::string closing_line;                    // the refusal screen's last words
  std::vector<std::string> result_files;       // what a run writes and a refusal removes
  std::vector<std::string> sample_files = {};  // further files of the sample folder it reads
  int timeout_seconds = 60;
};

namespace negative_value_sweep_detail {

inline const std::string corrected_input_mark = "(korrigierte Eingabe)";

// A sample value typed negative: a 0 (blanks around it aside) as -1, any
// other value X as -X.
inline std::string typed_negative(const std::string& sample_line) {
  const std::size_t first = sample_line.find_first_not_of(' ');
  const std::size_t last = sample_line.find_last_not_of(' ');
  const std::string value =
      first == std::string::npos ? "" : sample_line.substr(first, last - first + 1);
  return value.empty() || value.find_first_not_of("0.") == std::string::npos ? "-1" : "-" + value;
}

// How many messages of the screen words begin "Zeile N": a message that
// names another line does so in parentheses, "(Zeile 11)".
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
  const std::string& mark = corrected_input_mark;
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

// Whether `line` is `sample_line` with the mark put after it (blanks
// between them aside).
inline bool is_marked_line_of(const std::string& line, const std::string& sample_line) {
  if (line.rfind(sample_line, 0) != 0 || !has_corrected_mark(line)) return false;
  const std::string rest = line.substr(sample_line.size());
  return rest.find_first_not_of(' ') == rest.size() - corrected_input_mark.size();
}

// The result files of a run, by name; nullopt where a file is not there.
inline std::vector<std::optional<std::string>> result_file_bytes(
    const temporary_program_folder& folder, const std::vector<std::string>& names) {
  std::vector<std::optional<std::string>> bytes;
  for (const std::string& name : names) {
    bytes.push_back(folder.has_file(name) ? std::optional(folder.read_file(name)) : std::nullopt);
  }
  return bytes;
}

inline void expect_refused(const temporary_program_folder& folder, const swept_program& program,
                           const negative_value_line& row, const program_run_result& result) {
  const std::string& screen = result.standard_output;
  EXPECT_EQ(result.exit_status, 2) << screen;
  // The table's message is the one of its own line.
  const std::string line_and_label = row.text.substr(0, row.text.find("):") + 2);
  EXPECT_EQ(line_and_label.rfind("Zeile " + std::to_string(row.line) + " (", 0), 0u) << row.text;
  // One screen, the message first on it, the closing line after it.
  const std::string head = "Eingabe-Fehler in " + program.input_file;
  EXPECT_TRUE(words_in_order(screen, {head + " " + row.text, program.closing_line}));
  const std::string words = screen_words(screen);
  EXPECT_EQ(occurrences(words, head), 1) << screen;
  // The message begins a screen row with its line and label.
  EXPECT_NE(screen.find("\n     " + line_and_label), std::string::npos) << line_and_label << "\n"
                                                                        << screen;
  // Refused on its own line and on no other: the one message that begins
  // "Zeile N" (the message may name another line, "(Zeile 11)").
  EXPECT_EQ(line_messages(words), 1) << screen;
  expect_result_files_gone(folder, program.result_files);
}

// The magnitude designed, marked: the sample's listing line by line, but
// for the lines that print the value, which carry the mark now.
inline void expect_marked_listing(const std::vector<std::string>& listing,
                                  const std::vector<std::string>& sample_listing,
                                  const negative_value_line& row) {
  // A text with the mark is the one whole line that prints the value;
  // one without is a part of each line that prints it.
  const bool whole_line = has_corrected_mark(row.text);
  const std::string value_part = without_corrected_mark(row.text);
  ASSERT_EQ(listing.size(), sample_listing.size());
  int marked = 0;
  for (std::size_t i = 0; i < listing.size(); ++i) {
    const std::string& line = listing[i];
    const std::string& sample_line = sample_listing[i];
    if (line == sample_line) {
      EXPECT_FALSE(!whole_line && sample_line.find(value_part) != std::string::npos)
          << "listing line " << i + 1 << " prints the value unmarked: " << line;
      continue;
    }
    ++marked;
    EXPECT_TRUE(is_marked_line_of(line, sample_line))
        << "listing line " << i + 1 << " is not the sample's line marked:\n"
        << line << "\n"
        << sample_line;
    if (whole_line) {
      EXPECT_EQ(line, row.text) << "listing line " << i + 1;
    } else {
      EXPECT_NE(line.find(row.text), std::string::npos) << "listing line " << i + 1 << ": " << line;
    }
  }
  if (whole_line) {
    EXPECT_EQ(marked, 1);
  } else {
    EXPECT_GT(marked, 0) << "no line marked";
  }
}

}  // namespace negative_value_sweep_detail

// Runs `program` in `folder` (which holds the program and the files of the
// fixture) on the sample input with line `row.line` typed negative, and
// checks the outcome of `row`. Every run starts with stale result files in
// place, each of which a refusal removes and a design writes anew.
inline void expect_negative_value_outcome(temporary_program_folder& folder,
                                          const swept_program& program,
                                          const negative_value_line& row) {
  using namespace negative_value_sweep_detail;
  ASSERT_TRUE(
      std::count(program.result_files.begin(), program.result_files.end(), "ergebnis.003") == 1)
      << "the listing is a result file";
  for (const std::string& name : program.sample_files) folder.add_sample_file(name);
  folder.add_sample_file(program.input_file);
  std::vector<std::string> input = split_crlf_lines(folder.read_file(program.input_file));
  ASSERT_LT(static_cast<std::size_t>(row.line - 1), input.size());
  std::string& value = input[static_cast<std::size_t>(row.line - 1)];
  ASSERT_EQ(value.find('-'), std::string::npos)
      << "the sample types line " << row.line << " negative already";
  const std::string typed = typed_negative(value);
  // The table follows the sample: its value typed negative.
  if (!row.typed.empty()) {
    EXPECT_EQ(row.typed, typed);
  }
  value = typed;

  const auto run_typed_negative = [&]() {
    folder.write_file(program.input_file, crlf_lines(input));
    const program_run_result result = folder.run(program.program, "", program.timeout_seconds);
    EXPECT_EQ(occurrences(screen_words(result.standard_output), "ACHTUNG ! Fehler"), 0)
        << result.standard_output;
    return result;
  };

  if (row.outcome == negative_outcome::refused) {
    plant_stale_result_files(folder, program.result_files);
    expect_refused(folder, program, row, run_typed_negative());
    return;
  }

  // The sample as it stands: every value positive. It types nothing that
  // the program corrects, so that every mark comes from the negative value.
  const program_run_result sample = folder.run(program.program, "", program.timeout_seconds);
  ASSERT_NE(sample.exit_status, 2) << sample.standard_output;
  ASSERT_TRUE(folder.has_file("ergebnis.003"));
  const std::vector<std::string> sample_listing =
      split_crlf_lines(folder.read_file("ergebnis.003"));
  ASSERT_EQ(occurrences(crlf_lines(sample_listing), corrected_input_mark), 0);
  const std::vector<std::optional<std::string>> sample_files =
      result_file_bytes(folder, program.result_files);

  // The second run in the folder: what the sample wrote is there, stale, to
  // be replaced.
  std::vector<std::string> written;
  for (std::size_t i = 0; i < program.result_files.size(); ++i) {
    if (sample_files[i]) written.push_back(program.result_files[i]);
  }
  plant_stale_result_files(folder, written);
  const program_run_result result = run_typed_negative();
  EXPECT_NE(result.exit_status, 2) << result.standard_output;
  ASSERT_TRUE(folder.has_file("ergebnis.003")) << result.standard_output;
  const std::vector<std::optional<std::string>> files =
      result_file_bytes(folder, program.result_files);
  const std::vector<std::string> listing = split_crlf_lines(folder.read_file("ergebnis.003"));

  if (row.outcome == negative_outcome::sign_kept) {
    // A design of its own: its result files written anew, the negative
    // value listed once, and no mark.
    for (std::size_t i = 0; i < program.result_files.size(); ++i) {
      if (!sample_files[i]) continue;
      EXPECT_TRUE(files[i] && *files[i] != "stale " + program.result_files[i])
          << program.result_files[i] << " not written";
    }
    EXPECT_EQ(occurrences(row.text, corrected_input_mark), 0) << row.text;
    EXPECT_EQ(std::count(listing.begin(), listing.end(), row.text), 1) << row.text << "\n"
                                                                       << crlf_lines(listing);
    EXPECT_EQ(occurrences(crlf_lines(listing), corrected_input_mark), 0) << crlf_lines(listing);
    return;
  }

  // The magnitude designs the sample: every result file but the listing as
  // the sample's.
  for (std::size_t i = 0; i < program.result_files.size(); ++i) {
    if (program.result_files[i] == "ergebnis.003") continue;
    EXPECT_TRUE(files[i] == sample_files[i])
        << program.result_files[i] << " differs from the sample's";
  }
  if (row.outcome == negative_outcome::magnitude_unmarked) {
    ASSERT_EQ(listing.size(), sample_listing.size());
    for (std::size_t i = 0; i < listing.size(); ++i) {
      EXPECT_EQ(listing[i], sample_listing[i]) << "listing line " << i + 1;
    }
    return;
  }
  expect_marked_listing(listing, sample_listing, row);
}
