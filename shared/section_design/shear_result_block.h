// The shear result block ("SCHUBBEMESSUNG") of the listing.
#pragma once

#include "material_selection.h"
#include "section_design_data.h"

// Writes the block of the last shear design to the listing open on
// result_channel: material, section, shear force, shear zone and tau_0
// (DIN 1045-88), the warnings of a stress above tau_03 and of zone 3 in a
// section under 30 cm, the stirrup area and the slab verdict (under
// DIN 1045-1 "reinforcement required", or the stress too high); unless
// bending_print_mode or shear_print_mode is 111 also the stirrups, the
// result line and a stirrup mesh that may replace them. Cuts work_bo,
// work_do, b_effective, work_d and h_effective to one decimal in place; with
// the member part it limits e_stirrup to e_max and sets mesh_alt.
void write_shear_result(section_design_data& section, const material_selection& materials);
