#include "missing_data_files.h"

#include "input_refusal.h"
#include "program_folder.h"
#include "runtime_error.h"

namespace {

struct missing_data_file {
  std::string name;
  std::string message;
  double label_number = 0;  // the step the program had passed when it missed the file
  bool reported = false;
};

// In the order the files were first missed.
std::vector<missing_data_file>& missing_files() {
  static std::vector<missing_data_file> files;
  return files;
}

bool noted_missing(const std::string& name) {
  for (const missing_data_file& file : missing_files()) {
    if (same_name_ignoring_case(file.name, name)) return true;
  }
  return false;
}

}  // namespace

void note_missing_data_file(const std::string& name, const std::string& message) {
  if (noted_missing(name)) return;
  missing_files().push_back({name, message, runtime_errors().last_label_number});
}

std::vector<std::string> missing_data_file_notes() {
  std::vector<std::string> notes;
  for (const missing_data_file& file : missing_files()) notes.push_back("Hinweis: " + file.message);
  return notes;
}

void report_missing_data_files() {
  runtime_error_state& state = runtime_errors();
  const double label_number = state.last_label_number;
  for (missing_data_file& file : missing_files()) {
    if (file.reported) continue;
    file.reported = true;
    // The screen names the file and what the run did without it: the
    // request to check the input would send the user to the wrong file.
    state.last_label_number = file.label_number;
    raise_runtime_error(missing_data_file_error, screen_message_lines(file.message));
  }
  state.last_label_number = label_number;
}

void forget_missing_data_files() { missing_files().clear(); }
