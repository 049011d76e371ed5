// Punching of a slab or footing on the ground, after DIN 1045-88, 22.5: the
// steel factors and the two punching limits with the range a stress falls
// in, and the ground pressure inside the punching circle that is taken off
// the load.
//
// Positions run along the pressure distribution; the circle of radius r
// reaches from its near edge to its far edge. Lengths m, ground pressures
// kN/m2, forces kN.
#pragma once

// Steel factors of the punching check by the steel strength.
struct punching_steel_factor_row {
  float beta_s;  // MN/m2
  double k1;
  double k2;
};

// k1 and k2 of a steel strength: the rows of the table (ground_punching.cpp),
// the first row below it, the last above it, and linear between two rows
// (BSt 450S(E) lies between 420 and 500).
punching_steel_factor_row punching_steel_factors(float beta_s);

// The two punching limits of a slab or footing on the ground, MN/m2:
// limit 1 = kappa1 x tau_011b, the slab value of the working material set
// (below it the concrete carries the punching shear alone), and limit 2 =
// kappa2 x tau_02 (at or above it the slab or footing is too thin), with
// kappa1 = k1 sqrt(mu) and kappa2 = k2 sqrt(mu'), mu' the reduced ratio.
struct punching_limits {
  float kappa1 = 0;
  float kappa2 = 0;
  float limit_1 = 0;
  float limit_2 = 0;
};
punching_limits form_punching_limits(float mu, float mu_reduced, float beta_s, float tau_011b,
                                     float tau_02);

// The three ranges of a punching stress.
enum class punching_range {
  no_steel,        // below limit 1: no punching reinforcement
  punching_steel,  // from limit 1 up to limit 2: the punching reinforcement is required
  too_thin,        // at or above limit 2: the slab or footing must be thicker
};

// Limit 2 is tested first, so that a stress at or above it is too thin
// whatever limit 1 is; then limit 1. A stress that is not a number is too
// thin.
punching_range classify_punching_stress(float tau, float limit_1, float limit_2);

// The punching reinforcement of a stress between the limits, cm2: the
// force in the critical round section (kN) x 13.125 / betaS (MN/m2).
float punching_steel_area(float force, float beta_s);

// Diameter of the loaded circle of a column or wall a x b (any one length
// unit): 1.13 sqrt(a b); where one side is longer than 1.5 times the other,
// 1.384 times the shorter side.
float loaded_area_diameter(float a, float b);

// Ground pressure inside the punching circle (radius r, near edge at x1)
// under a triangular pressure that falls from p1 at x1 to 0 at the end of
// the contact length l3, for a circle that reaches to or beyond l3, kN. 0 for
// a circle wholly beyond the contact length.
long double triangle_ground_relief(float p1, float r, float x1, float l3, long double pi);

// Ground pressure inside a punching circle (radius r) that reaches beyond
// the end of the pressed area, kN: the pressure falls linearly from p_near
// at the near edge of the circle to p_far at the end, which lies
// centre_to_end (< r) beyond the centre; the segment beyond the end carries
// nothing. Its two parts: the constant p_far and the part rising to
// p_near - p_far; the caller takes both off the load.
struct edge_relief_parts {
  long double constant_part;
  long double rising_part;
};
edge_relief_parts edge_ground_relief(float p_near, float p_far, float r, float centre_to_end,
                                     long double pi);
