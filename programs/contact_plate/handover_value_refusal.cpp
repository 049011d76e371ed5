#include "handover_value_refusal.h"

#include <array>

#include "contact_plate_refusal.h"
#include "input_faults.h"
#include "input_refusal.h"
#include "refusal_texts.h"
#include "stud_count_refusal.h"
#include "stud_forces.h"
#include "value_line_check.h"

namespace {

enum class handover_bound {
  section_side,  // not negative; other than 0 at least 100 mm
  size,          // not negative
  stud_count,    // at most 100 by the magnitude
};

struct checked_value {
  float wll_record::*field;
  const char* words;  // the value in the message
  handover_bound bound;
};

// In file order, so that the messages stand in line order.
constexpr std::array<checked_value, 8> checked_values = {{
    {&wll_record::precast_section_width, "Querschnittsbreite", handover_bound::section_side},
    {&wll_record::precast_section_depth, "Querschnittshoehe", handover_bound::section_side},
    {&wll_record::wll_plate_height, "Plattenhoehe", handover_bound::size},
    {&wll_record::wll_plate_width, "Plattenbreite", handover_bound::size},
    {&wll_record::wll_studs_per_row, studs_per_row_words, handover_bound::stud_count},
    {&wll_record::wll_stud_rows, stud_rows_words, handover_bound::stud_count},
    {&wll_record::wll_stud_length, "Bolzenlaenge", handover_bound::size},
    {&wll_record::wll_plate_thickness, "Plattendicke", handover_bound::size},
}};

// The words after the line for a refused value; empty when it may be
// designed.
std::string refusal_words(const checked_value& checked, float value) {
  if (checked.bound == handover_bound::stud_count) {
    return excess_stud_count_line(checked.words, value);
  }
  const std::string refused =
      std::string(checked.words) + " " + refused_value_text(value) + " mm ist unzulaessig: ";
  if (value < 0) return refused + "sie darf nicht negativ sein.";
  if (checked.bound == handover_bound::section_side && is_raised_section_side(value)) {
    return refused + "erlaubt sind mindestens " + refused_value_text(smallest_side) + " mm.";
  }
  return "";
}

}  // namespace

std::vector<std::string> refused_handover_value_lines(const wll_record& record,
                                                      const std::string& file_name) {
  std::vector<std::string> lines;
  for (const checked_value& checked : checked_values) {
    const std::string words = refusal_words(checked, record.*checked.field);
    if (words.empty()) continue;
    // The file has no label lines: the file and the line name the value.
    lines.push_back("Lastdatei " + file_name + ", " +
                    line_and_label(wll_line_number(checked.field), "") + ": " + words);
  }
  return lines;
}

void refuse_unusable_handover_values(const wll_record& record, const std::string& file_name) {
  input_faults faults;
  for (const std::string& line : refused_handover_value_lines(record, file_name)) {
    add_file_fault(faults, file_name, line);
  }
  refuse_input_if_faulty(contact_plate_refusal(), faults);
}
