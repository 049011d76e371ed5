#include "input_faults.h"

#include <algorithm>
#include <cstdio>
#include <optional>

#include "program_folder.h"
#include "text_files.h"

namespace {

// The name a fault's file goes by on the screen: the program's own name for
// its input file, else the name the folder gives it.
std::string shown_file_name(const input_refusal_values& values, const std::string& file_name) {
  if (same_name_ignoring_case(file_name, values.input_file_name)) return values.input_file_name;
  return file_name;
}

// The faults' files in screen order: the input file first, then the others
// in the order they were read.
std::vector<std::string> fault_files(const input_refusal_values& values,
                                     const input_faults& faults) {
  std::vector<std::string> files;
  const auto add = [&files](const std::string& name) {
    if (std::find(files.begin(), files.end(), name) == files.end()) files.push_back(name);
  };
  for (const input_fault& fault : faults.found) {
    if (shown_file_name(values, fault.file_name) == values.input_file_name) {
      add(values.input_file_name);
      break;
    }
  }
  for (const input_fault& fault : faults.found) add(shown_file_name(values, fault.file_name));
  return files;
}

}  // namespace

void add_input_fault(input_faults& faults, const std::string& file_name,
                     const std::string& message) {
  faults.found.push_back({file_name, message});
}

void refuse_input_if_faulty(const input_refusal_values& values, const input_faults& faults) {
  if (faults.found.empty()) return;
  const std::vector<std::string> files = fault_files(values, faults);
  std::vector<std::string> messages;
  for (const std::string& file : files) {
    for (const input_fault& fault : faults.found) {
      if (shown_file_name(values, fault.file_name) != file) continue;
      // A line's message names its file where two files have faults; a
      // message about a whole file names it already.
      const bool names_a_line = fault.message.rfind("Zeile ", 0) == 0;
      messages.push_back(files.size() > 1 && names_a_line ? file + ", " + fault.message
                                                          : fault.message);
    }
  }
  refuse_input(values, listed_names(files), messages);
}

file_access data_file_access(const std::string& name) {
  const std::optional<std::string> found = find_existing_file(name);
  if (!found) return file_access::missing;
  std::FILE* file = std::fopen(found->c_str(), "rb");
  if (file == nullptr) return file_access::unreadable;
  std::fclose(file);
  return file_access::readable;
}

std::string unreadable_file_message(const std::string& name) {
  return "Die Datei " + name + " kann nicht gelesen werden.";
}

bool file_has_ended(const input_faults& faults, const std::string& file_name) {
  return std::find(faults.ended_files.begin(), faults.ended_files.end(), file_name) !=
         faults.ended_files.end();
}

bool gather_file_access_fault(const std::string& name, const std::string& missing_message,
                              input_faults& faults) {
  switch (data_file_access(name)) {
    case file_access::missing:
      add_input_fault(faults, name, missing_message);
      return false;
    case file_access::unreadable:
      add_input_fault(faults, name, unreadable_file_message(name));
      return false;
    case file_access::readable:
      break;
  }
  return true;
}

void refuse_unless_input_file_readable(const input_refusal_values& values,
                                       const input_faults& faults) {
  input_faults all = faults;
  const std::string& name = values.input_file_name;
  if (gather_file_access_fault(name, "Die Eingabedatei " + name + " fehlt im Programmordner.",
                               all)) {
    return;
  }
  refuse_input_if_faulty(values, all);
}
