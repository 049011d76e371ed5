#include "handover_file_check.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "contact_plate_refusal.h"
#include "file_access.h"
#include "handover_value_refusal.h"
#include "input_refusal.h"
#include "plate_input.h"
#include "refusal_texts.h"
#include "value_line_check.h"
#include "wll_file.h"

namespace {

constexpr float last_suspended_system_type = 6;

// The load hand-over files that input mode 1 would read and cannot, each
// list in pass order.
struct unusable_handover_files {
  // Not in the program folder: "KP2max.wll" and "KP2min.wll" always, and
  // "KP1max.wll" where line 2 of a readable "KP2min.wll" (the canopy's
  // system type) is a suspended type, 4 to 6.
  std::vector<std::string> missing;
  // In the folder but not open for reading, or there twice in names that
  // differ in case only (an unreadable "KP2min.wll" leaves the need of
  // "KP1max.wll" open: it is not looked at).
  std::vector<std::string> unreadable;

  bool empty() const { return missing.empty() && unreadable.empty(); }
};

struct handover_file_check {
  unusable_handover_files files;
  // Of the files that were read, in pass order and line order: each a fault
  // of its file with its whole message ("Lastdatei KP2max.wll, Zeile 3:
  // ..."), a line that does not hold what the format says (read_wll_file)
  // or a value refused (handover_value_refusal.h).
  input_faults content;
};

// Whether the canopy of a file's clean line 2 is suspended, so that the
// passes go on to "KP1max.wll".
bool needs_upper_plate(const wll_record& kp2_min, const wll_clean_lines& clean) {
  const auto type_line = static_cast<std::size_t>(wll_line_number(&wll_record::canopy_system_type));
  return clean.at(type_line) && kp2_min.canopy_system_type >= first_suspended_system_type &&
         kp2_min.canopy_system_type <= last_suspended_system_type;
}

// Notes a file that the passes need and cannot read; true when it can be read.
bool can_read(const char* name, unusable_handover_files& files) {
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
}

// Reads one file into `record`, its faulty lines and refused values gathered
// into `faults` as messages of the file, in line order; returns which lines
// read cleanly.
wll_clean_lines read_and_check(const char* name, wll_record& record, input_faults& faults) {
  input_faults of_file;
  const wll_clean_lines clean = read_wll_file(name, record, of_file);
  add_refused_handover_values(record, name, clean, of_file);
  std::stable_sort(
      of_file.found.begin(), of_file.found.end(),
      [](const input_fault& a, const input_fault& b) { return a.line_number < b.line_number; });
  for (const input_fault& fault : of_file.found) {
    add_file_fault(faults, name, handover_fault_message(fault));
  }
  return clean;
}

// The messages for the files that cannot be read (not empty), each
// beginning with the line of "kv_konta.inp" or the files it concerns: on the
// input mode's line, that input mode 1 reads the canopy's loads; which files
// lack, with why KP1max.wll is needed and that a canopy run in the same
// folder writes them; then each file that cannot be read.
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

// The last message of a refusal of a file's content: the canopy writes the
// files from "kv_vorda.inp", so that is where to change a value, and a
// canopy run writes them anew.
std::string handover_source_line() {
  return std::string("Die Lastdateien schreibt das Vordachprogramm aus ") + canopy_input_file_name +
         ": die Eingabe dort aendern und das Vordachprogramm erneut rechnen lassen.";
}

// Reads the files that the passes would read into `records` (pass 1 to 3)
// and gathers what is wrong with them; a file that is missing or cannot be
// read leaves its record as it was.
handover_file_check check_handover_files(std::array<wll_record, 3>& records) {
  handover_file_check check;
  if (can_read(kp2_max_file_name, check.files)) {
    read_and_check(kp2_max_file_name, records[0], check.content);
  }
  // A "KP2min.wll" that cannot be read leaves the need of "KP1max.wll" open.
  if (!can_read(kp2_min_file_name, check.files)) return check;
  const wll_clean_lines kp2_min_clean =
      read_and_check(kp2_min_file_name, records[1], check.content);
  if (needs_upper_plate(records[1], kp2_min_clean) && can_read(kp1_max_file_name, check.files)) {
    read_and_check(kp1_max_file_name, records[2], check.content);
  }
  return check;
}

}  // namespace

void read_and_check_handover_files(contact_plate_program& program) {
  const handover_file_check check = check_handover_files(program.handover);
  input_faults faults;
  if (!check.files.empty()) {
    for (const std::string& line :
         unusable_handover_file_lines(check.files, program.typed.input_mode)) {
      add_file_fault(faults, contact_plate_input_name, line);
    }
  }
  if (!check.content.found.empty()) {
    faults.found.insert(faults.found.end(), check.content.found.begin(), check.content.found.end());
    // The files are the canopy's: the refusal ends where to change them.
    add_file_fault(faults, faults.found.back().file_name, handover_source_line());
  }
  refuse_input_if_faulty(contact_plate_refusal(), faults);
}
