#include "price_file.h"

#include <algorithm>
#include <iterator>
#include <string>

#include "file_access.h"
#include "input_readers.h"
#include "price_value_checks.h"
#include "text_files.h"

namespace {

// Numbers that open a group of the price list and so carry a heading line
// in front of their own label line.
constexpr int group_openers[] = {2, 5, 31, 38, 42, 68, 75, 80};

int label_lines_before(int number) {
  const bool opens_group = std::find(std::begin(group_openers), std::end(group_openers), number) !=
                           std::end(group_openers);
  return opens_group ? 2 : 1;
}

// An empty value line is no price of 0: a hole in the list would price the
// cost estimates of its grade or trade at nothing. A line the reading
// refused itself (not read cleanly) is named once, by the reading.
void gather_if_empty(const std::string& file_name, labelled_number& typed, input_faults& faults) {
  if (!typed.read_cleanly || !typed.left_empty) return;
  typed.read_cleanly = false;
  faults.found.push_back({file_name, typed.line_number, typed.label,
                          "ist leer - die Zahl eintragen, auch eine 0: eine leere Zeile gilt in "
                          "der Preisliste nicht als 0",
                          " ", input_fault_kind::line_content});
}

// What a run without the file prints: every price is formed from numbers
// of 0.
constexpr char missing_price_file_message[] =
    "Die Preisdatei preise.dat fehlt im Programmordner: die Preise werden mit 0.00 ausgegeben.";

}  // namespace

void read_price_file(price_numbers& numbers, std::string& title) {
  numbers = {};
  title.clear();
  if (optional_data_file_access(price_file_name, missing_price_file_message) !=
      file_access::readable) {
    return;
  }
  open_file(price_file_name, file_mode::reading, price_file_number);
  std::string skipped;
  line_input(price_file_number, skipped);
  line_input(price_file_number, skipped);
  line_input(price_file_number, title);
  for (int k = 1; k <= price_number_count; ++k) {
    for (int label = 0; label < label_lines_before(k); ++label) {
      line_input(price_file_number, skipped);
    }
    numbers[static_cast<std::size_t>(k)] = input_number(price_file_number);
  }
  close_file(price_file_number);
}

void gather_price_file_faults(input_faults& faults) {
  if (optional_data_file_access(price_file_name, missing_price_file_message) ==
          file_access::missing ||
      !gather_optional_file_fault(price_file_name, faults)) {
    return;
  }
  open_file(price_file_name, file_mode::reading, price_file_number);
  const std::string file_name = open_file_name(price_file_number);
  std::string skipped;
  for (int line = 1; line <= 3; ++line) read_required_line(price_file_number, faults, skipped);
  read_price_numbers numbers;
  for (int k = 1; k <= price_number_count; ++k) {
    // A group heading stands before the item's own label line.
    for (int heading = 1; heading < label_lines_before(k); ++heading) {
      read_required_line(price_file_number, faults, skipped);
    }
    labelled_number& typed = numbers[static_cast<std::size_t>(k)];
    typed = read_labelled_number(price_file_number, faults);
    gather_if_empty(file_name, typed, faults);
  }
  close_file(price_file_number);
  gather_price_value_faults(file_name, numbers, faults);
}
