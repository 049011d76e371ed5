// The flight part of the listing: what was entered and completed, the
// design values of the strip, and the bending, proposal and shear results.
#pragma once

#include "staircase_program.h"

// Writes the cover file and opens the listing (open_result_files), then
// the flight block of 40 lines, from "TREPPENLAUF" to "Biegemoment M".
void write_flight_listing(staircase_program& program);

// The bending block and the mesh proposal when the strip was designed in
// bending, the shear block when shear reinforcement is needed, with the
// warning of a DIN 1045-1 slab whose shear stress is too high and which the
// block itself does not warn of.
void write_flight_design_results(staircase_program& program);
