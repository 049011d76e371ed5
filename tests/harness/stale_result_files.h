// Stale result files for whole-run tests of a refusal: planted before the
// run, each gone after it, so that nothing of an earlier run can pass for
// the refused one.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "program_folder_fixture.h"

// Writes each named file into the folder with a text that no run writes,
// open for every user to write: a run as an ordinary user may replace it as
// it would its own (another user's file it may not write stays and is named).
inline void plant_stale_result_files(temporary_program_folder& folder,
                                     const std::vector<std::string>& names) {
  for (const std::string& name : names) {
    folder.write_file(name, "stale " + name);
    std::filesystem::permissions(
        folder.path() / name,
        std::filesystem::perms::owner_read | std::filesystem::perms::owner_write |
            std::filesystem::perms::group_read | std::filesystem::perms::group_write |
            std::filesystem::perms::others_read | std::filesystem::perms::others_write);
  }
}

// Expects each named file to be gone; a failure names the file left.
inline void expect_result_files_gone(const temporary_program_folder& folder,
                                     const std::vector<std::string>& names) {
  for (const std::string& name : names) EXPECT_FALSE(folder.has_file(name)) << name << " left";
}
