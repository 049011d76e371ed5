#include "allowable_stress.h"

#include <limits>

#include "bearing_arithmetic.h"

namespace {

constexpr double unbounded = std::numeric_limits<double>::infinity();

bool is_shape_factor_type(float code) {
  return code == 11 || code == 12 || code == 40 || code == 41 || code == 42;
}

// Table values and the thresholds written with decimals are 32-bit values;
// the constants of the formulas are 64-bit.

// A step of a table: the value applies from `from` on.
struct step_row {
  double from;
  double value;
};

// The value of the last row whose lower bound the argument reaches.
template <std::size_t n>
float step_value(const step_row (&rows)[n], float argument) {
  float value = stored(rows[0].value);
  for (const step_row& row : rows) {
    if (argument >= stored(row.from)) value = stored(row.value);
  }
  return value;
}

// Type 40, N/mm2 by S: t below 15 mm, t above 10 mm.
const step_row type40_thin[] = {{0, 10}, {1.5, 12.5}, {2.5, 17.5}, {3, 20}};
const step_row type40_thick[] = {{0, 10}, {1.5, 15}, {2.5, 15}, {3, 20}};
// Type 41, N/mm2 by S.
const step_row type41_thin[] = {{0, 10},   {1.25, 10}, {1.5, 10}, {2.4, 10},
                                {2.5, 20}, {3, 20},    {3.5, 25}};
const step_row type41_thick[] = {{0, 7.5},  {1.25, 10}, {1.5, 15}, {2.4, 20},
                                 {2.5, 20}, {3, 25},    {3.5, 25}};
// Type 42, N/mm2 by S of one 10 mm layer.
const step_row type42_stress[] = {{0, 10}, {2.5, 20}, {3.5, 25}};

// Type 1: coefficient c by the side ratio r (r = 1 square; a bound belongs
// to the row below it).
struct ratio_row {
  double up_to;
  double value;
};
const ratio_row type1_coefficients[] = {
    {1, 0.208}, {1.5, 0.231}, {2, 0.246}, {3, 0.267},
    {4, 0.282}, {6, 0.299},   {8, 0.307}, {unbounded, 0.333},
};

// Type 2: side stress (N/mm2) by side length (mm).
const ratio_row type2_side_stress[] = {
    {50, 7.5}, {60, 9}, {70, 10.5}, {80, 12}, {90, 13.5}, {unbounded, 15},
};

// Type 3: stress (N/mm2) by length a (rows) and width b (columns).
const float type3_width_from[] = {0, 150, 200, 250, 400};  // mm
struct type3_row {
  float length_from;  // mm
  double stress[5];
};
const type3_row type3_stress[] = {
    {150, {10, 10, 10, 10, 10}},
    {100, {7.1, 8.6, 9.6, 10, 10}},
    {0, {4.8, 5.4, 5.7, 6, 6.3}},
};

template <std::size_t n>
float value_up_to(const ratio_row (&rows)[n], float argument) {
  for (const ratio_row& row : rows) {
    if (argument <= stored(row.up_to)) return stored(row.value);
  }
  return stored(rows[n - 1].value);
}

// Step 1: the rotation the bearing can follow, 0.2 t / a (type 41 x 1.1).
stress_step limit_type_rotation(bearing_values& bearing) {
  bearing.type_rotation_limit =
      stored(static_cast<long double>(bearing.bearing_thickness) * 0.2 / bearing.bearing_length);
  if (bearing.bearing_type_code == 41) {
    bearing.type_rotation_limit =
        stored(static_cast<long double>(bearing.type_rotation_limit) * 1.1);
  }
  if (bearing.type_rotation_limit < bearing.rotation_class) {
    if (bearing.rotation_reduction_code == rotation_cut_code &&
        bearing.bearing_width >= bearing.max_bearing_width &&
        bearing.bearing_length >= bearing.max_bearing_length) {
      return stress_step::rotation_failed;
    }
    bearing.rotation_class = bearing.type_rotation_limit;
    bearing.rotation_reduction_code = rotation_cut_code;
  }
  return stress_step::go_on;
}

// Step 2: S = b a / (2 t (b + a)); type 42 with one 10 mm layer.
void compute_shape_factor(bearing_values& bearing) {
  const long double b = bearing.bearing_width;
  const long double a = bearing.bearing_length;
  const long double t = bearing.bearing_thickness;
  bearing.shape_factor = bearing.bearing_type_code == 42 ? stored((b * a) / ((b + a) * 20))
                                                         : stored((b * a) / ((t + t) * (b + a)));
}

// Types 11 and 12: two straight lines in S, then a fixed value. The lines
// of type 12 do not meet at S = 3.3: the stress drops there.
float stress_type11(float shape_factor) {
  const long double s = shape_factor;
  if (shape_factor < stored(2.33)) return stored((s * 5.3805 - 0.6536) / 1.4);
  if (shape_factor < stored(2.5)) return stored((s * 10.635 - 12.89) / 1.4);
  return 10;
}
float stress_type12(float shape_factor) {
  const long double s = shape_factor;
  if (shape_factor < stored(3.3)) return stored((s * 7.22 - 3.39) / 1.4);
  if (shape_factor < stored(3.7)) return stored((s * 8.95 - 12.02) / 1.4);
  return 15;
}

// Types 40 and 41: the table for t below 15 mm, then the one for t above
// 10 mm, the later one winning.
template <std::size_t n>
float stress_by_thickness(const bearing_values& bearing, const step_row (&thin)[n],
                          const step_row (&thick)[n]) {
  float stress = 0;
  if (bearing.bearing_thickness < 15) stress = step_value(thin, bearing.shape_factor);
  if (bearing.bearing_thickness > 10) stress = step_value(thick, bearing.shape_factor);
  return stress;
}

// Type 1: (7.5 - rotation x 0.75 x (a / t)^2) x (shorter side / t) x c;
// the rotation term always uses a.
void stress_type1(bearing_values& bearing) {
  const float a = bearing.bearing_length;
  const float b = bearing.bearing_width;
  const long double t = bearing.bearing_thickness;
  bearing.longer_side = b > a ? b : a;
  bearing.shorter_side = a > b ? b : a;
  bearing.side_ratio = stored(static_cast<long double>(bearing.longer_side) / bearing.shorter_side);
  bearing.side_ratio_coefficient = value_up_to(type1_coefficients, bearing.side_ratio);
  bearing.half_rotation_coefficient = stored(1.5 / 2);
  bearing.length_thickness_squared = stored((a / t) * (a / t));
  bearing.shorter_side_thickness = stored(bearing.shorter_side / t);
  const float sigma =
      stored((7.5 - static_cast<long double>(bearing.rotation_class) *
                        bearing.half_rotation_coefficient * bearing.length_thickness_squared) *
             bearing.shorter_side_thickness * bearing.side_ratio_coefficient);
  bearing.stress_by_width = sigma;
  bearing.stress_by_length = sigma;
}

void stress_type3(bearing_values& bearing) {
  for (const type3_row& row : type3_stress) {
    if (bearing.bearing_length >= row.length_from) {
      std::size_t column = 0;
      for (std::size_t c = 0; c < 5; ++c) {
        if (bearing.bearing_width >= type3_width_from[c]) column = c;
      }
      bearing.stress_by_width = stored(row.stress[column]);
      bearing.stress_by_length = bearing.stress_by_width;
      return;
    }
  }
}

// Type 31: 10 N/mm2 at 10 mm, 5 at 20 mm; small bearings reduced.
void stress_type31(bearing_values& bearing) {
  const float base = bearing.bearing_thickness == 10 ? 10 : 5;
  bearing.small_size_factor = 1;
  if (bearing.bearing_length < 150 && bearing.bearing_width < 100) {
    bearing.small_size_factor = stored(0.7);
  }
  if (bearing.bearing_length < 100 && bearing.bearing_width < 100) {
    bearing.small_size_factor = stored(0.5);
  }
  bearing.stress_by_length = stored(static_cast<long double>(base) * bearing.small_size_factor);
  bearing.stress_by_width = bearing.stress_by_length;
}

}  // namespace

stress_step compute_allowable_stress(bearing_values& bearing) {
  const float code = bearing.bearing_type_code;
  if (is_shape_factor_type(code)) {
    if (limit_type_rotation(bearing) == stress_step::rotation_failed) {
      return stress_step::rotation_failed;
    }
    compute_shape_factor(bearing);
    if (code == 11) bearing.allowable_stress = stress_type11(bearing.shape_factor);
    if (code == 12) bearing.allowable_stress = stress_type12(bearing.shape_factor);
    if (code == 40)
      bearing.allowable_stress = stress_by_thickness(bearing, type40_thin, type40_thick);
    if (code == 41)
      bearing.allowable_stress = stress_by_thickness(bearing, type41_thin, type41_thick);
    if (code == 42) bearing.allowable_stress = step_value(type42_stress, bearing.shape_factor);
    return stress_step::go_on;
  }
  if (code == 1) stress_type1(bearing);
  if (code == 2) {
    bearing.stress_by_width = value_up_to(type2_side_stress, bearing.bearing_width);
    bearing.stress_by_length = value_up_to(type2_side_stress, bearing.bearing_length);
  }
  if (code == 3) stress_type3(bearing);
  if (code == 31) stress_type31(bearing);
  return stress_step::go_on;
}
