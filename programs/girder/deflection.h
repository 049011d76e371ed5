// Bending design of the whole girder section, the midspan deflections in
// states I and II, the support rotation and the recommended camber, with
// the listing block "BINDER DURCHBIEGUNG".
#pragma once

#include "girder_program.h"

// Step 7: girder_depth and girder_depth_m, one bending design of the whole
// section for Mk (n_design = axial_force, 0), then the deflections from its
// tension reinforcement.
void compute_bending_and_deflection(girder_program& program);

// Steps 5 to 20 of the deflection: everything after the bending design,
// from the tension reinforcement as2 (cm2) and the modulus e_modulus
// (kN/m2); self_weight_total and girder_depth are set before.
void compute_deflection_and_camber(const girder_values& girder, float as2_required, float e_modulus,
                                   deflection_values& deflection);

// The camber block is written only for a girder that deflects noticeably.
bool camber_block_needed(const deflection_values& deflection);

// Step 11: the deflection block and, where needed, the camber table.
void write_deflection_listing(const girder_program& program);
