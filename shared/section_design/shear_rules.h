// The rules of the shear design, each on its own: load factor, depth
// factor of the slab limits, shear zone, stirrup spacing limits, stirrup
// choice, length and weight. Stresses in MN/m2, lengths in cm, bar
// diameters in mm, areas in cm2/m.
#pragma once

#include "working_material_set.h"

// Load factor k on the nominal shear stress by |Q| (kN) against D (cm):
// 0.95 below 2 D, 0.96 from 2 D, 0.97 from 5 D, 0.98 from 10 D, 0.99 from 15 D.
float shear_load_factor(long double force_magnitude, float depth);

// Depth factor kappa of the slab limits (DIN 1045-88, 17.5.5): the smaller
// of 0.2 / d + 0.33 within 0.5 .. 1 and 0.12 / d + 0.6 within 0.7 .. 1, d in m.
float slab_depth_factor(float depth);

// Shear zone 1 to 3 and the design stress tau_d of the stirrups
// (DIN 1045-88, 17.5.5): zone 1 up to tau_012 with 0.4 tau, zone 3 above
// tau_02 with tau, zone 2 between with tau2 / tau_02, at least 0.4 tau.
struct shear_zone_result {
  float zone = 0;
  float design_stress = 0;
};
shear_zone_result shear_zone_for(float tau, const working_material_set& materials);

// Largest stirrup spacing: a share of the depth by zone (0.8, 0.6, 0.3 D)
// and a cap (25, 20, 15 cm), the cap lowered to 15 cm in earthquake zone 1
// and 10 cm in zones 2 and 3, and 15 cm for a wall whatever the earthquake.
struct stirrup_spacing_limits {
  float e_max = 0;  // cm, the smaller of the share and the cap
  float cap = 0;    // cm
};
stirrup_spacing_limits stirrup_spacing_limits_for(float zone, float depth, float quake_zone,
                                                  float member_kind);

// Spacing (cm) of two-legged stirrups of ds mm that give the area (cm2/m).
float stirrup_spacing(float diameter, float area, float pi_value);

// Stirrup diameter and spacing: 16 mm first, 2 mm less while the spacing
// exceeds e_max (down to 6 mm, 8 mm in earthquake zones 2 and 3), and while
// a stirrup thicker than 10 mm would stand further apart than 10 cm.
struct stirrup_choice {
  float diameter = 0;  // mm
  float spacing = 0;   // cm, not limited to e_max
};
stirrup_choice choose_stirrups(float area, float e_max, float quake_zone, float pi_value);

// Length (cm) of one closed stirrup: the perimeter 3 cm inside each face,
// plus hooks of 2 ds (mm read as cm), at most 20 cm.
float stirrup_length_for(float depth, float width, float diameter);

// Stirrup steel (kg per metre of member) at 7850 kg/m3.
float stirrup_weight_for(float length, float diameter, float spacing, float pi_value);
