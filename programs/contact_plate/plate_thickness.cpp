#include "plate_thickness.h"

#include <array>
#include <cmath>

#include "arithmetic.h"
#include "plate_arithmetic.h"

namespace {

constexpr double smallest_plate_thickness = 5;  // mm

// Typisierte Verbindungen Stahlhochbau, Nr. IHE9 Kap. 6.2 Tab. 3: t = d for
// at most 2 x 2 studs, 1.25 d for a larger group.
constexpr float small_group_count = 2;
constexpr real large_group_factor = 1.25;

// Elastic approximation: t = side x 0.865 x SQR(sigma concrete / sigma
// allowable), at least SQR(Z) x 1.443; a plate more than twice as high as
// wide takes 1.25 times that.
constexpr real tension_factor = 1.443;
constexpr real span_factor = 0.865;
constexpr real slender_plate_factor = 1.25;

// A given thickness stays while 1.1 times it reaches the requirement.
constexpr real given_thickness_margin = 1.1;

// The standard plate thicknesses, mm: up to 12 mm a thickness is raised to
// the next step strictly above it; from 15 mm on the step strictly above
// 0.9 x the thickness is taken, so a plate up to about 11 % thicker than a
// step falls back to it.
struct standard_thickness_row {
  double bound;     // the test: thickness (or 0.9 x it) strictly below
  bool reduced;     // the test takes 0.9 x the thickness
  float thickness;  // mm
};
constexpr real reduction_factor = 0.9;
constexpr std::array<standard_thickness_row, 11> standard_thicknesses = {{
    {6, false, 6},
    {8, false, 8},
    {10, false, 10},
    {12, false, 12},
    {15, true, 15},
    {20, true, 20},
    {25, true, 25},
    {30, true, 30},
    {40, true, 40},
    {50, true, 50},
    {60, true, 60},
}};

// 1.1 x the thickness, rounded to 32 bits for the comparisons.
float with_margin(float thickness) { return stored(given_thickness_margin * wide(thickness)); }

// Thickness of an elastic plate strip spanning `side` mm.
float elastic_thickness_of(float side, const contact_plate_values& plate) {
  return stored(wide(side) * span_factor *
                checked_sqrt(wide(plate.concrete_stress) / wide(plate.plate_stress_allow)));
}

}  // namespace

float standard_plate_thickness(float plate_thickness) {
  for (const standard_thickness_row& row : standard_thicknesses) {
    const real tested =
        row.reduced ? reduction_factor * wide(plate_thickness) : wide(plate_thickness);
    if (tested < row.bound) return row.thickness;
  }
  return thickest_standard_plate;
}

void choose_plate_thickness(contact_plate_values& plate) {
  plate.min_plate_thickness = stored(smallest_plate_thickness);
  const bool large_group =
      plate.studs_per_row > small_group_count || plate.stud_rows > small_group_count;
  plate.handbook_thickness =
      large_group ? stored(large_group_factor * wide(plate.stud_diameter)) : plate.stud_diameter;
  plate.thickness_from_tension = stored(checked_sqrt(wide(plate.total_tension)) * tension_factor);
  plate.thickness_from_height = elastic_thickness_of(plate.plate_height, plate);
  plate.thickness_from_width = elastic_thickness_of(plate.plate_width, plate);
  plate.elastic_thickness = plate.thickness_from_height < plate.thickness_from_width
                                ? plate.thickness_from_height
                                : plate.thickness_from_width;
  if (plate.thickness_from_tension > plate.elastic_thickness) {
    plate.elastic_thickness = plate.thickness_from_tension;
  }
  if (wide(plate.plate_height) > 2 * wide(plate.plate_width)) {
    plate.elastic_thickness = stored(wide(plate.elastic_thickness) * slender_plate_factor);
  }
  plate.required_thickness = plate.elastic_thickness > plate.handbook_thickness
                                 ? plate.elastic_thickness
                                 : plate.handbook_thickness;
  const float typed_thickness = plate.plate_thickness;
  plate.plate_thickness = std::fabs(plate.plate_thickness);
  plate.corrections.plate_thickness = correction_of(typed_thickness, plate.plate_thickness);
  if (with_margin(plate.plate_thickness) < plate.min_plate_thickness) {
    plate.plate_thickness = stored(integer_part(wide(plate.min_plate_thickness)));
  }
  const real required_whole = integer_part(wide(plate.required_thickness));
  if (required_whole > with_margin(plate.plate_thickness)) {
    plate.plate_thickness = stored(required_whole);
  }
  plate.plate_thickness = standard_plate_thickness(plate.plate_thickness);
  // With automatic dimensioning off the plate is the one typed: a thickness
  // the rules above changed is a correction of it, not a design result.
  if (plate.auto_dimensioning_code != automatic_enlargement_on) {
    plate.corrections.plate_thickness = correction_of(typed_thickness, plate.plate_thickness);
  }
  // The same test on the final plate: only 80 mm can fall short of it.
  plate.plate_thickness_insufficient = plate.plate_thickness == thickest_standard_plate &&
                                       required_whole > with_margin(plate.plate_thickness);
}
