// End-to-end test fixture: a fresh program folder per test holding the
// built program and the project file; run() runs the program there
// headless with no keys (end of input answers every key wait).
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "program_data_files.h"
#include "program_folder_fixture.h"
#include "screen_words.h"

class program_run_test : public ::testing::Test {
 protected:
  explicit program_run_test(std::string program, test_project project = warehouse_project)
      : program_(std::move(program)), project_(std::move(project)) {}

  void SetUp() override {
    folder_.add_program(program_);
    folder_.write_file("projekt.dat", project_file(project_));
  }

  // Copies files of the sample program folder (sample/files) into the folder.
  void add_sample_files(std::initializer_list<const char*> names) {
    for (const char* name : names) folder_.add_sample_file(name);
  }

  program_run_result run(int timeout_seconds = 60) const {
    return folder_.run(program_, "", timeout_seconds);
  }

  // The lines of a result file, split at CR LF.
  std::vector<std::string> read_lines(const std::string& name) const {
    return split_crlf_lines(folder_.read_file(name));
  }

  temporary_program_folder folder_;

 private:
  std::string program_;
  test_project project_;
};
