// The ground slab program run on its sample folder while the environment
// fails it: a file size limit, and result names that exist as a FIFO or a
// symbolic link. Each run must end by itself within seconds, report what
// failed, and write nothing outside its folder.
//
// Sizes on the sample input: the cover "ergebnis.001" has 805 bytes, the
// listing "ergebnis.003" 1647 bytes, the system picture "kv-bp-2.jpg" (wall
// type 2) 9273 bytes.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "outside_file.h"
#include "program_folder_fixture.h"

namespace {

namespace fs = std::filesystem;

const char* const sample_files[] = {"material.dat", "projekt.dat", "preise.dat",
                                    "kv_bopla.inp", "kv-bp-1.jpg", "kv-bp-2.jpg",
                                    "kv-bp-3.jpg",  "kv-bp-4.jpg", "kv-bp-5.jpg"};

class ground_slab_environment : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_.add_program("ground_slab");
    for (const char* name : sample_files) folder_.add_sample_file(name);
  }

  // Gives up after 20 s: a blocked open must not hold the suite for long.
  program_run_result timed_run() {
    const auto start = std::chrono::steady_clock::now();
    program_run_result result = folder_.run("ground_slab", "", 20);
    seconds_ = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return result;
  }

  static bool has_error_screen(const program_run_result& run, int code) {
    return run.standard_output.find("ACHTUNG ! Fehler  " + std::to_string(code) + "  in") !=
           std::string::npos;
  }

  temporary_program_folder folder_;
  double seconds_ = 0;
};

TEST_F(ground_slab_environment, a_file_size_limit_gives_error_screens_and_no_cut_picture) {
  // Guards against SIGXFSZ killing the run mid-file. 1000 bytes: the cover
  // (805) fits, the listing (1647) and the picture (9273) do not.
  folder_.write_file("ergebnis.001", "stale cover");
  folder_.write_file("kv-bopla.jpg", "stale picture");
  folder_.limit_file_size(1000);
  const program_run_result run = timed_run();
  EXPECT_EQ(run.exit_status, 1) << run.standard_error;
  EXPECT_TRUE(has_error_screen(run, 61)) << run.standard_output;
  EXPECT_EQ(folder_.read_file("ergebnis.001").rfind("-----", 0), 0U);  // this run's cover
  // The listing, cut at the limit, is removed at the end of the run.
  EXPECT_FALSE(fs::exists(fs::symlink_status(folder_.path() / "ergebnis.003")));
  // The stale picture was deleted and the copy, cut at the limit, removed.
  EXPECT_FALSE(fs::exists(fs::symlink_status(folder_.path() / "kv-bopla.jpg")));
  EXPECT_NE(run.standard_error.find("Schreibfehler - kv-bopla.jpg"), std::string::npos);
}

enum class entry_kind { fifo, link_to_outside_file, dangling_link };

struct target_case {
  const char* name;
  entry_kind kind;
};

const target_case target_cases[] = {
    {"ergebnis.003", entry_kind::fifo},
    {"ergebnis.003", entry_kind::link_to_outside_file},
    {"ergebnis.003", entry_kind::dangling_link},
    {"kv-bopla.jpg", entry_kind::fifo},
    {"kv-bopla.jpg", entry_kind::link_to_outside_file},
    {"kv-bopla.jpg", entry_kind::dangling_link},
};

TEST_F(ground_slab_environment, result_names_that_are_no_plain_files_are_refused_by_name) {
  // Guards against an open blocking on a FIFO and a write following a link
  // out of the program folder: the run is refused before the design,
  // naming the entry, and leaves it as it was.
  for (const target_case& c : target_cases) {
    const outside_file outside;
    const fs::path entry = folder_.path() / c.name;
    const fs::path link_target =
        c.kind == entry_kind::dangling_link ? outside.missing() : outside.path();
    fs::remove(entry);  // this name's regular file from the case before
    if (c.kind == entry_kind::fifo) {
      ASSERT_EQ(::mkfifo(entry.c_str(), 0644), 0);
    } else {
      fs::create_symlink(link_target, entry);
    }
    const std::string what = std::string(c.name) + " case " + std::to_string(int(c.kind));

    const program_run_result run = timed_run();
    EXPECT_EQ(run.exit_status, 2) << what;
    EXPECT_LT(seconds_, 10.0) << what;
    EXPECT_NE(run.standard_output.find("Die Ergebnisdatei " + std::string(c.name) +
                                       " kann nicht geschrieben werden."),
              std::string::npos)
        << what << "\n"
        << run.standard_output;
    EXPECT_EQ(run.standard_output.find("ACHTUNG ! Fehler"), std::string::npos) << what;
    EXPECT_FALSE(fs::exists(folder_.path() / "ergebnis.001")) << what;
    if (c.kind == entry_kind::fifo) {
      EXPECT_TRUE(fs::is_fifo(fs::symlink_status(entry))) << what;
    } else {
      EXPECT_TRUE(fs::is_symlink(fs::symlink_status(entry))) << what;
      EXPECT_EQ(fs::read_symlink(entry), link_target) << what;
    }
    EXPECT_EQ(outside.content(), "outside") << what;
    EXPECT_FALSE(fs::exists(outside.missing())) << what;
    fs::remove(entry);
  }
}

}  // namespace
