// Completion of the stair profile: open tread lengths and riser heights are
// derived from the plan length, the total rise and the riser count, a set
// that does not close within 1 % is divided evenly, and landing corbels
// without values get their defaults.
#pragma once

#include "staircase_values.h"

// Whether each set of three could be completed. A set fails only when even
// division gives no positive value that closes (a length or rise that
// rounds away when divided); the caller refuses such input.
struct flight_completion {
  bool treads_complete = false;
  bool risers_complete = false;
};

// A tread length or riser height of 0 or less is open. The treads close as
// A + G + (n - 1) E = L, the risers as B + F + (n - 2) D = H, each within
// L x 0.99 .. L x 1.01 (bounds as 32-bit values, a sum on a bound passes).
// Even division is tried at most once per set. Completed values pass again
// unchanged in a later pass. A set with a typed value other than 0 that
// ends in the even division was replaced: treads_replaced or
// risers_replaced is set for the listing's mark (and stays); a set left out
// (all three 0) is divided evenly unmarked.
// A corbel whose height is 0 takes its landing's thickness and, in every
// pass, its typed length (typed_corbel_length_*) where that and the landing
// thickness are above 0, else the length 0; a corbel with a height above 0
// and no length gets 0.15 m. So an end without corbel height and landing
// keeps no length, however a pass before lengthened it.
flight_completion complete_flight_geometry(staircase_values& stair);
