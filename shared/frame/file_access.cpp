#include "file_access.h"

#include <cstdio>
#include <optional>

#include "program_folder.h"

file_access data_file_access(const std::string& name) {
  const std::optional<std::string> found = find_existing_file(name);
  if (!found) return file_access::missing;
  std::FILE* file = std::fopen(found->c_str(), "rb");
  if (file == nullptr) return file_access::unreadable;
  std::fclose(file);
  return file_access::readable;
}

file_access optional_data_file_access(const std::string& name) {
  const file_access access = data_file_access(name);
  if (access != file_access::missing) return access;
  return find_entries_named(name).empty() ? file_access::missing : file_access::unreadable;
}

std::string unreadable_file_message(const std::string& name) {
  return "Die Datei " + name + " kann nicht gelesen werden.";
}

namespace {

// The fault of a file as `access` finds it: `missing_message` (none when
// empty) for one that is not there, the unreadable message for one that
// cannot be read. True when it can be read.
bool gather_fault_of_access(file_access access, const std::string& name,
                            const std::string& missing_message, input_faults& faults) {
  if (access == file_access::readable) return true;
  if (access == file_access::unreadable) {
    add_file_fault(faults, name, unreadable_file_message(name));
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
  return gather_fault_of_access(optional_data_file_access(name), name, "", faults);
}
