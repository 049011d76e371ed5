#include "bearing_force_check.h"

#include "bearing_arithmetic.h"
#include "dowel_design.h"
#include "trial_geometry.h"

namespace {

constexpr float side_stress_cap = 25;  // N/mm2
constexpr float least_stress = 1;      // N/mm2
constexpr float size_step = 5;         // mm per enlargement of the width

struct type_ceiling {
  float code;
  float stress;  // N/mm2
};
const type_ceiling stress_ceilings[] = {
    {2, 15}, {12, 15}, {3, 10}, {11, 10}, {31, 15}, {1, 20}, {40, 20}, {41, 25}, {42, 25},
};

bool has_side_stresses(float code) { return code == 1 || code == 2 || code == 3 || code == 31; }

// Types 1, 2, 3, 31: the lower side stress plus the side difference per
// 100 mm times the spread. The weight is not limited to 1, so only the
// caps hold a long type-2 bearing.
void combine_side_stresses(bearing_values& bearing) {
  if (bearing.stress_by_width < 0) bearing.stress_by_width = 0;
  if (bearing.stress_by_length < 0) bearing.stress_by_length = 0;
  float lower = bearing.stress_by_length >= bearing.stress_by_width ? bearing.stress_by_width
                                                                    : bearing.stress_by_length;
  float upper = bearing.stress_by_width >= bearing.stress_by_length ? bearing.stress_by_width
                                                                    : bearing.stress_by_length;
  if (lower > side_stress_cap) lower = side_stress_cap;
  if (upper > side_stress_cap) upper = side_stress_cap;
  const float b = bearing.bearing_width;
  const float a = bearing.bearing_length;
  const float shorter = a >= b ? b : a;
  const float longer = b >= a ? b : a;
  bearing.allowable_stress = stored(lower + (static_cast<long double>(longer) - shorter) / 100 *
                                                (static_cast<long double>(upper) - lower));
  if (bearing.allowable_stress > side_stress_cap) bearing.allowable_stress = side_stress_cap;
  // The least stress lifts a small positive value only: a type-1 pad whose
  // rotation term uses up the whole base stress has none to lift.
  if (bearing.allowable_stress > 0 && bearing.allowable_stress < least_stress) {
    bearing.allowable_stress = least_stress;
  }
}

void apply_type_ceiling(bearing_values& bearing) {
  for (const type_ceiling& ceiling : stress_ceilings) {
    if (ceiling.code == bearing.bearing_type_code && bearing.allowable_stress > ceiling.stress) {
      bearing.allowable_stress = ceiling.stress;
    }
  }
}

bool at_largest_size(const bearing_values& bearing) {
  return bearing.bearing_length >= bearing.max_bearing_length &&
         bearing.bearing_width >= bearing.max_bearing_width;
}

// 5 mm more width, 5 mm x L / W more length, each while below its largest
// size; then the size rounding. An enlargement lost in 32 bits (or a ratio
// of 0) would repeat for ever, and so would a side that is no number (a
// support so long that L overflows 32 bits makes the start length
// inf - inf): only a side that grew is progress, else the trial fails as at
// the largest size.
force_check enlarge_or_fail(bearing_values& bearing) {
  if (at_largest_size(bearing)) return force_check::failed;
  const float width_before = bearing.bearing_width;
  const float length_before = bearing.bearing_length;
  if (bearing.bearing_width < bearing.max_bearing_width) {
    bearing.bearing_width = stored(static_cast<long double>(bearing.bearing_width) + size_step);
  }
  if (bearing.bearing_length < bearing.max_bearing_length) {
    bearing.bearing_length = stored(bearing.bearing_length + static_cast<long double>(size_step) *
                                                                 bearing.length_width_ratio);
  }
  if (!(bearing.bearing_width > width_before) && !(bearing.bearing_length > length_before)) {
    return force_check::failed;
  }
  round_bearing_size(bearing);
  return force_check::enlarged;
}

// A pad without a positive allowable stress carries nothing, not even a
// load of 0: the rotated beam end lifts off its front edge (type 1 at a
// large rotation class and length).
bool carries_the_load(const bearing_values& bearing) {
  return bearing.allowable_stress > 0 && bearing.allowable_force >= bearing.vertical_load;
}

bool has_dowel(const bearing_values& bearing) {
  return bearing.dowel_diameter != friction_only_code && bearing.dowel_diameter != 0;
}

// At least ten times the area of all dowel holes must stay in the bearing.
bool enough_area_beside_holes(bearing_values& bearing) {
  bearing.dowel_hole_diameter =
      capped_dowel_hole(bearing.dowel_diameter, bearing.bearing_width, bearing.bearing_length);
  bearing.bearing_area =
      stored(static_cast<long double>(bearing.bearing_width) * bearing.bearing_length);
  const long double hole = bearing.dowel_hole_diameter;
  bearing.dowel_hole_area = stored(hole * hole * 3.1416 / 4);
  bearing.area_hole_ratio =
      stored(bearing.bearing_area /
             (static_cast<long double>(bearing.dowel_hole_area) * bearing.dowel_count));
  return bearing.area_hole_ratio >= 10;
}

}  // namespace

float capped_dowel_hole(float dowel_diameter, float bearing_width, float bearing_length) {
  float hole = dowel_hole_for(dowel_diameter);
  if (static_cast<long double>(hole) + 20 > bearing_length) {
    hole = stored(static_cast<long double>(bearing_length) - 20);
  }
  if (static_cast<long double>(hole) + 20 > bearing_width) {
    hole = stored(static_cast<long double>(bearing_width) - 20);
  }
  if (hole < 20) hole = 20;
  // The caps can bring the hole below the dowel (a 37 mm dowel in a 30 mm
  // hole of a 50 mm bearing): the dowel must pass through.
  if (hole < dowel_diameter) hole = dowel_diameter;
  return hole;
}

force_check check_bearing_force(bearing_values& bearing) {
  if (has_side_stresses(bearing.bearing_type_code)) combine_side_stresses(bearing);
  apply_type_ceiling(bearing);
  bearing.allowable_force = stored(static_cast<long double>(bearing.allowable_stress) *
                                   bearing.bearing_width * bearing.bearing_length / 1000);
  if (!carries_the_load(bearing)) return enlarge_or_fail(bearing);
  if (has_dowel(bearing) && !enough_area_beside_holes(bearing)) return enlarge_or_fail(bearing);
  bearing.utilisation_percent =
      stored(static_cast<long double>(bearing.vertical_load) / bearing.allowable_force * 100);
  return force_check::accepted;
}
