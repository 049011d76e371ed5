// Whole runs of a program on its sample input with one value line typed
// negative (a sample 0 as -1, X as -X), one run per line: the line is
// refused on its line, designed by its magnitude with or without the mark
// "(korrigierte Eingabe)", or designed with its sign, as the program's table
// of lines says. A designed run is compared with the run of the sample
// itself, which types every value positive, or with the run of the value's
// magnitude typed, as the program says. A row may set other lines of the
// sample beside the negated one (a load in the span of a load position, a
// switch that changes what the value does), in every run of the row. A
// line may have a second row that types another negative: a code line
// (answer, type, zone) does, since a code may give -1, the sample's 0 or 1
// negated, a meaning of its own that another negative does not have.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <filesystem>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "listing_test_support.h"
#include "program_folder_fixture.h"
#include "screen_words.h"
#include "stale_result_files.h"

enum class negative_outcome {
  refused,             // exit status 2, its message on its line alone, no result file left
  magnitude_marked,    // the design compared with, the lines that print the value marked
  magnitude_unmarked,  // the design compared with: listing and result files as its
  sign_kept,           // designed with the negative value, no mark added
};

// A line of the sample input typed as `text` beside the negated one.
struct sample_line_typed {
  int line;  // in the input file, from 1
  std::string text;
};

// One value line of the sample input typed negative.
struct negative_value_line {
  int line;  // in the input file, from 1
  negative_outcome outcome;
  // refused: the message as screen words, from its "Zeile N (label):";
  // magnitude_marked: the whole listing line that prints the value, with
  //   its mark (at its end, or over the blanks after a label), or, where
  //   several lines print it, the part (without the mark) that each of them
  //   holds;
  // magnitude_unmarked: nothing (the listing is the one compared with);
  // sign_kept: the whole listing line that shows the negative value, or
  //   nothing where no listing line shows it.
  std::string text;
  // The value typed, where the table names it; it must be the sample's
  // value typed negative.
  std::string typed = "";
  // Other lines of the sample typed otherwise, in each run of the row.
  std::vector<sample_line_typed> also = {};
  // refused: the starts of the messages of other lines that the screen
  // shows before the row's own, in order (a rule between two lines that
  // the negative value breaks, given on the first of them).
  std::vector<std::string> messages_before = {};
  // refused: how many messages begin with the row's "Zeile N (label):"
  // (more than one where the negative breaks two rules of its line).
  int own_messages = 1;
  // Designed: the starts of listing lines that the run leaves out and the
  // run compared with prints (a part the negative code does away with).
  std::vector<std::string> not_listed = {};
  // A second row of its line: this negative typed in place of the sample's
  // value negated (a code's other negative, a value just below 0).
  std::string other_negative = "";
};

inline void PrintTo(const negative_value_line& row, std::ostream* os) {
  *os << "line " << row.line;
  if (!row.typed.empty()) *os << " " << row.typed;
  if (!row.other_negative.empty()) *os << " " << row.other_negative;
  for (const sample_line_typed& set : row.also) *os << ", line " << set.line << " " << set.text;
}

