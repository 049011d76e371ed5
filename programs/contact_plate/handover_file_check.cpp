#include "handover_file_check.h"

#include <algorithm>

#include "contact_plate_refusal.h"
#include "file_access.h"
#include "input_faults.h"
#include "input_refusal.h"
#include "text_files.h"
#include "value_line_check.h"
#include "wll_file.h"

namespace {

// Line 2 of a readable "KP2min.wll", read as the pass reads it (after the
// title line, one number); a file that ends before it gives 0, without an
// error screen here: the pass reports its short file itself.
float canopy_system_type_of_kp2_min() {
  const int file_number = free_file_number();
  open_file(kp2_min_file_name, file_mode::reading, file_number);
  float system_type = 0;
  std::string title;
  if (!end_of_file(file_number)) line_input(file_number, title);
  if (!end_of_file(file_number)) system_type = input_number(file_number);
  close_file(file_number);
  return system_type;
}

}  // namespace

unusable_handover_files find_unusable_handover_files() {
  unusable_handover_files files;
  const auto look_at = [&files](const char* name) {
    switch (data_file_access(name)) {
      case file_access::missing:
        files.missing.emplace_back(name);
        return false;
      case file_access::doubled:
      case file_access::unreadable:
        files.unreadable.emplace_back(name);
        return false;
      case file_access::readable:
        break;
    }
    return true;
  };
  look_at(kp2_max_file_name);
  if (look_at(kp2_min_file_name) &&
      canopy_system_type_of_kp2_min() >= first_suspended_system_type) {
    look_at(kp1_max_file_name);
  }
  return files;
}

std::vector<std::string> unusable_handover_file_lines(const unusable_handover_files& files,
                                                      const labelled_number& input_mode) {
  std::vector<std::string> lines = {
      line_and_label(input_mode.line_number, input_mode.label) +
      ": Eingabeart 1 liest die Weiterleitungslasten des Vordachprogramms."};
  const std::vector<std::string>& missing = files.missing;
  if (!missing.empty()) {
    // One message about the missing files, which it names first.
    std::string line =
        missing.size() == 1
            ? "Die Lastdatei " + missing.front() + " fehlt im Programmordner."
            : "Die Lastdateien " + listed_names(missing) + " fehlen im Programmordner.";
    if (std::find(missing.begin(), missing.end(), kp1_max_file_name) != missing.end()) {
      // GCC 12: a character before a text, not a literal (cmake/gcc12_work_arounds.md).
      line += ' ' + std::string(kp2_min_file_name) +
              " gehoert zu einem abgehaengten Vordach (Systemtyp 4 bis 6).";
    }
    lines.push_back(line + " Ein Vordachlauf (kv_vorda.inp) im selben Ordner schreibt sie.");
  }
  for (const std::string& name : files.unreadable) lines.push_back(unusable_file_message(name));
  return lines;
}

void refuse_unusable_handover_files(const labelled_number& input_mode) {
  const unusable_handover_files files = find_unusable_handover_files();
  if (files.empty()) return;
  refuse_input(contact_plate_refusal(), unusable_handover_file_lines(files, input_mode));
}
