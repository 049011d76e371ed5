// The suite's command lines, done by our own file code: no shell is started.
//   "cmd /c copy A B"        copies A onto B
//   "cmd /c copy A+B+C D"    joins A, B and C into D, byte for byte
// Anything else is refused with one line on standard error.
#pragma once

#include <string>

// Returns true when the command did what it says.
bool run_command_line(const std::string& line);
