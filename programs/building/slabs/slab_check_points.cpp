/*
 * Prepares the shared program state for the design calls: p.section for a bending point,
 * p.punching for a punching check. Each setup overwrites the one before, so a check has to run
 * before the next point or support is set. The predicates on grid and wall sizes decide which
 * supports are checked at all.
 */
#include "slab_check_points.h"

#include <cmath>

#include "building_arithmetic.h"

namespace {

// A wall end is checked over at most 5 times the wall's thickness.
constexpr double wall_end_ratio = 5;

// The sides are stored in cm but their mean stays in metres: 0.30 by 0.40 gives 30, 40 and 0.35.
void set_supported_area(punching_values& c, float sx, float sy) {
  c.punch_cx = stored(wide(sx) * 100);
  c.punch_cy = stored(wide(sy) * 100);
  c.punch_c_mean = stored((wide(sx) + sy) / 2);
}

}  // namespace

void set_slab_section(building_program& p, float point, float moment) {
  section_design_data& s = p.section;
  const slab_working_values& slab = p.slab;
  s.sec_bu = 100;
  s.sec_bo = 0;
  s.n_design = 0;
  s.m_design = moment;
  // Half the thickening counts over a support: slab_h 20 with slab_hv 10 gives sec_d 25 and sec_ac
  // 0.25.
  if (point == design_point_support) {
    s.sec_d = stored(wide(slab.slab_h) + wide(slab.slab_hv) * 0.5);
  } else {
    s.sec_d = slab.slab_h;
  }
  if (point == design_point_span) {
    s.sec_ac = stored(wide(slab.slab_h) / 100);
  } else {
    s.sec_ac = stored(wide(s.sec_d) / 100 * s.sec_bu / 100);
  }
}

bool slab_bending_failed(const section_design_data& section) {
  return section.as1_required == section.as2_required;
}

bool has_inner_columns(const strip_values& strip) {
  return !(wide(strip.strip_spans_y) * strip.strip_spans_x <= 3 || strip.strip_spans_y == 1 ||
           strip.strip_spans_x == 1);
}

bool walls_are_columns(const building_values& building) {
  return building.wall_sx == building.col_inner_sx && building.wall_sy == building.col_inner_sy;
}

// A wall of 2.00 by 0.24 has five_sy 1.20, so wall_len_x becomes 1.20 and wall_len_y stays 0.24.
// Both tests read the entered sizes, so at most one side is shortened.
void derive_wall_lengths(building_program& p) {
  const building_values& b = p.building;
  slab_working_values& s = p.slab;
  s.wall_len_x = b.wall_sx;
  const float five_sy = stored(wall_end_ratio * wide(b.wall_sy));
  if (b.wall_sx > b.wall_sy && b.wall_sx > five_sy) s.wall_len_x = five_sy;
  s.wall_len_y = b.wall_sy;
  const float five_sx = stored(wall_end_ratio * wide(b.wall_sx));
  if (b.wall_sy > b.wall_sx && b.wall_sy > five_sx) s.wall_len_y = five_sx;
}

void set_inner_column_support(building_program& p) {
  punching_values& c = p.punching;
  set_supported_area(c, p.building.col_inner_sx, p.building.col_inner_sy);
  c.punch_load = std::fabs(p.slab.col_load_inner);
  c.punch_beta = stored(punch_beta_inner);
}

void set_edge_column_support(building_program& p) {
  punching_values& c = p.punching;
  set_supported_area(c, p.building.col_outer_sx, p.building.col_outer_sy);
  c.punch_load = std::fabs(p.slab.col_load_edge);
  c.punch_beta = stored(punch_beta_edge);
}

void set_wall_support(building_program& p) {
  punching_values& c = p.punching;
  // Replaces the depth of the column checks, which may include slab_hv. The lengths below must
  // already come from derive_wall_lengths.
  c.punch_depth = p.slab.slab_h;
  set_supported_area(c, p.slab.wall_len_x, p.slab.wall_len_y);
  c.punch_load = std::fabs(p.slab.col_load_inner);
  c.punch_beta = stored(punch_beta_wall);
}
