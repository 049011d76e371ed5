#include "ground_pressure.h"

#include <cmath>

#include "runtime_error.h"
#include "wall_arithmetic.h"

namespace {

// Where a triangle of the gaping joint is still accepted: up to e = L/3 in
// the check; up to the edge (c > 0) for the record of the last pass.
enum class gaping_reach { third_of_base, base_edge };

// The distribution of a load case whose resultant lies at e from the centre
// of the base: a trapezoid for e <= L/6, a triangle over 3c beyond (c > 0).
// Returns false and stores nothing when the base has no contact (N not
// above 0, e not a number) or e lies beyond the reach.
bool store_distribution(wall_values& w, int n, gaping_reach reach) {
  const long double e = w.eccentricity[n];
  const long double big_n = w.load_case_n;
  const long double l = w.total_length_l;
  if (!(big_n > 0)) return false;
  if (e <= l / 6) {
    set_label(2630);
    w.ground_pressure_min[n] = stored((1 - e * 6 / l) * big_n / l);
    w.ground_pressure_max[n] = stored((e * 6 / l + 1) * big_n / l);
    w.resultant_edge_distance = 0;
    w.compressed_length[n] = 0;
    return true;
  }
  if (reach == gaping_reach::third_of_base && !(e <= l / 3)) return false;
  const float c = stored(l / 2 - e);
  if (!(c > 0)) return false;
  set_label(2670);
  w.resultant_edge_distance = c;
  w.ground_pressure_min[n] = 0;
  w.ground_pressure_max[n] = stored((big_n + big_n) / (wide(c) * 3));
  w.compressed_length[n] = stored(3 * wide(c));
  return true;
}

void store_current_pressures(wall_values& w, int n) {
  set_label(2690);
  w.pressure_max_current = w.ground_pressure_max[n];
  w.pressure_min_current = w.ground_pressure_min[n];
}

}  // namespace

check_outcome compute_ground_pressure(wall_values& w, pass_kind pass) {
  set_label(2520);
  const int n = static_cast<int>(w.load_case);
  w.eccentricity[n] = stored(std::fabs(wide(w.load_case_m) / w.load_case_n));
  w.allowed_eccentricity = stored(wide(w.total_length_l) / (n == 1 ? 6 : 3));

  const bool within_limit = w.load_case_n > 0 && !(w.eccentricity[n] > w.allowed_eccentricity);
  if (within_limit && store_distribution(w, n, gaping_reach::third_of_base)) {
    store_current_pressures(w, n);
    return check_outcome::go_on;
  }

  set_label(2580);
  const check_outcome outcome = lengthen_heel(w, pass);
  if (outcome == check_outcome::restart) return outcome;
  // Last pass: the listing shows the pressures of this very design.
  if (!store_distribution(w, n, gaping_reach::base_edge)) {
    w.ground_pressure_max[n] = 0;
    w.ground_pressure_min[n] = 0;
    w.resultant_edge_distance = 0;
    w.compressed_length[n] = 0;
  }
  store_current_pressures(w, n);
  return outcome;
}
