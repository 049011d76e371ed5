#include "earth_pressure.h"

#include <cmath>

#include "arithmetic.h"
#include "runtime_error.h"
#include "wall_arithmetic.h"

namespace {

constexpr double concrete_unit_weight = 25;  // kN/m3, reinforced concrete

// Sine, cosine and tangent give 32-bit results.
long double sine(long double angle) { return stored(std::sin(angle)); }
long double cosine(long double angle) { return stored(std::cos(angle)); }
long double tangent(long double angle) { return stored(std::tan(angle)); }

long double radians(float degrees, float pi_value) { return wide(degrees) * wide(pi_value) / 180; }

// Coulomb's ka, horizontal component, for a vertical wall face and level
// ground: (cos phi / (sqrt(sin phi sin(phi + delta) / cos delta) + 1))^2.
float horizontal_active_coefficient(float phi_rad, float delta_rad) {
  const long double a = cosine(phi_rad);
  const long double b = sine(phi_rad) * sine(wide(phi_rad) + wide(delta_rad));
  const long double r = checked_sqrt(b / cosine(delta_rad));
  const long double root = a / (r + 1);
  return stored(root * root);
}

}  // namespace

void compute_earth_pressure_and_weights(wall_values& w) {
  // Step 1: geometry and angles.
  w.exposed_height = stored(wide(w.height_h) - w.foot_height_h1 - w.front_cover_h2);
  w.stem_height = stored(wide(w.front_cover_h2) + w.exposed_height);
  w.total_length_l = stored(wide(w.toe_length_l1) + w.wall_thickness_d + w.heel_length_l2);
  w.phi_rad = stored(radians(w.friction_angle_phi, w.pi_value));
  w.delta_rad = stored(radians(w.wall_friction_delta, w.pi_value));

  // Step 2.
  w.ka_horizontal = horizontal_active_coefficient(w.phi_rad, w.delta_rad);

  const long double hw = w.stem_height;
  const long double h1 = w.foot_height_h1;
  const long double gamma = w.soil_unit_weight;
  const long double ka = w.ka_horizontal;

  // Step 3: surcharge pressure and soil pressure at the foot of the stem.
  auto& e = w.earth_pressure_ordinates;
  e[1] = stored(ka * w.live_load_top);
  e[2] = stored(gamma * ka * hw);

  // Step 4: rectangle and triangle over the stem, rectangle, triangle and
  // surcharge rectangle over the base slab.
  auto& E = w.earth_pressure_forces;
  E[1] = stored(wide(e[1]) * hw);
  E[2] = stored(wide(e[2]) * hw / 2);
  E[3] = stored(wide(e[2]) * h1);
  E[4] = stored(gamma * ka * h1 * h1 / 2);
  E[5] = stored(wide(e[1]) * h1);

  // Step 5: soil on the toe, stem, base slab, soil on the heel, surcharges
  // on heel and toe.
  const long double l1 = w.toe_length_l1;
  const long double d = w.wall_thickness_d;
  const long double l2 = w.heel_length_l2;
  const long double l = w.total_length_l;
  auto& V = w.vertical_loads;
  V[1] = stored(l1 * w.front_cover_h2 * gamma);
  V[2] = stored(d * hw * concrete_unit_weight);
  V[3] = stored(l * h1 * concrete_unit_weight);
  V[4] = stored(l2 * hw * gamma);
  V[5] = stored(l2 * w.live_load_top);
  V[6] = stored(l1 * w.live_load_bottom);

  // Step 6: a1, a2, a6 towards the toe, a4, a5 towards the heel.
  auto& a = w.vertical_load_levers;
  a[1] = stored((l - l1) / 2);
  a[2] = stored((l - d) / 2 - l1);
  a[3] = 0;
  a[4] = stored((l - l2) / 2);
  a[5] = a[4];
  a[6] = a[1];

  // Step 7.
  auto& z = w.earth_pressure_levers;
  z[1] = stored(hw / 2 + h1);
  z[2] = stored(hw / 3 + h1);
  z[3] = stored(h1 / 2);
  z[4] = stored(h1 / 3);
  z[5] = z[3];
}

check_outcome check_sliding(wall_values& w, pass_kind pass) {
  set_label(1760);
  // Step 8: the soil on the toe creates no friction in the permanent case;
  // no passive pressure, no cohesion, no line-load moments.
  const auto& V = w.vertical_loads;
  const auto& E = w.earth_pressure_forces;
  const auto& loads = w.line_loads;
  w.sliding_vertical_sum[1] =
      stored(wide(loads[permanent_load][vertical_component]) + V[4] + V[3] + V[2]);
  w.sliding_horizontal_sum[1] =
      stored(wide(loads[permanent_load][horizontal_component]) + E[4] + E[3] + E[2]);
  const long double friction = tangent(radians(w.friction_angle_phi, w.pi_value));

  // Full load: the surcharge behind the wall pushes (E1, E5) but its weight
  // V5 may lie just beyond the heel, and the surcharge in front (V6) may be
  // away: neither adds friction. The live line load is taken or not,
  // whichever leaves less safety; on a tie it is taken.
  const float vertical_without = stored(wide(V[1]) + w.sliding_vertical_sum[1]);
  const float horizontal_without = stored(wide(E[1]) + E[5] + w.sliding_horizontal_sum[1]);
  const float vertical_with = stored(wide(loads[live_load][vertical_component]) + vertical_without);
  const float horizontal_with =
      stored(wide(loads[live_load][horizontal_component]) + horizontal_without);
  const float safety_with = stored(wide(vertical_with) * friction / horizontal_with);
  const float safety_without = stored(wide(vertical_without) * friction / horizontal_without);
  w.sliding_line_load_taken =
      !(safety_without < safety_with || (std::isnan(safety_with) && !std::isnan(safety_without)));
  w.sliding_vertical_sum[2] = w.sliding_line_load_taken ? vertical_with : vertical_without;
  w.sliding_horizontal_sum[2] = w.sliding_line_load_taken ? horizontal_with : horizontal_without;

  // Step 9: friction coefficient tan(phi), required safety 1.
  bool met = true;
  for (int s = 1; s <= 2; ++s) {
    w.sliding_case = static_cast<float>(s);
    w.sliding_safety[s] =
        stored(wide(w.sliding_vertical_sum[s]) * friction / w.sliding_horizontal_sum[s]);
    if (w.sliding_safety[s] < 1) {
      const check_outcome outcome = lengthen_heel(w, pass);
      if (outcome == check_outcome::restart) return outcome;
      met = false;
    }
  }
  return met ? check_outcome::go_on : check_outcome::not_met;
}
