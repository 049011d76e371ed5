#include "footing_bending.h"

#include <cmath>

#include "arithmetic.h"
#include "building_arithmetic.h"

namespace {

// The search halves the step ten-fold at each overshoot; it settles within
// a few dozen passes for any depth.
constexpr int search_pass_bound = 10000;

struct compression_zone {
  float x = 0;  // cm
  bool settled = true;
};

// Moment of the stress block at the zone depth x (N cm).
long double block_moment(long double beta_r, long double w, long double d, long double x) {
  return 185.2 * beta_r * w * x * x / (d - x) * (d - x / 3);
}

compression_zone search_zone(float m_n_cm, float d, float w, float beta_r) {
  compression_zone zone;
  float step = stored(0.0212 * wide(d));
  zone.x = step;
  for (int pass = 0; pass < search_pass_bound; ++pass) {
    const float mx = stored(block_moment(beta_r, w, d, zone.x));
    if (std::fabs((wide(m_n_cm) - mx) / m_n_cm) < 0.001) return zone;
    if (mx >= m_n_cm) {
      zone.x = stored(wide(zone.x) - step);
      step = stored(wide(step) / 10);
    }
    zone.x = stored(wide(zone.x) + step);
  }
  zone.settled = false;
  return zone;
}

}  // namespace

footing_bending_result footing_bending_design(float m, float d_m, float w, float beta_r,
                                              float beta_s) {
  footing_bending_result result;
  const float m_n_cm = stored(std::fabs(wide(m)) * 175000);
  const float d = stored(100 * wide(d_m));
  const float k = stored(wide(w) * d * d * beta_r);
  if (m_n_cm == 0) return result;
  float z = 0;  // N, force of the compression zone
  if (m_n_cm <= 9.85 * wide(k)) {
    const compression_zone zone = search_zone(m_n_cm, d, w, beta_r);
    if (!zone.settled) {
      result.failed = true;
      return result;
    }
    z = stored(185.2 * wide(beta_r) * w * zone.x * zone.x / (wide(d) - zone.x));
  } else if (m_n_cm <= 27.5 * wide(k)) {
    const float x =
        stored(wide(d) - checked_sqrt(0.7727 * wide(d) * d - 0.015453 * wide(m_n_cm) / beta_r / w));
    z = stored((wide(x) - 0.135 * (wide(d) - x)) * 100 * beta_r * w);
  } else {
    // Above 33.8 K the section fails; its area would not be used.
    if (m_n_cm > 33.8 * wide(k)) {
      result.failed = true;
      return result;
    }
    const float x = stored(1.2158 * wide(d) - checked_sqrt(1.4782 * wide(d) * d -
                                                           0.030126 * wide(m_n_cm) / beta_r / w));
    z = stored(80.71 * wide(x) * w * beta_r);
  }
  result.as = stored(wide(z) / beta_s / 100);
  if (!std::isfinite(result.as)) {
    result.as = 0;
    result.failed = true;
  }
  return result;
}
