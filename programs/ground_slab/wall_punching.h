// Punching check of the slab under the wall, after DIN 1045-88, 22.5.
//
// A slab piece of the laying length lv and the width 1 m + d carries the
// wall force, an added permanent load and a horizontal force and a moment of
// 10 % of the wall force each. The ground pressure under the piece
// (trapezoidal, or triangular with a gaping joint) is taken off the load
// inside the punching circle; the nominal shear stress in the critical round
// section is compared with kappa1 x tau_011b (the slab value) and kappa2 x
// tau_02: at or above the second limit the slab is too thin, below the
// first it needs no punching reinforcement, between them it needs it.
//
// Positions along the piece run from its far end (0) to the end beside the
// wall (lv); the wall axis lies at lv - a. Lengths m, forces kN, ground
// pressures kN/m2, stresses MN/m2.
#pragma once

#include "ground_punching.h"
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

// Geometry, ground pressure, punching force, stress and limits of one check
// (steps 1 to 8), without the verdict.
wall_punching_figures compute_wall_punching_figures(const ground_slab_values& slab,
                                                    const working_material_set& working,
                                                    wall_punching_result& result);

// One check: sets the result values. When the check fails it raises the
// slab by 1 cm (thickness_corrected) and asks for a new design pass;
// at a bound of the thickness iteration (five times the entered thickness,
// the raise limit of the run) it stops raising, notes the bound in the
// result as not met and lets the run go on.
pass_end wall_punching_check(ground_slab_values& slab, const working_material_set& working,
                             wall_punching_result& result);

// The punching lines of the listing on result_channel: nothing when the
// stress needs no punching reinforcement; the "not met" line names the
// bound.
void write_wall_punching_result(const wall_punching_result& result);
