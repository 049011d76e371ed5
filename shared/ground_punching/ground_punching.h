// Punching of a slab or footing on the ground, after DIN 1045-88, 22.5: the
// steel factors of the two punching limits, and the ground pressure inside
// the punching circle that is taken off the load.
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
