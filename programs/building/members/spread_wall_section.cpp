#include "spread_wall_section.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <utility>

namespace {

constexpr long double steel_modulus = 200000;    // MN/m2
constexpr long double peak_strain = 2;           // per mille, concrete
constexpr long double ultimate_strain = 3.5;     // per mille, concrete edge
constexpr long double steel_strain_limit = 5;    // per mille, tension at d - 5 cm
constexpr long double pivot_share = 3.0L / 7.0;  // of d, where a compressed section turns

// Tension at d - 5 cm from which the safety factor is 1.75, and the factors.
constexpr long double full_tension_strain = 3;  // per mille
constexpr long double factor_with_tension = 1.75;
constexpr long double factor_without_tension = 2.10;

long double concrete_stress(long double strain, long double beta_r) {
  if (strain <= 0) return 0;
  if (strain >= peak_strain) return beta_r;
  const long double rest = 1 - strain / peak_strain;
  return beta_r * (1 - rest * rest);
}

long double steel_stress(long double strain, long double beta_s) {
  return std::clamp(steel_modulus * strain / 1000, -beta_s, beta_s);
}

long double strain_at(strain_plane plane, long double d, long double y) {
  return plane.top + (plane.bottom - plane.top) * y / d;
}

// GCC 12: no std::sort here (cmake/gcc12_work_arounds.md).
// Puts the first count points in ascending order. There are at most four,
// so a plain insertion sort is all it takes.
template <std::size_t size>
void sort_points(std::array<long double, size>& points, std::size_t count) {
  for (std::size_t i = 1; i < count; ++i) {
    for (std::size_t j = i; j > 0 && points[j] < points[j - 1]; --j) {
      std::swap(points[j], points[j - 1]);
    }
  }
}

// Adds the resultant of one material over the band from..to (cm). Between
// the points where the strain reaches one of the law's kinks the force per
// cm is a polynomial of at most second degree in y, its moment of third
// degree: Simpson's rule integrates both exactly on each piece.
template <std::size_t kink_count, typename Force>
void add_band(section_forces& sum, strain_plane plane, long double d, long double from,
              long double to, const std::array<long double, kink_count>& kinks,
              Force&& force_per_cm) {
  if (!(to > from)) return;
  std::array<long double, kink_count + 2> points{};
  std::size_t count = 0;
  points[count++] = from;
  const long double slope = plane.bottom - plane.top;
  for (const long double kink : kinks) {
    if (slope == 0) break;
    const long double y = (kink - plane.top) * d / slope;
    if (y > from && y < to) points[count++] = y;
  }
  points[count++] = to;
  sort_points(points, count);
  const long double middle = d / 2;
  long double n = 0;
  long double m = 0;  // kNcm
  for (std::size_t i = 0; i + 1 < count; ++i) {
    const long double y1 = points[i];
    const long double y2 = points[i + 1];
    const long double ym = (y1 + y2) / 2;
    const long double f1 = force_per_cm(strain_at(plane, d, y1));
    const long double fm = force_per_cm(strain_at(plane, d, ym));
    const long double f2 = force_per_cm(strain_at(plane, d, y2));
    const long double w = (y2 - y1) / 6;
    n += w * (f1 + 4 * fm + f2);
    m += w * (f1 * (middle - y1) + 4 * fm * (middle - ym) + f2 * (middle - y2));
  }
  sum.n += n;
  sum.m += m / 100;
}

}  // namespace

section_forces resistance_in_plane(const spread_wall_section& s, strain_plane plane) {
  section_forces sum;
  // Stresses in MN/m2 are kN/cm2 x 10.
  add_band(sum, plane, s.d, 0, s.d, std::array<long double, 2>{0, peak_strain},
           [&](long double strain) { return concrete_stress(strain, s.beta_r) / 10 * s.b; });
  // Both faces: 2 a_w / 100 cm2 per cm of length.
  const long double steel_per_cm = 2 * s.a_w / 100;
  const long double yield_strain = s.beta_s / steel_modulus * 1000;
  add_band(sum, plane, s.d, spread_steel_cover, s.d - spread_steel_cover,
           std::array<long double, 2>{-yield_strain, yield_strain},
           [&](long double strain) { return steel_stress(strain, s.beta_s) / 10 * steel_per_cm; });
  return sum;
}

strain_plane ultimate_plane(long double d, long double t) {
  t = std::clamp(t, 0.0L, 3.0L);
  const long double steel_depth = d - spread_steel_cover;
  if (t <= 1) {
    // Steel at its limit, the edge from tension to its ultimate strain.
    const long double top = -steel_strain_limit + (ultimate_strain + steel_strain_limit) * t;
    return {top, top + (-steel_strain_limit - top) * d / steel_depth};
  }
  if (t <= 2) {
    const long double balanced =
        ultimate_strain * steel_depth / (ultimate_strain + steel_strain_limit);
    const long double x = balanced + (t - 1) * (d - balanced);
    return {ultimate_strain, ultimate_strain * (1 - d / x)};
  }
  const long double top = ultimate_strain - (ultimate_strain - peak_strain) * (t - 2);
  return {top, top + (peak_strain - top) / pivot_share};
}

long double strain_at_steel_fibre(long double d, strain_plane plane) {
  return strain_at(plane, d, d - spread_steel_cover);
}

long double safety_factor_for(long double steel_fibre_strain) {
  if (steel_fibre_strain <= -full_tension_strain) return factor_with_tension;
  if (steel_fibre_strain >= 0) return factor_without_tension;
  return factor_without_tension +
         (factor_without_tension - factor_with_tension) * steel_fibre_strain / full_tension_strain;
}

load_ray_capacity capacity_on_load_ray(const spread_wall_section& s, long double n,
                                       long double m_e) {
  const long double m = std::fabs(m_e);
  long double t = n < 0 ? 0 : 3;  // a force without moment: a uniform plane
  if (m > 0) {
    // N_R M_e - N M_R changes sign once along the planes: from the uniform
    // tension (N_R < 0, M_R = 0) to the uniform compression (N_R > 0).
    long double low = 0;
    long double high = 3;
    for (int i = 0; i < 200; ++i) {
      const long double mid = (low + high) / 2;
      if (!(mid > low && mid < high)) break;
      const section_forces r = resistance_in_plane(s, ultimate_plane(s.d, mid));
      if (r.n * m - n * r.m <= 0) {
        low = mid;
      } else {
        high = mid;
      }
    }
    t = low;
  }
  load_ray_capacity c;
  c.plane = ultimate_plane(s.d, t);
  c.resistance = resistance_in_plane(s, c.plane);
  if (m > 0) {
    c.lambda = c.resistance.m / m;
  } else if (n != 0) {
    c.lambda = c.resistance.n / n;
  } else {
    c.lambda = std::numeric_limits<long double>::infinity();
  }
  c.gamma = safety_factor_for(strain_at_steel_fibre(s.d, c.plane));
  return c;
}
