// The bending result block of the corbel listing.
#pragma once

#include "corbel_values.h"
#include "material_selection.h"

// Appends the block to result_channel. rect_h_eff is read as handed in (P):
// the block prints the depths P - 0.5 and P - d1 - 0.5, so the corbel hands
// in h + 0.5 cm to show h and h'. Under DIN 1045-1 the moment and the axial
// force are shown as design values (1.42 times). A negative compression
// steel area is reported as not met in place of its line.
void write_bending_rect(const rect_section& section, const material_selection& materials,
                        float dynamic_code);
