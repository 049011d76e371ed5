/*
 * Turns the completed stair profile into loads and internal forces in one downward chain:
 * thickness, weights of the landing parts and the flight, area loads, support forces, moment. The
 * results go into staircase_values and later formulas read them back, so the order of the
 * statements matters. The finiteness check belongs after the computation.
 */
#include "flight_loads.h"

#include <cmath>

#include "stored_value.h"

void compute_flight_loads(staircase_values& s) {
  s.static_stair_length = s.stair_length;
  const real span = s.static_stair_length;
  s.min_stair_thickness = stored(span / 30 + 0.03);
  // A thickness within 10 % of the minimum stays as entered.
  const float tolerated = stored(static_cast<real>(s.stair_thickness) * 1.1);
  // At a span of 5.00 the minimum is 0.197: 0.18 reaches 0.198 and stays, 0.17 reaches only 0.187
  // and is raised. The flight weight below reads the thickness settled here.
  if (s.min_stair_thickness > tolerated) {
    s.stair_thickness = s.min_stair_thickness;
    s.thickness_corrected = true;
  }
  s.landing_weight_bottom =
      stored(static_cast<real>(s.landing_height_bottom) * reinforced_concrete_weight);
  // The steps count with half a riser over the slab.
  s.flight_weight =
      stored((static_cast<real>(s.riser_general) * s.tread_general * 0.5 + s.stair_thickness) *
             reinforced_concrete_weight);
  s.landing_weight_top =
      stored(static_cast<real>(s.landing_height_top) * reinforced_concrete_weight);
  // The end treads are weighed with the landings, so they leave the sloped length: run 3.00 and
  // rise 1.60 give 3.40.
  const real run = static_cast<real>(s.stair_length) - s.tread_last - s.tread_first;
  const real rise = static_cast<real>(s.stair_height) - s.riser_last;
  s.flight_slope_length = stored(std::pow(run * run + rise * rise, 0.5L));
  // 15 % for the joints of the landing parts with the flight.
  s.stair_weight = stored((static_cast<real>(s.landing_weight_bottom) * s.tread_first +
                           static_cast<real>(s.landing_weight_top) * s.tread_last +
                           static_cast<real>(s.flight_weight) * s.flight_slope_length) *
                          1.15);
  s.stair_self_weight = stored(static_cast<real>(s.stair_weight) / span);
  s.stair_load_g_half_q = stored(static_cast<real>(s.stair_finish_load) + s.stair_soffit_load +
                                 s.stair_self_weight + static_cast<real>(s.stair_live_load) / 2);
  s.stair_load = stored(static_cast<real>(s.stair_finish_load) + s.stair_soffit_load +
                        s.stair_live_load + s.stair_self_weight);
  s.support_force_g_half_q = stored(static_cast<real>(s.stair_load_g_half_q) * span / 2);
  // With g = 7, q = 5 and a span of 4 the dead part is (12 - 5) x 4 / 2 = 14; the live part of 10
  // brings it to the full 24.
  s.support_force_g = stored((static_cast<real>(s.stair_load) - s.stair_live_load) * span / 2);
  s.support_force_q = stored(static_cast<real>(s.stair_live_load) * span / 2);
  s.support_force = stored(static_cast<real>(s.stair_load) * span / 2);
  s.stair_moment = stored(span * span * s.stair_load / 8);
}

bool flight_loads_are_finite(const staircase_values& s) {
  for (const float value : {s.stair_weight, s.stair_self_weight, s.stair_load_g_half_q,
                            s.stair_load, s.support_force_g_half_q, s.support_force_g,
                            s.support_force_q, s.support_force, s.stair_moment}) {
    // NaN fails here just as infinity does.
    if (!std::isfinite(value)) return false;
  }
  return true;
}
