#include "file_size_signal.h"

#include <csignal>

// With the signal ignored, the write returns EFBIG instead.
void ignore_file_size_signal() { std::signal(SIGXFSZ, SIG_IGN); }
