/*
 * Finds the length of the bracing diagonal, picks a round bar by it and stores length, diameter
 * and weight in the forces.
 */
#include "bracing_diagonal.h"

#include "arithmetic.h"
#include "canopy_arithmetic.h"
#include "catalogue_choice.h"

void size_bracing_diagonal(const canopy_values& canopy, member_force_values& forces) {
  const long double along = static_cast<long double>(canopy.canopy_beam_length) - 0.5;
  const long double across = static_cast<long double>(canopy.bay_spacing) - 0.1;
  forces.bracing_diagonal_length = stored(checked_pow(along * along + across * across, 0.5));
  // For L = 5 and a = 5 the length is 6.65 m: below 9 but not 6.5, hence 20 mm.
  const bracing_diagonal_row& row = last_holding_row(
      bracing_diagonal_table, bracing_diagonal_start, [&](const bracing_diagonal_row& r) {
        return forces.bracing_diagonal_length < r.length_below;
      });
  forces.bracing_diagonal_diameter = static_cast<float>(row.diameter);
  forces.bracing_diagonal_weight = static_cast<float>(row.weight);
}
