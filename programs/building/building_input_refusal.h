// Refusal of building input that cannot be designed, always before any
// result file is written: each check gives a German message on the line of
// the value it refuses, with the typed value and the bound.
#pragma once

#include "building_program.h"
#include "input_faults.h"
#include "input_refusal.h"

// How the building refuses its input: "KV_Decke.inp", its closing line and
// the result files a refusal removes (cover, listing and section plot).
const input_refusal_values& building_refusal();

// After reading and correcting, in the order of the file, each on the line
// of the value it refuses:
// - a negative size, count or height of lines 7 to 53: spacings, counts,
//   column and wall sizes, storey heights, footing heights, soil pressure,
//   slab and thickening depths (the corrections would set it to a least
//   value far below the size typed, or to none); with what 0 means on the
//   line where it means something ("0 = keine", "0 = kein DG");
// - an axis, middle-axis or upper-floor count that is not whole (the strip
//   analysis and the storey loads take whole counts only), or above 1000
//   (the plot, storey and load loops would run for hours), the count as
//   typed with what the grid rule made of it;
// - upper floors with a storey height H2 of 0 or below (they would vanish
//   from the building), on the line of H2, naming the count's line;
// - an allowable soil pressure above 0 and below 50 kN/m2 (no single
//   footing is designed for less; 0 means no footings);
// - a negative partition surcharge (it would lower the loads of the slabs
//   over EG and OG; the live loads themselves count by their magnitude);
// - a wind zone other than 1 to 4 (a building without wind);
// - an earthquake zone other than -1, 0, 1, 2, 3 (the listing would name a
//   zone the design does not know; -1 means no earthquake design, and any
//   other negative would design without earthquake what is most likely a
//   zone with a slipped sign).
// No fault when the input can be designed.
input_faults meaningless_input_faults(const building_program& program);
