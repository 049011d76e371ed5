#include "support_values.h"

#include "bearing_arithmetic.h"
#include "dowel_design.h"
#include "rotation_class.h"
#include "runtime_error.h"

namespace {

// kN/cm2: beta_s from MN/m2, divided by the global safety factor 1.75.
// Evaluated anew in every formula, never stored.
long double steel_design_stress(const bearing_values& bearing) {
  return static_cast<long double>(bearing.beta_s) / 10 / 1.75;
}

}  // namespace

void compute_largest_bearing_size(bearing_values& bearing) {
  bearing.max_bearing_width = stored((static_cast<long double>(bearing.support_width) - 5) * 10);
  bearing.max_bearing_length = stored((static_cast<long double>(bearing.support_length) - 6) * 10);
}

void compute_support_reinforcement(bearing_values& bearing) {
  const long double load = bearing.vertical_load;  // kN
  if (bearing.notch_height == 0) {                 // plain beam support
    bearing.inclined_bar_area = 0;
    bearing.loop_area = stored(load / steel_design_stress(bearing));
    bearing.stirrup_area = stored(load * 0.25 / steel_design_stress(bearing));
    return;
  }
  // Notched beam end: the loops hang the support force up over the notch
  // with a lever of the notch length over 0.8 of the inner lever arm.
  bearing.notch_length = bearing.support_length < 20 ? 20 : bearing.support_length;
  const float minimum_loop_area = stored(load / steel_design_stress(bearing));
  bearing.notch_lever_arm =
      stored((static_cast<long double>(bearing.beam_height) - bearing.notch_height - 8) / 100);
  bearing.loop_area = stored(load * (static_cast<long double>(bearing.notch_length) / 100) / 0.8 /
                             bearing.notch_lever_arm / steel_design_stress(bearing));
  if (bearing.loop_area < minimum_loop_area) bearing.loop_area = minimum_loop_area;
  bearing.stirrup_area = stored(load * 1.225 / steel_design_stress(bearing));
  bearing.inclined_bar_area = stored(load * 0.225 / steel_design_stress(bearing) * 0.707);
}

void derive_support_values(bearing_values& bearing) {
  compute_largest_bearing_size(bearing);
  compute_support_reinforcement(bearing);
  design_dowel(bearing);
  set_label(20);
  classify_rotation(bearing);
}
