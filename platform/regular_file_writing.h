// Opening a file of the current folder for writing. Only a regular file is
// ever written: a name that exists as a symbolic link, a FIFO, a folder or a
// device is refused as a write-protected file would be (EACCES), so that no
// write reaches outside the program folder through a link and no open waits
// for the reader of a FIFO.
#pragma once

#include <cstdio>
#include <string>

enum class write_start {
  empty,       // the file is created, or emptied if it exists
  first_byte,  // the file is created, or written over from its first byte
};

// The open file, or nullptr with the cause (an errno value) in `error`.
std::FILE* open_regular_file_for_writing(const std::string& name, write_start start, int& error);

// Closes a file opened above; 0, or EOF with the cause in errno when what it
// holds may not have reached the disk (a write-back error of a network file
// system or a quota shows only here). Defined in a file of its own, so that
// a test can link a close of its own in its place.
int close_written_file(std::FILE* file);
