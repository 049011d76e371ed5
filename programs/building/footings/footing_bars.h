// Bar proposal of a footing's bottom reinforcement in one direction, at a
// spacing of about 15 cm.
#pragma once

struct footing_bar_proposal {
  float count = 0;     // bars
  float diameter = 0;  // cm
  float area = 0;      // cm2, of the proposal
  bool bound_reached = false;  // footing_bar_count_bound bars added, 2.8 cm still too thin
};

// Bars the search adds at most: a count that is still short then belongs to
// a footing of absurd size, and a float count would stop growing at 2^24.
inline constexpr int footing_bar_count_bound = 10000;

// Bar diameters of the proposal, cm, smallest first.
inline constexpr double footing_bar_diameters[] = {0.8, 1.0, 1.2, 1.4, 1.6, 2.0, 2.5, 2.8};

// The required area `as` (cm2, finite and not negative) spread over the
// width (m): start with INT(width / 0.15 + 1.55) bars; the diameter each bar
// needs is rounded up to the list; above 2.8 cm one bar more and again.
// The count for the chosen diameter is INT(as / area of one bar + 1.55),
// at least the start count. At the bound the largest diameter is taken and
// bound_reached marks the proposal.
footing_bar_proposal propose_footing_bars(float as, float width);
