/*
 * Turns the larger of beam length and bay spacing into three factors for the profile search,
 * starting from 1.
 */
#include "size_factors.h"

void derive_size_factors(canopy_values& canopy) {
  canopy.size_factor_he = 1;
  canopy.size_factor_ipe = 1;
  canopy.size_factor_u = 1;
  canopy.size_length = canopy.canopy_beam_length >= canopy.bay_spacing ? canopy.canopy_beam_length
                                                                       : canopy.bay_spacing;
  // 9.5 m passes the bounds 6 to 9 and ends at 1.05, 1.4, 1.4; exactly 7 m stays at the first row.
  for (const size_factor_row& row : size_factor_table) {
    const bool holds =
        row.bound_included ? canopy.size_length >= row.bound : canopy.size_length > row.bound;
    if (holds) {
      canopy.size_factor_he = static_cast<float>(row.size_factor_he);
      canopy.size_factor_ipe = static_cast<float>(row.size_factor_ipe);
      canopy.size_factor_u = static_cast<float>(row.size_factor_u);
    }
  }
}
