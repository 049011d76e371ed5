// The suite's command lines, done by our own file code: no shell is started.
//   "cmd /c copy A B"        copies A onto B
//   "cmd /c copy A+B+C D"    joins A, B and C into D, byte for byte
// Anything else is refused with one line on standard error. A source is
// missing only when no entry bears its name; one that is no regular file
// cannot be read. The source of a copy (an installed picture) is read
// through a link as a data file is; the parts of a join (the run's own
// files) never are.
#pragma once

#include <string>

// What a command line did: done, or what kept its destination from being
// written whole (a refused command line writes nothing).
enum class copy_fault {
  none,
  refused,             // not one of the suite's command lines, or a bad file name
  source_missing,      // no entry of the folder bears a source's name
  source_unreadable,   // a source cannot be read
  target_not_created,  // the destination cannot be opened for writing
  target_cut,          // writing the destination failed; what was written is removed
};

struct command_outcome {
  copy_fault fault = copy_fault::none;
  std::string target;  // the destination as the folder names it
  std::string source;  // the source that is missing or cannot be read
  int error = 0;       // errno of the failed open or write of the destination
};

// Does the command line; each fault also leaves its line on standard error.
command_outcome do_command_line(const std::string& line);

// Returns true when the command did what it says.
bool run_command_line(const std::string& line);
