/*
 * Words the refusal of stud counts whose magnitude exceeds the limit, one line per count.
 */
#include "stud_count_refusal.h"

#include <cmath>

#include "refusal_texts.h"

std::string excess_stud_count_line(const char* words, float count) {
  // The sign is ignored here and only changes the wording below; a count exactly at the limit
  // passes.
  if (!(std::fabs(count) > largest_stud_count)) return "";
  const std::string largest = refused_value_text(largest_stud_count);
  return std::string(words) + " " + refused_value_text(count) + " ist unzulaessig: " +
         (count < 0 ? "erlaubt ist ein Betrag von hoechstens " : "erlaubt sind hoechstens ") +
         largest + ".";
}

std::vector<std::string> excess_stud_count_lines(const contact_plate_values& plate) {
  std::vector<std::string> lines;
  for (const std::string& line : {excess_stud_count_line(studs_per_row_words, plate.studs_per_row),
                                  excess_stud_count_line(stud_rows_words, plate.stud_rows)}) {
    // An empty text means an accepted count, so an empty result refuses nothing.
    if (!line.empty()) lines.push_back(line);
  }
  return lines;
}
