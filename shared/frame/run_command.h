// Runs one of the suite's command lines and waits for its end. Nothing is
// reported back to the program: a failed copy leaves only its message line.
#pragma once

#include <string>

void run_command(const std::string& command_line);
