// The bending result block ("BIEGEBEMESSUNG") of the listing.
#pragma once

#include "material_selection.h"
#include "section_design_data.h"

// Writes the block of the last bending design to the listing open on
// result_channel: material and section, the service forces (DIN 1045-88) or
// the design forces 1.42 times them (DIN 1045-1), the compression-zone depth
// and the required areas; per metre for bending_print_mode 111, otherwise
// with the bar choices of both sides. Sets b_effective back to
// b_before_flange and cuts work_bo, work_do, b_effective, work_d and h_print
// to one decimal in place.
void write_bending_result(section_design_data& section, const material_selection& materials);
