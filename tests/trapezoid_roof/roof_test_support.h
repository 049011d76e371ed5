// Support for the roof program's unit tests: an empty current folder of
// its own per test and a handler that records the run-time errors raised.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "runtime_error.h"
#include "text_files.h"

inline std::vector<int>& recorded_roof_errors() {
  static std::vector<int> codes;
  return codes;
}

inline void record_roof_error() { recorded_roof_errors().push_back(runtime_errors().error_code); }

class roof_in_temporary_folder : public ::testing::Test {
 protected:
  void SetUp() override {
    previous_ = std::filesystem::current_path();
    std::string pattern = (std::filesystem::temp_directory_path() / "kv_roof_XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    folder_ = pattern;
    std::filesystem::current_path(folder_);
    recorded_roof_errors().clear();
    install_error_handler(record_roof_error);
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
  static std::string read_bytes(const std::string& name) {
    std::ifstream in(name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }

 private:
  std::filesystem::path previous_;
  std::filesystem::path folder_;
};
