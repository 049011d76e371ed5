// The one set of material values that the design routines read, filled from
// the material selection by the active design standard.
#pragma once

#include "material_selection.h"

struct working_material_set {
  float beta_r = 0;       // MN/m2, concrete strength betaR
  float beta_s = 0;       // MN/m2, yield strength of the reinforcing steel
  float tau_012 = 0;      // MN/m2
  float tau_02 = 0;       // MN/m2
  float tau_03 = 0;       // MN/m2
  float tau_011a = 0;     // MN/m2
  float tau_011b = 0;     // MN/m2
  float tau_02_slab = 0;  // MN/m2
  float e_modulus = 0;    // kN/m2
  float g_modulus = 0;    // kN/m2
};

// Copies the values of the standard that `materials.norm_code` selects:
// under 111 the DIN 1045-88 values with beta_s = rebar_key_b, under any
// other code (112) the DIN 1045-1 values with beta_s = f_yk. Keys and grade
// names stay in the material selection. A program that designs by
// DIN 1045-1 whatever the file says (the building program) sets norm_code
// to 112 first.
void take_active_material_values(const material_selection& materials,
                                 working_material_set& working);
