// Unit-test support for code that works on the files of the current folder:
// each test runs in an empty folder of its own, with a handler that records
// every run-time error number raised, and reads back the lines that a
// listing writer wrote.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "console_display.h"
#include "missing_data_files.h"
#include "program_folder_fixture.h"
#include "result_file_faults.h"
#include "runtime_error.h"
#include "text_files.h"
#include "written_files.h"

// In a death test's child, before a read that refuses its input: no key to
// wait for, and the headless screen on standard error, where EXPECT_EXIT
// matches its pattern against it.
inline void refusal_screen_on_standard_error() {
  std::freopen("/dev/null", "r", stdin);
  std::fflush(stdout);
  ::dup2(2, 1);
  ::unsetenv("DISPLAY");
  start_console_display();
}

// A pattern for EXPECT_EXIT that finds `text` on the refusal screen: every
// character stands for itself, and a blank for the blanks and the line end
// and indent where the screen breaks a long message.
inline std::string screen_pattern(const std::string& text) {
  std::string pattern;
  for (const char c : text) {
    if (c == ' ') {
      pattern += "[[:space:]]+";
    } else if (c == '^') {
      pattern += "\\^";
    } else if (std::string("\\$.|?*+()[]{}").find(c) != std::string::npos) {
      pattern += std::string("[") + c + "]";  // a bracket holds its one character literally
    } else {
      pattern += c;
    }
  }
  return pattern;
}

inline std::vector<int>& recorded_errors() {
  static std::vector<int> codes;
  return codes;
}

inline void recording_handler() { recorded_errors().push_back(runtime_errors().error_code); }

// Number of reports of one error number.
inline long count_of(int code) {
  long n = 0;
  for (const int reported : recorded_errors()) n += reported == code ? 1 : 0;
  return n;
}

class in_temporary_folder : public ::testing::Test {
 protected:
  void SetUp() override {
    previous_ = std::filesystem::current_path();
    std::string pattern = (std::filesystem::temp_directory_path() / "kv_test_XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    folder_ = pattern;
    std::filesystem::current_path(folder_);
    recorded_errors().clear();
    forget_result_file_faults();
    forget_written_files();
    forget_missing_data_files();
    install_error_handler(recording_handler);
  }
  void TearDown() override {
    close_all_files();
    install_error_handler(nullptr);
    std::filesystem::current_path(previous_);
    std::filesystem::remove_all(folder_);
  }

  static void write_bytes(const std::string& name, const std::string& bytes) {
    std::ofstream out(name, std::ios::binary);
    out << bytes;
  }
  // Lines each ended with CR LF.
  static void write_lines(const std::string& name, const std::vector<std::string>& lines) {
    std::string bytes;
    for (const std::string& line : lines) bytes += line + "\r\n";
    write_bytes(name, bytes);
  }
  static std::string read_bytes(const std::string& name) {
    std::ifstream in(name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  // The lines of a text file, split at CR LF.
  static std::vector<std::string> read_lines(const std::string& name) {
    return split_crlf_lines(read_bytes(name));
  }
  // Runs a listing writer with result_channel open on a file of its own and
  // returns the lines it wrote.
  template <typename Writer>
  static std::vector<std::string> listing_of(Writer&& writer) {
    open_file("listing.txt", file_mode::writing, result_channel);
    writer();
    close_file(result_channel);
    return read_lines("listing.txt");
  }

 private:
  std::filesystem::path previous_;
  std::filesystem::path folder_;
};
