#include "handover_value_refusal.h"

#include <array>
#include <cstddef>

#include "input_faults.h"
#include "refusal_texts.h"
#include "stud_count_refusal.h"
#include "stud_forces.h"
#include "typed_input_checks.h"
#include "typed_value_checks.h"
#include "value_line_check.h"
#include "written_decimal.h"

namespace {

enum class handover_bound {
  system_type,   // 1 to 6, whole
  section_side,  // not negative; other than 0 at least 100 mm
  size,          // not negative
  magnitude,     // not negative: the canopy writes magnitudes and its own constants
  stud_count,    // not negative, at most 100
  stud_length,   // above 0
  automatic,     // above 0 (the canopy writes 1)
};

struct checked_value {
  float wll_record::*field;
  handover_bound bound;
};

// Every number line in file order, so that the messages stand in line order.
constexpr std::array<checked_value, 17> checked_values = {{
    {&wll_record::canopy_system_type, handover_bound::system_type},
    {&wll_record::precast_section_width, handover_bound::section_side},
    {&wll_record::precast_section_depth, handover_bound::section_side},
    {&wll_record::wll_moment, handover_bound::magnitude},
    {&wll_record::wll_shear, handover_bound::magnitude},
    {&wll_record::wll_horizontal_force, handover_bound::magnitude},
    {&wll_record::wll_eccentricity, handover_bound::magnitude},
    {&wll_record::wll_load_distance, handover_bound::magnitude},
    {&wll_record::wll_plate_height, handover_bound::size},
    {&wll_record::wll_plate_width, handover_bound::size},
    {&wll_record::wll_stud_diameter, handover_bound::magnitude},
    {&wll_record::wll_studs_per_row, handover_bound::stud_count},
    {&wll_record::wll_stud_rows, handover_bound::stud_count},
    {&wll_record::wll_stud_length, handover_bound::stud_length},
    {&wll_record::wll_stud_projection, handover_bound::magnitude},
    {&wll_record::wll_plate_thickness, handover_bound::size},
    {&wll_record::wll_auto, handover_bound::automatic},
}};

constexpr float lowest_system_type = 1;
constexpr float highest_system_type = 6;

constexpr char section_width_words[] = "Breite des Fertigteilquerschnitts";
constexpr char section_depth_words[] = "Hoehe des Fertigteilquerschnitts";

// Why a value is refused, after "ist unzulaessig: "; empty when it may be
// designed.
std::string refusal_reason(handover_bound bound, float value) {
  const bool negative = value < 0;
  switch (bound) {
    case handover_bound::system_type:
      if (value >= lowest_system_type && value <= highest_system_type && is_whole_count(value)) {
        return "";
      }
      return "das Vordachprogramm schreibt die Systemtypen " +
             refused_value_text(lowest_system_type) + " bis " +
             refused_value_text(highest_system_type) + ".";
    case handover_bound::section_side:
      if (negative) return "sie darf nicht negativ sein.";
      if (is_raised_section_side(value)) {
        return "erlaubt sind mindestens " + refused_value_text(smallest_side) + " mm.";
      }
      return "";
    case handover_bound::size:
      return negative ? "sie darf nicht negativ sein." : "";
    case handover_bound::magnitude:
      return negative ? "das Vordachprogramm schreibt hier keinen negativen Wert." : "";
    case handover_bound::stud_count:
      if (negative) return "das Vordachprogramm schreibt hier keinen negativen Wert.";
      if (value > largest_stud_count) {
        return "erlaubt sind hoechstens " + refused_value_text(largest_stud_count) + ".";
      }
      return "";
    case handover_bound::stud_length:
      if (negative) return "sie darf nicht negativ sein.";
      return value == 0 ? "sie muss groesser als 0 sein." : "";
    case handover_bound::automatic:
      return value > 0 ? "" : "das Vordachprogramm schreibt 1 (ja).";
  }
  return "";
}

// The input of the canopy that a refused value was formed from, in
// brackets after the value; empty for a value the canopy does not form
// from its input, or a stud length the file's own depth does not give
// (then the file was changed after the canopy wrote it).
std::string canopy_source(float wll_record::*field, const wll_record& record,
                          const wll_clean_lines& clean) {
  const auto input_line = [](int line) {
    return std::string(canopy_input_file_name) + " Zeile " + std::to_string(line) + ")";
  };
  if (field == &wll_record::precast_section_width) {
    return std::string(" (") + section_width_words + ", " + input_line(canopy_section_width_line);
  }
  if (field == &wll_record::precast_section_depth) {
    return std::string(" (") + section_depth_words + ", " + input_line(canopy_section_depth_line);
  }
  const int depth_line = wll_line_number(&wll_record::precast_section_depth);
  if (field == &wll_record::wll_stud_length && clean.at(static_cast<std::size_t>(depth_line)) &&
      decimal(record.wll_stud_length) ==
          decimal(record.precast_section_depth) - decimal(stud_length_allowance)) {
    return std::string(" (") + section_depth_words + " " +
           refused_value_text(record.precast_section_depth) + " mm - " +
           refused_value_text(stud_length_allowance) + " mm, " +
           input_line(canopy_section_depth_line);
  }
  return "";
}

// The stud end of line 18, the one text among the numbers, takes the
// answers that "kv_konta.inp" takes.
void add_end_type_fault(const wll_record& record, const std::string& file_name,
                        const wll_clean_lines& clean, input_faults& faults) {
  if (!clean.at(wll_end_type_line) || is_stud_end_choice(answer_word(record.wll_end_type))) return;
  add_line_fault(faults, file_name, wll_end_type_line, "",
                 wll_line_words(wll_end_type_line) + " " + quoted_typed_text(record.wll_end_type) +
                     " ist unzulaessig: " + stud_end_choices + ".");
}

}  // namespace

std::string handover_fault_message(const input_fault& fault) {
  return "Lastdatei " + fault.file_name + ", " + fault_text(fault);
}

void add_refused_handover_values(const wll_record& record, const std::string& file_name,
                                 const wll_clean_lines& clean, input_faults& faults) {
  for (const checked_value& checked : checked_values) {
    const int line = wll_line_number(checked.field);
    // Line 18 stands before line 19, the last number.
    if (line > wll_end_type_line) add_end_type_fault(record, file_name, clean, faults);
    if (!clean.at(static_cast<std::size_t>(line))) continue;
    const float value = record.*checked.field;
    const std::string reason = refusal_reason(checked.bound, value);
    if (reason.empty()) continue;
    const std::string unit = wll_line_unit(line);
    add_line_fault(faults, file_name, line, "",
                   wll_line_words(line) + " " + refused_value_text(value) +
                       (unit.empty() ? "" : " " + unit) +
                       canopy_source(checked.field, record, clean) + " ist unzulaessig: " + reason);
  }
}
