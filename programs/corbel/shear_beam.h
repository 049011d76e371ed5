// The corbel's own shear design of a rectangular section (DIN 1045-88, 17.5,
// tau0 method, global safety factor 1.75): the shear zone from tau0,
// two-legged vertical stirrups, their diameter and spacing.
#pragma once

#include "corbel_values.h"

// Reads rect_b and rect_h_eff, rect_h_total for the maximum spacing, the
// limits tau_012 and tau_02 and the steel strength betaS (MN/m2). A zero
// shear force needs no stirrup area: its spacing is +infinity, the
// diameters run down to 6 mm, and the result block limits the spacing.
void compute_shear_beam(float shear_force_q, const rect_section& section, float tau_012,
                        float tau_02, float steel_strength, corbel_shear_values& shear);

// Above tau_03 (MN/m2, DIN 1045-88, Tab. 13) the concrete struts of the
// web fail whatever the stirrups: marks the shear stress so that the result
// block says the section must grow. The design itself is kept.
void check_shear_stress_limit(float tau_03, corbel_shear_values& shear);

// The spacing the proposal lists and every later count uses (cm): the
// required spacing, at most the zone's maximum, cut to the whole centimetre
// not above it, so that the listed stirrups carry the required area; at
// least 1 cm.
float listed_stirrup_spacing(float required_spacing, float spacing_max);

// Maximum stirrup spacing of a shear zone for the total depth D (cm):
// 0.8 D up to 25 cm, 0.6 D up to 20 cm, 0.3 D up to 15 cm (DIN 1045-88,
// Tab. 26).
float stirrup_spacing_max(float shear_zone_nr, float total_depth);
