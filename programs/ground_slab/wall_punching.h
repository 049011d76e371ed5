// Punching check of the slab under the wall, after DIN 1045-88, 22.5.
//
// A slab piece of the laying length lv and the width 1 m + d carries the
// wall force, an added permanent load and a horizontal force and a moment of
// 10 % of the wall force each. The ground pressure under the piece
// (trapezoidal, or triangular with a gaping joint) is taken off the load
// inside the punching circle; the nominal shear stress in the critical round
// section is compared with kappa1 x tau_012 and kappa2 x tau_02.
//
// Positions along the piece run from its far end (0) to the end beside the
// wall (lv); the wall axis lies at lv - a. Lengths m, forces kN, ground
// pressures kN/m2, stresses MN/m2.
#pragma once

#include "ground_slab_values.h"
#include "thickness_iteration.h"
#include "working_material_set.h"

// The named quantities of one check, each stored as a 32-bit value.
struct wall_punching_figures {
  float a = 0;         // distance of the wall axis from the end beside the wall
  float t = 0;         // wall thickness
  float b = 0;         // width of the slab piece, d / 100 + 1
  float b_loaded = 0;  // loaded width under the wall, 0.9 b
  float h = 0;         // slab thickness
  float nw = 0;        // wall force on the piece
  float gs = 0;        // added permanent load
  float h_force = 0;   // horizontal force, 0.1 Nw
  float mh = 0;        // moment, 0.1 Nw
  float n = 0;         // vertical force Nw + Gs
  float x0 = 0;        // wall axis from the middle of the piece
  float e = 0;         // eccentricity of the resultant, positive towards position 0
  float sigma1 = 0;    // ground pressure at position 0
  float sigma2 = 0;    // ground pressure at position lv
  float l3 = 0;        // contact length of a triangular pressure
  float h1 = 0;        // effective depths of the two layers
  float h2 = 0;
  float hm = 0;   // mean effective depth
  float dst = 0;  // diameter of the loaded area
  float dk = 0;   // diameter of the punching circle on the ground, at most b
  float r = 0;    // its radius
  float dr = 0;   // diameter of the critical round section
  float x1 = 0;   // positions of the two edges of the circle
  float x2 = 0;
  float p1 = 0;  // ground pressure at the circle edges
  float p2 = 0;
  float nr = 0;   // punching force: N less the ground pressure inside the circle
  float k = 0;    // perimeter factor of the wall position
  float u_r = 0;  // perimeter of the critical section
  float mu = 0;   // reinforcement ratio
  float mu_reduced = 0;
  float kappa1 = 0;
  float kappa2 = 0;
};

// Steel factors of the punching check by the steel strength.
struct punching_steel_factor_row {
  float beta_s;  // MN/m2
  double k1;
  double k2;
};

// DIN 1045-88, 22.5.2: kappa1 = 1.3 alpha_s sqrt(mu), kappa2 = 0.45 alpha_s
// sqrt(mu') with alpha_s = 1.0 / 1.3 / 1.4 for BSt 220/340, 420/500 and
// 500/550, so k1 / k2 = 1.3 / 0.45, 1.69 / 0.585 and 1.82 / 0.63.
extern const punching_steel_factor_row punching_steel_factor_table[3];

// k1 and k2 of a steel strength: the rows of the table, the first row below
// it, the last above it, and linear between two rows (BSt 450S(E) lies
// between 420 and 500).
punching_steel_factor_row punching_steel_factors(float beta_s);

// Ground pressure inside the punching circle (radius r, near edge at x1)
// under a triangular pressure that falls from p1 at x1 to 0 at the end of
// the contact length l3, for a circle that reaches to or beyond l3, kN. 0 for
// a circle wholly beyond the contact length.
long double triangle_ground_relief(float p1, float r, float x1, float l3, long double pi);

// Geometry, ground pressure, punching force, stress and limits of one check
// (steps 1 to 8), without the verdict.
wall_punching_figures compute_wall_punching_figures(const ground_slab_values& slab,
                                                    const working_material_set& working,
                                                    wall_punching_result& result);

// One check: sets the result values. When the check fails it raises the
// slab by 1 cm (thickness_corrected = 111) and asks for a new design pass;
// at a bound of the thickness iteration (five times the entered thickness,
// the raise limit of the run) it stops raising, notes the bound in the
// result as not met and lets the run go on.
pass_end wall_punching_check(ground_slab_values& slab, const working_material_set& working,
                             wall_punching_result& result);

// The punching lines of the listing on result_channel: nothing when the
// stress lies below the first limit; the "not met" line names the bound.
void write_wall_punching_result(const wall_punching_result& result);
