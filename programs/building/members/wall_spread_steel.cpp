#include "wall_spread_steel.h"

#include <cmath>

#include "building_arithmetic.h"

namespace {

// The layout is checked where it has steel from 5 cm to d - 5 cm.
constexpr long double shortest_spread_wall = 2 * spread_steel_cover;  // cm
constexpr long double largest_listed_area = 1e12;                     // cm2/m

// Steel of one side whose faces hold a_w (cm2/m) over the static depth.
float one_side_steel_of(long double a_w, float h_m) { return stored(a_w * h_m / 1.2); }

float ratio_of(float as_one_side, float area) { return stored(wide(as_one_side) / area * 200); }

}  // namespace

std::int64_t first_grid_step_that_holds(std::int64_t failing,
                                        const std::function<bool(std::int64_t)>& holds) {
  std::int64_t low = failing;  // fails
  std::int64_t gap = 1;
  while (!holds(low + gap)) {
    low += gap;
    gap *= 2;
  }
  std::int64_t high = low + gap;  // holds
  while (high - low > 1) {
    const std::int64_t mid = low + (high - low) / 2;
    if (holds(mid)) {
      high = mid;
    } else {
      low = mid;
    }
  }
  return high;
}

void raise_wall_steel_to_spread_layout(building_program& p, float h_m, float area, float rho_max) {
  building_values& b = p.building;
  spread_wall_section section;
  section.b = b.member_b;
  section.d = b.member_d;
  section.beta_r = p.working.beta_r;
  section.beta_s = p.working.beta_s;
  if (!(section.d > shortest_spread_wall) || !(section.b > 0) || !(h_m > 0)) return;
  const long double n = b.member_n;
  const long double m_e = std::fabs(wide(b.member_m)) + n * b.member_f;
  const auto layout_holds = [&](long double a_w) {
    section.a_w = a_w;
    return capacity_on_load_ray(section, n, m_e).holds();
  };

  // An area that is no number, or beyond any wall, has no grid step.
  const long double listed = wide(b.member_as) * 1.2 / h_m;
  if (!(listed >= 0) || !(listed < largest_listed_area) || layout_holds(listed)) return;

  const auto grid_value = [](std::int64_t step) {
    return static_cast<long double>(step) / wall_steel_steps_per_cm2;
  };
  // Every grid value up to the listed area fails as the listed area does.
  const auto failing = static_cast<std::int64_t>(std::floor(listed * wall_steel_steps_per_cm2));
  const std::int64_t required = first_grid_step_that_holds(failing, [&](std::int64_t step) {
    const long double a_w = grid_value(step);
    return ratio_of(one_side_steel_of(a_w, h_m), area) >= rho_max || layout_holds(a_w);
  });
  b.member_as = one_side_steel_of(grid_value(required), h_m);
  b.member_rho = ratio_of(b.member_as, area);
}
