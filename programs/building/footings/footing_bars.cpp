#include "footing_bars.h"

#include <iterator>

#include "arithmetic.h"
#include "building_arithmetic.h"

namespace {

// The first listed diameter not smaller than ds; 0 when none is.
float listed_diameter(float ds) {
  for (const double listed : footing_bar_diameters) {
    if (wide(ds) <= listed) return stored(listed);
  }
  return 0;
}

}  // namespace

footing_bar_proposal propose_footing_bars(float as, float width) {
  footing_bar_proposal p;
  float n = stored(integer_part(wide(width) / 0.15 + 1.55));
  for (int added = 0;; ++added) {
    // 4 / pi = 1.27324: the diameter of one of n bars of the area as.
    const float ds = stored(checked_sqrt(wide(as) / n * 1.27324));
    p.diameter = listed_diameter(ds);
    if (p.diameter != 0) break;
    if (added == footing_bar_count_bound) {
      p.diameter = stored(footing_bar_diameters[std::size(footing_bar_diameters) - 1]);
      p.bound_reached = true;
      break;
    }
    n = stored(wide(n) + 1);
  }
  const long double bar_area = wide(p.diameter) * p.diameter * 0.785398;
  p.count = stored(integer_part(wide(as) / bar_area + 1.55));
  if (p.count < n) p.count = n;
  p.area = stored(bar_area * p.count);
  return p;
}
