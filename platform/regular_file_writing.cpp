#include "regular_file_writing.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <new>

#include "end_signals.h"
#include "written_files.h"

namespace {

// A stream without memory for itself is the program's out-of-memory end, as
// a failed operator new is.
std::FILE* stream_of(int fd) {
  std::FILE* file = ::fdopen(fd, "wb");
  while (file == nullptr && errno == ENOMEM) {
    const std::new_handler out_of_memory = std::get_new_handler();
    if (out_of_memory == nullptr) break;
    out_of_memory();
    file = ::fdopen(fd, "wb");
  }
  return file;
}

}  // namespace

std::FILE* open_regular_file_for_writing(const std::string& name, write_start start, int& error) {
  error = 0;
  struct stat entry {};
  const bool existed = ::lstat(name.c_str(), &entry) == 0;
  if (existed && !S_ISREG(entry.st_mode)) {
    error = EACCES;
    return nullptr;
  }
  // Made and recorded in one step for a signal: no file of the run exists
  // unrecorded.
  const end_signals_held held;
  // The name may change between the look and the open: O_NOFOLLOW refuses
  // a link, O_NONBLOCK keeps a FIFO from blocking, and the opened file is
  // checked again. Emptying waits until it is known to be a regular file.
  const int fd =
      ::open(name.c_str(), O_WRONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0666);
  if (fd < 0) {
    error = errno == ELOOP || errno == ENXIO || errno == EISDIR ? EACCES : errno;
    return nullptr;
  }
  struct stat opened {};
  if (::fstat(fd, &opened) != 0 || !S_ISREG(opened.st_mode)) {
    ::close(fd);
    error = EACCES;
    return nullptr;
  }
  if (!record_written_file(name)) {
    ::close(fd);
    if (!existed) ::unlink(name.c_str());
    error = ENFILE;
    return nullptr;
  }
  const int flags = ::fcntl(fd, F_GETFL);
  if (flags != -1) (void)::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
  if (start == write_start::empty && ::ftruncate(fd, 0) != 0) {
    error = errno;
    ::close(fd);
    return nullptr;
  }
  // "w" on an open descriptor neither creates nor empties anything.
  std::FILE* file = stream_of(fd);
  if (file == nullptr) {
    error = errno;
    ::close(fd);
  }
  return file;
}
