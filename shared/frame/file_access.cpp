#include "file_access.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <vector>

#include "missing_data_files.h"
#include "program_folder.h"
#include "refusal_texts.h"

namespace {

// Whether the one entry of a data file's name is a regular file (a link
// followed) that opens for reading. A FIFO is never opened: its open would
// wait for a writer.
bool readable_regular_file(const std::string& entry) {
  struct stat info {};
  if (::stat(entry.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return false;
  const int fd = ::open(entry.c_str(), O_RDONLY | O_NONBLOCK);
  if (fd < 0) return false;
  ::close(fd);
  return true;
}

std::string count_word(std::size_t count) {
  return count == 2 ? std::string("Zwei") : std::to_string(count);
}

}  // namespace

file_access data_file_access(const std::string& name) {
  const std::vector<std::string> entries = find_entries_named(name);
  if (entries.empty()) return file_access::missing;
  if (entries.size() > 1) return file_access::doubled;
  return readable_regular_file(entries.front()) ? file_access::readable : file_access::unreadable;
}

file_access optional_data_file_access(const std::string& name, const std::string& missing_message) {
  const file_access access = data_file_access(name);
  if (access == file_access::missing) note_missing_data_file(name, missing_message);
  return access;
}

std::string unreadable_file_message(const std::string& name) {
  return "Die Datei " + name + " kann nicht gelesen werden.";
}

std::string unusable_file_message(const std::string& name) {
  const std::vector<std::string> entries = find_entries_named(name);
  if (entries.size() < 2) return unreadable_file_message(name);
  // The name as the program writes it first, then the others as sorted.
  std::vector<std::string> named;
  for (const std::string& entry : entries) {
    if (entry == name) named.push_back(entry);
  }
  for (const std::string& entry : entries) {
    if (entry != name) named.push_back(entry);
  }
  return count_word(entries.size()) + " Dateien heissen " + name + ": " + listed_names(named) +
         " - eine davon entfernen oder umbenennen";
}

namespace {

// The fault of a file as `access` finds it: `missing_message` (none when
// empty) for one that is not there, the unusable message for one that is
// there and cannot be read. True when it can be read.
bool gather_fault_of_access(file_access access, const std::string& name,
                            const std::string& missing_message, input_faults& faults) {
  if (access == file_access::readable) return true;
  if (access != file_access::missing) {
    add_file_fault(faults, name, unusable_file_message(name));
  } else if (!missing_message.empty()) {
    add_file_fault(faults, name, missing_message);
  }
  return false;
}

}  // namespace

bool gather_file_access_fault(const std::string& name, const std::string& missing_message,
                              input_faults& faults) {
  return gather_fault_of_access(data_file_access(name), name, missing_message, faults);
}

bool gather_optional_file_fault(const std::string& name, input_faults& faults) {
  return gather_fault_of_access(data_file_access(name), name, "", faults);
}
