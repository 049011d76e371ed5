#include "result_file_writability.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <string>
#include <system_error>

#include "result_file_removal.h"

namespace {

// Whether a new file can be made in the current folder: a probe file of a
// name no program uses, made and removed at once.
bool folder_takes_new_files() {
  for (int attempt = 0; attempt < 100; ++attempt) {
    const std::string probe =
        ".kv-schreibprobe-" + std::to_string(::getpid()) + "-" + std::to_string(attempt);
    const int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW, 0600);
    if (fd >= 0) {
      ::close(fd);
      ::unlink(probe.c_str());
      return true;
    }
    if (errno != EEXIST) return false;
  }
  return false;
}

// A regular file (not a link) that opens for appending; a FIFO or device
// is neither opened nor waited on.
bool writable_regular_file(const std::string& entry) {
  struct stat info {};
  if (::lstat(entry.c_str(), &info) != 0) return true;  // gone meanwhile
  if (!S_ISREG(info.st_mode)) return false;
  const int fd = ::open(entry.c_str(), O_WRONLY | O_APPEND | O_NOFOLLOW | O_NONBLOCK);
  if (fd < 0) return false;
  ::close(fd);
  return true;
}

std::string current_folder() {
  std::error_code ec;
  const std::filesystem::path folder = std::filesystem::current_path(ec);
  return ec ? std::string(".") : folder.string();
}

}  // namespace

input_faults result_writing_faults(const input_refusal_values& values) {
  input_faults faults;
  if (!folder_takes_new_files()) {
    const std::string folder = current_folder();
    add_file_fault(faults, folder,
                   "In den Programmordner " + folder + " kann nicht geschrieben werden.");
  }
  for (const std::string& name : values.result_files) {
    for (const std::string& entry : result_file_entries(name)) {
      if (!writable_regular_file(entry)) {
        add_file_fault(faults, entry,
                       "Die Ergebnisdatei " + entry + " kann nicht geschrieben werden.");
      }
    }
  }
  return faults;
}

void refuse_unless_results_writable(const input_refusal_values& values) {
  refuse_input_if_faulty(values, result_writing_faults(values));
}
