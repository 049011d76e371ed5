/*
 * Turns shear force, stress and depth into stirrups through functions that share no state.
 * compute_shear_reinforcement chains them: the zone's design stress becomes the steel area, zone
 * and depth give the spacing limits, and area and limit steer the choice of diameter, from which
 * length and weight follow.
 */
#include "shear_rules.h"

#include <algorithm>

#include "section_design_data.h"

namespace {

using real = long double;

float single(real value) { return static_cast<float>(value); }

struct load_factor_row {
  double force_per_depth;  // kN per cm of depth, lower bound of the row
  double k;
};
// The rows must stay in falling order, because the first bound that is met decides: 300 kN at 50
// cm misses 750 and 500 but reaches 250, so k is 0.97.
constexpr load_factor_row load_factor_table[] = {
    {15, 0.99},
    {10, 0.98},
    {5, 0.97},
    {2, 0.96},
};
constexpr double load_factor_small = 0.95;

struct spacing_row {
  double share_of_depth;
  float cap;  // cm
};
constexpr spacing_row spacing_table[] = {{0.8, 25}, {0.6, 20}, {0.3, 15}};  // zones 1, 2, 3

constexpr float cap_quake_zone_1 = 15;  // cm
constexpr float cap_quake_zone_2 = 10;  // cm, earthquake zones 2 and 3
constexpr float cap_wall = 15;          // cm, also after an earthquake cap

constexpr float first_diameter = 16;       // mm
constexpr float diameter_step = 2;         // mm
constexpr float least_diameter = 6;        // mm
constexpr float least_diameter_quake = 8;  // mm, earthquake zones 2 and 3
constexpr float thin_stirrup = 10;         // mm
constexpr float close_spacing = 10;        // cm

}  // namespace

float shear_load_factor(long double force_magnitude, float depth) {
  for (const load_factor_row& row : load_factor_table) {
    if (force_magnitude >= row.force_per_depth * static_cast<real>(depth)) return single(row.k);
  }
  return single(load_factor_small);
}

float slab_depth_factor(float depth) {
  const real d_m = static_cast<real>(depth) / 100;
  const float kappa1 =
      std::clamp(single(0.2 / d_m + 0.33), static_cast<float>(0.5), static_cast<float>(1));
  const float kappa2 =
      std::clamp(single(0.12 / d_m + 0.6), static_cast<float>(0.7), static_cast<float>(1));
  return std::min(kappa1, kappa2);
}

shear_zone_result shear_zone_for(float tau, const working_material_set& materials) {
  const real t = tau;
  shear_zone_result r;
  if (tau <= materials.tau_012) {
    r.zone = 1;
    r.design_stress = single(0.4 * t);
  } else if (tau > materials.tau_02) {
    r.zone = 3;
    r.design_stress = tau;
  } else {
    r.zone = 2;
    r.design_stress = single(t * t / materials.tau_02);
    // The quadratic term drops below 0.4 t once t is under 0.4 tau_02: with tau_02 = 2 and t = 0.6
    // it gives 0.18, which is raised to 0.24.
    if (r.design_stress < 0.4 * t) r.design_stress = single(0.4 * t);
  }
  return r;
}

stirrup_spacing_limits stirrup_spacing_limits_for(float zone, float depth, float quake_zone,
                                                  float member_kind) {
  const spacing_row& row = spacing_table[std::clamp(static_cast<int>(zone), 1, 3) - 1];
  const float limit = single(row.share_of_depth * static_cast<real>(depth));
  stirrup_spacing_limits l;
  l.cap = row.cap;
  if (quake_zone == 1) l.cap = cap_quake_zone_1;
  if (quake_zone >= 2) l.cap = cap_quake_zone_2;
  if (member_kind == member_kind_wall) l.cap = cap_wall;
  l.e_max = l.cap < limit ? l.cap : limit;
  return l;
}

float stirrup_spacing(float diameter, float area, float pi_value) {
  const real ds = diameter;
  // Two legs of pi ds2 / 4 make 0.5 pi ds2 in mm2; the 100 mm2 per cm2 and the 100 cm per m
  // cancel.
  return single(0.5 * static_cast<real>(pi_value) * (ds * ds) / area);
}

stirrup_choice choose_stirrups(float area, float e_max, float quake_zone, float pi_value) {
  const float least = quake_zone >= 2 ? least_diameter_quake : least_diameter;
  stirrup_choice c;
  c.diameter = first_diameter;
  // Each pass thins the bar or returns, so the loop ends. For 5 cm2/m and e_max 25, 16 mm gives 80
  // cm, 10 mm gives 31 and 8 mm gives 20, which is kept. At the least diameter the spacing may
  // still exceed e_max.
  for (;;) {
    c.spacing = stirrup_spacing(c.diameter, area, pi_value);
    if (c.spacing > e_max && c.diameter > least) {
      c.diameter -= diameter_step;
    } else if (c.diameter > thin_stirrup && c.spacing > close_spacing) {
      c.diameter -= diameter_step;
    } else {
      return c;
    }
  }
}

float stirrup_length_for(float depth, float width, float diameter) {
  const real ds = diameter;
  const real hooks = 2 * ds <= 20 ? 2 * ds : 20;
  return single(2 * ((static_cast<real>(depth) - 6) + (static_cast<real>(width) - 6)) + hooks);
}

float stirrup_weight_for(float length, float diameter, float spacing, float pi_value) {
  const real ds_m = static_cast<real>(diameter) / 1000;
  // 100 / spacing is the number of stirrups per metre of member, and 78.5 * 100 is the density of
  // 7850 kg/m3.
  return single(static_cast<real>(length) / 100 * (ds_m * ds_m) * pi_value / 4 *
                (100 / static_cast<real>(spacing)) * 78.5 * 100);
}
