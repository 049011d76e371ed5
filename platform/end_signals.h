// A run ended from outside: Ctrl-C (SIGINT), kill (SIGTERM), a closed
// terminal (SIGHUP) or Ctrl-\ (SIGQUIT) removes the files the run has
// written (written_files.h) and then ends the program by the same signal,
// so that a shell or script sees the interruption (status 128 + signal).
// A closed pipe ends nothing: SIGPIPE is ignored, and text that cannot be
// written is dropped.
#pragma once

#include <signal.h>

// Called once at program start. A signal that is ignored then (nohup, a
// script's background job) stays ignored.
void handle_end_signals();

// Holds the end signals back on this thread while it lives: a file created
// and recorded under it is recorded before a signal can remove it, and one
// made and removed under it never stays. A thread started under it takes
// no end signal at all, so they reach the program's own thread.
class end_signals_held {
 public:
  end_signals_held();
  ~end_signals_held();
  end_signals_held(const end_signals_held&) = delete;
  end_signals_held& operator=(const end_signals_held&) = delete;

 private:
  sigset_t previous_;
};
