// The first blocks of the canopy listing: cover file and listing opened,
// the echo of the corrected input, the system with the copy of its
// picture, the loads and the trapezoidal sheet proposal with its tonnage.
#pragma once

#include "canopy_program.h"

// Opens the result files and writes the four blocks; sets the roof area
// (listing.roof_area) that the cost estimate divides by. The listing stays
// open on result_channel.
void report_input_system_sheet(canopy_program& p);
