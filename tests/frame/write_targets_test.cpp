// Writing onto names that exist as something other than a regular file of
// the program folder: a symbolic link (to a file outside, or dangling), a
// FIFO, a folder. Such an open or copy must neither follow nor block: the
// open fails with error 70 (access denied), the copy fails with its message
// line, and nothing outside the folder changes.
#include <sys/stat.h>

#include <filesystem>
#include <functional>

#include "command_line.h"
#include "frame_test_support.h"
#include "outside_file.h"

namespace {

namespace fs = std::filesystem;

struct non_regular_name {
  const char* what;
  std::function<void(const outside_file&, const std::string&)> make;
};

const non_regular_name non_regular_names[] = {
    {"link to a file outside",
     [](const outside_file& o, const std::string& name) { fs::create_symlink(o.path(), name); }},
    {"dangling link",
     [](const outside_file& o, const std::string& name) { fs::create_symlink(o.missing(), name); }},
    {"FIFO", [](const outside_file&, const std::string& name) { ::mkfifo(name.c_str(), 0644); }},
    {"folder", [](const outside_file&, const std::string& name) { fs::create_directory(name); }},
};

// The entry is still what it was made as, and the outside is untouched.
void expect_unchanged(const outside_file& outside, const std::string& name, const char* what) {
  EXPECT_FALSE(fs::is_regular_file(fs::symlink_status(name))) << what;
  EXPECT_EQ(outside.content(), "outside") << what;
  EXPECT_FALSE(fs::exists(outside.missing())) << what;
}

using write_targets = in_temporary_folder;

TEST_F(write_targets, opening_for_writing_fails_with_access_denied) {
  for (const file_mode mode : {file_mode::writing, file_mode::binary}) {
    for (const non_regular_name& entry : non_regular_names) {
      const outside_file outside;
      entry.make(outside, "ergebnis.003");
      recorded_errors().clear();
      forget_result_file_faults();  // each entry as in a run of its own
      open_file("ergebnis.003", mode, result_channel);
      EXPECT_EQ(recorded_errors(), (std::vector<int>{70})) << entry.what;
      EXPECT_FALSE(file_is_open(result_channel)) << entry.what;
      // The write is dropped: the file's one screen has been shown.
      EXPECT_FALSE(print_file(result_channel, "x", false, false, true));
      EXPECT_EQ(recorded_errors(), (std::vector<int>{70})) << entry.what;
      close_file(result_channel);
      expect_unchanged(outside, "ergebnis.003", entry.what);
      fs::remove("ergebnis.003");
    }
  }
}

TEST_F(write_targets, a_link_in_other_case_is_not_followed_either) {
  const outside_file outside;
  fs::create_symlink(outside.path(), "ERGEBNIS.001");
  open_file("ergebnis.001", file_mode::writing, result_channel);
  EXPECT_EQ(recorded_errors(), (std::vector<int>{70}));
  EXPECT_EQ(outside.content(), "outside");
}

TEST_F(write_targets, a_copy_onto_them_fails_and_the_program_sees_nothing) {
  write_bytes("kv-bp-1.jpg", "picture");
  for (const non_regular_name& entry : non_regular_names) {
    const outside_file outside;
    entry.make(outside, "kv-bopla.jpg");
    EXPECT_FALSE(run_command_line("cmd /c copy kv-bp-1.jpg kv-bopla.jpg")) << entry.what;
    expect_unchanged(outside, "kv-bopla.jpg", entry.what);
    fs::remove("kv-bopla.jpg");
  }
  EXPECT_TRUE(recorded_errors().empty());
}

TEST_F(write_targets, deleting_by_pattern_leaves_links_and_fifos_alone) {
  const outside_file outside;
  fs::create_symlink(outside.path(), "kv-bopla.jpg");
  ::mkfifo("TQ-DLT.123", 0644);
  write_bytes("tq-dlt.222", "");
  delete_files("kv-bopla.jpg");  // only a link matches: as if nothing did, 53
  delete_files("tq-dlt.*");
  EXPECT_EQ(recorded_errors(), (std::vector<int>{53}));
  EXPECT_TRUE(fs::is_symlink(fs::symlink_status("kv-bopla.jpg")));
  EXPECT_TRUE(fs::is_fifo(fs::symlink_status("TQ-DLT.123")));
  EXPECT_FALSE(fs::exists("tq-dlt.222"));
  EXPECT_EQ(outside.content(), "outside");
}

}  // namespace
