#include "stud_count_refusal.h"

#include <cmath>

#include "input_refusal.h"
#include "plate_input.h"

namespace {

struct counted_value {
  const char* label;
  float contact_plate_values::*value;
};
constexpr counted_value stud_counts[] = {
    {"Bolzen je Reihe", &contact_plate_values::studs_per_row},
    {"Anzahl Bolzenreihen", &contact_plate_values::stud_rows},
};

}  // namespace

std::vector<std::string> excess_stud_count_lines(const contact_plate_values& plate) {
  std::vector<std::string> lines;
  for (const counted_value& count : stud_counts) {
    const float value = plate.*count.value;
    if (std::fabs(value) > largest_stud_count) {
      lines.push_back(std::string(count.label) + " " + refused_value_text(value) +
                      " ist unzulaessig: erlaubt sind hoechstens " +
                      refused_value_text(largest_stud_count) + ".");
    }
  }
  return lines;
}

void refuse_excess_stud_counts(const contact_plate_values& plate, const char* input_name) {
  const std::vector<std::string> lines = excess_stud_count_lines(plate);
  if (lines.empty()) return;
  refuse_input(contact_plate_refusal(), input_name, lines);
}
