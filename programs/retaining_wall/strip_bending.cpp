/*
 * Turns the moment of a 1 m strip into the depth of the compression zone, from that the steel
 * force and then the steel area, or hands a section that is too thin to thicken_wall. The working
 * values stay in the shared wall_values, where the next design overwrites them.
 */
#include "strip_bending.h"

#include <cmath>

#include "arithmetic.h"
#include "runtime_error.h"
#include "wall_arithmetic.h"

namespace {

// Range 1: x walks up from one step (0.0212 h) in steps of 0.0212 h; at an
// overshoot it steps back and goes on ten times finer, until the moment of
// the zone, x^2 (185.2 betaR) / (h - x) (h - x / 3), is within 0.1 % of Mu.
void search_compression_zone(wall_values& w) {
  const long double mu = w.ultimate_moment;
  const long double h = w.strip_effective_depth;
  const long double br = w.beta_r;
  w.zone_step = stored(h * 0.0212);
  w.compression_zone = w.zone_step;
  // With h = 50 the step is 1.06; an overshoot at x = 5.30 goes back to 4.24 and on to 4.346 with
  // step 0.106. At the step bound the steel force comes from the x reached.
  for (int step = 1;; ++step) {
    set_label(2860);
    const long double x = w.compression_zone;
    w.zone_moment = stored(x * x * (br * 185.2) / (h - x) * (h - x / 3));
    if (std::fabs((mu - w.zone_moment) / mu) < 0.001 || step == zone_search_step_bound) break;
    if (mu > w.zone_moment) {
      set_label(2900);
      w.compression_zone = stored(x + w.zone_step);
    } else {
      w.compression_zone = stored(x - w.zone_step);
      w.zone_step = stored(wide(w.zone_step) / 10);
      w.compression_zone = stored(wide(w.compression_zone) + w.zone_step);
    }
  }
  set_label(2910);
  const long double x = w.compression_zone;
  w.steel_force = stored(x * x * (br * 185.2) / (h - x));
}

}  // namespace

check_outcome design_strip_bending(wall_values& w, pass_kind pass) {
  set_label(2810);
  // Zero has to leave here, because the search divides by the moment.
  if (w.design_moment == 0) {
    w.strip_steel_area = 0;
    return check_outcome::go_on;
  }
  w.ultimate_moment = stored(std::fabs(wide(w.design_moment)) * 175000);
  // Converted in place: 0.5 m becomes 50, so a further call needs the depth set in metres again.
  w.strip_effective_depth = stored(wide(w.strip_effective_depth) * 100);
  const long double mu = w.ultimate_moment;
  const long double h = w.strip_effective_depth;
  const long double br = w.beta_r;

  // The negated comparison also catches a depth that is NaN.
  if (!(h > 0) || !std::isfinite(w.ultimate_moment)) {
    w.strip_steel_area = 0;
    return thicken_wall(w, pass);
  }
  if (!(mu > stored(h * h * 9.85 * br))) {
    search_compression_zone(w);
  } else {
    set_label(2920);
    if (!(mu > stored(h * h * 27.5 * br))) {
      // Range 2.
      w.compression_zone = stored(h - checked_sqrt(h * h * 0.7727 - mu * 0.015453 / br));
      const long double x = w.compression_zone;
      w.steel_force = stored((x - (h - x) * 0.135) * br * 100);
    } else {
      set_label(2950);
      // Tested before the root below: at the limit its radicand is still about 0.46 h^2, so it
      // stays positive.
      if (mu > stored(h * h * 33.8 * br)) {
        w.strip_steel_area = 0;
        return thicken_wall(w, pass);
      }
      // Range 3.
      w.compression_zone = stored(h * 1.2158 - checked_sqrt(h * h * 1.4782 - mu * 0.030126 / br));
      w.steel_force = stored(wide(w.compression_zone) * 80.71 * br);
    }
  }
  set_label(2980);
  // N over MN/m2 gives mm2, hence the 100: 420000 / 420 / 100 = 10 cm2/m.
  w.strip_steel_area = stored(wide(w.steel_force) / w.beta_s / 100);
  set_label(2990);
  return check_outcome::go_on;
}
