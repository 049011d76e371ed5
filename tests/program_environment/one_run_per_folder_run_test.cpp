// Two runs in one program folder at once: the second is refused at once,
// reading, writing and removing nothing, so that the first run's results
// stay whole; side-by-side cases need a folder each.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "program_folder_fixture.h"
#include "program_run_in_background.h"

namespace {

namespace fs = std::filesystem;

constexpr char second_run_message[] =
    "Im Programmordner laeuft schon ein Programm: nach dessen Ende neu starten";

// Every entry of the folder with its bytes (a folder or other entry as "").
std::map<std::string, std::string> folder_contents(const temporary_program_folder& folder) {
  std::map<std::string, std::string> contents;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder.path())) {
    const std::string name = entry.path().filename().string();
    contents[name] = entry.is_regular_file() ? folder.read_file(name) : "";
  }
  return contents;
}

// The listing of a single run of `program` in a fresh copy of the sample
// folder: what a run left alone in its folder writes.
std::string single_run_listing(const std::string& program) {
  temporary_program_folder alone;
  alone.add_program(program);
  alone.add_all_sample_files();
  const program_run_result run = alone.run(program, "", 120);
  EXPECT_EQ(run.exit_status, 0) << program << " alone\n" << run.standard_output;
  return alone.read_file("ergebnis.003");
}

// Guards against a second start in the folder of a run that waits for a key
// writing and removing that run's results.
TEST(one_run_per_folder, a_second_program_started_beside_a_waiting_run_is_refused_at_once) {
  temporary_program_folder folder;
  folder.add_program("retaining_wall");  // waits for a key below its sketch
  folder.add_program("ground_slab");
  folder.add_all_sample_files();
  program_run_in_background first(folder, "retaining_wall", true);
  ASSERT_TRUE(first.wait_for_key_wait(60)) << "the wall never waited for a key";

  const std::map<std::string, std::string> before = folder_contents(folder);
  const auto start = std::chrono::steady_clock::now();
  const program_run_result second = folder.run("ground_slab", "", 60);
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  EXPECT_EQ(second.exit_status, 2) << second.standard_output;
  EXPECT_NE(second.standard_output.find(second_run_message), std::string::npos)
      << second.standard_output;
  EXPECT_EQ(second.standard_output.find("ACHTUNG ! Fehler"), std::string::npos);
  EXPECT_LT(seconds, 10.0);
  EXPECT_EQ(folder_contents(folder), before) << "the refused run changed the folder";

  const program_run_result first_end = first.finish();
  EXPECT_EQ(first_end.exit_status, 0) << first_end.standard_output;
  EXPECT_EQ(folder.read_file("ergebnis.003"), single_run_listing("retaining_wall"));
  // The lock ends with its run: the next run in the folder designs.
  EXPECT_EQ(folder.run("ground_slab", "", 120).exit_status, 0);
}

// Guards against runs started side by side mixing their listings and work
// files: each of six beam runs is refused or designs alone, and the listing
// left is byte for byte a single run's.
TEST(one_run_per_folder, six_beam_runs_started_together_leave_one_runs_listing) {
  temporary_program_folder folder;
  folder.add_program("beam");
  folder.add_all_sample_files();
  std::vector<std::unique_ptr<program_run_in_background>> runs;
  for (int k = 0; k < 6; ++k) {
    runs.push_back(std::make_unique<program_run_in_background>(folder, "beam", false));
  }
  int designed = 0;
  for (const auto& run : runs) {
    const program_run_result end = run->finish(240);
    if (end.exit_status == 0) {
      ++designed;
      EXPECT_EQ(end.standard_output.find(second_run_message), std::string::npos);
    } else {
      EXPECT_EQ(end.exit_status, 2) << end.standard_output;
      EXPECT_NE(end.standard_output.find(second_run_message), std::string::npos)
          << end.standard_output;
    }
  }
  EXPECT_GE(designed, 1);
  EXPECT_EQ(folder.read_file("ergebnis.003"), single_run_listing("beam"));
  for (const fs::directory_entry& entry : fs::directory_iterator(folder.path())) {
    const std::string name = entry.path().filename().string();
    EXPECT_NE(name.rfind("TQ-DLT", 0), 0U) << name << " left";
    EXPECT_NE(name.rfind("tq-dlt", 0), 0U) << name << " left";
  }
}

}  // namespace
