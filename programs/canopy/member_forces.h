// Line loads and member forces: the loads of the purlins of types 3 and 6,
// the support factor of the purlins, the bracing diagonal, the forces of
// the purlins and the canopy beam at its clamped end (KP2), the tension rod
// and the forces at KP1 of a suspended canopy, and one profile search per
// kind of member (edge purlin, middle purlin, canopy beam).
#pragma once

#include "canopy_design_values.h"
#include "canopy_values.h"
#include "member_sizing.h"
#include "profile_search.h"

// Runs after the sheet pre-design. Sets the rod angle again from the final
// suspension height (types 4 to 6) and the support factor of the purlins
// from the bay count (every type).
void compute_member_forces(canopy_values& canopy, canopy_design_values& design,
                           profile_search_values& search, const member_search& run_search);
