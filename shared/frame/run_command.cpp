#include "run_command.h"

#include "command_line.h"

void run_command(const std::string& command_line) { (void)run_command_line(command_line); }
