#include "handover_file_check.h"

#include <algorithm>

#include "input_refusal.h"
#include "plate_input.h"
#include "stud_count_refusal.h"
#include "text_files.h"
#include "wll_file.h"

namespace {

// Line 2 of a present "KP2min.wll", read as the pass reads it (after the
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

// "A", "A und B", "A, B und C".
std::string name_list(const std::vector<std::string>& names) {
  std::string text;
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (i > 0) text += i + 1 == names.size() ? " und " : ", ";
    text += names[i];
  }
  return text;
}

}  // namespace

void refuse_missing_contact_plate_input() {
  refuse_missing_input_file(contact_plate_input_name, contact_plate_not_computed,
                            contact_plate_result_files);
}

std::vector<std::string> missing_handover_files() {
  std::vector<std::string> missing;
  if (!file_exists(kp2_max_file_name)) missing.emplace_back(kp2_max_file_name);
  if (!file_exists(kp2_min_file_name)) {
    missing.emplace_back(kp2_min_file_name);
  } else if (canopy_system_type_of_kp2_min() >= first_suspended_system_type &&
             !file_exists(kp1_max_file_name)) {
    missing.emplace_back(kp1_max_file_name);
  }
  return missing;
}

std::vector<std::string> missing_handover_file_lines(const std::vector<std::string>& missing) {
  std::vector<std::string> lines = {
      "Eingabeart 1 liest die Weiterleitungslasten des Vordachprogramms.",
      missing.size() == 1 ? "Die Lastdatei " + missing.front() + " fehlt im Programmordner."
                          : "Die Lastdateien " + name_list(missing) + " fehlen im Programmordner."};
  if (std::find(missing.begin(), missing.end(), kp1_max_file_name) != missing.end()) {
    lines.push_back(std::string(kp2_min_file_name) +
                    " gehoert zu einem abgehaengten Vordach (Systemtyp 4 bis 6).");
  }
  lines.emplace_back("Ein Vordachlauf (kv_vorda.inp) im selben Ordner schreibt sie.");
  return lines;
}

void refuse_missing_handover_files() {
  const std::vector<std::string> missing = missing_handover_files();
  if (missing.empty()) return;
  refuse_input(contact_plate_input_name, missing_handover_file_lines(missing),
               contact_plate_not_computed, contact_plate_result_files);
}
