// Shear design of one cross-section by the nominal shear stress method of
// DIN 1045-88, 17.5: the slab verdict (slabs without stirrups, 17.5.5) and
// the member design with shear zone, stirrup area and stirrups.
#pragma once

#include "section_design_data.h"
#include "working_material_set.h"

// Reads q_design, sec_bu, sec_b_override, sec_bo, sec_do_flange,
// sec_do_haunch, sec_d, quake_zone, member_kind and tau_012, tau_02,
// tau_03, tau_011a, tau_011b, tau_02_slab, beta_s. Sets q_print, tau_0,
// slab_shear_state, slab_shear_text, shear_zone, zone3_invalid (in zone 3
// only), shear_above_tau_03, as_shear, ds_stirrup, e_stirrup, e_max,
// stirrup_spacing_cap, stirrup_length, stirrup_weight and the section
// working values. Leaves q_design nudged 0.000005 away from zero. A
// negative shear force is designed for its magnitude.
void compute_shear_reinforcement(section_design_data& section,
                                 const working_material_set& materials);

// The slab verdict of a nominal shear stress above the third slab limit:
// no shear reinforcement can carry it, the slab must be thicker.
inline constexpr char slab_verdict_too_high[] = "> Tau o2 !.  Schubspannung zu hoch!)";

// True when the last shear design found the slab's shear stress too high.
bool slab_shear_too_high(const section_design_data& section);
