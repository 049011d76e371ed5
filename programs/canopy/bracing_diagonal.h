// The diagonal of the horizontal bracing: a round bar across one bay of the
// roof plane, sized by its length for every system type.
#pragma once

#include <array>

#include "canopy_design_values.h"
#include "canopy_values.h"

struct bracing_diagonal_row {
  double length_below;  // m, strict
  double diameter;      // mm
  double weight;        // kg/m
};

// Start row (the 24 mm bar), then the rows in the order they are tried.
inline constexpr bracing_diagonal_row bracing_diagonal_start = {0, 24, 3.56};
inline constexpr std::array<bracing_diagonal_row, 3> bracing_diagonal_table = {{
    {9, 20, 2.47},
    {6.5, 16, 1.58},
    {4, 12, 0.89},
}};

// The diagonal runs from 0.5 m in from the beam end to 0.1 m short of the
// next beam: length = ((L - 0.5)^2 + (a - 0.1)^2)^0.5.
void size_bracing_diagonal(const canopy_values& canopy, member_force_values& forces);
