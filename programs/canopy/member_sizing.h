// Sizing of the canopy's members by the profile search: the search inputs
// of each member from its forces, the call, and the copies the member keeps
// of the search's texts and of the section of its own series.
#pragma once

#include <functional>

#include "canopy_design_values.h"
#include "canopy_values.h"
#include "profile_search.h"

// One call of the profile search on the inputs set in `search`. The run
// passes the search over the section tables; a test may record the calls.
using member_search = std::function<void(profile_search_values&)>;

// Edge purlin: span a, the larger MAX or MIN force and moment, L/300.
void size_edge_purlin(const canopy_values& canopy, canopy_design_values& design,
                      profile_search_values& search, const member_search& run_search);

// Middle purlin: as the edge purlin, with its own forces.
void size_middle_purlin(const canopy_values& canopy, canopy_design_values& design,
                        profile_search_values& search, const member_search& run_search);

// Free canopy beam (types 1 to 3): span L, the larger MAX or MIN end force
// and moment, stiffness for three times the moment at L/150.
void size_free_canopy_beam(const canopy_values& canopy, canopy_design_values& design,
                           profile_search_values& search, const member_search& run_search);

// MAX moment of a suspended canopy beam (types 4 to 6) at its rod, kNm:
// the last third beyond the rod at 2/3 L is a plain cantilever. Type 4
// carries its line load there, q L^2 / 18; types 5 and 6 the tip edge
// purlin at L / 3, type 6 also the middle purlin when it lies beyond the
// rod (at L - s).
float moment_at_rod(const canopy_values& canopy, const canopy_design_values& design);

// Suspended canopy beam (types 4 to 6): span from the clamped end to the
// rod, 2/3 L; the rod's share at KP1 joins the shear. Bending takes the
// larger of the clamping moments and the moment at the rod, with the rod's
// horizontal force as compression; stiffness for the clamping moment over
// the 2/3 L span at L/300.
void size_suspended_canopy_beam(const canopy_values& canopy, canopy_design_values& design,
                                profile_search_values& search, const member_search& run_search);
