/*
 * Fills the working set from one of two parallel groups of values in the material selection, so
 * that code reading the set need not ask which standard applies.
 */
#include "working_material_set.h"

// Both branches assign all ten fields, so nothing from an earlier call survives a change of
// standard; a field added to the set needs a line in each branch.
void take_active_material_values(const material_selection& materials,
                                 working_material_set& working) {
  if (materials.norm_code == norm_din_1045_88) {
    working.beta_r = materials.beta_r;
    working.beta_s = materials.rebar_key_b;  // the DIN 488 key is the yield strength
    working.tau_012 = materials.tau_012;
    working.tau_02 = materials.tau_02;
    working.tau_03 = materials.tau_03;
    working.tau_011a = materials.tau_011a;
    working.tau_011b = materials.tau_011b;
    working.tau_02_slab = materials.tau_02_slab;
    working.e_modulus = materials.e_modulus;
    working.g_modulus = materials.g_modulus;
  } else {
    working.beta_r = materials.beta_r_c;
    working.beta_s = materials.f_yk;
    working.tau_012 = materials.tau_012_c;
    working.tau_02 = materials.tau_02_c;
    working.tau_03 = materials.tau_03_c;
    working.tau_011a = materials.tau_011a_c;
    working.tau_011b = materials.tau_011b_c;
    working.tau_02_slab = materials.tau_02_slab_c;
    working.e_modulus = materials.e_cm;
    working.g_modulus = materials.g_modulus_c;
  }
}
