// Runs ended from outside, each in a fresh copy of the sample program
// folder: a signal sent while the program waits at a key pause with its
// results half written, a signal that the run started with ignored, and a
// reader of its output that is gone from the start.
#include <gtest/gtest.h>
#include <signal.h>

#include <cstring>
#include <ostream>
#include <string>

#include "program_folder_fixture.h"
#include "program_run_in_background.h"
#include "whole_run.h"

namespace {

struct interrupted_run {
  const char* program;
  int signal_number;
};

void PrintTo(const interrupted_run& run, std::ostream* os) {
  *os << run.program << " " << ::strsignal(run.signal_number);
}

// The names of the files a run left or changed.
std::string names_of(const folder_files& files) {
  std::string names;
  for (const auto& [name, bytes] : files) names += name + " ";
  return names;
}

class end_signal_run : public ::testing::TestWithParam<interrupted_run> {};

TEST_P(end_signal_run, removes_what_the_run_wrote_and_ends_by_the_signal) {
  // Guards against a cut listing (the staircase's at 1,339 of 3,984 bytes)
  // or the beam's work files staying under their names after Ctrl-C, kill,
  // a closed terminal or Ctrl-\, and against an exit status that hides the
  // interruption from a script (130, 143, 129, 131 in a shell).
  const interrupted_run& param = GetParam();
  temporary_program_folder folder;
  folder.add_program(param.program);
  folder.add_all_sample_files();
  const whole_run before{regular_files(folder.path(), param.program), {}};
  program_run_in_background run(folder, param.program, true);
  ASSERT_TRUE(run.wait_for_key_wait(60));
  EXPECT_FALSE(files_of_the_run(folder.path(), param.program, before).empty())
      << "nothing written before the key pause";
  run.send_signal(param.signal_number);
  const program_run_result ended = run.finish();
  EXPECT_EQ(ended.end_signal, param.signal_number) << ended.exit_status << "\n"
                                                   << ended.standard_error;
  EXPECT_EQ(names_of(files_of_the_run(folder.path(), param.program, before)), "");
}

INSTANTIATE_TEST_SUITE_P(
    runs, end_signal_run,
    ::testing::Values(interrupted_run{"staircase", SIGINT}, interrupted_run{"staircase", SIGTERM},
                      interrupted_run{"staircase", SIGHUP}, interrupted_run{"staircase", SIGQUIT},
                      interrupted_run{"beam", SIGINT}, interrupted_run{"retaining_wall", SIGTERM}));

TEST(end_signal_ignored_at_start, stays_ignored_and_the_run_ends_whole) {
  // Guards against a handler that takes over a signal the run was started
  // without (nohup, a script's background job): the run goes on to its end.
  const whole_run whole = run_without_faults("staircase");
  temporary_program_folder folder;
  folder.add_program("staircase");
  folder.add_all_sample_files();
  program_run_in_background run(folder, "staircase", true, {SIGINT, SIGQUIT, SIGHUP});
  ASSERT_TRUE(run.wait_for_key_wait(60));
  for (const int signal_number : {SIGINT, SIGQUIT, SIGHUP}) run.send_signal(signal_number);
  const program_run_result ended = run.finish();
  EXPECT_EQ(ended.end_signal, 0);
  EXPECT_EQ(ended.exit_status, 0);
  EXPECT_TRUE(files_of_the_run(folder.path(), "staircase", whole) == whole.results);
}

class closed_output_run : public ::testing::TestWithParam<const char*> {};

TEST_P(closed_output_run, goes_on_to_its_end_with_whole_results) {
  // Guards against `PROGRAM | true` ending the run by SIGPIPE (status 141)
  // with a cut listing: screen text that cannot be written is dropped.
  const char* program = GetParam();
  const whole_run whole = run_without_faults(program);
  temporary_program_folder folder;
  folder.add_program(program);
  folder.add_all_sample_files();
  folder.close_standard_output_reader(true);
  const program_run_result ended = folder.run(program);
  EXPECT_EQ(ended.end_signal, 0);
  EXPECT_EQ(ended.exit_status, 0) << ended.standard_error;
  EXPECT_TRUE(files_of_the_run(folder.path(), program, whole) == whole.results);
}

INSTANTIATE_TEST_SUITE_P(programs, closed_output_run, ::testing::Values("staircase", "building"));

}  // namespace
