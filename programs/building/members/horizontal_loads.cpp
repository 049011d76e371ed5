/*
 * Turns building-wide horizontal loads into shears and moments of one column and one wall.
 * compute_quake_mass supplies the weight that the equivalent force is based on, so it has to run
 * before compute_horizontal_loads. Wind, extra loads and earthquake each derive a force per member
 * and storey, and sum_from_top adds these up from the roof down. Where the building has walls they
 * take the whole load and the columns get zero; without walls the columns carry it and the wall
 * values repeat theirs.
 */
#include "horizontal_loads.h"

#include "building_arithmetic.h"

namespace {

// Shear and moment of one member, summed over the storeys.
struct storey_sums {
  // Stays 0 in a building of one storey, because the summation never reaches storey 2.
  float v_og = 0, m_og = 0;  // from the storeys 2 and above
  float v_eg = 0, m_eg = 0;  // from all storeys
};

// Storey i (1 = EG) carries `force(i)` at the lever arm i x storey_h_mean
// and the moment `moment`; sums from the top storey down, the storeys 2 and
// above kept on the way.
template <typename storey_force>
storey_sums sum_from_top(const building_values& b, storey_force force, float moment) {
  storey_sums sums;
  float v = 0;
  float m = 0;
  // With 3 storeys, a force of 10 kN each, a mean height of 3 m and no extra moment, v runs 10,
  // 20, 30 and m runs 90, 150, 180. The og pair is 20 and 150, the eg pair 30 and 180.
  for (long i = static_cast<long>(b.storey_count); i >= 1; --i) {
    const long double f = force(i);
    v = stored(wide(v) + f);
    m = stored(wide(m) + f * b.storey_h_mean * i + moment);
    if (i == 2) {
      sums.v_og = v;
      sums.m_og = m;
    }
  }
  sums.v_eg = v;
  sums.m_eg = m;
  return sums;
}

// Earthquake zones and the plateau value Sd max (m/s2) of the design
// spectrum for importance class II; any other zone has none.
struct quake_zone_row {
  float zone;
  float sd_max;
};
constexpr quake_zone_row quake_zone_table[] = {{0, 0.25}, {1, 1}, {2, 1.5}, {3, 2}};

float quake_sd_max_for(float zone) {
  for (const quake_zone_row& row : quake_zone_table) {
    if (row.zone == zone) return row.sd_max;
  }
  return 0;
}

void compute_quake_force(building_values& b, float quake_zone) {
  // Cleared before the early return, so a building without a zone does not keep an old force.
  b.quake_force_total = 0;
  if (quake_zone < 0) return;
  b.quake_sd_max = quake_sd_max_for(quake_zone);
  // Weight / 10 is the mass in tonnes, and tonnes times m/s2 give kN. 10000 kN in zone 2 make 1500
  // kN, reduced to 1275 kN with more than one upper floor.
  b.quake_force_total = stored(wide(b.quake_sd_max) * b.building_weight / 10);
  if (b.og_count > 1) b.quake_force_total = stored(wide(b.quake_force_total) * 0.85);
}

void compute_wind(building_values& b) {
  // Depends on load_direction, which must have been chosen before this runs.
  const float face =
      b.load_direction == load_direction_length ? b.building_width : b.building_length;
  // Force per metre of building height; it becomes a storey force only when multiplied by
  // storey_h_mean below. A face of 20 m, 0.65 kN/m2 and a factor of 1.3 give 19.4 kN/m.
  b.wind_force = stored(wide(face) * 1.15 * b.wind_qk * b.wind_force_factor);
  if (has_walls(b)) {
    // The walls take all the wind.
    b.wind_wall_per_m = stored(wide(b.wind_force) / b.wall_count * 1.2);
    b.wind_col_per_m = 0;
  } else {
    b.wind_col_per_m = stored(wide(b.wind_force) / b.column_count * 1.2);
    b.wind_wall_per_m = b.wind_col_per_m;
  }
  const auto column = [&](long) { return wide(b.storey_h_mean) * b.wind_col_per_m; };
  const auto wall = [&](long) { return wide(b.storey_h_mean) * b.wind_wall_per_m; };
  const storey_sums c = sum_from_top(b, column, 0);
  const storey_sums w = sum_from_top(b, wall, 0);
  b.wind_col_v_og = c.v_og;
  b.wind_col_m_og = c.m_og;
  b.wind_wall_v_og = w.v_og;
  b.wind_wall_m_og = w.m_og;
  b.wind_col_v_eg = c.v_eg;
  b.wind_col_m_eg = c.m_eg;
  b.wind_wall_v_eg = w.v_eg;
  b.wind_wall_m_eg = w.m_eg;
}

void compute_extra_loads(building_values& b) {
  // The OG entry counts once per upper floor: EG 10, DG 5 and OG 8 with three upper floors total
  // 39 kN.
  b.extra_v_total = stored(wide(b.hload_eg) + b.hload_dg + wide(b.hload_og) * b.og_count);
  b.extra_m_total = stored(wide(b.mload_eg) + b.mload_dg + wide(b.mload_og) * b.og_count);
  // Force and moment of one member and storey.
  float col_f = 0;
  float col_g = 0;
  float wall_f = 0;
  float wall_g = 0;
  if (has_walls(b)) {
    // Each storey gets an equal share, whichever floor the load was entered for. 39 kN on 4 walls
    // and 5 storeys are 1.95 kN per wall and storey.
    wall_f = stored(wide(b.extra_v_total) / b.wall_count / b.storey_count);
    wall_g = stored(wide(b.extra_m_total) / b.wall_count / b.storey_count);
  } else {
    col_f = wall_f = stored(wide(b.extra_v_total) / b.column_count / b.storey_count);
    col_g = wall_g = stored(wide(b.extra_m_total) / b.column_count / b.storey_count);
  }
  const storey_sums c = sum_from_top(
      b, [&](long) { return wide(col_f); }, col_g);
  const storey_sums w = sum_from_top(
      b, [&](long) { return wide(wall_f); }, wall_g);
  b.extra_col_v_og = c.v_og;
  b.extra_col_m_og = c.m_og;
  b.extra_wall_v_og = w.v_og;
  b.extra_wall_m_og = w.m_og;
  b.extra_col_v_eg = c.v_eg;
  b.extra_col_m_eg = c.m_eg;
  b.extra_wall_v_eg = w.v_eg;
  b.extra_wall_m_eg = w.m_eg;
}

// The equivalent force in proportion to the storey number.
void distribute_quake_force(building_values& b) {
  // Divisor for the shares: three storeys give 1 + 2 + 3 = 6. A member force of 600 kN on 2 walls
  // is then 50 kN per unit, so a wall takes 150, 100 and 50 kN from the top down, together its
  // half of 600.
  float storey_number_sum = 0;
  for (long i = 1; i <= static_cast<long>(b.storey_count); ++i) {
    storey_number_sum = stored(wide(storey_number_sum) + i);
  }
  b.quake_force_members = stored(wide(b.quake_force_total) * 1.15 * 1.2 / 1.75);
  float col_u = 0;
  float wall_u = 0;
  if (has_walls(b)) {
    wall_u = stored(wide(b.quake_force_members) / storey_number_sum / b.wall_count);
  } else {
    col_u = wall_u = stored(wide(b.quake_force_members) / storey_number_sum / b.column_count);
  }
  const storey_sums c = sum_from_top(
      b, [&](long i) { return wide(col_u) * i; }, 0);
  const storey_sums w = sum_from_top(
      b, [&](long i) { return wide(wall_u) * i; }, 0);
  b.quake_col_v_og = c.v_og;
  b.quake_col_m_og = c.m_og;
  b.quake_wall_v_og = w.v_og;
  b.quake_wall_m_og = w.m_og;
  b.quake_col_v_eg = c.v_eg;
  b.quake_col_m_eg = c.m_eg;
  b.quake_wall_v_eg = w.v_eg;
  b.quake_wall_m_eg = w.m_eg;
}

}  // namespace

