/*
 * Drives the column and wall designs from one table of six runs, whose rows point to the building
 * fields to use. run_member_designs skips the rows the building does not have and passes the rest
 * to run_member, which loads section, buckling length and forces into the shared member_ fields
 * and calls design_vertical_member. The next run overwrites those fields, so ground-floor rows
 * copy their results into fields of their own first.
 */
#include "member_design_runs.h"

#include <array>
#include <cmath>
#include <string>

#include "building_arithmetic.h"
#include "slabs/slab_check_points.h"
#include "vertical_member_design.h"

namespace {

enum class member_group { inner, edge, wall };

// The shear and moment results a run takes: wind, earthquake, extra.
struct horizontal_forces {
  building_field wind_m, quake_m, extra_m, wind_v, quake_v, extra_v;
};

using b_v = building_values;
// clang-format off
const horizontal_forces column_eg = {&b_v::wind_col_m_eg, &b_v::quake_col_m_eg, &b_v::extra_col_m_eg,
                                     &b_v::wind_col_v_eg, &b_v::quake_col_v_eg, &b_v::extra_col_v_eg};
const horizontal_forces column_og = {&b_v::wind_col_m_og, &b_v::quake_col_m_og, &b_v::extra_col_m_og,
                                     &b_v::wind_col_v_og, &b_v::quake_col_v_og, &b_v::extra_col_v_og};
const horizontal_forces wall_eg = {&b_v::wind_wall_m_eg, &b_v::quake_wall_m_eg, &b_v::extra_wall_m_eg,
                                   &b_v::wind_wall_v_eg, &b_v::quake_wall_v_eg, &b_v::extra_wall_v_eg};
const horizontal_forces wall_og = {&b_v::wind_wall_m_og, &b_v::quake_wall_m_og, &b_v::extra_wall_m_og,
                                   &b_v::wind_wall_v_og, &b_v::quake_wall_v_og, &b_v::extra_wall_v_og};
// clang-format on

// Where a ground-floor run keeps its forces, sizes and steel.
struct kept_results {
  building_field m, v, sx_final, sy_final, stirrup_kg, bar_kg;
};
// clang-format off
const kept_results inner_kept = {&b_v::col_inner_m_eg, &b_v::col_inner_v_eg, &b_v::col_inner_sx_final,
                                 &b_v::col_inner_sy_final, &b_v::col_inner_stirrup_kg, &b_v::col_inner_bar_kg};
const kept_results edge_kept = {&b_v::col_outer_m_eg, &b_v::col_outer_v_eg, &b_v::col_outer_sx_final,
                                &b_v::col_outer_sy_final, &b_v::col_outer_stirrup_kg, &b_v::col_outer_bar_kg};
const kept_results wall_kept = {&b_v::wall_m_eg, &b_v::wall_v_eg, &b_v::wall_sx_final,
                                &b_v::wall_sy_final, &b_v::wall_stirrup_kg, &b_v::wall_bar_kg};
// clang-format on

// One run: its title, section, storey height and normal force, the
// horizontal forces it takes; the upper-floor runs keep nothing.
struct member_run {
  const char* title;
  member_group group;
  building_field sx, sy, storey_h, n_gk, n_qk;
  const horizontal_forces* forces;
  const kept_results* kept;  // null for the upper floors
};

// clang-format off
const std::array<member_run, 6> member_runs = {{
    {"INNEN STUETZE EG BIS 1.OG", member_group::inner, &b_v::col_inner_sx, &b_v::col_inner_sy,
     &b_v::storey_h_eg, &b_v::n_inner_gk_eg, &b_v::n_inner_qk_eg, &column_eg, &inner_kept},
    {"INNEN STUETZE 1.OG BIS DG", member_group::inner, &b_v::col_inner_sx, &b_v::col_inner_sy,
     &b_v::storey_h_og, &b_v::n_inner_gk_og, &b_v::n_inner_qk_og, &column_og, nullptr},
    {"RAND STUETZE EG BIS 1.OG", member_group::edge, &b_v::col_outer_sx, &b_v::col_outer_sy,
     &b_v::storey_h_eg, &b_v::n_edge_gk_eg, &b_v::n_edge_qk_eg, &column_eg, &edge_kept},
    {"RAND STUETZE 1.OG BIS DG", member_group::edge, &b_v::col_outer_sx, &b_v::col_outer_sy,
     &b_v::storey_h_og, &b_v::n_edge_gk_og, &b_v::n_edge_qk_og, &column_og, nullptr},
    {"WAENDE EG BIS 1.OG", member_group::wall, &b_v::wall_sx, &b_v::wall_sy,
     &b_v::storey_h_eg, &b_v::n_wall_gk_eg, &b_v::n_wall_qk_eg, &wall_eg, &wall_kept},
    {"WAENDE 1.OG BIS DG", member_group::wall, &b_v::wall_sx, &b_v::wall_sy,
     &b_v::storey_h_og, &b_v::n_wall_gk_og, &b_v::n_wall_qk_og, &wall_og, nullptr},
}};
// clang-format on

bool upper_floors(const member_run& run) { return run.kept == nullptr; }

// With og_count 0 every upper-floor row drops out, whatever its group. Edge columns have no
// presence test, so their ground-floor run always takes place.
bool runs(const member_run& run, const building_values& b, const strip_values& s) {
  if (upper_floors(run) && !(b.og_count > 0)) return false;
  if (run.group == member_group::inner) return has_inner_columns(s);
  if (run.group == member_group::wall) return has_walls(b);
  return true;
}

// Wind when at least the earthquake value, plus the extra load.
float governing(const building_values& b, building_field wind, building_field quake,
                building_field extra) {
  // Signed values are compared, not magnitudes. Wind 80, earthquake 120 and extra 10 give 130.
  const float horizontal = b.*wind >= b.*quake ? b.*wind : b.*quake;
  return stored(wide(horizontal) + b.*extra);
}

// Needs a row with kept set, which the caller checks, and has to follow the design call, because
// member_as and stirrup_weight are read as that run's results.
void keep_ground_floor_results(building_program& p, const member_run& run) {
  building_values& b = p.building;
  // The longer side lies in the governing direction.
  const float along_d = stored(wide(b.member_d) / 100);
  const float along_b = stored(wide(b.member_b) / 100);
  const bool width_governs = b.load_direction == load_direction_length;
  // With member_d 60 cm and member_b 30 cm, load_direction_length keeps sx 0.6 and sy 0.3 m;
  // otherwise sx is 0.3 and sy 0.6.
  b.*run.kept->sx_final = width_governs ? along_d : along_b;
  b.*run.kept->sy_final = width_governs ? along_b : along_d;
  // Bars: 0.785 kg per m and cm2 of steel, both sides.
  if (run.group == member_group::wall) {
    // A quarter of the wall length in metres, held between 1.2 and 2: 600 cm gives 1.5, 300 cm
    // gives 0.75 and is raised to 1.2, 1000 cm gives 2.5 and is cut to 2.
    float factor = stored(wide(b.member_d) / 4 / 100);
    if (factor < 1.2) factor = stored(1.2);
    if (factor > 2) factor = 2;
    b.wall_steel_factor = factor;
    b.*run.kept->stirrup_kg = stored(2 * wide(p.section.stirrup_weight) * factor);
    b.*run.kept->bar_kg = stored(wide(b.member_as) * 0.785 * 2 * factor);
  } else {
    b.*run.kept->stirrup_kg = p.section.stirrup_weight;
    b.*run.kept->bar_kg = stored(wide(b.member_as) * 0.785 * 2);
  }
}

void run_member(building_program& p, const member_run& run) {
  building_values& b = p.building;
  b.member_title = run.title;
  b.member_corrected = 0;
  const float sx = b.*run.sx;
  const float sy = b.*run.sy;
  // The shorter side becomes member_b and the longer member_d, in cm, whichever way the section
  // was entered: 0.3 by 0.6 m and 0.6 by 0.3 m both give 30 and 60.
  b.member_b = stored(wide(sx >= sy ? sy : sx) * 100);
  b.member_d = stored(wide(sx >= sy ? sx : sy) * 100);
  const float h = b.*run.storey_h;
  b.member_sk = stored(wide(h) * b.buckling_factor);
  b.member_n = stored(wide(b.*run.n_gk) + b.*run.n_qk);
  const horizontal_forces& f = *run.forces;
  b.member_m = governing(b, f.wind_m, f.quake_m, f.extra_m);
  b.member_v = governing(b, f.wind_v, f.quake_v, f.extra_v);
  // A member without horizontal load is designed for N / 200 all the same.
  if (std::fabs(b.member_m) < 1) b.member_m = stored(wide(b.member_n) / 200 * h);
  // Both substitutes need member_n set beforehand. N = 1000 and a 3 m storey give M = 1000 / 200 x
  // 3 = 15 and V = 5.
  if (std::fabs(b.member_v) < 1) b.member_v = stored(wide(b.member_n) / 200);
  if (run.kept != nullptr) {
    // Copied before the design call, so the kept forces are those handed to it, with any N / 200
    // substitute included.
    b.*run.kept->m = b.member_m;
    b.*run.kept->v = b.member_v;
  }
  design_vertical_member(p);
  if (run.kept != nullptr) keep_ground_floor_results(p, run);
}

}  // namespace

void run_member_designs(building_program& p) {
  building_values& b = p.building;
  // Factor for the column rows: a 3 m storey gives member_sk 2.55 m in a building with walls and 6
  // m without.
  b.buckling_factor = stored(has_walls(b) ? 0.85 : 2);
  for (const member_run& run : member_runs) {
    if (!runs(run, b, p.strip)) continue;
    if (run.group == member_group::wall) {
      // Neither member_kind nor buckling_factor is set back in this loop, so the wall rows must
      // stay last in the table; a column row after them would run with the wall kind and factor
      // 3.25.
      p.section.member_kind = member_kind_wall;
      b.buckling_factor = 3.25;
    }
    run_member(p, run);
  }
}
