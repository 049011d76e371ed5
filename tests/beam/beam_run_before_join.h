// End-to-end support for tests of the beam's work files: a whole run held
// at the key wait of its system sketch, the last step before the listing is
// joined and the work files are removed. Then every work file is in the
// folder as the three passes, the price comparison and the alternatives
// left it, and "ergebnis.003" holds the listing of pass 111.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <stdexcept>
#include <string>

#include "program_folder_fixture.h"
#include "program_run_in_background.h"

struct beam_run_before_join {
  program_run_result run;                    // the whole run, after the key
  std::map<std::string, std::string> files;  // name -> bytes, at the key wait

  const std::string& file(const std::string& name) const {
    const auto found = files.find(name);
    if (found == files.end()) throw std::runtime_error("no " + name + " before the join");
    return found->second;
  }
};

inline beam_run_before_join run_beam_held_before_join(const temporary_program_folder& folder) {
  beam_run_before_join held;
  program_run_in_background run(folder, "beam", true);
  EXPECT_TRUE(run.wait_for_key_wait(120)) << "the run did not reach the sketch's key wait";
  for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
    if (!entry.is_regular_file()) continue;
    std::ifstream in(entry.path(), std::ios::binary);
    held.files[entry.path().filename().string()] =
        std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  held.run = run.finish();
  return held;
}
