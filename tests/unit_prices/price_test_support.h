// Test support for the unit prices: each test runs in a fresh empty folder
// (files are bare names of the current folder) with an error handler that
// records every reported error number.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "price_file.h"
#include "runtime_error.h"
#include "text_files.h"

inline std::vector<int>& reported_errors() {
  static std::vector<int> codes;
  return codes;
}

inline void record_error() { reported_errors().push_back(runtime_errors().error_code); }

class in_price_folder : public ::testing::Test {
 protected:
  void SetUp() override {
    previous_ = std::filesystem::current_path();
    std::string pattern = (std::filesystem::temp_directory_path() / "kv_prices_XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    folder_ = pattern;
    std::filesystem::current_path(folder_);
    reported_errors().clear();
    install_error_handler(record_error);
  }
  void TearDown() override {
    close_file(price_file_number);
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

// The lines of a price list in the file's layout: two free lines, the
// title, then each number after its label line, with a group heading
// before the numbers that open a group of the list.
inline std::vector<std::string> price_list_lines(const price_numbers& numbers) {
  constexpr int openers[] = {2, 5, 31, 38, 42, 68, 75, 80};
  std::vector<std::string> lines = {"Preisliste Test", "Stand: Test", "Testpreise"};
  for (int k = 1; k <= 94; ++k) {
    for (const int opener : openers) {
      if (k == opener) lines.push_back("--- Gruppe ab Nummer " + std::to_string(k) + " ---");
    }
    lines.push_back("Bezeichnung der Nummer " + std::to_string(k));
    // Whole numbers and one decimal place are all the fixtures need.
    const auto tenths = static_cast<long>(numbers[static_cast<std::size_t>(k)] * 10.0);
    std::string text = std::to_string(tenths / 10);
    if (tenths % 10 != 0) text += "." + std::to_string(tenths % 10);
    lines.push_back(text);
  }
  return lines;
}

// The first `count` lines, each with CR LF.
inline std::string file_text(const std::vector<std::string>& lines, std::size_t count) {
  std::string text;
  for (std::size_t i = 0; i < count && i < lines.size(); ++i) text += lines[i] + "\r\n";
  return text;
}

// Every number distinct: the value k stands on the line of Pk.
inline price_numbers numbered_values() {
  price_numbers numbers{};
  for (int k = 1; k <= 94; ++k) numbers[static_cast<std::size_t>(k)] = static_cast<float>(k);
  return numbers;
}
