#include "bending_regimes.h"

#include <cmath>

#include "arithmetic.h"

namespace {

using real = long double;

float single(real value) { return static_cast<float>(value); }

}  // namespace

stress_regime_limits stress_regime_limits_for(float width, float effective_depth, float beta_r) {
  const real b = width;
  const real h2 = static_cast<real>(effective_depth) * effective_depth;
  stress_regime_limits limits;
  limits.m1 = single(0.0985 * b * h2 * beta_r);
  limits.m2 = single(0.275 * b * h2 * beta_r);
  limits.m3 = single(0.338 * b * h2 * beta_r);
  return limits;
}

int stress_regime(float msd, const stress_regime_limits& limits) {
  if (msd <= limits.m1) return 1;
  if (msd <= limits.m2) return 2;
  if (msd <= limits.m3) return 3;
  return 4;
}

// Regime 1: triangular stress block (compressive force sigma b x / 2, lever
// arm h - x / 3). The depth x is searched from 0 in steps of 0.0212 h,
// going back one step and refining tenfold at each overshoot, until the
// internal moment matches Msd within 0.1 %.
compression_zone triangular_zone(float msd, float b, float h, float beta_r, float& x_compression) {
  compression_zone zone;
  if (msd == 0) {
    // No moment about the tension steel: no compression zone, the axial
    // force goes to the steel alone.
    x_compression = 0;
    return zone;
  }
  const real bb = b;
  const real hh = h;
  const real br = beta_r;
  float x = 0;
  float dx = single(0.0212 * hh);
  for (int step = 0; step < triangular_search_step_limit; ++step) {
    const real xx = x;
    const float mx = single(br * 1.852 * bb * (xx * xx) / (hh - xx) * (hh - xx / 3));
    if (x > 0) x_compression = x;
    if (std::fabs((static_cast<real>(msd) - mx) / msd) < 0.001) break;
    if (!(msd > mx)) {
      x = single(static_cast<real>(x) - dx);
      dx = single(static_cast<real>(dx) / 10);
      if (x > 0) x_compression = x;
    }
    x = single(static_cast<real>(x) + dx);
    if (x > 0) x_compression = x;
  }
  const real xx = x;
  const float sigma = single(br * 3.704 * xx / (hh - xx));
  zone.depth = x;
  zone.concrete_force = single(static_cast<real>(sigma) * bb * xx / 2);
  return zone;
}

// Regime 2: parabolic block, closed form.
compression_zone parabolic_zone(float msd, float b, float h, float beta_r, float& x_compression) {
  const real bb = b;
  const real hh = h;
  const real br = beta_r;
  compression_zone zone;
  zone.depth =
      single(hh - checked_sqrt(0.7727 * (hh * hh) - 1.5453 * static_cast<real>(msd) / br / bb));
  if (zone.depth > 0) x_compression = zone.depth;
  const real x = zone.depth;
  const float t = single(0.27 * (hh - x));
  zone.concrete_force = single((x - static_cast<real>(t) / 2) * br * bb);
  return zone;
}

// Regime 3: parabola-rectangle block up to the strain limit, closed form.
compression_zone full_zone(float msd, float b, float h, float beta_r, float& x_compression) {
  const real bb = b;
  const real hh = h;
  const real br = beta_r;
  compression_zone zone;
  zone.depth = single(1.2158 * hh -
                      checked_sqrt(1.4782 * (hh * hh) - 3.0126 * static_cast<real>(msd) / br / bb));
  zone.concrete_force = single(0.8071 * static_cast<real>(zone.depth) * bb * br);
  if (zone.depth > 0) x_compression = zone.depth;
  return zone;
}

// Depth of the compression zone at the upper limit of regime 3
// (Msd = 0.338 b h2 beta_R in the regime-3 formula), reported in regime 4.
float depth_at_regime_3_limit(float h) {
  const real hh = h;
  return single(1.2158 * hh - std::sqrt(1.4782 * (hh * hh) - 3.0126 * 0.338 * (hh * hh)));
}
