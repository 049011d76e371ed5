/*
 * Picks the rod and the flat bars of a suspended canopy by comparing the governing force with
 * catalogue limits. The member forces must be computed first. Each choice stores size, weight and
 * a flag for a force or length that no row holds.
 */
#include "rod_and_flat_bars.h"

#include <cmath>

#include "canopy_arithmetic.h"
#include "canopy_system.h"
#include "catalogue_choice.h"

namespace {

// The magnitude of `value` when it is strictly larger than `so_far`.
float larger_magnitude(float so_far, float value) {
  return std::fabs(value) > so_far ? std::fabs(value) : so_far;
}

void select_tension_rod(const member_force_values& f, rod_and_flat_bar_values& r) {
  // The first argument needs its own fabs, because larger_magnitude returns so_far unchanged.
  const float larger = larger_magnitude(std::fabs(f.rod_force_max), f.rod_force_eg);
  r.rod_check_force = stored(static_cast<long double>(larger) * rod_check_factor);
  const tension_rod_row& row =
      last_holding_row(tension_rod_table, tension_rod_start, [&](const tension_rod_row& t) {
        // A 6 m rod with 40 kN is checked at 100: the 90 row fails, the 131 row holds, giving 24
        // mm.
        return f.rod_length < t.length_below && r.rod_check_force < t.force_below;
      });
  r.rod_diameter = static_cast<float>(row.diameter);
  r.rod_weight = static_cast<float>(row.weight);
  // Compares addresses, so row must stay a reference.
  r.rod_beyond_catalogue = &row == &tension_rod_start;
}

void select_flat_bars(const member_force_values& f, rod_and_flat_bar_values& r) {
  r.flat_bar_force = larger_magnitude(larger_magnitude(std::fabs(f.ah1_max), f.ah1_eg), f.av1_max);
  const flat_bar_row& row =
      last_holding_row(flat_bar_table, flat_bar_start,
                       [&](const flat_bar_row& t) { return r.flat_bar_force < t.force_below; });
  r.flat_bar_size = row.size;
  r.flat_bar_weight = static_cast<float>(row.weight);
  r.flat_bar_beyond_catalogue = &row == &flat_bar_start;
}

}  // namespace

void select_rod_and_flat_bars(const canopy_values& canopy, canopy_design_values& design) {
  if (!is_suspended_system(canopy.canopy_system_type)) return;
  select_tension_rod(design.forces, design.rod);
  select_flat_bars(design.forces, design.rod);
}
