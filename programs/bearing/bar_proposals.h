// The bar proposals for the beam-end reinforcement: horizontal loops and
// vertical stirrups chosen by their required steel area. The listing prints
// the row's text, the CAD hand-over file its count, diameter and legs.
#pragma once

#include <cstddef>

struct bar_proposal_row {
  float area_below;       // cm2: the row fits a required area below its own area
  const char* text;       // proposal in the listing
  float base_leg_length;  // cm, leg length of a loop bar (0 for stirrups)
  float bar_count;
  float bar_diameter;  // mm
  float bar_legs;      // 2 or 4 legs (schnittig)
};

inline constexpr std::size_t loop_proposal_row_count = 8;
inline constexpr std::size_t stirrup_proposal_row_count = 7;

// Largest provided area first; each area is count x legs x bar area
// (2.01, 1.54, 1.13, 0.785 cm2 for 16, 14, 12, 10 mm).
extern const bar_proposal_row loop_proposal_rows[loop_proposal_row_count];
extern const bar_proposal_row stirrup_proposal_rows[stirrup_proposal_row_count];

// The last row whose area the required area lies strictly below, that is
// the smallest provided area above it; nullptr when the area reaches the
// first row's (the bars are then chosen by hand).
const bar_proposal_row* loop_proposal_for(float loop_area);
const bar_proposal_row* stirrup_proposal_for(float stirrup_area);
