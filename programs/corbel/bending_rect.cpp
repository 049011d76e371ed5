#include "bending_rect.h"

#include <cmath>

#include "arithmetic.h"
#include "bending_regimes.h"
#include "corbel_arithmetic.h"

namespace {

// Compression-steel regime (moment above the third limit): the excess
// moment dM goes to a steel couple over h - d1; the compression steel works
// at the strain (1 - 1.859 d1 / h) 3.5 per mille, E = 21 000 kN/cm2, at
// most at its yield strength.
void compression_steel_regime(rect_section& s, float ms, float ns, float m3, float beta_r,
                              float beta_s) {
  const real h = s.rect_h_eff;
  const real d1 = s.rect_edge_distance;
  const float dm = stored(static_cast<real>(ms) - m3);
  const float dz = stored(dm / (h - d1));
  const float eps = stored((1 - d1 * 1.859 / h) * 3.5);   // per mille
  float sigma1 = stored(static_cast<real>(eps) * 21000);  // N/cm2
  if (sigma1 > beta_s) sigma1 = beta_s;
  s.rect_as_compression = stored(static_cast<real>(dz) / sigma1);
  const float d = stored(static_cast<real>(s.rect_b) * 0.4345 * h * beta_r);
  const float z = stored(static_cast<real>(d) + dz + ns);
  s.rect_as_tension = stored(static_cast<real>(z) / beta_s);
}

}  // namespace

float bars_covering(float area, float bar_diameter) {
  const real ds = bar_diameter;
  const float bar_area = stored(static_cast<real>(corbel_pi) * ds * ds / 4);
  return stored(integer_part(static_cast<real>(area) / bar_area + 0.99));
}

void compute_bending_rect(rect_section& s, float& beta_r, float& steel_strength) {
  s.rect_as_compression = 0;
  s.rect_as_tension = 0;
  beta_r = stored(100 * static_cast<real>(beta_r));
  steel_strength = stored(100 * static_cast<real>(steel_strength));
  const float b = s.rect_b;
  s.rect_edge_distance = stored(static_cast<real>(s.rect_h_total) - s.rect_h_eff);
  const float h = s.rect_h_eff;
  s.rect_m_given = s.rect_m;
  s.rect_m =
      stored(static_cast<real>(s.rect_m) -
             static_cast<real>(s.rect_n) * (static_cast<real>(h) - s.rect_edge_distance) / 200);
  // Design values with the global safety factor 1.75: N cm and N.
  const float ms = stored(std::fabs(static_cast<real>(s.rect_m)) * 175000);
  const float ns = stored(static_cast<real>(s.rect_n) * 1750);

  const stress_regime_limits limits = stress_regime_limits_for(b, h, beta_r);
  const int regime = stress_regime(ms, limits);
  if (regime == 4) {
    compression_steel_regime(s, ms, ns, limits.m3, beta_r, steel_strength);
  } else {
    float depth_found = 0;
    compression_zone zone;
    if (regime == 1) zone = triangular_zone(ms, b, h, beta_r, depth_found);
    if (regime == 2) zone = parabolic_zone(ms, b, h, beta_r, depth_found);
    if (regime == 3) zone = full_zone(ms, b, h, beta_r, depth_found);
    s.rect_x = zone.depth;
    const float z = stored(static_cast<real>(zone.concrete_force) + ns);
    s.rect_as_tension = stored(static_cast<real>(z) / steel_strength);
  }
  if (s.rect_as_compression > s.rect_as_tension) s.rect_as_tension = s.rect_as_compression;

  s.rect_bars_tension = bars_covering(s.rect_as_tension, s.rect_bar_diameter);
  // A negative compression-steel area (the section too low for compression
  // steel) is no design: no bars are proposed for it.
  s.rect_bars_compression =
      s.rect_as_compression < 0 ? 0 : bars_covering(s.rect_as_compression, s.rect_bar_diameter);
}
