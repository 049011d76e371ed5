// The three requirements of one profile search: shear area and section
// modulus per steel grade, enlarged until the comparison stress of bending
// and shear is allowed, and the second moment of area per deflection limit.
#pragma once

#include "profile_search.h"

// Sets e_steel, the requirements of both grades and all three deflection
// limits, grade_code from the steel key, and a_req, w_req and i_req from
// the grade and the deflection class (a class other than 1 to 3 keeps the
// i_req of the call before). Sets check_loop_limit_reached when a check
// loop gave up.
void compute_search_requirements(float steel_key, profile_search_values& search);

// Allowable bending stress of load case H for the grade code, kN/cm2.
double allowable_bending_stress(float grade_code);

// One check loop: while the comparison stress of `moment` on `w_req` and
// `shear` on `a_req` is above `allowed`, w_req grows by 0.1 % and a_req by
// 15 %. Returns false when it gave up after `round_limit` rounds.
bool enlarge_until_allowed(float moment, float shear, double allowed, int round_limit, float& w_req,
                           float& a_req, float& sigma_v);
