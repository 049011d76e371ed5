// Test support for the section-table reader: an empty current folder per
// test with the recording error handler, and synthetic tables written in
// any spread of their numbers over lines.
#pragma once

#include <filesystem>
#include <string>

#include "folder_test_support.h"
#include "read_section_table.h"

// The number at column c of record k of a synthetic table: 100 k + c + 0.25,
// negative in columns 8 and 10 like the signed distances of the real files.
// Every value is distinct and exact as a 32-bit value.
inline float synthetic_value(int k, int c) {
  const float magnitude = static_cast<float>(100 * k + c) + 0.25f;
  return c == 8 || c == 10 ? -magnitude : magnitude;
}

inline std::string synthetic_text(int k, int c) {
  const int whole = 100 * k + c;
  return std::string(c == 8 || c == 10 ? "-" : "") + std::to_string(whole) + ".25";
}

// How the numbers of a table file are spread: the separator between two
// numbers on one line, the line end, and how many numbers stand on a line
// (0: one record per line).
struct number_spread {
  const char* label;
  const char* separator;
  const char* line_end;
  int numbers_per_line;
};

// The first `count` numbers of the synthetic table in the given layout
// (records of `per_record` numbers, record after record, possibly past the
// file's own record count), spread as asked; the last line is ended too.
inline std::string synthetic_table_text(int per_record, int count, const number_spread& spread) {
  const int per_line = spread.numbers_per_line == 0 ? per_record : spread.numbers_per_line;
  std::string text;
  for (int i = 0; i < count; ++i) {
    if (i > 0) text += i % per_line == 0 ? spread.line_end : spread.separator;
    text += synthetic_text(i / per_record + 1, i % per_record + 1);
  }
  if (count > 0) text += spread.line_end;
  return text;
}

// The files as they are shipped: one record per line, ", " between numbers.
inline constexpr number_spread shipped_spread = {"one record per line", ", ", "\r\n", 0};

inline int numbers_per_record(section_series series) {
  return layout_record(table_file(series).layout).numbers_per_record;
}
inline int record_count(section_series series) { return table_file(series).record_count; }

class section_tables_folder : public in_temporary_folder {
 protected:
  // Writes the series' file with its first `count` synthetic numbers.
  static void write_synthetic_file(section_series series, int count,
                                   const number_spread& spread = shipped_spread) {
    write_bytes(table_file(series).name,
                synthetic_table_text(numbers_per_record(series), count, spread));
  }
};

// The six tables as the sample program folder ships them, in the test's
// folder.
class shipped_tables_folder : public section_tables_folder {
 protected:
  void SetUp() override {
    section_tables_folder::SetUp();
    for (const section_table_file& file : section_table_files) {
      std::filesystem::copy_file(std::filesystem::path(KV_SAMPLE_FILES_DIR) / file.name, file.name);
    }
  }
};