void compute_quake_mass(building_values& b) {
  // The upper-floor value counts twice whatever og_count is: 8, 7 and 5 kN/m2 for EG, OG and DG
  // give (8 + 14 + 5) / 4 = 6.75.
  b.slab_gk_mean = stored((wide(b.slab_gk_eg) + 2.0 * b.slab_gk_og + b.slab_gk_dg) / 4);
  b.slab_qk_mean = stored((wide(b.slab_qk_eg) + 2.0 * b.slab_qk_og + b.slab_qk_dg) / 4);
  // Upper floors plus the EG slab, and one more when there is a DG: three upper floors and a DG
  // make 5 slabs.
  const long double slabs = wide(b.og_count) + (b.storey_h_dg > 0 ? 2 : 1);
  b.slab_weight_gk = stored(slabs * b.building_area * b.slab_gk_mean);
  b.slab_weight_qk = stored(slabs * b.building_area * b.quake_live_share * b.slab_qk_mean);
  const long double edge =
      wide(b.self_weight_edge_eg) + b.self_weight_edge_og + b.self_weight_edge_dg;
  const long double inner =
      wide(b.self_weight_inner_eg) + b.self_weight_inner_og + b.self_weight_inner_dg;
  const long double wall =
      wide(b.self_weight_wall_eg) + b.self_weight_wall_og + b.self_weight_wall_dg;
  b.member_weight_total = stored((edge + inner + wall) / 3 * b.column_count);
  b.building_weight = stored(wide(b.slab_weight_gk) + b.slab_weight_qk + b.member_weight_total);
}

void compute_horizontal_loads(building_values& b, float quake_zone) {
  compute_quake_force(b, quake_zone);
  const long double storeys = wide(b.og_count) + (b.storey_h_dg > 0 ? 2 : 1);
  // Both storey values must be set before the calls below, whose summation loops and lever arms
  // use them.
  b.storey_count = stored(storeys);
  b.storey_h_mean = stored(wide(b.building_height) / storeys);
  compute_wind(b);
  compute_extra_loads(b);
  // For a negative zone the quake_ shears and moments are not written and keep their former
  // values.
  if (quake_zone >= 0) distribute_quake_force(b);
}
