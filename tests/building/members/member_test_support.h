// Support for the tests of the building's member design: the materials of
// the sample (C 30/37, BSt 500S(B) by DIN 1045-1) and the listing of one
// call on an open "ergebnis.003".
#pragma once

#include <string>
#include <vector>

#include "building_arithmetic.h"
#include "building_test_support.h"
#include "text_files.h"

// C 30/37: beta_R = fcm = 38 MN/m2, tau_012 = 38 / 1.75 x 0.04, tau_02 =
// 2.4 tau_012, tau_03 = 1.666 tau_02; beta_S = 500 MN/m2. Earthquake zone
// 0, pi from the section design, design load factor 1.42.
inline void set_member_materials(building_program& p) {
  p.materials.norm_code = 112;
  p.materials.concrete_name_c = "C 30/37";
  p.materials.rebar_name_c = "BSt 500S(B)";
  p.working.beta_r = 38;
  p.working.beta_s = 500;
  p.working.tau_012 = stored(38 / 1.75 * 0.04);
  p.working.tau_02 = stored(wide(p.working.tau_012) * 2.4);
  p.working.tau_03 = stored(wide(p.working.tau_02) * 1.666);
  p.building.concrete_class_work = 30;
  p.strip.design_load_factor = stored(1.42);
  p.building.ruler_67 = std::string(67, '=');
  p.section.pi_value = stored(3.1415927);
  p.section.quake_zone = 0;
}

// One member handed to the design: b x d cm, buckling length, N, M, V.
inline void set_member(building_program& p, const std::string& title, float b, float d, float sk,
                       float n, float m, float v) {
  building_values& bv = p.building;
  bv.member_title = title;
  bv.member_corrected = 0;
  bv.member_b = b;
  bv.member_d = d;
  bv.member_sk = sk;
  bv.member_n = n;
  bv.member_m = m;
  bv.member_v = v;
}

