// Size factors of the profile search: for long canopies the search asks
// more of every section than the member forces need, by a factor per
// series that grows with the larger of beam length and bay spacing.
#pragma once

#include <array>

#include "canopy_values.h"

// One row of the size factor table: it holds when the size length is above
// its bound, or at the bound too where `bound_included` is set.
// The factors as written; they are stored as 32-bit values when a row holds.
struct size_factor_row {
  float bound;  // m
  bool bound_included;
  double size_factor_he;
  double size_factor_ipe;
  double size_factor_u;
};

// Tried from the top; every holding row sets all three factors, so the last
// holding row wins. Below 6 m no row holds and the factors stay 1.
inline constexpr std::array<size_factor_row, 8> size_factor_table = {{
    {6, true, 1, 1.05, 1.05},
    {7, false, 1, 1.1, 1.1},
    {8, false, 1, 1.25, 1.25},
    {9, false, 1.05, 1.4, 1.4},
    {10, false, 1.1, 1.7, 1.7},
    {12, false, 1.15, 1.9, 1.9},
    {15, false, 1.2, 2.2, 2.2},
    {18, false, 1.4, 2.5, 2.5},
}};

// Sets size_length and the three size factors from the corrected beam
// length and bay spacing.
void derive_size_factors(canopy_values& canopy);
