// Longitudinal steel of a symmetrically reinforced rectangular column or
// wall under a compressive force with eccentricity, by the approximation
// for compression members of DIN 1045-88, 17.2 (safety factor 1.75 at small
// eccentricity, 2.1 in the compression range).
//
// nu = N / (b d beta_R), e_ratio = (e + f) / d, r1 = d1 / h (edge distance
// over static depth), k the factor of the large-eccentricity formula.
#pragma once

// Limit of nu between the two eccentricity formulas: (1 - 0.7 r1) / 4.
float nu_limit_for(float r1);

// Factor k: 2, or 3.2 e/d + 1.68 for steels above 420 MN/m2, at most 2.
float k_factor_for(float beta_s, float e_ratio);

// Mechanical steel ratio omega of one side. Above nu_lim the first
// estimate is the linear approximation of the compression range
// (2.1 nu ((5 r1 + 2.2) e/d + 1) - 1) / (k + 0.7 nu e/d); below 0.3 it is
// refined by the positive root w_q of A w^2 + B w - c = 0 with A = 10.5 nu
// e/d, B = k + 7.35 nu e/d, c = 2.1 nu ((5 r1 + 2.7) e/d + 1) - 1, the -1
// being the share the concrete carries. omega = max(first, 0, w_q).
float omega_for(float nu, float nu_limit, float e_ratio, float r1, float k);

// The refinement's root: 0 when c <= 0, else 2 c / (B + sqrt(B^2 + 4 A c)),
// written without cancellation.
long double refined_omega_root(long double nu, long double e_ratio, long double r1, long double k);

// Reinforcement of one side (cm2) from omega: rho1 = omega beta_R /
// beta_S on the whole section; at most 0.4 % of it, 0.4 % of the section
// that the force needs statically (nu / nu_r of it).
struct one_side_steel {
  float rho1 = 0;     // geometric ratio of one side
  float area_m2 = 0;  // m2, section the ratio applies to
  float as_cm2 = 0;   // cm2, steel of one side
};
one_side_steel one_side_steel_for(float omega, float nu, float nu_limit, float e_ratio, float r1,
                                  float k, float beta_r, float beta_s, float b_m, float d_m);
