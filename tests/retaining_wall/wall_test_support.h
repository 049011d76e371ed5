// Support for the retaining-wall unit tests: the worked wall of the
// statics, and listing lines written on result_channel in a folder of
// their own.
#pragma once

#include <string>
#include <vector>

#include "folder_test_support.h"
#include "wall_input.h"
#include "wall_values.h"

// The worked wall: H 3.0, H1 0.4, H2 0.5, L1 0.5, D 0.3, L2 1.5 m; soil
// 18 kN/m3, phi 30, delta 20 degrees; surcharges 5 kN/m2 above and below;
// no line loads. B25 / BSt 500/550 under DIN 1045-88: betaR 17.5 MN/m2
// (1750 N/cm2), betaS 500 MN/m2; edge distance 0.05 m (thinner part 0.3 m).
// A value as the input file gives it: the decimal number as a 32-bit value.
inline float entered(double value) { return static_cast<float>(value); }

inline wall_values worked_wall() {
  wall_values w;
  w.height_h = entered(3.0);
  w.foot_height_h1 = entered(0.4);
  w.front_cover_h2 = entered(0.5);
  w.toe_length_l1 = entered(0.5);
  w.wall_thickness_d = entered(0.3);
  w.heel_length_l2 = entered(1.5);
  w.soil_unit_weight = 18;
  w.friction_angle_phi = 30;
  w.wall_friction_delta = 20;
  w.live_load_top = 5;
  w.live_load_bottom = 5;
  w.beta_r = 1750;
  w.beta_s = 500;
  set_rebar_edge_distance(w);
  fill_wall_tables(w);
  return w;
}

using wall_in_temporary_folder = in_temporary_folder;
