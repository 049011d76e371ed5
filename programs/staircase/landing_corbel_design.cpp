#include "landing_corbel_design.h"

#include <cmath>

#include "stored_value.h"

namespace {

// The small whole numbers and the stirrup limits are 32-bit constants, the
// factors with decimals double constants.
constexpr float two = 2;
constexpr float five = 5;
constexpr float ten = 10;
constexpr float hundred = 100;
constexpr float thousand = 1000;

// The longer of the two lengths in both, in place.
void equalise_corbel_lengths(float& length_bottom, float& length_top) {
  if (length_bottom > length_top) length_top = length_bottom;
  if (length_top > length_bottom) length_bottom = length_top;
}

// The smaller of the two heights in both, in place.
void equalise_corbel_heights(float& height_bottom, float& height_top) {
  if (height_bottom < height_top) height_top = height_bottom;
  if (height_top < height_bottom) height_bottom = height_top;
}

// h (cm) from equalised heights (m): their mean; when that is 0 or less,
// the mean landing thickness.
float landing_corbel_depth_of(float height_bottom, float height_top, float landing_bottom,
                              float landing_top) {
  const float depth = stored((static_cast<real>(height_bottom) + height_top) / two * hundred);
  if (depth > 0) return depth;
  return stored((static_cast<real>(landing_bottom) + landing_top) / two * hundred);
}

// a (cm): two thirds of the mean corbel length; without corbel length a
// third of the mean end tread.
float corbel_lever(const staircase_values& s) {
  const float lever = stored((static_cast<real>(s.corbel_length_bottom) + s.corbel_length_top) /
                             two * hundred * 0.666);
  if (lever > 0) return lever;
  return stored((static_cast<real>(s.tread_first) + s.tread_last) / two * hundred * 0.333);
}

// Tie steel (cm2/m) at the permissible steel stress betaS / 1.75 (kN/cm2):
// the tie force, at least F, at least 1.225 F; each bound as a 32-bit value.
float tie_steel(float tie_force, float corbel_force, float beta_s) {
  const real steel_stress = static_cast<real>(beta_s) / ten / 1.75;  // kN/cm2
  float area = stored(tie_force / steel_stress);
  const float at_least_force = stored(corbel_force / steel_stress);
  if (area < at_least_force) area = at_least_force;
  const float at_least_more = stored(static_cast<real>(corbel_force) * 1.225 / steel_stress);
  if (area < at_least_more) area = at_least_more;
  return area;
}

}  // namespace

const landing_stirrup_row landing_stirrup_table[3] = {
    {static_cast<float>(2.8), "o 6/10", 6, 10},
    {static_cast<float>(5.0), "o 8/10", 8, 10},
    {static_cast<float>(7.8), "o 10/10", 10, 10},
};
const landing_stirrup_row landing_stirrup_by_hand = {0, "bitte manuel waehlen !", 99, 9};

const landing_stirrup_row& landing_stirrup_for(float tie_steel_area) {
  for (const landing_stirrup_row& row : landing_stirrup_table) {
    if (tie_steel_area < row.limit) return row;
  }
  return landing_stirrup_by_hand;
}

float planned_landing_corbel_depth(const staircase_values& stair) {
  float bottom = stair.corbel_height_bottom;
  float top = stair.corbel_height_top;
  equalise_corbel_heights(bottom, top);
  return landing_corbel_depth_of(bottom, top, stair.landing_height_bottom,
                                 stair.landing_height_top);
}

void design_landing_corbel(staircase_values& s, float beta_s) {
  s.landing_corbel_force = stored(static_cast<real>(s.support_force) * 1.1);
  s.landing_corbel_width = hundred;
  equalise_corbel_lengths(s.corbel_length_bottom, s.corbel_length_top);
  s.landing_corbel_lever = corbel_lever(s);
  equalise_corbel_heights(s.corbel_height_bottom, s.corbel_height_top);
  s.landing_corbel_depth = landing_corbel_depth_of(s.corbel_height_bottom, s.corbel_height_top,
                                                   s.landing_height_bottom, s.landing_height_top);
  s.landing_corbel_depth_eff = stored(static_cast<real>(s.landing_corbel_depth) - five);

  // The inner lever arm from h', but never from more than twice the lever.
  const float twice_lever =
      stored(static_cast<real>(s.landing_corbel_lever) + s.landing_corbel_lever);
  s.landing_corbel_depth_max =
      s.landing_corbel_depth_eff > twice_lever ? twice_lever : s.landing_corbel_depth_eff;
  s.landing_corbel_z = stored(static_cast<real>(s.landing_corbel_depth_max) * 0.85);
  // The corbel condition takes h' itself, not the capped depth.
  s.landing_corbel_ratio =
      stored(static_cast<real>(s.landing_corbel_lever) / s.landing_corbel_depth_eff);

  // Strut and tie: Zo = F a / z, tan alpha = z / a, D = Zo / cos alpha.
  s.landing_tie_force = stored(static_cast<real>(s.landing_corbel_force) * s.landing_corbel_lever /
                               s.landing_corbel_z);
  s.landing_strut_tan = stored(static_cast<real>(s.landing_corbel_z) / s.landing_corbel_lever);
  const float angle_radians = stored(std::atan(
      static_cast<real>(stored(static_cast<real>(s.landing_corbel_z) / s.landing_corbel_lever))));
  s.landing_strut_cos = stored(std::cos(static_cast<real>(angle_radians)));
  s.landing_strut_angle = stored(static_cast<real>(angle_radians) * 57.29578);
  s.landing_strut_force = stored(static_cast<real>(s.landing_tie_force) / s.landing_strut_cos);

  // Strut stress on a strut 0.2 h' wide over the 1 m strip (widths in m).
  s.landing_strut_width = stored(static_cast<real>(s.landing_corbel_depth_eff) * 0.2);
  s.landing_strut_stress = stored(static_cast<real>(s.landing_strut_force) /
                                  (static_cast<real>(s.landing_corbel_width) / hundred) /
                                  (static_cast<real>(s.landing_strut_width) / hundred));
  // Allowed: the class number (MN/m2) over a global factor of 2.1, in kN/m2.
  s.landing_strut_stress_allowed =
      stored(static_cast<real>(s.stair_concrete_class) * thousand / 2.1);

  s.landing_corbel_as = tie_steel(s.landing_tie_force, s.landing_corbel_force, beta_s);
  const landing_stirrup_row& stirrup = landing_stirrup_for(s.landing_corbel_as);
  s.landing_stirrup_text = stirrup.text;
  s.landing_stirrup_diameter = stirrup.diameter;
  s.landing_stirrup_spacing = stirrup.spacing;
}

bool landing_corbel_condition_met(const staircase_values& s) {
  return s.landing_corbel_ratio <= 1.0;
}

bool landing_strut_sufficient(const staircase_values& s) {
  const float limit = stored(static_cast<real>(s.landing_strut_stress_allowed) * 1.01);
  return s.landing_strut_stress < limit;
}
