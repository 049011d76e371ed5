// Punching check of a single footing under its column (DIN 1045-88, 22.5):
// the load less the soil pressure inside the punching circle, the nominal
// shear stress in the critical round section against kappa1 x tau_011b (the
// slab value) and kappa2 x tau_02.
#pragma once

#include "ground_punching.h"
#include "single_footing_values.h"

// The materials the check reads.
struct footing_punching_materials {
  float tau_011b = 0;             // MN/m2
  float tau_02 = 0;               // MN/m2
  float beta_s = 0;               // MN/m2
  float concrete_class_work = 0;  // fck
  float pi_value = 0;
};

// The check with the final plan, its pressures and the effective depth d
// (m) of both layers; sets the punching results of the footing and returns
// the range of its stress: no steel, punching steel (footing_punch_as set)
// or too thin (the thickness is raised).
punching_range check_footing_punching(single_footing_values& f, float d,
                                      const footing_punching_materials& m);
