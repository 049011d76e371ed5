#include "result_file_writability.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <string>
#include <system_error>

#include "program_folder.h"
#include "result_file_removal.h"

namespace {

// What a probe file finds in the current folder.
enum class probe_result { written, folder_closed, disk_full, quota_exhausted };

probe_result probe_of_cause(int cause) {
  if (cause == ENOSPC) return probe_result::disk_full;
  if (cause == EDQUOT) return probe_result::quota_exhausted;
  // A file size limit is met by the writes themselves, named there.
  if (cause == EFBIG) return probe_result::written;
  return probe_result::folder_closed;
}

// Makes a probe file of a name no program uses, writes one byte to it and
// removes it. A name already taken is left as it is and the next one tried.
probe_result probe_folder() {
  for (int attempt = 0; attempt < 100; ++attempt) {
    const std::string probe =
        ".kv-schreibprobe-" + std::to_string(::getpid()) + "-" + std::to_string(attempt);
    const int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW, 0600);
    if (fd < 0) {
      if (errno == EEXIST) continue;
      return probe_of_cause(errno);
    }
    // The write goes straight to the file (no buffer to flush): a full disk
    // shows here, or at the latest when the file is closed.
    const char byte = ' ';
    int cause = 0;
    if (::write(fd, &byte, 1) != 1) cause = errno;
    if (::close(fd) != 0 && cause == 0) cause = errno;
    ::unlink(probe.c_str());
    return cause == 0 ? probe_result::written : probe_of_cause(cause);
  }
  return probe_result::folder_closed;
}

std::string current_folder() {
  std::error_code ec;
  const std::filesystem::path folder = std::filesystem::current_path(ec);
  return ec ? std::string(".") : folder.string();
}

void gather_probe_fault(input_faults& faults) {
  const probe_result probe = probe_folder();
  if (probe == probe_result::written) return;
  const std::string folder = current_folder();
  std::string message = "In den Programmordner " + folder + " kann nicht geschrieben werden";
  if (probe == probe_result::disk_full) message += ": der Datentraeger ist voll";
  if (probe == probe_result::quota_exhausted) message += ": das Speicherkontingent ist erschoepft";
  add_file_fault(faults, folder, message + ".");
}

// Removes the entries of `names` that may be replaced and gathers a fault
// for every other one, in the words `cannot` gives for it.
template <typename Words>
void clear_or_gather(const std::vector<std::string>& names, const Words& cannot,
                     input_faults& faults) {
  for (const std::string& entry : remove_replaceable_entries(names)) {
    add_file_fault(faults, entry, cannot(entry));
  }
}

// A folder under a work file's name takes no work file, and what it holds is
// not the program's: named, left as it is. Every other entry of such a name
// is removed.
void clear_work_files_or_gather(const std::vector<std::string>& names, input_faults& faults) {
  for (const std::string& name : names) {
    for (const std::string& entry : find_entries_named(name)) {
      struct stat info {};
      if (::lstat(entry.c_str(), &info) != 0 || !S_ISDIR(info.st_mode)) continue;
      add_file_fault(faults, entry,
                     "Die Arbeitsdatei " + entry +
                         " kann nicht geschrieben werden: unter ihrem Namen steht ein Ordner.");
    }
  }
  remove_work_files(names);
}

}  // namespace

input_faults result_writing_faults(const input_refusal_values& values) {
  input_faults faults;
  clear_or_gather(
      values.result_files,
      [](const std::string& entry) {
        return "Die Ergebnisdatei " + entry + " kann nicht geschrieben werden.";
      },
      faults);
  clear_or_gather(values.removed_files, kept_result_file_message, faults);
  clear_work_files_or_gather(values.work_files, faults);
  gather_probe_fault(faults);
  return faults;
}

void refuse_unless_results_writable(const input_refusal_values& values) {
  refuse_result_writing_faults(values, result_writing_faults(values));
}

void refuse_result_writing_faults(const input_refusal_values& values, const input_faults& faults) {
  refuse_result_writing_if_faulty(values, faults, current_folder());
}
