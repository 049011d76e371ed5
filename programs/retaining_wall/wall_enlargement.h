// The enlargements of the statics: a check that fails lengthens the heel or
// thickens base slab and stem by 0.01 m and starts the pass again, except
// in the last pass, which enlarges nothing.
#pragma once

#include "wall_values.h"

// How a check of a statics pass ends: the pass goes on; or the wall has
// been enlarged and the pass starts again from its first step; or, in the
// last pass, the check is not met and the pass runs on with the dimensions
// it has; or the base slab cannot grow any more (it would reach the wall
// height), so that the statics end with a last pass on these dimensions.
enum class check_outcome { go_on, restart, not_met, wall_height_reached };

// Whether a failed check may still enlarge the wall and restart the pass.
enum class pass_kind { may_enlarge, last_pass };

// Sliding or eccentricity failed: L2 + 0.01 m, marked corrected; restart
// (not_met in the last pass, which leaves the heel as it is).
check_outcome lengthen_heel(wall_values& wall, pass_kind pass);

// A section cannot carry its moment: H1 and D + 0.01 m each, marked
// corrected; restart (not_met in the last pass). A base slab that would
// reach the wall height is not thickened: wall_height_reached, nothing
// changed. The comparison is on the centimetre grid: H1 + 0.01 reaches H
// when it lies above H - 0.005.
check_outcome thicken_wall(wall_values& wall, pass_kind pass);
