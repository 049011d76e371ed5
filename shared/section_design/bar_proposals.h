// Bar proposals for the two sides of a bent section: bar counts of one
// diameter whose area covers the required area without wasting much steel.
#pragma once

#include "section_design_data.h"

// Minimum reinforcement as_min (0.07 % of sec_ac, at least 1 cm2), the area
// to provide as_need_tension and up to six choices in tension_choices, in
// the order of rising bar count and, per count, falling diameter. Reads
// as2_required, sec_ac, pi_value and b_effective as they stand. Clears the
// screen first.
void propose_tension_bars(section_design_data& section);

// The area to provide as_need_compression and up to six choices in
// compression_choices. Reads as1_required, as_min, as_need_tension and
// pi_value; needs a preceding propose_tension_bars. Clears the screen first.
void propose_compression_bars(section_design_data& section);
