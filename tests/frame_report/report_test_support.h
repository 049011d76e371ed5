// Test support for the report frame: a temporary current folder, a handler
// that records every reported error code, and file helpers.
#pragma once

#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <unistd.h>

#include "runtime_error.h"
#include "text_files.h"

inline std::vector<int>& reported_codes() {
  static std::vector<int> codes;
  return codes;
}

inline void recording_handler() { reported_codes().push_back(runtime_errors().error_code); }

// Each test runs in an empty folder of its own with the recording handler;
// the file API looks names up in the current folder.
class report_folder_test : public ::testing::Test {
 protected:
  void SetUp() override {
    previous_ = std::filesystem::current_path();
    std::string pattern = (std::filesystem::temp_directory_path() / "kv_report_XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    folder_ = pattern;
    std::filesystem::current_path(folder_);
    reported_codes().clear();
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

 private:
  std::filesystem::path previous_;
  std::filesystem::path folder_;
};

// Number of reports of one error code.
inline long count_of(int code) {
  long n = 0;
  for (int reported : reported_codes()) n += reported == code ? 1 : 0;
  return n;
}
