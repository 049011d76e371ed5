#include "ground_pressure.h"

#include <cmath>

#include "runtime_error.h"
#include "wall_arithmetic.h"

namespace {

// Where a triangle of the gaping joint is still accepted: up to e = L/3 in
// the check; up to the edge (c > 0) for the record of the last pass.
enum class gaping_reach { third_of_base, base_edge };

// e = M / N, positive towards the heel.
float signed_eccentricity_of(float normal_force, float moment) {
  return stored(wide(moment) / normal_force);
}

// The distribution of a resultant N at |e| from the centre of the base,
// larger pressure first (it lies on the resultant's side): a trapezoid for
// |e| <= L/6, a triangle over 3c beyond (c > 0). Returns false
// and sets nothing when the base has no contact (N not above 0, e not a
// number) or e lies beyond the reach.
bool linear_distribution(float normal_force, float eccentricity, float length, gaping_reach reach,
                         arrangement_pressure& pressure) {
  const long double e = eccentricity;
  const long double big_n = normal_force;
  const long double l = length;
  if (!(big_n > 0)) return false;
  if (e <= l / 6) {
    pressure.pressure_min = stored((1 - e * 6 / l) * big_n / l);
    pressure.pressure_max = stored((e * 6 / l + 1) * big_n / l);
    pressure.edge_distance = 0;
    return true;
  }
  if (reach == gaping_reach::third_of_base && !(e <= l / 3)) return false;
  const float c = stored(l / 2 - e);
  if (!(c > 0)) return false;
  pressure.edge_distance = c;
  pressure.pressure_min = 0;
  pressure.pressure_max = stored((big_n + big_n) / (wide(c) * 3));
  return true;
}

bool store_distribution(wall_values& w, int n, gaping_reach reach) {
  arrangement_pressure pressure;
  if (!linear_distribution(w.load_case_n, w.eccentricity[n], w.total_length_l, reach, pressure)) {
    return false;
  }
  set_label(pressure.edge_distance == 0 ? 2630 : 2670);
  w.ground_pressure_min[n] = pressure.pressure_min;
  w.ground_pressure_max[n] = pressure.pressure_max;
  w.resultant_edge_distance = pressure.edge_distance;
  w.compressed_length[n] = stored(3 * wide(pressure.edge_distance));
  return true;
}

void store_current_pressures(wall_values& w, int n) {
  set_label(2690);
  w.pressure_max_current = w.ground_pressure_max[n];
  w.pressure_min_current = w.ground_pressure_min[n];
}

void raise_to(float& largest, float value) {
  if (value > largest) largest = value;
}

}  // namespace

check_outcome compute_ground_pressure(wall_values& w, pass_kind pass) {
  set_label(2520);
  const int n = static_cast<int>(w.load_case);
  w.signed_eccentricity = signed_eccentricity_of(w.load_case_n, w.load_case_m);
  w.eccentricity[n] = std::fabs(w.signed_eccentricity);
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

arrangement_pressure arrangement_ground_pressure(float normal_force, float moment, float length) {
  arrangement_pressure pressure;
  pressure.normal_force = normal_force;
  pressure.moment = moment;
  pressure.signed_eccentricity = signed_eccentricity_of(normal_force, moment);
  pressure.eccentricity = std::fabs(pressure.signed_eccentricity);
  linear_distribution(normal_force, pressure.eccentricity, length, gaping_reach::base_edge,
                      pressure);
  return pressure;
}

bool has_downward_resultant(const arrangement_pressure& pressure) {
  return pressure.normal_force > 0 && !std::isnan(pressure.eccentricity);
}

void find_governing_ground_pressure(wall_values& w) {
  w.governing_ground_pressure = 0;
  w.largest_mean_pressure = 0;
  const auto count = [&w](const arrangement_pressure& p) {
    raise_to(w.governing_ground_pressure, std::fabs(p.pressure_max));
    raise_to(w.governing_ground_pressure, std::fabs(p.pressure_min));
    raise_to(w.largest_mean_pressure, stored(wide(p.normal_force) / w.total_length_l));
  };
  count(w.load_case_1_pressure);
  count(w.load_case_3_pressure);
  for (const arrangement_pressure& p : w.arrangement_pressures) count(p);
}
