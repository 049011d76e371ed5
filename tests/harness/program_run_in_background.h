// End-to-end test support: a program started headless in a program folder
// and left running, its standard input held open by the test, so that a
// second run can be started beside it while it waits for a key.
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string>
#include <vector>

#include "program_folder_fixture.h"

class program_run_in_background {
 public:
  // Starts `program` of `folder` with DISPLAY unset; its output goes to
  // files outside the folder. With `hold_input` its standard input stays
  // open until finish(), so that its first key wait waits; without it the
  // input ends at once. The signals `ignored` it starts with ignored (as a
  // script's background job starts with SIGINT and SIGQUIT ignored); the
  // other end signals with their default action.
  program_run_in_background(const temporary_program_folder& folder, const std::string& program,
                            bool hold_input, const std::vector<int>& ignored = {});
  ~program_run_in_background();
  program_run_in_background(const program_run_in_background&) = delete;
  program_run_in_background& operator=(const program_run_in_background&) = delete;

  // Waits (up to `timeout_seconds`) until the program reads its standard
  // input: it waits for a key. False when it ended or the time ran out.
  bool wait_for_key_wait(int timeout_seconds) const;

  // Sends it a signal.
  void send_signal(int signal_number) const;

  // The process of the run, while it runs.
  pid_t pid() const { return child_; }

  // Ends its input, waits for its end (killed after `timeout_seconds`) and
  // returns what it printed and its exit status.
  program_run_result finish(int timeout_seconds = 120);

 private:
  pid_t child_ = -1;
  int input_ = -1;  // the writing end of its standard input
  std::filesystem::path output_folder_;
};
