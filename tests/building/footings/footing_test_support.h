// Support for the tests of the building's single footings: the materials of
// the sample (C 30/37, BSt 500S(B) by DIN 1045-1) as the footing design
// reads them, and a footing set up for design_single_footing.
#pragma once

#include <string>

#include "building_arithmetic.h"
#include "building_test_support.h"
#include "footings/single_footing_values.h"

// C 30/37: beta_R,c = (30 + 8) / 1.75 = 21.714 MN/m2, so the footing design
// works with beta_R = 2171.4 N/cm2; tau_012 = 21.714 x 0.04 = 0.86857,
// tau_02 = 2.4 tau_012 = 2.08457, tau_011b = tau_012 x 0.45 x 1.4 = 0.5472
// MN/m2; f_yk 500. Design load factor 1.42,
// load direction 111 (side a in X), a grid with inner columns (4 x 3
// fields), walls present, earthquake zone 0.
inline void set_footing_materials(building_program& p) {
  p.materials.norm_code = 112;
  p.materials.concrete_name_c = "C 30/37";
  p.materials.rebar_name_c = "BSt 500S(B)";
  p.materials.beta_r_c = stored(38 / 1.75);
  p.materials.f_yk = 500;
  p.working.beta_r = stored(100 * wide(p.materials.beta_r_c));
  p.working.beta_s = 500;
  p.working.tau_012 = stored(38 / 1.75 * 0.04);
  p.working.tau_02 = stored(wide(p.working.tau_012) * 2.4);
  p.working.tau_011b = stored(wide(stored(wide(p.working.tau_012) * 0.45)) * 1.4);
  p.building.concrete_class_work = 30;
  p.building.ruler_67 = std::string(67, '=');
  p.building.load_direction = load_direction_length;
  p.strip.design_load_factor = stored(1.42);
  p.strip.strip_spans_x = 4;
  p.strip.strip_spans_y = 3;
  p.section.pi_value = stored(3.1415927);
  p.section.quake_zone = 0;
}

// A column footing of a x b, column ca x cb, thickness h; permanent load
// ng, live load nq with its shear hq and moment mq.
inline single_footing_values column_footing(float a, float b, float ca, float cb, float h, float ng,
                                            float nq, float hq, float mq) {
  single_footing_values f;
  f.footing_title = "INNEN STUETZEN";
  f.footing_a = a;
  f.footing_b = b;
  f.footing_col_a = ca;
  f.footing_col_b = cb;
  f.footing_h = h;
  f.footing_ng = ng;
  f.footing_nq = nq;
  f.footing_hq = hq;
  f.footing_mq = mq;
  f.footing_nsum = stored(wide(ng) + nq);
  f.footing_hsum = hq;
  f.footing_msum = mq;
  return f;
}
