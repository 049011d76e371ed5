// A write beyond the file size limit (ulimit -f) must fail like a write to
// a full disk, reported and survived, instead of killing the process with
// SIGXFSZ halfway through a result file.
#pragma once

// Called once at program start.
void ignore_file_size_signal();
