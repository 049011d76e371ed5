/*
 * Cleans up written files when an end signal arrives, then lets the same signal end the process.
 * The handler and the holding class share one signal set, so a held section blocks exactly the
 * signals that trigger the removal.
 */
#include "end_signals.h"

#include <pthread.h>

#include "written_files.h"

namespace {

constexpr int end_signals[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT};

sigset_t end_signal_set() {
  sigset_t set;
  sigemptyset(&set);
  for (const int signal_number : end_signals) sigaddset(&set, signal_number);
  return set;
}

// Async-signal-safe throughout: the removal unlinks names of a fixed table.
void end_by_signal(int signal_number) {
  remove_written_files();
  struct sigaction default_action {};
  default_action.sa_handler = SIG_DFL;
  sigemptyset(&default_action.sa_mask);
  ::sigaction(signal_number, &default_action, nullptr);
  // A signal is blocked while its handler runs, so raise alone would leave it pending. The default
  // action must already be in place, or the handler would be entered again.
  sigset_t only;
  sigemptyset(&only);
  sigaddset(&only, signal_number);
  ::pthread_sigmask(SIG_UNBLOCK, &only, nullptr);
  ::raise(signal_number);
}

}  // namespace

void handle_end_signals() {
  struct sigaction ignore {};
  ignore.sa_handler = SIG_IGN;
  sigemptyset(&ignore.sa_mask);
  ::sigaction(SIGPIPE, &ignore, nullptr);
  struct sigaction handler {};
  handler.sa_handler = end_by_signal;
  handler.sa_mask = end_signal_set();  // one removal, not one inside another
  for (const int signal_number : end_signals) {
    struct sigaction current {};
    if (::sigaction(signal_number, nullptr, &current) != 0) continue;
    if (current.sa_handler == SIG_IGN) continue;
    ::sigaction(signal_number, &handler, nullptr);
  }
}

end_signals_held::end_signals_held() {
  const sigset_t held = end_signal_set();
  ::pthread_sigmask(SIG_BLOCK, &held, &previous_);
}

// Restores the saved mask rather than unblocking, so nested holds keep the signals blocked until
// the outermost one ends.
end_signals_held::~end_signals_held() { ::pthread_sigmask(SIG_SETMASK, &previous_, nullptr); }
