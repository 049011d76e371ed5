#include "stud_escalation.h"

#include <array>
#include <cmath>

#include "plate_arithmetic.h"
#include "written_decimal.h"

namespace {

// Largest stud diameter, mm: beyond it only the plate can grow.
constexpr float largest_stud_diameter = 28;
constexpr real diameter_step = 2;  // mm

// Diameters that + 2 mm leaves outside the standard set, and their
// replacement, tried in this order.
struct diameter_replacement {
  float from;
  float to;
};
constexpr std::array<diameter_replacement, 4> diameter_replacements = {
    {{18, 20}, {22, 25}, {24, 25}, {27, 28}}};

constexpr real plate_height_step = 10;  // mm
constexpr double plate_width_step = 5;  // mm

// A group that grows in the per-row or row step, or starts a new diameter.
constexpr float smallest_group_count = 2;

}  // namespace

escalation_step choose_escalation_step(const contact_plate_values& plate) {
  if (!(plate.auto_dimensioning_code == automatic_enlargement_on && plate.stud_proof_code > 100)) {
    return escalation_step::save_entered_studs;
  }
  if (wide(plate.studs_fit_per_row) > wide(plate.studs_per_row) + wide(plate.studs_per_row_step)) {
    return escalation_step::studs_per_row;
  }
  if (wide(plate.stud_rows_fit) > wide(plate.stud_rows) + 1) return escalation_step::stud_rows;
  if (plate.stud_diameter < largest_stud_diameter) return escalation_step::stud_diameter;
  return escalation_step::plate;
}

float next_stud_diameter(float stud_diameter) {
  float diameter = stored(wide(stud_diameter) + diameter_step);
  for (const diameter_replacement& replacement : diameter_replacements) {
    if (diameter == replacement.from) diameter = replacement.to;
  }
  return diameter;
}

void take_escalation_step(contact_plate_values& plate, escalation_step step) {
  switch (step) {
    case escalation_step::save_entered_studs:
      plate.stud_diameter = std::fabs(plate.stud_diameter);
      plate.studs_per_row = std::fabs(plate.studs_per_row);
      plate.stud_rows = std::fabs(plate.stud_rows);
      plate.saved_stud_diameter = plate.stud_diameter;
      plate.saved_studs_per_row = plate.studs_per_row;
      plate.saved_stud_rows = plate.stud_rows;
      return;
    case escalation_step::studs_per_row:
      plate.studs_per_row = stored(wide(plate.studs_per_row) + wide(plate.studs_per_row_step));
      return;
    case escalation_step::stud_rows:
      plate.stud_rows = stored(wide(plate.stud_rows) + 1);
      return;
    case escalation_step::stud_diameter:
      plate.plate_enlargement_code = 0;
      plate.studs_per_row = smallest_group_count;
      plate.stud_rows = smallest_group_count;
      plate.stud_diameter = next_stud_diameter(plate.stud_diameter);
      return;
    case escalation_step::plate:
      plate.plate_enlargement_code = plate_enlargement_due;
      return;
  }
}

void enlarge_plate(contact_plate_values& plate) {
  plate.stud_diameter = plate.saved_stud_diameter;
  plate.studs_per_row = plate.saved_studs_per_row;
  plate.stud_rows = plate.saved_stud_rows;
  plate.plate_height = stored(wide(plate.plate_height) + plate_height_step);
  // The widened plate against the typed section width, on the decimals: a
  // plate that reaches the section exactly grows to it.
  const written_decimal widened = decimal(plate.plate_width) + shortest_decimal(plate_width_step);
  if (widened <= decimal(plate.section_width)) plate.plate_width = stored_value(widened);
}
