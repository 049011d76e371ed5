// Elastic length of the bedded slab and the clamp of the overhang to it.
#pragma once

#include "ground_slab_values.h"

// Elastic length of a slab on a Winkler bedding, L = (Ec I / (b ks))^(1/4)
// for a 1 m strip: L = ((E / 10 000) d^3 / (3 ks))^(1/4) in cm, with E in
// kN/m2, d in cm and ks in kN/cm3; at least 100 cm. Stored in m.
void compute_elastic_length(ground_slab_values& slab, float e_modulus);

// The entered overhang, cut to half the elastic length of this pass,
// rounded down to whole cm, plus 1 cm, where it reaches beyond it. Each pass
// starts from the entered value, so a slab that grows keeps no shorter
// overhang of a thinner pass; overhang_corrected says whether this pass
// designs another overhang than entered.
void clamp_overhang(ground_slab_values& slab);
