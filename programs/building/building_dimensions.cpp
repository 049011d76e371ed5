#include "building_dimensions.h"

#include <cmath>

#include "arithmetic.h"
#include "building_arithmetic.h"

namespace {

struct threshold_factor {
  float above;    // the row holds for a value above this
  double factor;  // multiplier, divisor or count
};

// Walls per X axis by the number of middle spacings (rows from the top).
constexpr threshold_factor walls_per_axis[] = {{20, 5}, {10, 4}, {5, 3}, {2, 2}};
// Divisor of the wall count by the number of X spacings.
constexpr threshold_factor wall_thinning[] = {{20, 2.0}, {14, 1.75}, {7, 1.5}};
// Wall count factor by earthquake zone (the zone itself in `above`).
constexpr threshold_factor quake_wall_factor[] = {{1, 1.1}, {2, 1.2}, {3, 1.4}};

struct wind_zone_row {
  float zone;
  double up_to_10;  // kN/m2, H <= 10 m
  double up_to_18;  // kN/m2, 10 < H <= 18 m
  double above_18;  // kN/m2, H > 18 m
};

// DIN 1055-4 (2005), simplified velocity pressures of inland sites.
constexpr wind_zone_row wind_zone_table[] = {
    {1, 0.5, 0.65, 0.75},
    {2, 0.65, 0.8, 0.9},
    {3, 0.8, 0.95, 1.1},
    {4, 0.95, 1.15, 1.3},
};

// Height factors of tall buildings, the first row that holds.
constexpr threshold_factor wind_height_factor[] = {
    {60, 2.0}, {50, 1.75}, {40, 1.5}, {33, 1.35}, {25, 1.2}};

long double larger(long double a, long double b) { return b > a ? b : a; }

}  // namespace

void derive_plan_dimensions(building_values& b) {
  b.building_length = stored(wide(b.axis_a1) * b.axis_count);
  b.building_width = stored(wide(b.axis_a2) + b.axis_a2 + wide(b.axis_a3) * b.mid_axis_count);
  b.building_area = stored(wide(b.building_length) * b.building_width);
}

void derive_height_and_volume(building_values& b) {
  b.building_height =
      stored(wide(b.storey_h_eg) + wide(b.storey_h_og) * b.og_count + b.storey_h_dg);
  b.building_volume = stored(wide(b.building_area) * b.building_height);
}

void derive_slab_totals(building_values& b) {
  b.slab_total_eg = stored(wide(b.slab_self_eg) + b.finish_eg + b.live_eg + b.partition_load);
  b.slab_total_og = stored(wide(b.slab_self_og) + b.finish_og + b.live_og + b.partition_load);
  b.slab_total_dg = stored(wide(b.slab_self_dg) + b.finish_dg + b.live_dg);
}

void derive_member_counts(building_values& b, float quake_zone) {
  double per_axis = 1;
  for (const threshold_factor& row : walls_per_axis) {
    if (b.mid_axis_count > row.above) {
      per_axis = row.factor;
      break;
    }
  }
  b.wall_count = stored((wide(b.axis_count) + 1) * per_axis);
  for (const threshold_factor& row : wall_thinning) {
    if (b.axis_count > row.above) {
      b.wall_count = stored(std::floor(wide(b.wall_count) / row.factor));
      break;
    }
  }
  for (const threshold_factor& row : quake_wall_factor) {
    if (quake_zone == row.above) {
      // 5 walls x 1.2 are 6 walls, although the double 1.2 lies just below.
      b.wall_count = stored(decimal_integer_part(wide(b.wall_count) * row.factor));
      break;
    }
  }
  const long double width_axes =
      b.axis_a2 > 0 ? wide(b.mid_axis_count) + 3 : wide(b.mid_axis_count) + 1;
  b.column_count = stored(width_axes * (wide(b.axis_count) + 1));
  b.other_column_count = stored(wide(b.column_count) - b.wall_count);
}

float thickening_width(float slab_h, float slab_hv, const building_values& b,
                       bool with_span_candidate) {
  long double width = larger(4 * wide(slab_hv), 5 * wide(slab_h));
  width = larger(width, 4 * wide(slab_h) + b.col_inner_sx);
  width = larger(width, 4 * wide(slab_h) + b.col_inner_sy);
  if (with_span_candidate) width = larger(width, 0.1 * 2 * wide(b.axis_max));
  return stored(width);
}

void derive_wind_pressure(building_values& b) {
  const float h = b.building_height;
  for (const wind_zone_row& row : wind_zone_table) {
    if (b.wind_zone != row.zone) continue;
    b.wind_qk = stored(h > 18 ? row.above_18 : h > 10 ? row.up_to_18 : row.up_to_10);
    break;
  }
  for (const threshold_factor& row : wind_height_factor) {
    if (h > row.above) {
      b.wind_qk = stored(wide(b.wind_qk) * row.factor);
      break;
    }
  }
}
