// Design of one column or wall of the building as a symmetrically
// reinforced rectangular section under the characteristic N, M and V of
// the member values: longitudinal steel by the approximation for
// compression members with the additional eccentricity for slenderness,
// checked by the bending design where bending governs; for a wall raised
// until its steel spread along the faces carries the forces; bars;
// stirrups by the shear design. The section grows (b + 1, d + 1 or 2 cm,
// ...) and the design starts again while a limit does not hold; then the
// member's block is written to the listing.
#pragma once

#include "building_program.h"

inline constexpr float member_enlarged_code = 111;  // member_corrected
inline constexpr float bending_governs_code = 111;  // bending_governs
// Enlargements of one member at most; then the block says the design is not met.
inline constexpr int member_restart_limit = 1000;

// Reads member_title, member_b, member_d, member_sk, member_n, member_m,
// member_v and the member_kind of the section data (222: wall); sets
// member_as, the working values and may enlarge member_b and member_d with
// member_corrected 111. The shear design leaves stirrup_weight.
void design_vertical_member(building_program& program);

// The size change one pass asks for: none when every limit holds.
struct member_enlargement {
  float b = 0;  // cm
  float d = 0;  // cm
  bool needed() const { return b != 0 || d != 0; }
};

// One pass of the design with the current member_b and member_d.
member_enlargement design_vertical_member_pass(building_program& program);

// Limit (%) of member_rho: 9, 5 up to concrete class 15; halved for a
// wall; for a column / 1.5 in earthquake zone 1, halved from zone 2.
float member_reinforcement_limit(const building_program& program);

// Static depth (cm) of a column, d - 5, or of a wall, shorter the longer it is.
float member_static_depth(float d, bool wall);

// Additional eccentricity f (m) for slenderness: 0 up to lambda 20, then
// d (lambda - 20) times a factor by e/d: sqrt(e/d + 0.1) / 100 below 0.3,
// 0.00625 below 2.5, (3.5 - e/d) / 160 from there to 3.5, where bending
// governs and the pass takes f = 0.
float additional_eccentricity(float lambda, float e_ratio, float d_m);
