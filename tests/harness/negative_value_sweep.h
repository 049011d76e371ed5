// Whole runs of a program on its sample input with one value line typed
// negative (a sample 0 as -1, X as -X): each line is refused on its line,
// taken by its magnitude and marked, or designed with its sign, as the
// program's table of lines says.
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
  refused,           // exit status 2, the message on the value's line, no result file left
  magnitude_marked,  // the sample's design, the value's listing line marked
  sign_kept,         // designed with the negative value, no mark added
};

// One value line of the sample input typed negative.
struct negative_value_line {
  int line;           // in the input file, from 1
  const char* typed;  // the sample's value typed negative
  negative_outcome outcome;
  // refused: the start of its message, "Zeile N (label): ...";
  // magnitude_marked: the listing line of the value as the run marks it;
  // sign_kept: the listing line that shows the negative value.
  const char* shown;
};

inline void PrintTo(const negative_value_line& c, std::ostream* os) {
  *os << "line " << c.line << " " << c.typed;
}

// The test name of a row: "line_7".
inline std::string negative_value_line_name(
    const ::testing::TestParamInfo<negative_value_line>& row) {
  return "line_" + std::to_string(row.param.line);
}

// The program, its input file and what its refusal shows and removes.
struct swept_program {
  const char* program;
  const char* input_file;
  const char* closing_line;  // the refusal's last words
  std::vector<std::string> result_files;
};

// A sample value typed negative: "0" as "-1", "X" as "-X".
inline std::string typed_negative(const std::string& sample_value) {
  return sample_value == "0" ? "-1" : "-" + sample_value;
}

// Runs `program` in `folder`, which holds the sample files, with line
// `c.line` of the sample input typed as `c.typed`, and checks the outcome.
inline void expect_negative_value_outcome(temporary_program_folder& folder,
                                          const swept_program& program,
                                          const negative_value_line& c) {
  const std::string mark = "(korrigierte Eingabe)";
  std::vector<std::string> input = split_crlf_lines(folder.read_file(program.input_file));
  ASSERT_LT(static_cast<std::size_t>(c.line - 1), input.size());
  // The table follows the sample: its value typed negative.
  EXPECT_EQ(c.typed, typed_negative(input[c.line - 1]));

  // The sample's own listing, for the designed lines to be compared with.
  std::vector<std::string> sample_listing;
  if (c.outcome != negative_outcome::refused) {
    const program_run_result sample = folder.run(program.program);
    ASSERT_NE(sample.exit_status, 2) << sample.standard_output;
    sample_listing = split_crlf_lines(folder.read_file("ergebnis.003"));
  }

  input[c.line - 1] = c.typed;
  folder.write_file(program.input_file, crlf_lines(input));
  plant_stale_result_files(folder, program.result_files);
  const program_run_result result = folder.run(program.program);
  EXPECT_EQ(occurrences(result.standard_output, "ACHTUNG ! Fehler"), 0) << result.standard_output;

  if (c.outcome == negative_outcome::refused) {
    EXPECT_EQ(result.exit_status, 2);
    EXPECT_TRUE(words_in_order(
        result.standard_output,
        {std::string("Eingabe-Fehler in ") + program.input_file, c.shown, program.closing_line}));
    // Refused on its own line and on no other.
    EXPECT_EQ(occurrences(screen_words(result.standard_output), "Zeile "), 1)
        << result.standard_output;
    expect_result_files_gone(folder, program.result_files);
    return;
  }

  EXPECT_NE(result.exit_status, 2) << result.standard_output;
  const std::vector<std::string> listing = split_crlf_lines(folder.read_file("ergebnis.003"));
  EXPECT_TRUE(has_line(listing, c.shown)) << c.shown;
  const int sample_marks = occurrences(crlf_lines(sample_listing), mark);
  if (c.outcome == negative_outcome::magnitude_marked) {
    // The magnitude designs the sample: its listing, with the one line
    // that prints the value marked.
    ASSERT_EQ(listing.size(), sample_listing.size());
    int changed = 0;
    for (std::size_t i = 0; i < listing.size(); ++i) {
      if (listing[i] == sample_listing[i]) continue;
      ++changed;
      EXPECT_EQ(listing[i], c.shown) << "listing line " << i + 1;
    }
    EXPECT_EQ(changed, 1);
    EXPECT_EQ(occurrences(crlf_lines(listing), mark), sample_marks + 1);
  } else {
    EXPECT_EQ(occurrences(c.shown, mark), 0);
    EXPECT_EQ(occurrences(crlf_lines(listing), mark), sample_marks);
  }
}
