// Test support for the section design: the materials of a common grade and
// a listing file on the result channel in a temporary folder.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <string>
#include <vector>

#include "material_selection.h"
#include "runtime_error.h"
#include "text_files.h"
#include "working_material_set.h"

// B 25 with BSt 500 (DIN 1045-88, Tab. 13 and the suite's grade table).
inline working_material_set b25_with_bst500() {
  working_material_set m;
  m.beta_r = 17.5;
  m.beta_s = 500;
  m.tau_012 = static_cast<float>(0.75);
  m.tau_02 = static_cast<float>(1.8);
  m.tau_03 = static_cast<float>(3.0);
  m.tau_011a = static_cast<float>(0.35);
  m.tau_011b = static_cast<float>(0.5);
  m.tau_02_slab = static_cast<float>(1.8);
  return m;
}

inline material_selection din_1045_88_names() {
  material_selection s;
  s.norm_code = 111;
  s.norm_name = "DIN 1045-88";
  s.concrete_name_b = "B25";
  s.rebar_name_b = "BSt 500/550";
  return s;
}

inline material_selection din_1045_1_names() {
  material_selection s;
  s.norm_code = 112;
  s.norm_name = "DIN 1045-1 / DIN EN 1992";
  s.concrete_name_c = "C 25/30";
  s.rebar_name_c = "BSt 500S(B)";
  return s;
}

// Lines joined with CR LF after each, as the listing holds them.
inline std::string crlf_lines(std::initializer_list<std::string> lines) {
  std::string out;
  for (const std::string& line : lines) out += line + "\r\n";
  return out;
}

inline std::vector<int>& section_test_errors() {
  static std::vector<int> codes;
  return codes;
}
inline void record_section_test_error() {
  section_test_errors().push_back(runtime_errors().error_code);
}

// Each test runs in an empty folder of its own with "ergebnis.003" open on
// the result channel; listing() closes it and returns its bytes.
class listing_test : public ::testing::Test {
 protected:
  void SetUp() override {
    previous_ = std::filesystem::current_path();
    std::string pattern = (std::filesystem::temp_directory_path() / "kv_section_XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    folder_ = pattern;
    std::filesystem::current_path(folder_);
    section_test_errors().clear();
    install_error_handler(record_section_test_error);
    open_file("ergebnis.003", file_mode::writing, result_channel);
  }
  void TearDown() override {
    close_all_files();
    install_error_handler(nullptr);
    std::filesystem::current_path(previous_);
    std::filesystem::remove_all(folder_);
  }
  std::string listing() {
    close_file(result_channel);
    std::ifstream in(folder_ / "ergebnis.003", std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }

 private:
  std::filesystem::path previous_;
  std::filesystem::path folder_;
};
