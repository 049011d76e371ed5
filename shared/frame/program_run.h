// Start and end of a program run.
#pragma once

#include <string>

// Step 1 of every program: the program's own folder becomes the current
// folder, the console starts (a window where a display is available,
// headless otherwise) and the text screen is cleared. A write beyond the
// file size limit fails from then on like one to a full disk, and a signal
// that ends the run removes what it wrote (end_signals.h). Does not install
// the error handler: each program does that itself as its next step.
void start_program(int argc, char** argv);

// Normal end: the screen of each missing data file the run went on without
// (missing_data_files.h), all files closed, the window closes without a
// prompt. Exit status 0, or 1 when error screens were shown (a close that
// fails shows one).
[[noreturn]] void close_program();

// Early end: all files closed, "Press any key to continue" on the bottom
// row, one key, exit status 2.
[[noreturn]] void end_program();

// Fatal run-time errors end the program at once with a message
// (caption and text), exit status 2; no file the run wrote stays. Memory
// that runs out ends the same way ("Critical Error #1", "Out of memory"),
// from the start of the process on.
[[noreturn]] void fatal_error(const std::string& caption, const std::string& text);
