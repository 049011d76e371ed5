/*
 * Closes the file for real, then reports an armed error once.
 */
#include "failing_close.h"

#include <cerrno>
#include <cstdio>

#include "regular_file_writing.h"

namespace {

int next_close_error = 0;

}  // namespace

void fail_next_close(int error) { next_close_error = error; }

int close_written_file(std::FILE* file) {
  const int closed = std::fclose(file);
  if (next_close_error == 0) return closed;
  // Set after fclose, which may itself change errno.
  errno = next_close_error;
  next_close_error = 0;
  return EOF;
}
