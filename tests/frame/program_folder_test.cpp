// The program folder as the platform layer sees it: a listing that fails is
// handed up, never taken for an empty folder, and the lock file keeps two
// runs out of one folder for as long as the first one lives.
#include "program_folder.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <vector>

#include "frame_test_support.h"

namespace {

namespace fs = std::filesystem;

using program_folder = in_temporary_folder;

std::vector<int>& listing_failures() {
  static std::vector<int> errors;
  return errors;
}

void record_listing_failure(int error) { listing_failures().push_back(error); }

// Every descriptor the soft limit leaves taken, for as long as it lives.
class descriptors_used_up {
 public:
  descriptors_used_up() {
    ::getrlimit(RLIMIT_NOFILE, &before_);
    rlimit lower = before_;
    lower.rlim_cur = 64;
    ::setrlimit(RLIMIT_NOFILE, &lower);
    for (int fd; (fd = ::dup(0)) >= 0;) taken_.push_back(fd);
  }
  ~descriptors_used_up() {
    for (const int fd : taken_) ::close(fd);
    ::setrlimit(RLIMIT_NOFILE, &before_);
  }
  descriptors_used_up(const descriptors_used_up&) = delete;
  descriptors_used_up& operator=(const descriptors_used_up&) = delete;

 private:
  rlimit before_{};
  std::vector<int> taken_;
};

TEST_F(program_folder, a_listing_that_fails_is_handed_up_with_its_cause) {
  // Guards against a listing that fails for want of a descriptor reading as
  // an empty folder: every data file "fehlt", no stale result removed.
  write_bytes("material.dat", "m");
  write_bytes("ergebnis.003", "stale");
  set_folder_listing_failure_handler(record_listing_failure);
  listing_failures().clear();
  {
    const descriptors_used_up used_up;
    (void)find_entries_named("MATERIAL.DAT");
    (void)find_entries_matching("ergebnis.*");
    (void)find_matching_files("ergebnis.*");
    (void)find_existing_file("Material.dat");  // no exact name: the folder is listed
    check_folder_listing();
  }
  EXPECT_EQ(listing_failures(), std::vector<int>(5, EMFILE));
  listing_failures().clear();
  EXPECT_EQ(find_entries_named("MATERIAL.DAT"), std::vector<std::string>{"material.dat"});
  check_folder_listing();
  EXPECT_TRUE(listing_failures().empty());
  set_folder_listing_failure_handler(nullptr);
}

TEST_F(program_folder, a_file_that_wants_a_free_descriptor_refuses_the_run_naming_it) {
  // Guards against a data file that is there read with an error screen per
  // read (216 for the ground slab) or called missing, when it only wants a
  // free descriptor.
  write_bytes("material.dat", "m\r\n");
  EXPECT_EXIT(
      {
        refusal_screen_on_standard_error();
        // Read once with descriptors to spare, as the check before the
        // design does: the sanitizers' type check of the stream needs one of
        // its own the first time it meets the type.
        open_file("material.dat", file_mode::reading, 2);
        close_file(2);
        // The descriptors are given back before the end of the process: the
        // leak check of a sanitizer build needs one.
        static descriptors_used_up* used_up = nullptr;
        used_up = new descriptors_used_up;
        std::atexit([] { delete used_up; });
        open_file("material.dat", file_mode::reading, 2);
        std::_Exit(9);
      },
      ::testing::ExitedWithCode(2),
      screen_pattern(
          "Die Datei material.dat kann nicht gelesen werden: es sind zu viele Dateien geoeffnet."));
}

// A process that takes the lock of the current folder and says whether it
// got it ('+') or was refused ('-'); with `hold`, it lives on, holding what
// it took, until it is killed.
class lock_taker {
 public:
  explicit lock_taker(bool hold) {
    int report[2];
    if (::pipe(report) != 0) return;
    child_ = ::fork();
    if (child_ == 0) {
      ::close(report[0]);
      const char answer = lock_program_folder() ? '+' : '-';
      if (::write(report[1], &answer, 1) != 1) ::_exit(1);
      if (!hold) ::_exit(0);
      for (;;) ::pause();
    }
    ::close(report[1]);
    if (::read(report[0], &answer_, 1) != 1) answer_ = '?';
    ::close(report[0]);
  }
  ~lock_taker() { kill(); }
  lock_taker(const lock_taker&) = delete;
  lock_taker& operator=(const lock_taker&) = delete;

  char answer() const { return answer_; }
  void kill() {
    if (child_ <= 0) return;
    ::kill(child_, SIGKILL);
    ::waitpid(child_, nullptr, 0);
    child_ = -1;
  }

 private:
  pid_t child_ = -1;
  char answer_ = '?';
};

TEST_F(program_folder, a_second_holder_is_refused_and_a_killed_holder_leaves_no_lock) {
  // Guards against two runs writing one folder's files at once, and against
  // a run ended by SIGKILL (or a power loss) keeping every later run out.
  lock_taker first(true);
  ASSERT_EQ(first.answer(), '+');
  EXPECT_TRUE(fs::is_regular_file(program_folder_lock_file));
  EXPECT_EQ(lock_taker(false).answer(), '-');
  EXPECT_EQ(lock_taker(false).answer(), '-');
  first.kill();
  EXPECT_EQ(lock_taker(false).answer(), '+');
  // The lock file stays: no run makes it anew or takes it for a result.
  EXPECT_TRUE(fs::is_regular_file(program_folder_lock_file));
}

TEST_F(program_folder, a_lock_file_that_cannot_be_opened_lets_the_run_go_on_with_a_note) {
  // A link under the lock file's name is never followed, like a result
  // file's: the run goes on, unlocked, and says so on standard error.
  fs::create_symlink("elsewhere.lock", program_folder_lock_file);
  EXPECT_EXIT(
      {
        const bool locked = lock_program_folder();
        std::_Exit(locked && !fs::exists("elsewhere.lock") ? 0 : 9);
      },
      ::testing::ExitedWithCode(0),
      "\\.kv-statik\\.lock: kann nicht zum Schreiben geoeffnet werden - ein zweiter Lauf im "
      "Programmordner wird nicht abgewiesen");
}

}  // namespace
