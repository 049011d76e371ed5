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

bool gather_file_access_fault(const std::string& name, const std::string& missing_message,
                              input_faults& faults) {
  switch (data_file_access(name)) {
    case file_access::missing:
      add_file_fault(faults, name, missing_message);
      return false;
    case file_access::unreadable:
      add_file_fault(faults, name, unreadable_file_message(name));
      return false;
    case file_access::readable:
      break;
  }
  return true;
}

bool gather_optional_file_fault(const std::string& name, input_faults& faults) {
  switch (optional_data_file_access(name)) {
    case file_access::missing:
      return false;
    case file_access::unreadable:
      add_file_fault(faults, name, unreadable_file_message(name));
      return false;
    case file_access::readable:
      break;
  }
  return true;
}
