#include "footing_punching.h"

#include "building_arithmetic.h"

namespace {

// The punching circle on the ground: radius r, critical round section of
// the diameter ud, its two ends along a at xn and xf.
struct punching_circle {
  float hm = 0;
  float r = 0;
  float ud = 0;
  float xn = 0;
  float xf = 0;
};

punching_circle circle_of(const single_footing_values& f, float d) {
  punching_circle c;
  const float dc = loaded_area_diameter(f.footing_col_a, f.footing_col_b);
  c.hm = stored((wide(d) + d) / 2);
  float diameter = stored(wide(dc) + 2 * wide(c.hm));
  if (diameter > f.footing_b) diameter = f.footing_b;
  c.r = stored(wide(diameter) / 2);
  c.ud = stored(wide(diameter) - c.hm);
  c.xn = stored(wide(f.footing_a) / 2 - c.r);
  c.xf = stored(wide(f.footing_a) / 2 + c.r);
  return c;
}

// N less the soil pressure inside the circle. The trapezoid branch takes
// ec = a / 6 too (the pressures are then those of the triangle, L = a).
float punching_force(const single_footing_values& f, const punching_circle& c, long double pi) {
  const long double n = f.footing_nsum;
  const long double a = f.footing_a;
  const long double s1 = f.footing_sigma_max;
  const long double s2 = f.footing_sigma_min;
  const long double r = c.r;
  if (f.footing_e_c <= a / 6) {
    const float pn = stored(s1 - (s1 - s2) * c.xn / a);
    if (c.xf > a) {  // the circle reaches beyond the footing edge
      const edge_relief_parts relief =
          edge_ground_relief(pn, f.footing_sigma_min, c.r, stored(a / 2), pi);
      return stored(n - relief.constant_part - relief.rising_part);
    }
    const float pf = stored(s1 - (s1 - s2) * c.xf / a);
    return stored(n - (wide(pf) + pn) * pi * r * r / 2);
  }
  const long double contact = f.footing_contact;
  const float pn = stored(s1 * (1 - c.xn / contact));
  if (c.xf >= contact) {  // the circle reaches beyond the contact length
    return stored(n - triangle_ground_relief(pn, c.r, c.xn, f.footing_contact, pi));
  }
  const float pf = stored(s1 * (1 - c.xf / contact));
  return stored(n - (wide(pf) + pn) * pi * r * r / 2);
}

}  // namespace

punching_range check_footing_punching(single_footing_values& f, float d,
                                      const footing_punching_materials& m) {
  const long double pi = m.pi_value;
  const punching_circle c = circle_of(f, d);
  f.footing_punch_q = punching_force(f, c, pi);
  // The perimeter factor 0.8 (a / 2 - ca / 2) / (a - ca) + 0.6 is 1 for the
  // column in the middle.
  const float u = stored(pi * c.ud);
  f.footing_punch_tau = stored(wide(f.footing_punch_q) / u / c.hm / 1000);
  if (f.footing_e_c != 0) f.footing_punch_tau = stored(1.4 * wide(f.footing_punch_tau));

  // Reinforcement ratio from the load spread at 45 degrees, 0.25 to 1; the
  // reduced ratio at most 1.5 and 25 fck / beta_s.
  float mu = stored(((wide(f.footing_col_a) + f.footing_h) / f.footing_a +
                     (wide(f.footing_col_b) + f.footing_h) / f.footing_b) /
                    2);
  if (mu > 1) mu = 1;
  if (mu < 0.25) mu = stored(0.25);
  f.footing_punch_mu = mu;
  float mu_reduced = mu;
  if (mu > 1.5) mu_reduced = stored(1.5);
  const long double concrete_ratio = 25 * wide(m.concrete_class_work) / m.beta_s;
  if (mu > concrete_ratio) mu_reduced = stored(concrete_ratio);

  const punching_limits limits =
      form_punching_limits(mu, mu_reduced, m.beta_s, m.tau_011b, m.tau_02);
  f.footing_punch_limit_1 = limits.limit_1;
  f.footing_punch_limit_2 = limits.limit_2;

  const punching_range range =
      classify_punching_stress(f.footing_punch_tau, limits.limit_1, limits.limit_2);
  if (range == punching_range::punching_steel)
    f.footing_punch_as = punching_steel_area(f.footing_punch_q, m.beta_s);
  return range;
}
