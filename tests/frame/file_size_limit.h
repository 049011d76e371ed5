// Test support: a file size limit (ulimit -f) for the test process itself,
// with SIGXFSZ ignored as the programs ignore it, restored at scope end.
#pragma once

#include <sys/resource.h>

#include <csignal>

#include "file_size_signal.h"

class file_size_limit {
 public:
  explicit file_size_limit(rlim_t bytes) {
    ::getrlimit(RLIMIT_FSIZE, &previous_limit_);
    previous_handler_ = std::signal(SIGXFSZ, SIG_DFL);  // only to restore it
    ignore_file_size_signal();
    rlimit limit = previous_limit_;
    limit.rlim_cur = bytes;
    ::setrlimit(RLIMIT_FSIZE, &limit);
  }
  ~file_size_limit() {
    ::setrlimit(RLIMIT_FSIZE, &previous_limit_);
    std::signal(SIGXFSZ, previous_handler_);
  }
  file_size_limit(const file_size_limit&) = delete;
  file_size_limit& operator=(const file_size_limit&) = delete;

 private:
  rlimit previous_limit_{};
  void (*previous_handler_)(int) = SIG_DFL;
};
