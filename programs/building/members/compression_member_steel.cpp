/*
 * Computes the steel of one side of a compression member in two stages. omega_for turns the
 * related force and eccentricity into a mechanical ratio, choosing its formula by the limit from
 * nu_limit_for and using the factor from k_factor_for. one_side_steel_for then converts that ratio
 * into an area and applies the minimum steel. The functions keep no state, so callers must pass
 * the same nu_limit and k to both stages.
 */
#include "compression_member_steel.h"

#include "arithmetic.h"
#include "building_arithmetic.h"

float nu_limit_for(float r1) { return stored((1 - 0.7 * r1) / 4); }

float k_factor_for(float beta_s, float e_ratio) {
  float k = 2;
  // At 500 MN/m2 and e_ratio 0.05 this gives 1.84; the cap of 2 is reached at e_ratio 0.1.
  if (beta_s > 420) k = stored(3.2 * e_ratio + 1.68);
  if (k > 2) k = 2;
  return k;
}

long double refined_omega_root(long double nu, long double e_ratio, long double r1, long double k) {
  const long double a = 10.5 * nu * e_ratio;
  const long double b = k + 7.35 * nu * e_ratio;
  const long double c = 2.1 * nu * ((5 * r1 + 2.7) * e_ratio + 1) - 1;
  if (c <= 0) return 0;  // the concrete alone carries the force
  return 2 * c / (b + checked_sqrt(b * b + 4 * a * c));
}

float omega_for(float nu, float nu_limit, float e_ratio, float r1, float k) {
  const long double n = nu;
  const long double e = e_ratio;
  const long double r = r1;
  // Divides by 1 - r1, so r1 has to stay below 1.
  if (nu <= nu_limit) return stored(1.75 * n * (0.9 * n - 0.5 + e) * (1 + r) / (1 - r));
  long double omega = (2.1 * n * ((5 * r + 2.2) * e + 1) - 1) / (k + 0.7 * n * e);
  if (omega < 0.3) {
    const long double root = refined_omega_root(n, e, r, k);
    if (omega < 0) omega = 0;
    if (root > omega) omega = root;
  }
  return stored(omega);
}

one_side_steel one_side_steel_for(float omega, float nu, float nu_limit, float e_ratio, float r1,
                                  float k, float beta_r, float beta_s, float b_m, float d_m) {
  one_side_steel s;
  s.rho1 = stored(wide(omega) * beta_r / beta_s);
  if (s.rho1 > 0.004) {
    s.area_m2 = stored(wide(b_m) * d_m);
  } else {
    // Minimum steel of the section the force needs statically.
    s.rho1 = stored(0.004);
    // The 0.4 % minimum as a mechanical ratio: with beta_s 500 and beta_r 17.5 it is about 0.114.
    const float wm = stored(0.004 * wide(beta_s) / beta_r);
    const long double e = e_ratio;
    const long double r = r1;
    float nu_r =
        stored((k * wide(wm) + 1) / 2.1 / ((5 * r + 2.7 - 3.5 * wm - 3.5 * wide(wm) * wm) * e + 1));
    if (nu_r < nu_limit) {
      const long double x = (0.5 - e) / 1.8;
      const float root = stored(checked_sqrt(x * x + wm * (1 - r) / 1.58 / (1 + r)));
      nu_r = stored(x - root);
      // The term added under the root is positive for r1 below 1, so x - root is then not positive
      // and x + root is used.
      if (!(nu_r > 0)) nu_r = stored(x + root);
    }
    // Scales the section by the share of its capacity in use: nu 0.2 against nu_r 0.4 leaves half
    // the area.
    s.area_m2 = stored(wide(b_m) * nu / nu_r * d_m);
  }
  s.as_cm2 = stored(wide(s.rho1) * s.area_m2 * 10000);
  return s;
}
