#include "stud_count_refusal.h"

#include <cmath>

#include "input_refusal.h"
#include "plate_input.h"

std::string excess_stud_count_line(const char* words, float count) {
  if (!(std::fabs(count) > largest_stud_count)) return "";
  return std::string(words) + " " + refused_value_text(count) +
         " ist unzulaessig: erlaubt sind hoechstens " + refused_value_text(largest_stud_count) +
         ".";
}

std::vector<std::string> excess_stud_count_lines(const contact_plate_values& plate) {
  std::vector<std::string> lines;
  for (const std::string& line : {excess_stud_count_line(studs_per_row_words, plate.studs_per_row),
                                  excess_stud_count_line(stud_rows_words, plate.stud_rows)}) {
    if (!line.empty()) lines.push_back(line);
  }
  return lines;
}

void refuse_excess_stud_counts(const contact_plate_values& plate, const char* input_name) {
  const std::vector<std::string> lines = excess_stud_count_lines(plate);
  if (lines.empty()) return;
  refuse_input(contact_plate_refusal(), input_name, lines);
}
