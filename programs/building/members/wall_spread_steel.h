// A wall lists its steel spread along both faces, per metre of length. The
// steel of the compression-member formulas sits at the edge distance; spread
// along the wall it has a shorter lever arm. The pass raises the steel until
// the spread layout carries the forces in the section's own strength model.
#pragma once

#include <cstdint>
#include <functional>

#include "building_program.h"
#include "spread_wall_section.h"

// Grid of the per-face area a_w: steps of 0.01 cm2/m.
inline constexpr long double wall_steel_steps_per_cm2 = 100;

// The smallest grid step above `failing` (a step known to fail) at which
// `holds` is true, for a test that is false up to some step and true from
// there on: steps 1, 2, 4, ... above `failing` until one holds, then halving
// the last gap.
std::int64_t first_grid_step_that_holds(std::int64_t failing,
                                        const std::function<bool(std::int64_t)>& holds);

// The wall of the current pass (member_b, member_d, member_n, member_m,
// member_f as stored, the working beta_r and beta_s): when its face steel
// a_w = member_as x 1.2 / h_m does not carry N and M_e = |M| + N f, raises
// member_as to a_w,req x h_m / 1.2 with a_w,req the smallest grid value
// whose layout holds, or the first whose ratio reaches `rho_max` (%, the
// member's limit of member_rho); member_rho follows. `h_m` (m) is the
// static depth, `area` (cm2) b x d.
void raise_wall_steel_to_spread_layout(building_program& p, float h_m, float area, float rho_max);
