#include "canopy_system.h"

#include <cmath>

#include "canopy_arithmetic.h"
#include "typed_value_checks.h"
#include "written_decimal.h"

namespace {

// Default values of the range checks.
constexpr float default_bay_spacing = 5;  // m
constexpr float default_bay_count = 2;    // bays
constexpr float default_beam_length = 3;  // m
constexpr float default_height = 2;       // m, for a height above 20 m

// The rod may stand between 15 and 37 degrees; outside, the height is set.
constexpr float steepest_rod_degrees = 37;
constexpr float flattest_rod_degrees = 15;

void correct_signs(canopy_values& c) {
  canopy_input_marks& marks = c.corrected;
  take_magnitude_marked(c.bay_spacing, marks.bay_spacing);
  take_magnitude_marked(c.bay_count, marks.bay_count);
  take_magnitude_marked(c.canopy_beam_length, marks.canopy_beam_length);
  take_magnitude_marked(c.suspension_height, marks.suspension_height);
}

// The bounds above are refused before; a bay count is whole, so below 1
// it was left out.
void correct_ranges(canopy_values& c) {
  canopy_input_marks& marks = c.corrected;
  if (c.bay_spacing < 1) replace_marked(c.bay_spacing, default_bay_spacing, marks.bay_spacing);
  if (c.bay_count < 1) replace_marked(c.bay_count, default_bay_count, marks.bay_count);
  if (c.canopy_beam_length < 1) {
    replace_marked(c.canopy_beam_length, default_beam_length, marks.canopy_beam_length);
  }
  if (c.suspension_height > 20) {
    replace_marked(c.suspension_height, default_height, marks.suspension_height);
  }
}

// The rule's height, marked where it differs from the height before: a
// typed height of a third of a short beam stays a third, unmarked.
void set_height_by_rule(canopy_values& c, float height) {
  if (decimal(height) != decimal(c.suspension_height)) c.corrected.suspension_height = true;
  c.suspension_height = height;
}

// A third of the beam length, on the length's decimal where the third has
// one: 1.8 m gives the stored 0.6 m, as typed, where the binary 1.8 / 3
// lies a unit below it. A length whose digits do not divide by 3 (5 m) has
// no finite decimal third: its third is formed in long double.
float third_of_length(float length) {
  written_decimal third = decimal(length);
  // Digits without trailing zeros stay so: a multiple of 30 would end in 0.
  if (third.digits % 3 != 0) return stored(static_cast<long double>(length) / 3);
  third.digits /= 3;
  return stored_value(third);
}

// Both tests look at the angle of the entered height. Half the length is
// exact in binary, so it equals its decimal's half already.
void apply_rod_angle_rule(canopy_values& c) {
  if (!(c.suspension_height > 0)) return;
  compute_rod_angle(c);
  const long double length = c.canopy_beam_length;
  if (c.rod_angle_degrees > steepest_rod_degrees) set_height_by_rule(c, stored(length * 0.5));
  if (c.rod_angle_degrees < flattest_rod_degrees) {
    set_height_by_rule(c, third_of_length(c.canopy_beam_length));
  }
}

// One row per type: free (height 0) or suspended, edge flag, middle flag.
struct system_type_row {
  bool suspended;
  float edge_purlin_flag;
  float middle_purlin_flag;
  float canopy_system_type;
};

constexpr system_type_row system_type_table[] = {
    {false, 0, 0, 1}, {false, 1, 0, 2}, {false, 1, 1, 3},
    {true, 0, 0, 4},  {true, 1, 0, 5},  {true, 1, 1, 6},
};

void decide_system_type(canopy_values& c) {
  for (const system_type_row& row : system_type_table) {
    const bool suspended = c.suspension_height > 0;
    if (row.suspended == suspended && row.edge_purlin_flag == c.edge_purlin_flag &&
        row.middle_purlin_flag == c.middle_purlin_flag) {
      c.canopy_system_type = row.canopy_system_type;
    }
  }
}

// The loads above their bounds are refused before.
void correct_loads(canopy_values& c) {
  canopy_input_marks& marks = c.corrected;
  take_magnitude_marked(c.added_dead_load, marks.added_dead_load);
  take_magnitude_marked(c.live_snow_load, marks.live_snow_load);
  take_magnitude_marked(c.wind_suction, marks.wind_suction);
}

// Snow drift at a canopy below a higher roof: the drift load as a multiple
// of the plain snow load decides the factor on the live load; each test
// overrides the one before.
void apply_snow_drift(canopy_values& c) {
  if (c.snow_drift_ratio < 2) c.snow_drift_factor = 1;
  if (c.snow_drift_ratio >= 2) c.snow_drift_factor = 1.75;
  if (c.snow_drift_ratio > 3) c.snow_drift_factor = 2.5;
  c.live_snow_load = stored(static_cast<long double>(c.live_snow_load) * c.snow_drift_factor);
}

}  // namespace

void compute_rod_angle(canopy_values& canopy) {
  const long double height = canopy.suspension_height;
  const long double length = canopy.canopy_beam_length;
  // The beam length is at least 1 m: the run of the rod is at least 0.27 m.
  canopy.rod_angle_radians = stored(std::atan((height - 0.4) / (length * 2 / 3 - 0.4)));
  canopy.rod_angle_degrees = stored(static_cast<long double>(canopy.rod_angle_radians) * 57.29578);
}

void check_canopy_input(canopy_values& canopy) {
  canopy.canopy_system_type = 0;
  canopy.corrected = {};
  correct_signs(canopy);
  correct_ranges(canopy);
  apply_rod_angle_rule(canopy);
  decide_system_type(canopy);
  correct_loads(canopy);
  canopy.live_snow_load_entered = canopy.live_snow_load;
  apply_snow_drift(canopy);
}
