#include "shear_beam.h"

#include <limits>

#include "arithmetic.h"
#include "corbel_arithmetic.h"

namespace {

struct spacing_rule {
  float zone;
  double depth_share;  // of the total depth D
  float cap;           // cm
};

const spacing_rule spacing_rules[3] = {{1, 0.8, 25}, {2, 0.6, 20}, {3, 0.3, 15}};

// Spacing of two-legged stirrups of ds mm for the area as (cm2/m):
// 2 legs pi ds2 / 4 mm2 per spacing, in cm.
float two_leg_spacing(float ds, float area) {
  if (area == 0) return std::numeric_limits<float>::infinity();
  const real d = ds;
  return stored(0.5 * static_cast<real>(corbel_pi) * d * d / area);
}

}  // namespace

void check_shear_stress_limit(float tau_03, corbel_shear_values& shear) {
  shear.shear_above_tau_03 = shear.shear_tau0 > tau_03 ? tau_03_exceeded : 0;
}

float listed_stirrup_spacing(float required_spacing, float spacing_max) {
  const float spacing = required_spacing > spacing_max ? spacing_max : required_spacing;
  const float whole = stored(integer_part(spacing));  // cm
  return whole < 1 ? 1 : whole;
}

float stirrup_spacing_max(float shear_zone_nr, float total_depth) {
  for (const spacing_rule& rule : spacing_rules) {
    if (shear_zone_nr != rule.zone) continue;
    const float spacing = stored(rule.depth_share * total_depth);
    return spacing > rule.cap ? rule.cap : spacing;
  }
  return 0;
}

void compute_shear_beam(float q, const rect_section& section, float tau_012, float tau_02,
                        float steel_strength, corbel_shear_values& shear) {
  shear.shear_stirrup_diameter = 16;
  const real b = section.rect_b;
  const float z = stored(0.85 * static_cast<real>(section.rect_h_eff));
  shear.shear_tau0 = stored(static_cast<real>(q) * 10 / b / z);
  const real tau0 = shear.shear_tau0;
  float tau = 0;  // MN/m2, design shear stress
  if (shear.shear_tau0 <= tau_012) {
    shear.shear_zone_nr = 1;
    tau = stored(0.4 * tau0);
  } else if (shear.shear_tau0 > tau_02) {
    shear.shear_zone_nr = 3;
    tau = shear.shear_tau0;
  } else {
    shear.shear_zone_nr = 2;
    tau = stored(tau0 * tau0 / tau_02);
    if (tau < 0.4 * tau0) tau = stored(0.4 * tau0);
  }
  shear.shear_as = stored(static_cast<real>(tau) * b / steel_strength * 175);
  shear.shear_spacing_max = stirrup_spacing_max(shear.shear_zone_nr, section.rect_h_total);
  // Thinner stirrups until the spacing fits the maximum (down to 6 mm), then
  // thinner still while the spacing stays above 10 cm (down to 10 mm).
  for (;;) {
    shear.shear_stirrup_spacing = two_leg_spacing(shear.shear_stirrup_diameter, shear.shear_as);
    const float e = shear.shear_stirrup_spacing;
    const float ds = shear.shear_stirrup_diameter;
    const bool too_wide = e > shear.shear_spacing_max && ds > 6;
    const bool prefer_thinner = ds > 10 && e > 10;
    if (!too_wide && !prefer_thinner) break;
    shear.shear_stirrup_diameter = ds - 2;
  }
}
