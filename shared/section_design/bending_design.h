// Bending design of one reinforced-concrete cross-section with an optional
// axial force, by DIN 1045-88, 17.2 (global safety factor 1.75 on the
// service forces, concrete at beta_R, steel at beta_S). Under DIN 1045-1 the
// caller has copied the equivalent values into the working material set.
#pragma once

#include "section_design_data.h"
#include "working_material_set.h"

// Reads m_design, n_design, sec_bo, sec_do_flange, sec_do_haunch, sec_bu,
// sec_b_override, sec_d and beta_r, beta_s. Sets as1_required,
// as2_required, x_compression, m_print, rho_total and the section working
// values. Leaves m_design as the nudged moment about the tension steel,
// M - N (h - d1) / 200. beta_r and beta_s are scaled by 100 (N and cm)
// during the design and hold their entry values again on return.
void compute_bending_reinforcement(section_design_data& section, working_material_set& materials);
