// Refusal of building input that cannot be designed, always before any
// result file is written. Each check gives German message lines naming the
// refused value with its listing label (each fits the 80 screen columns
// after the message indent); empty when the input can be designed.
#pragma once

#include <string>
#include <vector>

#include "building_program.h"
#include "input_refusal.h"

// How the building refuses its input: "KV_Decke.inp", its closing line and
// the result files a refusal removes (cover, listing and section plot).
const input_refusal_values& building_refusal();

// After reading and correcting, in the order of the file:
// - an axis, middle-axis or upper-floor count that is not whole (the strip
//   analysis and the storey loads take whole counts only), or above 1000
//   (the plot, storey and load loops would run for hours);
// - upper floors with a storey height H2 of 0 or below (they would vanish
//   from the building);
// - an allowable soil pressure above 0 and below 50 kN/m2 (no single
//   footing is designed for less; 0 means no footings);
// - a negative partition surcharge (it would lower the loads of the slabs
//   over EG and OG; the live loads themselves count by their magnitude);
// - a wind zone other than 1 to 4 (a building without wind);
// - an earthquake zone of 0 or more other than 0, 1, 2, 3 (the listing
//   would name a zone the design does not know; below 0 means no
//   earthquake design and stays).
std::vector<std::string> meaningless_input_lines(const building_program& program);
