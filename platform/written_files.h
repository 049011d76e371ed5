// The files this run has written in the program folder, by name: every
// file it opened for writing or renamed onto, work files included. A run
// ended from outside (a signal, a closed window, out of memory) removes
// them, so that no cut result stays under its name. The names stand in a
// fixed table that a signal handler may read: recording one allocates
// nothing after the start, and removing them allocates nothing at all.
#pragma once

#include <string>

// Adds a bare name (once); false when the table has no room for it, or the
// name is longer than a folder entry may be. The name is whole in the table
// before it counts, so a signal between the two sees the table as it was.
bool record_written_file(const std::string& name);

// Unlinks every recorded name from the current folder. Async-signal-safe:
// no allocation, no lock, only unlink(2).
void remove_written_files();

// Forgets every name: what stays is whole (the end of a run), or a new run
// in the same process begins (the unit tests).
void forget_written_files();
