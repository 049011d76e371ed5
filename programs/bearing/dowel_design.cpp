#include "dowel_design.h"

#include <cmath>

#include "arithmetic.h"
#include "bearing_arithmetic.h"

namespace {

// Catalogue diameters (mm), largest first: the last one not below the
// required diameter wins.
constexpr float dowel_sizes[] = {28, 25, 20, 16, 14, 12, 10, 8, 6};
constexpr float largest_dowel = 28;  // mm
constexpr float friction_limit = 5;  // mm: below it the friction of the bearing is enough

// The dowel counts go 1, 2, 4: three dowels are never tried.
float next_dowel_count(float count) { return count == 1 ? 2 : 4; }

}  // namespace

float dowel_hole_for(float dowel_diameter) {
  float hole = stored(integer_part((static_cast<long double>(dowel_diameter) + 14) / 10) * 10);
  if (hole < 20) hole = 20;
  return hole;
}

void design_dowel(bearing_values& bearing) {
  if (!(bearing.horizontal_load > 0)) {
    bearing.dowel_count = 0;
    bearing.dowel_diameter = 0;
    return;
  }
  bearing.dowel_count = 1;
  for (;;) {
    // Shear resistance of a dowel (kN/cm2) from steel and concrete strength
    // (both MN/m2 to kN/cm2); 1.1 on the force per dowel.
    bearing.dowel_unit_resistance =
        stored(0.38 * checked_pow(static_cast<long double>(bearing.beta_s) / 10 *
                                      (static_cast<long double>(bearing.beta_r) / 10),
                                  0.5));
    bearing.dowel_diameter_required =
        stored(checked_pow(static_cast<long double>(bearing.horizontal_load) / bearing.dowel_count *
                               1.1 / bearing.dowel_unit_resistance,
                           0.5));
    // cm to mm with 2.5 % added, rounded to 32 bits; a dowel must not be
    // thinner than that, so whole millimetres are rounded up (4 cm: 41 mm
    // exactly, whatever the noise of the binary 1.025).
    const float millimetres =
        stored(static_cast<long double>(bearing.dowel_diameter_required) * 10 * 1.025);
    bearing.dowel_diameter_required = stored(decimal_ceiling(millimetres));
    const float required = bearing.dowel_diameter_required;
    for (const float size : dowel_sizes) {
      if (required <= size) bearing.dowel_diameter = size;
    }
    if (millimetres < friction_limit) bearing.dowel_diameter = friction_only_code;
    if (!(required > largest_dowel)) break;
    if (bearing.dowel_count < 4) {
      bearing.dowel_count = next_dowel_count(bearing.dowel_count);
      continue;
    }
    bearing.dowel_diameter = required;  // four dowels of a size beyond the catalogue
    break;
  }
  if (bearing.dowel_diameter != 0 && bearing.dowel_diameter != friction_only_code) {
    bearing.dowel_hole_diameter = dowel_hole_for(bearing.dowel_diameter);
  }
}
