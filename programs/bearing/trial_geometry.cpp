#include "trial_geometry.h"

#include <limits>

#include "bearing_arithmetic.h"
#include "bearing_catalogue.h"

namespace {

// Thicknesses (mm) in which each type is made.
struct thickness_limit {
  float code;
  float thinnest;
  float thickest;
};
const thickness_limit type_thickness_limits[] = {
    {31, 0, 20}, {3, 0, 10},  {11, 0, 20}, {12, 0, 20},  {40, 0, 20},
    {1, 0, 20},  {41, 0, 20}, {2, 0, 40},  {42, 40, 60},
};

constexpr float no_upper_load = std::numeric_limits<float>::infinity();

// Rotation limits (rad) of type 2 by vertical load and thickness; a load
// bound belongs to its row.
struct type2_rotation_row {
  float load_up_to;  // kN
  double at_10_mm;
  double at_20_mm;
  double at_40_mm;
};
const type2_rotation_row type2_rotation_limits[] = {
    {125, 0.014, 0.032, 0.07},
    {325, 0.012, 0.029, 0.063},
    {925, 0.006, 0.014, 0.031},
    {no_upper_load, 0.003, 0.007, 0.015},
};

// Rotation limits (rad) of types 3 and 31 by vertical load.
struct type3_rotation_row {
  float load_up_to;  // kN
  double type_3;
  double type_31;
};
const type3_rotation_row type3_rotation_limits[] = {
    {225, 0.017, 0.03},
    {400, 0.014, 0.02},
    {no_upper_load, 0.01, 0.015},
};

// Catalogue sizes of a side (mm).
const float bearing_size_steps[] = {50,  60,  70,  80,  90,  100, 125, 150, 175, 200, 225,
                                    250, 300, 350, 400, 450, 500, 600, 700, 800, 900, 1000};
constexpr float smallest_side = 50;  // mm

// 0.9 L / W, held between 1 and `largest`.
float aspect_factor(const bearing_values& bearing, float largest) {
  float factor = stored(0.9 * (1 / (static_cast<long double>(bearing.max_bearing_width) /
                                    bearing.max_bearing_length)));
  if (factor < 1) factor = 1;
  if (factor > largest) factor = largest;
  return factor;
}

template <typename Row, std::size_t n>
const Row& row_of_load(const Row (&rows)[n], float vertical_load) {
  for (const Row& row : rows) {
    if (vertical_load <= row.load_up_to) return row;
  }
  return rows[n - 1];
}

// Lowers the rotation class to the table limit over the aspect factor.
void limit_rotation(bearing_values& bearing, double table_limit, float aspect, float code) {
  const float reduced_limit = stored(table_limit / aspect);
  if (bearing.rotation_class > reduced_limit) {
    bearing.rotation_class = reduced_limit;
    bearing.rotation_reduction_code = code;
  }
}

void apply_type2_rotation_table(bearing_values& bearing) {
  bearing.aspect_factor_type2 = aspect_factor(bearing, 2);
  if (bearing.bearing_type_code != 2) return;
  const type2_rotation_row& row = row_of_load(type2_rotation_limits, bearing.vertical_load);
  const double limit = bearing.bearing_thickness == 10   ? row.at_10_mm
                       : bearing.bearing_thickness == 20 ? row.at_20_mm
                                                         : row.at_40_mm;
  limit_rotation(bearing, limit, bearing.aspect_factor_type2, type2_table_cut_code);
}

void apply_type3_rotation_table(bearing_values& bearing) {
  bearing.aspect_factor_type3 = aspect_factor(bearing, 3);
  if (bearing.bearing_type_code != 3 && bearing.bearing_type_code != 31) return;
  const type3_rotation_row& row = row_of_load(type3_rotation_limits, bearing.vertical_load);
  limit_rotation(bearing, bearing.bearing_type_code == 3 ? row.type_3 : row.type_31,
                 bearing.aspect_factor_type3, type3_table_cut_code);
}

// The start size keeps the side ratio of the largest size: both sides
// shrink by the same factor.
void set_start_size(bearing_values& bearing) {
  const long double width = bearing.max_bearing_width;    // W
  const long double length = bearing.max_bearing_length;  // L
  bearing.length_width_ratio = stored(1 / (width / length));
  bearing.size_reduction = stored(0.3 * (width > length ? width : length));
  if (bearing.size_reduction < 40) bearing.size_reduction = 40;
  if (bearing.size_reduction > 200) bearing.size_reduction = 200;
  bearing.bearing_width = stored(width - bearing.size_reduction);
  bearing.bearing_length = stored(length - static_cast<long double>(bearing.length_width_ratio) *
                                               bearing.size_reduction);
}

// The next size step at or above the side; a side of 50 mm or less or
// above 1000 mm stays.
float rounded_up(float side) {
  for (std::size_t upper = sizeof bearing_size_steps / sizeof *bearing_size_steps - 1; upper > 0;
       --upper) {
    if (side > bearing_size_steps[upper - 1] && side <= bearing_size_steps[upper]) {
      return bearing_size_steps[upper];
    }
  }
  return side;
}

}  // namespace

bool type_made_in(float bearing_type_code, float bearing_thickness) {
  for (const thickness_limit& limit : type_thickness_limits) {
    if (limit.code == bearing_type_code) {
      return !(bearing_thickness < limit.thinnest) && !(bearing_thickness > limit.thickest);
    }
  }
  return false;
}

geometry_step prepare_trial_geometry(bearing_values& bearing) {
  bearing.bearing_thickness = variant_thickness[static_cast<int>(bearing.thickness_variant) - 1];
  if (!type_made_in(bearing.bearing_type_code, bearing.bearing_thickness)) {
    return geometry_step::dropped;
  }
  apply_type2_rotation_table(bearing);
  apply_type3_rotation_table(bearing);
  set_start_size(bearing);
  round_bearing_size(bearing);
  return geometry_step::sized;
}

void round_bearing_size(bearing_values& bearing) {
  bearing.bearing_width = rounded_up(bearing.bearing_width);
  bearing.bearing_length = rounded_up(bearing.bearing_length);
  if (bearing.bearing_width > bearing.max_bearing_width) {
    bearing.bearing_width = bearing.max_bearing_width;
  }
  if (bearing.bearing_length > bearing.max_bearing_length) {
    bearing.bearing_length = bearing.max_bearing_length;
  }
  // After the cap: a side may end above a largest size under 50 mm.
  if (bearing.bearing_width < smallest_side) bearing.bearing_width = smallest_side;
  if (bearing.bearing_length < smallest_side) bearing.bearing_length = smallest_side;
}
