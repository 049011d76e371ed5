// What a run of a program on a fresh copy of the sample program folder
// leaves when nothing goes wrong: the yardstick for runs under a fault,
// whose results must be these byte for byte or gone.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>

#include "program_folder_fixture.h"

using folder_files = std::map<std::string, std::string>;  // name -> bytes

inline std::string file_bytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The regular files of a program folder but the program itself and the
// folder's lock file, which every run makes and leaves empty.
inline folder_files regular_files(const std::filesystem::path& folder, const std::string& program) {
  folder_files files;
  for (const std::filesystem::directory_entry& entry :
       std::filesystem::directory_iterator(folder)) {
    const std::string name = entry.path().filename().string();
    if (name == program || name == ".kv-statik.lock") continue;
    if (entry.is_regular_file()) files[name] = file_bytes(entry.path());
  }
  return files;
}

// The sample folder before a run and the results a run without faults
// leaves in it.
struct whole_run {
  folder_files before;
  folder_files results;
};

inline whole_run run_without_faults(const char* program) {
  temporary_program_folder folder;
  folder.add_program(program);
  folder.add_all_sample_files();
  whole_run whole;
  whole.before = regular_files(folder.path(), program);
  const program_run_result run = folder.run(program);
  EXPECT_EQ(run.exit_status, 0) << program << "\n" << run.standard_output;
  for (const auto& [name, bytes] : regular_files(folder.path(), program)) {
    const auto earlier = whole.before.find(name);
    if (earlier == whole.before.end() || earlier->second != bytes) whole.results[name] = bytes;
  }
  EXPECT_FALSE(whole.results.empty()) << program;
  return whole;
}

// The files of the folder that are not as they were before the run: its
// results and work files, whole or cut.
inline folder_files files_of_the_run(const std::filesystem::path& folder, const char* program,
                                     const whole_run& whole) {
  folder_files written;
  for (const auto& [name, bytes] : regular_files(folder, program)) {
    const auto earlier = whole.before.find(name);
    if (earlier == whole.before.end() || earlier->second != bytes) written[name] = bytes;
  }
  return written;
}
