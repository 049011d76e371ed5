// The stability block of the girder listing: the 'Franz' check and, for a
// girder that is not very safe, the DIN 1045-1 widths and the fork bearing.
#pragma once

#include <string>

#include "girder_program.h"

// The proposal for the fork bearing by the characteristic torsion moment T
// (kNm): fourteen tests "T below", the last that holds wins; from 125 kNm
// on the bearing needs its own design.
std::string fork_bearing_suggestion_table(float torsion_moment_t);

// The DIN 1045-1 part of the block is written only below this safety.
inline constexpr float fork_bearing_block_safety = 50;

// Step 12: the block "K I P P S I C H E R H E I T". Sets b_required_mean in
// every run and fork_bearing_suggestion. Under DIN 1045-1 the torsion
// moment is printed as Td = 1.42 x T; the proposal is chosen by T.
void write_buckling_listing(girder_program& program);