// A typed text as a part of a test name: "10.00" as "10_00", "-3" as
// "minus_3".
inline std::string test_name_part(const std::string& text) {
  std::string part;
  for (const char c : text) {
    const bool letter_or_digit =
        (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    if (c == '-') {
      part += "minus_";
    } else {
      part += letter_or_digit ? c : '_';
    }
  }
  return part;
}

// The test name of a row: "line_7", with another negative typed
// "line_83_typed_minus_3", with other lines set
// "line_43_with_line_39_at_10_00".
inline std::string negative_value_line_name(
    const ::testing::TestParamInfo<negative_value_line>& row) {
  std::string name = "line_" + std::to_string(row.param.line);
  if (!row.param.other_negative.empty()) {
    name += "_typed_" + test_name_part(row.param.other_negative);
  }
  for (const sample_line_typed& set : row.param.also) {
    name += "_with_line_" + std::to_string(set.line) + "_at_" + test_name_part(set.text);
  }
  return name;
}

// The lines of the rows, in table order.
inline std::vector<int> swept_lines(const std::vector<negative_value_line>& rows) {
  std::vector<int> lines;
  for (const negative_value_line& row : rows) lines.push_back(row.line);
  return lines;
}

// What a designed run is compared with.
enum class designed_run_compared_with {
  sample,     // the sample as it stands (a negative read as 0 designs as the sample's 0)
  magnitude,  // the sample with the value's magnitude typed (a sample 0 as 1)
};

// The program, the files its runs need and what its refusal shows and removes.
struct swept_program {
  std::string program;
  std::string input_file;                      // the sample input, copied from the sample folder
  std::string closing_line;                    // the refusal screen's last words
  std::vector<std::string> result_files;       // what a run writes and a refusal removes
  std::vector<std::string> sample_files = {};  // further files of the sample folder it reads
  int timeout_seconds = 60;
  designed_run_compared_with compared_with = designed_run_compared_with::sample;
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
// between them aside), or written over blanks of it after a blank (the mark
// of a label, its value in its column).
inline bool is_marked_line_of(const std::string& line, const std::string& sample_line) {
  const std::string& mark = corrected_input_mark;
  if (line.rfind(sample_line, 0) == 0 && has_corrected_mark(line)) {
    const std::string rest = line.substr(sample_line.size());
    return rest.find_first_not_of(' ') == rest.size() - mark.size();
  }
  if (line.size() != sample_line.size()) return false;
  const std::size_t at = line.find(mark);
  if (at == std::string::npos || at == 0 || line[at - 1] != ' ') return false;
  return line.compare(0, at, sample_line, 0, at) == 0 &&
         sample_line.find_first_not_of(' ', at) >= at + mark.size() &&
         line.compare(at + mark.size(), std::string::npos, sample_line, at + mark.size(),
                      std::string::npos) == 0;
}

// The lines of a listing that carry the mark.
inline std::vector<std::string> marked_lines(const std::vector<std::string>& listing) {
  std::vector<std::string> marked;
  for (const std::string& line : listing) {
    if (occurrences(line, corrected_input_mark) > 0) marked.push_back(line);
  }
  return marked;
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

// The names of the files in the folder but the lock file, which the first
// run of a folder makes and every later run keeps (no result of any run).
inline std::set<std::string> file_names(const temporary_program_folder& folder) {
  std::set<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
    const std::string name = entry.path().filename().string();
    if (name != ".kv-statik.lock") names.insert(name);
  }
  return names;
}

inline void expect_refused(const temporary_program_folder& folder, const swept_program& program,
                           const negative_value_line& row, const program_run_result& result,
                           const std::set<std::string>& files_before) {
  const std::string& screen = result.standard_output;
  EXPECT_EQ(result.exit_status, 2) << screen;
  // The table's message is the one of its own line.
  const std::string line_and_label = row.text.substr(0, row.text.find("):") + 2);
  EXPECT_EQ(line_and_label.rfind("Zeile " + std::to_string(row.line) + " (", 0), 0u) << row.text;
  // One screen, the first message right after its head, the row's message
  // after those of other lines the table names, the closing line last.
  const std::string head = "A C H T U N G ! Eingabe-Fehler in " + program.input_file;
  std::vector<std::string> messages = row.messages_before;
  messages.push_back(row.text);
  std::vector<std::string> in_order = messages;
  in_order.front() = head + " " + in_order.front();
  in_order.push_back(program.closing_line);
  EXPECT_TRUE(words_in_order(screen, in_order));
  const std::string words = screen_words(screen);
  EXPECT_EQ(occurrences(words, "Eingabe-Fehler in " + program.input_file), 1) << screen;
  // The message begins a screen row with its line and label, words after
  // them.
  const std::size_t row_start = screen.find("\n     " + line_and_label);
  ASSERT_NE(row_start, std::string::npos) << line_and_label << "\n" << screen;
  const std::size_t after = row_start + 6 + line_and_label.size();
  EXPECT_TRUE(after < screen.size() &&
              (screen[after] == ' ' || screen[after] == '\r' || screen[after] == '\n'))
      << line_and_label << "\n"
      << screen;
  // Refused on its own line and on no other but those the table names:
  // the messages that begin "Zeile N" (a message may name another line,
  // "(Zeile 11)").
  EXPECT_EQ(line_messages(words), static_cast<int>(row.messages_before.size()) + row.own_messages)
      << screen;
  EXPECT_EQ(occurrences(words, line_and_label), row.own_messages) << screen;
  // Where the table's words are the whole message (the closing line follows
  // them), the lines the screen names are those its words name.
  if (row.messages_before.empty() && row.own_messages == 1 &&
      words.find(head + " " + row.text + " " + program.closing_line) != std::string::npos) {
    EXPECT_EQ(occurrences(words, "(Zeile "), occurrences(row.text, "(Zeile ")) << screen;
  }
  expect_result_files_gone(folder, program.result_files);
  // Nor does a refusal write any other file.
  std::set<std::string> expected = files_before;
  for (const std::string& name : program.result_files) expected.erase(name);
  EXPECT_EQ(file_names(folder), expected);
}

// The magnitude designed, marked: the listing compared with, line by line, but
// for the lines that print the value, which carry the mark now.
inline void expect_marked_listing(const std::vector<std::string>& listing,
                                  const std::vector<std::string>& compared_listing,
                                  const negative_value_line& row) {
  // A text with the mark is the one whole line that prints the value;
  // one without is a part of each line that prints it.
  const bool whole_line = occurrences(row.text, corrected_input_mark) > 0;
  const std::string value_part = without_corrected_mark(row.text);
  ASSERT_EQ(listing.size(), compared_listing.size());
  int marked = 0;
  for (std::size_t i = 0; i < listing.size(); ++i) {
    const std::string& line = listing[i];
    const std::string& compared_line = compared_listing[i];
    if (line == compared_line) {
      EXPECT_FALSE(!whole_line && compared_line.find(value_part) != std::string::npos)
          << "listing line " << i + 1 << " prints the value unmarked: " << line;
      continue;
    }
    ++marked;
    EXPECT_TRUE(is_marked_line_of(line, compared_line))
        << "listing line " << i + 1 << " is not the line compared with, marked:\n"
        << line << "\n"
        << compared_line;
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
// fixture) on the sample input with line `row.line` typed negative and the
// row's other lines set, and checks the outcome of `row`. Every run starts
// with stale result files in place, each of which a refusal removes and a
// design writes anew.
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
  for (const sample_line_typed& set : row.also) {
    ASSERT_NE(set.line, row.line);
    ASSERT_LT(static_cast<std::size_t>(set.line - 1), input.size());
    input[static_cast<std::size_t>(set.line - 1)] = set.text;
  }
  ASSERT_LT(static_cast<std::size_t>(row.line - 1), input.size());
  std::string& value = input[static_cast<std::size_t>(row.line - 1)];
  ASSERT_EQ(value.find('-'), std::string::npos)
      << "the sample types line " << row.line << " negative already";
  // The table follows the sample: its value typed negative.
  const std::string sample_negated = typed_negative(value);
  if (!row.typed.empty()) {
    EXPECT_EQ(row.typed, sample_negated);
  }
  const std::string typed = row.other_negative.empty() ? sample_negated : row.other_negative;
  ASSERT_EQ(typed.front(), '-') << typed;
  const std::string compared_value =
      program.compared_with == designed_run_compared_with::magnitude ? typed.substr(1) : value;

  const auto run_with = [&](const std::string& text) {
    value = text;
    folder.write_file(program.input_file, crlf_lines(input));
    return folder.run(program.program, "", program.timeout_seconds);
  };
  const auto run_typed_negative = [&]() {
    const program_run_result result = run_with(typed);
    EXPECT_EQ(occurrences(screen_words(result.standard_output), "ACHTUNG ! Fehler"), 0)
        << result.standard_output;
    return result;
  };

  if (row.outcome == negative_outcome::refused) {
    plant_stale_result_files(folder, program.result_files);
    folder.write_file(program.input_file, crlf_lines(input));
    const std::set<std::string> files_before = file_names(folder);
    expect_refused(folder, program, row, run_typed_negative(), files_before);
    return;
  }

  // The run compared with: every value positive. Where it marks a value
  // that the program corrects, the negative run marks it alike: every
  // further mark comes from the negative value.
  const program_run_result compared = run_with(compared_value);
  ASSERT_NE(compared.exit_status, 2) << compared.standard_output;
  ASSERT_TRUE(folder.has_file("ergebnis.003"));
  const std::vector<std::string> compared_listing =
      split_crlf_lines(folder.read_file("ergebnis.003"));
  const std::vector<std::optional<std::string>> compared_files =
      result_file_bytes(folder, program.result_files);
  // A line left out is one that the run compared with prints.
  const auto starts_a_line = [](const std::vector<std::string>& listing, const std::string& start) {
    return std::any_of(listing.begin(), listing.end(),
                       [&](const std::string& line) { return line.rfind(start, 0) == 0; });
  };
  for (const std::string& start : row.not_listed) {
    EXPECT_TRUE(starts_a_line(compared_listing, start)) << start;
  }

  // The second run in the folder: what the first wrote is there, stale, to
  // be replaced.
  std::vector<std::string> written;
  for (std::size_t i = 0; i < program.result_files.size(); ++i) {
    if (compared_files[i]) written.push_back(program.result_files[i]);
  }
  plant_stale_result_files(folder, written);
  const program_run_result result = run_typed_negative();
  EXPECT_NE(result.exit_status, 2) << result.standard_output;
  ASSERT_TRUE(folder.has_file("ergebnis.003")) << result.standard_output;
  const std::vector<std::optional<std::string>> files =
      result_file_bytes(folder, program.result_files);
  const std::vector<std::string> listing = split_crlf_lines(folder.read_file("ergebnis.003"));
  for (const std::string& start : row.not_listed) {
    EXPECT_FALSE(starts_a_line(listing, start)) << start << "\n" << crlf_lines(listing);
  }

  if (row.outcome == negative_outcome::sign_kept) {
    // A design of its own: its result files written anew, the negative
    // value listed once where a line shows it, and no mark.
    for (std::size_t i = 0; i < program.result_files.size(); ++i) {
      if (!compared_files[i]) continue;
      EXPECT_TRUE(files[i] && *files[i] != "stale " + program.result_files[i])
          << program.result_files[i] << " not written";
    }
    EXPECT_EQ(occurrences(row.text, corrected_input_mark), 0) << row.text;
    if (!row.text.empty()) {
      EXPECT_EQ(std::count(listing.begin(), listing.end(), row.text), 1) << row.text << "\n"
                                                                         << crlf_lines(listing);
    }
    EXPECT_EQ(marked_lines(listing), marked_lines(compared_listing)) << crlf_lines(listing);
    return;
  }

  // The magnitude designs as the run compared with: every result file but
  // the listing as its.
  for (std::size_t i = 0; i < program.result_files.size(); ++i) {
    if (program.result_files[i] == "ergebnis.003") continue;
    EXPECT_TRUE(files[i] == compared_files[i])
        << program.result_files[i] << " differs from the run compared with";
  }
  if (row.outcome == negative_outcome::magnitude_unmarked) {
    ASSERT_EQ(listing.size(), compared_listing.size());
    for (std::size_t i = 0; i < listing.size(); ++i) {
      EXPECT_EQ(listing[i], compared_listing[i]) << "listing line " << i + 1;
    }
    return;
  }
  expect_marked_listing(listing, compared_listing, row);
}

namespace negative_value_sweep_detail {

// A value line's text that reads whole as a number: an optional sign,
// digits and at most one decimal point, blanks around it aside.
inline bool holds_a_number(const std::string& text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) return false;
  const std::string value = text.substr(first, text.find_last_not_of(' ') - first + 1);
  const std::size_t digits_from = value[0] == '-' || value[0] == '+' ? 1 : 0;
  const std::string digits = value.substr(digits_from);
  return digits.find_first_of("0123456789") != std::string::npos &&
         digits.find_first_not_of("0123456789.") == std::string::npos &&
         std::count(digits.begin(), digits.end(), '.') <= 1;
}

}  // namespace negative_value_sweep_detail

// The value lines of the program's sample input, read from the sample
// file: after the head of five lines each value is a label line and a value
// line (7, 9, ...); those that hold a number, not a text (a position, an
// answer "ja").
inline std::vector<int> sample_value_lines(const swept_program& program) {
  const std::vector<std::string> input = split_crlf_lines(read_sample_file(program.input_file));
  std::vector<int> lines;
  for (std::size_t line = 7; line <= input.size(); line += 2) {
    if (negative_value_sweep_detail::holds_a_number(input[line - 1])) {
      lines.push_back(static_cast<int>(line));
    }
  }
  return lines;
}

// The table of `program` holds every value line of its sample, in line
// order, and no other line; a second row of a line types a negative other
// than the sample's value negated; and each of `code_lines` (answers,
// types, zones) is typed -1 in one row and another negative in another.
inline void expect_every_value_line_swept(const swept_program& program,
                                          const std::vector<negative_value_line>& rows,
                                          const std::vector<int>& code_lines = {}) {
  using namespace negative_value_sweep_detail;
  const std::vector<std::string> input = split_crlf_lines(read_sample_file(program.input_file));
  const std::vector<int> lines = swept_lines(rows);
  EXPECT_TRUE(std::is_sorted(lines.begin(), lines.end())) << "rows not in line order";
  std::vector<int> distinct = lines;
  distinct.erase(std::unique(distinct.begin(), distinct.end()), distinct.end());
  EXPECT_EQ(distinct, sample_value_lines(program)) << program.input_file;

  // The negatives each row types.
  const auto negative_typed = [&](const negative_value_line& row) {
    if (!row.other_negative.empty()) return row.other_negative;
    return row.line >= 1 && static_cast<std::size_t>(row.line) <= input.size()
               ? typed_negative(input[static_cast<std::size_t>(row.line - 1)])
               : std::string();
  };
  for (const negative_value_line& row : rows) {
    if (row.other_negative.empty()) continue;
    EXPECT_TRUE(holds_a_number(row.other_negative) && row.other_negative[0] == '-')
        << "line " << row.line << ": " << row.other_negative;
    EXPECT_NE(row.other_negative, typed_negative(input.at(static_cast<std::size_t>(row.line - 1))))
        << "line " << row.line << ": the sample's value negated, not another negative";
  }
  for (const int code_line : code_lines) {
    bool minus_one = false;
    bool another = false;
    for (const negative_value_line& row : rows) {
      if (row.line != code_line) continue;
      const std::string typed = negative_typed(row);
      if (!holds_a_number(typed)) continue;
      (std::stod(typed) == -1 ? minus_one : another) = true;
    }
    EXPECT_TRUE(minus_one) << "code line " << code_line << " is not typed -1";
    EXPECT_TRUE(another) << "code line " << code_line << " has no second negative";
  }
}
