// Two runs in one program folder at once: the second is refused at once,
// reading, writing and removing nothing, so that the first run's results
// stay whole; side-by-side cases need a folder each.
#include <fcntl.h>
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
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

std::string slurp(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// What the kernel shows of the descriptor of `file` that the process holds
// (/proc/PID/fdinfo: its position, flags and locks); empty when it holds none.
std::string descriptor_info(pid_t process, const fs::path& file) {
  const fs::path proc = "/proc/" + std::to_string(process);
  for (const fs::directory_entry& fd : fs::directory_iterator(proc / "fd")) {
    std::error_code ec;
    if (fs::read_symlink(fd.path(), ec) == file) {
      return slurp(proc / "fdinfo" / fd.path().filename());
    }
  }
  return "";
}

// Guards against a folder lock that a network file system never grants
// (its flock is a byte-range lock, which needs a descriptor open for
// writing): the run holds its lock on the lock file, opened for writing, and
// the file stays after the run.
TEST(one_run_per_folder, a_run_holds_its_lock_on_the_lock_file_opened_for_writing) {
  temporary_program_folder folder;
  folder.add_program("retaining_wall");
  folder.add_all_sample_files();
  program_run_in_background run(folder, "retaining_wall", true);
  ASSERT_TRUE(run.wait_for_key_wait(60)) << "the wall never waited for a key";
  const std::string info = descriptor_info(run.pid(), folder.path() / ".kv-statik.lock");
  ASSERT_FALSE(info.empty()) << "the run holds no descriptor of .kv-statik.lock";
  // "flags:\t0100002": octal, the access mode in its lowest bits.
  const std::size_t flags = info.find("flags:");
  ASSERT_NE(flags, std::string::npos) << info;
  EXPECT_EQ(std::stol(info.substr(flags + 6), nullptr, 8) & O_ACCMODE, O_RDWR) << info;
  EXPECT_NE(info.find("FLOCK"), std::string::npos) << info;
  EXPECT_NE(info.find("WRITE"), std::string::npos) << info;
  EXPECT_EQ(run.finish().exit_status, 0);
  EXPECT_TRUE(folder.has_file(".kv-statik.lock"));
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
