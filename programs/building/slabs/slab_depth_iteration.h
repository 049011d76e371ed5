// The depth of a flat slab: from the entered depth (at least the start
// depth of the building), pass after pass of loads, strip moments, design
// moments, column loads, bending at three points and punching at inner
// columns, edge columns and wall ends; every failing check adds 1 cm and
// records why. Writes nothing to the listing.
#pragma once

#include "building_program.h"

// Reason codes of the last depth increase (slab_h_reason).
inline constexpr float reason_start_depth = 1;
inline constexpr float reason_span_bending = 2;
inline constexpr float reason_support_bending = 3;
inline constexpr float reason_beside_bending = 4;
inline constexpr float reason_inner_punching = 5;
inline constexpr float reason_edge_punching = 6;
inline constexpr float reason_wall_punching = 7;

// The depth grows by at most this many centimetres over its start; a slab
// that still fails keeps that depth and slab_h_bound 111.
inline constexpr int slab_depth_increase_limit = 200;

// The listing text of a reason code, empty for another code.
const char* slab_depth_reason_text(float reason);

// One pass at the current depth (steps 4 to 9): the reason of the first
// failing check, or 0 when all pass.
float run_slab_depth_pass(building_program& program, building_floor floor);

// The whole iteration for `floor`; leaves the working values of the last
// pass, the floor's mark, loads and slab_h_reason.
void size_slab_depth(building_program& program, building_floor floor);
