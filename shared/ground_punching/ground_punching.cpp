#include "ground_punching.h"

#include <cmath>

#include "arithmetic.h"

namespace {

// sqrt(r^2 - s^2) for a chord at the distance s from the centre of a circle
// of radius r. The branches that call it have |s| <= r; a rounding of the
// stored positions may leave a tiny negative difference, which is 0.
long double root_of_square_difference(long double r, long double s) {
  const long double difference = r * r - s * s;
  return difference > 0 ? std::sqrt(difference) : 0;
}

// The integral of a pressure rising linearly from 0 at a chord to its
// full value at the far side of the circle, per unit of that value, times
// the distance over which it rises: sin phi - sin^3 phi / 3 - phi cos phi,
// with cos phi = -(distance of the chord beyond the centre) / r.
long double chord_pressure_integral(long double phi) {
  const long double sin_phi = std::sin(phi);
  return sin_phi - sin_phi * sin_phi * sin_phi / 3 - phi * std::cos(phi);
}

// DIN 1045-88, 22.5.2: kappa1 = 1.3 alpha_s sqrt(mu), kappa2 = 0.45 alpha_s
// sqrt(mu') with alpha_s = 1.0 / 1.3 / 1.4 for BSt 220/340, 420/500 and
// 500/550, so k1 / k2 = 1.3 / 0.45, 1.69 / 0.585 and 1.82 / 0.63.
const punching_steel_factor_row punching_steel_factor_table[3] = {
    {220, 1.3, 0.45},
    {420, 1.69, 0.585},
    {500, 1.82, 0.63},
};

}  // namespace

long double triangle_ground_relief(float p1, float r, float x1, float l3, long double pi) {
  // The part of the circle inside the contact length reaches from x1 to l3,
  // u = l3 - x1 deep; its chord lies v = u - r beyond the centre. With the
  // pressure falling linearly from p1 at x1 to 0 at the chord and
  // cos(phi) = -v / r, the integral over that part is
  //   F = p1 (sin phi - sin^3 phi / 3 - phi cos phi) r^3 / u.
  // phi is taken on the whole half-turn (atan2), so that a chord before the
  // centre (v < 0) gives the small part it cuts off and a chord through the
  // centre gives 2/3 p1 r^2; a circle wholly beyond the contact length
  // (u <= 0) carries no ground pressure.
  const long double u = static_cast<long double>(l3) - x1;
  if (!(u > 0)) return 0;
  const long double radius = r;
  const long double v = u - radius;
  const long double w = root_of_square_difference(radius, v);
  const long double phi = pi - std::atan2(w, v);
  return p1 * chord_pressure_integral(phi) * radius * radius * radius / u;
}

edge_relief_parts edge_ground_relief(float p_near, float p_far, float r, float centre_to_end,
                                     long double pi) {
  // The segment beyond the end has the half-angle psi / 2 with
  // cos(psi / 2) = centre_to_end / r. The constant part p_far acts on the
  // circle less that segment; the part rising from 0 at the end to
  // p_near - p_far at the near edge, over r + centre_to_end, acts on the
  // rest with chi = pi - psi / 2.
  const long double radius = r;
  const long double end = centre_to_end;
  const long double w = root_of_square_difference(radius, end);
  const long double psi = 2 * std::atan2(w, end);
  const long double chi = pi - psi / 2;
  const long double segment = radius * radius * (psi - std::sin(psi)) / 2;
  return {p_far * (pi * radius * radius - segment), (static_cast<long double>(p_near) - p_far) *
                                                        chord_pressure_integral(chi) * radius *
                                                        radius * radius / (end + radius)};
}

punching_steel_factor_row punching_steel_factors(float beta_s) {
  const punching_steel_factor_row& first = punching_steel_factor_table[0];
  const punching_steel_factor_row& last = punching_steel_factor_table[2];
  if (beta_s <= first.beta_s) return {beta_s, first.k1, first.k2};
  if (beta_s >= last.beta_s) return {beta_s, last.k1, last.k2};
  for (int i = 0; i < 2; ++i) {
    const punching_steel_factor_row& lower = punching_steel_factor_table[i];
    const punching_steel_factor_row& upper = punching_steel_factor_table[i + 1];
    if (beta_s < upper.beta_s) {
      const double share =
          (static_cast<double>(beta_s) - lower.beta_s) / (upper.beta_s - lower.beta_s);
      return {beta_s, lower.k1 + share * (upper.k1 - lower.k1),
              lower.k2 + share * (upper.k2 - lower.k2)};
    }
  }
  return {beta_s, last.k1, last.k2};  // not reached: beta_s is not a number
}

punching_limits form_punching_limits(float mu, float mu_reduced, float beta_s, float tau_011b,
                                     float tau_02) {
  const punching_steel_factor_row factors = punching_steel_factors(beta_s);
  punching_limits limits;
  limits.kappa1 = static_cast<float>(factors.k1 * checked_sqrt(mu));
  limits.kappa2 = static_cast<float>(factors.k2 * checked_sqrt(mu_reduced));
  limits.limit_1 = static_cast<float>(static_cast<long double>(limits.kappa1) * tau_011b);
  limits.limit_2 = static_cast<float>(static_cast<long double>(limits.kappa2) * tau_02);
  return limits;
}

punching_range classify_punching_stress(float tau, float limit_1, float limit_2) {
  if (!(tau < limit_2)) return punching_range::too_thin;
  if (tau < limit_1) return punching_range::no_steel;
  return punching_range::punching_steel;
}

float punching_steel_area(float force, float beta_s) {
  return static_cast<float>(static_cast<long double>(force) * 13.125 / beta_s);
}

float loaded_area_diameter(float a, float b) {
  const long double wide_a = a;
  const long double wide_b = b;
  float diameter = static_cast<float>(1.13 * checked_sqrt(wide_a * wide_b));
  if (wide_a > 1.5 * wide_b) diameter = static_cast<float>(1.384 * wide_b);
  if (wide_b > 1.5 * wide_a) diameter = static_cast<float>(1.384 * wide_a);
  return diameter;
}
