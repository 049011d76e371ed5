// Runs one of the suite's command lines and waits for its end. A copy whose
// destination is not written whole (its source missing or unreadable, the
// destination not creatable or cut) is a result file's fault: one error
// screen naming the destination, which the run then does not keep.
#pragma once

#include <string>

void run_command(const std::string& command_line);
