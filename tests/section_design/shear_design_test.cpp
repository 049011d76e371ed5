/*
 * Checks the shear design of a concrete section against worked values, first one rule at a time
 * and then through compute_shear_reinforcement. The rule tests pass plain numbers to the load
 * factor, depth factor, zone, spacing, diameter, length and weight functions, so a failure there
 * points to a single rule. The later tests fill a section_design_data, run it with the B 25
 * material set and read the results from the same record. That record is input and output at once:
 * the force in q_design is replaced by its nudged value, so a test that reuses a record sets
 * q_design again before the next call.
 */
#include "shear_design.h"

#include <gtest/gtest.h>

#include <cmath>

#include "section_geometry.h"
#include "section_test_support.h"
#include "shear_rules.h"

struct load_factor_case {
  float force;  // kN, after the nudge
  float k;
};

class shear_load_factor_by_force : public ::testing::TestWithParam<load_factor_case> {};

// D = 20 cm: 2 D = 40, 5 D = 100, 10 D = 200, 15 D = 300 kN; each bound
// belongs to the higher factor.
TEST_P(shear_load_factor_by_force, steps_with_the_force_against_the_depth) {
  // Compared exactly: the factor has to be the 32-bit value of the decimal literal, not merely
  // close to it.
  EXPECT_EQ(shear_load_factor(GetParam().force, 20), static_cast<float>(GetParam().k));
}

// 39.99 and 299 lie just under a bound and still get the lower factor, while 40, 100, 200 and 300
// sit on one. 5000 shows that the last step has no upper end.
INSTANTIATE_TEST_SUITE_P(
    forces, shear_load_factor_by_force,
    ::testing::Values(load_factor_case{30, 0.95f}, load_factor_case{39.99f, 0.95f},
                      load_factor_case{40, 0.96f}, load_factor_case{100, 0.97f},
                      load_factor_case{200, 0.98f}, load_factor_case{299, 0.98f},
                      load_factor_case{300, 0.99f}, load_factor_case{5000, 0.99f}));

struct kappa_case {
  float depth;  // cm
  double kappa;
};

class slab_depth_factor_by_depth : public ::testing::TestWithParam<kappa_case> {};

// The tolerance is needed because the expected values are rounded to six decimals: 0.2 / 0.3 +
// 0.33 is 0.9966667, listed as 0.996667.
TEST_P(slab_depth_factor_by_depth, is_the_smaller_of_the_two_limited_factors) {
  EXPECT_NEAR(slab_depth_factor(GetParam().depth), GetParam().kappa, 1e-6);
}

// kappa1 = 0.2 / d + 0.33 in 0.5 .. 1, kappa2 = 0.12 / d + 0.6 in 0.7 .. 1 (d in m).
INSTANTIATE_TEST_SUITE_P(depths, slab_depth_factor_by_depth,
                         ::testing::Values(kappa_case{20, 1.0},       // 1.33 -> 1 and 1.2 -> 1
                                           kappa_case{30, 0.996667},  // 0.99667 and 1.0
                                           kappa_case{40, 0.83},      // 0.83 and 0.9
                                           kappa_case{100, 0.53},     // 0.53 and 0.72
                                           kappa_case{200, 0.5}));    // 0.43 -> 0.5 and 0.66 -> 0.7

TEST(shear_rules, zone_bounds_belong_to_the_lower_zone) {
  const working_material_set m = b25_with_bst500();  // tau_012 0.75, tau_02 1.8
  const shear_zone_result at_012 = shear_zone_for(m.tau_012, m);
  EXPECT_EQ(at_012.zone, 1);
  // The product is formed in long double and rounded once to 32 bits. A product rounded at an
  // earlier step could differ in the last bit and fail the exact comparison.
  EXPECT_EQ(at_012.design_stress, static_cast<float>(0.4 * static_cast<long double>(m.tau_012)));
  const shear_zone_result at_02 = shear_zone_for(m.tau_02, m);
  EXPECT_EQ(at_02.zone, 2);
  EXPECT_EQ(at_02.design_stress, m.tau_02);  // tau2 / tau_02 = tau at the bound
  // nextafter gives the smallest float above 1.8, so the test leaves no gap between the end of
  // zone 2 and the start of zone 3. In zone 3 the stress is used unreduced.
  const shear_zone_result above = shear_zone_for(std::nextafter(m.tau_02, 10.0f), m);
  EXPECT_EQ(above.zone, 3);
  EXPECT_EQ(above.design_stress, std::nextafter(m.tau_02, 10.0f));
  // Zone 2, 1.2: 1.44 / 1.8 = 0.8 above 0.4 * 1.2 = 0.48.
  EXPECT_NEAR(shear_zone_for(1.2f, m).design_stress, 0.8, 1e-6);
}

TEST(shear_rules, zone_2_keeps_at_least_0_4_tau_for_a_high_tau_02) {
  // tau_02 = 2.0 above 2.5 * tau_012 = 1.25: tau = 0.6 gives 0.36 / 2 =
  // 0.18 < 0.4 * 0.6 = 0.24, so tau_d = 0.24.
  working_material_set m = b25_with_bst500();
  // The B 25 values cannot reach the 0.4 tau floor in zone 2: it governs only for tau below 0.4 *
  // tau_02 = 0.72, and zone 1 runs up to 0.75. With 0.5 and 2.0 it governs from 0.5 to 0.8, and
  // 0.6 lies in that range.
  m.tau_012 = 0.5f;
  m.tau_02 = 2.0f;
  const shear_zone_result r = shear_zone_for(0.6f, m);
  EXPECT_EQ(r.zone, 2);
  EXPECT_NEAR(r.design_stress, 0.24, 1e-6);
}

// Depth, e_max and cap are in cm. e_max is the smaller of the zone's share of the depth and the
// cap; a kind of 222 selects the wall rule.
struct spacing_case {
  float zone, depth, quake, kind;
  float e_max, cap;
};

class stirrup_spacing_caps : public ::testing::TestWithParam<spacing_case> {};

TEST_P(stirrup_spacing_caps, follow_zone_earthquake_and_wall) {
  const spacing_case& c = GetParam();
  const stirrup_spacing_limits l = stirrup_spacing_limits_for(c.zone, c.depth, c.quake, c.kind);
  // e_max can be a rounded product such as 0.3 * 40, so it gets a few units of tolerance in the
  // last place; the cap is a plain constant and must match exactly.
  EXPECT_FLOAT_EQ(l.e_max, c.e_max);
  EXPECT_EQ(l.cap, c.cap);
}

// At a depth of 60 cm the zone 1 share is 48, above every cap, so those rows show the cap itself.
// In the last row the wall rule replaces the earthquake cap of 10 by 15; taking the smaller of the
// two would give 10.
INSTANTIATE_TEST_SUITE_P(
    cases, stirrup_spacing_caps,
    ::testing::Values(spacing_case{1, 20, 0, 0, 16, 25},  // 0.8 * 20 = 16 < 25
                      spacing_case{1, 60, 0, 0, 25, 25},  // 48 capped at 25
                      spacing_case{2, 50, 0, 0, 20, 20},  // 0.6 * 50 = 30 capped at 20
                      spacing_case{3, 40, 0, 0, 12, 15},  // 0.3 * 40 = 12 < 15
                      spacing_case{1, 60, 1, 0, 15, 15},  // earthquake zone 1: 15
                      spacing_case{1, 60, 2, 0, 10, 10},  // earthquake zones 2, 3: 10
                      spacing_case{1, 60, 3, 0, 10, 10},
                      spacing_case{1, 60, 0, 222, 15, 15},    // wall: 15
                      spacing_case{1, 60, 2, 222, 15, 15}));  // wall after the earthquake cap

// The spacing is the one that belongs to the returned diameter. It may exceed e_max, because the
// choice does not cut it down to that limit.
struct stirrup_case {
  float area;   // cm2/m
  float e_max;  // cm
  float quake;
  float diameter;  // mm
  double spacing;  // cm
};

class stirrup_diameter_loop : public ::testing::TestWithParam<stirrup_case> {};

// The loop moves to the next smaller bar while the spacing is above 10 cm, even if e_max would
// allow it: 12 cm at 16 mm is within e_max = 16 and still leads to 14 mm. It ends at 6 mm, or at 8
// mm in earthquake zones 2 and 3.
TEST_P(stirrup_diameter_loop, falls_from_16_mm_in_steps_of_2) {
  const stirrup_case& c = GetParam();
  const stirrup_choice s = choose_stirrups(c.area, c.e_max, c.quake, pi_single);
  EXPECT_EQ(s.diameter, c.diameter);
  EXPECT_NEAR(s.spacing, c.spacing, 1e-3);
}

// e = 0.5 * pi * ds2 / as.
INSTANTIATE_TEST_SUITE_P(
    areas, stirrup_diameter_loop,
    ::testing::Values(stirrup_case{50, 16, 0, 16, 8.0425},  // 402.12 / 50 = 8.04 <= 10: stays 16
                      stirrup_case{33.51032f, 16, 0, 14,
                                   9.1875},  // 12 cm at 16 mm > 10 cm: 14 mm, 307.88 / 33.51
                      stirrup_case{1, 16, 0, 6,
                                   56.5487},  // far too wide: down to 6 mm, still > e_max
                      stirrup_case{1, 10, 2, 8, 100.531},  // earthquake zone 2: not below 8 mm
                      stirrup_case{1, 10, 3, 8, 100.531}));

// Each side of the section is shortened by 6 cm before the perimeter is taken. The hooks add 2 cm
// per mm of bar diameter, that is 20 diameters, so the 20 cm limit takes effect above 10 mm.
TEST(shear_rules, stirrup_length_adds_hooks_of_at_most_20_cm) {
  EXPECT_EQ(stirrup_length_for(30, 30, 8), 112);   // 2 * (24 + 24) + 16
  EXPECT_EQ(stirrup_length_for(30, 30, 10), 116);  // + 20
  EXPECT_EQ(stirrup_length_for(30, 30, 12), 116);  // 24 mm of hooks cut to 20
  EXPECT_EQ(stirrup_length_for(20, 100, 6), 228);  // 2 * (14 + 94) + 12
}

TEST(shear_rules, stirrup_weight_is_steel_per_metre) {
  // 1.12 m * (0.008 m)2 * pi / 4 * (100 / 15) stirrups * 7850 kg/m3 = 2.9462 kg/m.
  EXPECT_NEAR(stirrup_weight_for(112, 8, 15, pi_single), 2.94623, 1e-4);
}

namespace {

// One metre of slab. At 20 cm depth the edge distance is still 4, which gives h = 16 and a lever
// arm of 0.85 * 16 = 13.6 for the tests below.
section_design_data strip_20(float shear) {
  section_design_data s;
  s.sec_bu = 100;
  s.sec_d = 20;
  s.q_design = shear;
  return s;
}

}  // namespace

TEST(shear_design, slab_strip_of_20_cm_under_30_kn) {
  // |Q| = 30 < 2 D: k = 0.95; d1 = 4, h = 16, z = 13.6;
  // tau = 30 * 10 / 100 / 13.6 * 0.95 = 0.209559 MN/m2 <= kappa (1) * 0.35.
  // Zone 1: tau_d = 0.083824; as = 0.083824 * 100 / 500 * 175 = 2.93382 cm2/m.
  // Stirrups: e at 16 mm 137.1 cm > e_max 0.8 * 20 = 16, down to 6 mm with
  // e = 0.5 * pi * 36 / 2.93382 = 19.275 cm; length 2 * (14 + 94) + 12 = 228;
  // weight 2.28 * 0.006^2 * pi / 4 * (100 / 19.275) * 7850 = 2.6255 kg/m.
  const working_material_set m = b25_with_bst500();
  section_design_data s = strip_20(30);
  compute_shear_reinforcement(s, m);
  EXPECT_EQ(s.q_design, static_cast<float>(30.000005));
  EXPECT_EQ(s.q_print, s.q_design);
  EXPECT_EQ(s.d1_edge, 4);
  EXPECT_EQ(s.h_effective, 16);
  EXPECT_EQ(s.b_effective, 100);
  EXPECT_NEAR(s.tau_0, 0.209559, 1e-6);
  EXPECT_EQ(s.slab_shear_state, 111);
  EXPECT_EQ(s.slab_shear_text, "Tau o11a. Keine Schubbewehrung erf.!)");
  EXPECT_EQ(s.shear_zone, 1);
  // The steel area and stirrups are computed even though the slab verdict above says that no shear
  // reinforcement is required; the verdict does not end the calculation.
  EXPECT_NEAR(s.as_shear, 2.93382, 1e-5);
  EXPECT_EQ(s.e_max, 16);
  EXPECT_EQ(s.stirrup_spacing_cap, 25);
  EXPECT_EQ(s.ds_stirrup, 6);
  // The spacing stays at 19.27 although e_max is 16: the smallest bar has been reached, and the
  // result is stored without being limited.
  EXPECT_NEAR(s.e_stirrup, 19.2747, 1e-3);
  EXPECT_EQ(s.stirrup_length, 228);
  EXPECT_NEAR(s.stirrup_weight, 2.62548, 1e-4);
  EXPECT_EQ(s.shear_above_tau_03, 0);
}

struct verdict_case {
  float shear;  // kN on the 20 cm strip: tau = Q * 0.0069853 (k 0.95 below 40 kN)
  const char* text;
  float state;
};

class slab_verdict : public ::testing::TestWithParam<verdict_case> {};

TEST_P(slab_verdict, takes_the_first_limit_not_exceeded) {
  const working_material_set m = b25_with_bst500();  // 0.35, 0.5, 1.8 (kappa 1)
  section_design_data s = strip_20(GetParam().shear);
  compute_shear_reinforcement(s, m);
  EXPECT_EQ(s.slab_shear_text, GetParam().text);
  // The state is 111 when no shear reinforcement is required and 112 otherwise. It does not tell
  // required reinforcement from a stress that is too high; only the text does.
  EXPECT_EQ(s.slab_shear_state, GetParam().state);
}

// tau = Q * 10 / 100 / 13.6 * k.
INSTANTIATE_TEST_SUITE_P(
    forces, slab_verdict,
    ::testing::Values(verdict_case{30, "Tau o11a. Keine Schubbewehrung erf.!)", 111},  // 0.2096
                      verdict_case{70, "Tau o11b. Keine Schubbewehrung erf.!)",
                                   111},  // 70 / 136 * 0.96 = 0.494
                      verdict_case{100, "Tau o2. Schubbewehrung erforderlich!)",
                                   112},  // 100 / 136 * 0.97 = 0.713
                      verdict_case{300, "> Tau o2 !.  Schubspannung zu hoch!)",
                                   112}));  // 300 / 136 * 0.99 = 2.18

TEST(shear_design, zone_3_is_invalid_below_30_cm) {
  // b = 30, Q = 150 (5 D <= 150 < 10 D: k = 0.97).
  // D = 30: d1 = 5, z = 0.85 * 25 = 21.25, tau = 150 * 10 / 30 / 21.25 * 0.97 = 2.282 > 1.8.
  // D = 29.9: z = 0.85 * 24.9 = 21.165, tau = 2.292.
  const working_material_set m = b25_with_bst500();
  section_design_data s;
  s.sec_bu = 30;
  s.sec_d = 30;
  s.q_design = 150;
  // Set beforehand so that the 0 expected below proves that zone 3 with sufficient depth clears
  // the flag, rather than leaving it untouched.
  s.zone3_invalid = 111;
  compute_shear_reinforcement(s, m);
  EXPECT_EQ(s.shear_zone, 3);
  EXPECT_NEAR(s.tau_0, 2.28235, 1e-5);
  EXPECT_EQ(s.zone3_invalid, 0);

  s.sec_d = 29.9f;
  s.q_design = 150;
  compute_shear_reinforcement(s, m);
  EXPECT_EQ(s.shear_zone, 3);
  EXPECT_NEAR(s.tau_0, 2.29152, 1e-5);
  EXPECT_EQ(s.zone3_invalid, 111);
  // Zone 3: e_max = 0.3 * 29.9 = 8.97 < cap 15.
  EXPECT_FLOAT_EQ(s.e_max, 8.97f);

  // Zones 1 and 2 leave the flag as the caller set it.
  s.q_design = 30;
  // tau = 30 * 10 / 30 / 21.165 * 0.95 = 0.449, below tau_012 = 0.75, so this run ends in zone 1
  // with the 111 of the run before still in the record.
  compute_shear_reinforcement(s, m);
  EXPECT_EQ(s.shear_zone, 1);
  EXPECT_EQ(s.zone3_invalid, 111);
}

TEST(shear_design, stress_above_tau_03_is_flagged) {
  // D = 30, b = 30, Q = 300 (>= 10 D: k = 0.98): tau = 300 * 10 / 30 / 21.25 * 0.98 = 4.61 > 3.0.
  working_material_set m = b25_with_bst500();
  section_design_data s;
  s.sec_bu = 30;
  s.sec_d = 30;
  s.q_design = 300;
  compute_shear_reinforcement(s, m);
  EXPECT_NEAR(s.tau_0, 4.61176, 1e-4);
  EXPECT_EQ(s.shear_above_tau_03, 111);
  // A material set without tau_03 flags nothing.
  m.tau_03 = 0;
  s.q_design = 300;
  compute_shear_reinforcement(s, m);
  // The same record held 111 after the first run, so this flag is written anew by each of these
  // runs, unlike zone3_invalid in zones 1 and 2.
  EXPECT_EQ(s.shear_above_tau_03, 0);
}

TEST(shear_design, negative_shear_is_designed_for_its_magnitude) {
  const working_material_set m = b25_with_bst500();
  section_design_data down = strip_20(30);
  compute_shear_reinforcement(down, m);
  section_design_data up = strip_20(-30);
  compute_shear_reinforcement(up, m);
  EXPECT_EQ(up.q_design, static_cast<float>(-30.000005));
  EXPECT_EQ(up.q_print, up.q_design);
  // Exact equality is possible because the nudge moves away from zero on both sides, giving both
  // runs the same magnitude. The sign remains in q_design and q_print.
  EXPECT_EQ(up.tau_0, down.tau_0);
  EXPECT_EQ(up.as_shear, down.as_shear);
  EXPECT_EQ(up.ds_stirrup, down.ds_stirrup);
  EXPECT_EQ(up.e_stirrup, down.e_stirrup);
  EXPECT_EQ(up.stirrup_weight, down.stirrup_weight);
  EXPECT_EQ(up.slab_shear_text, down.slab_shear_text);
}

TEST(shear_design, shear_width_falls_back_to_override_then_flange) {
  // T section Bo = 120, Do = 15: lever arm h - Do / 2 = 55 - 7.5 = 47.5.
  const working_material_set m = b25_with_bst500();
  section_design_data s;
  s.sec_bo = 120;
  s.sec_do_flange = 15;
  // d1 = 0.08 * 60 + 0.5 = 5.3, cut to 5, hence h = 55. sec_bu is left unset so that the width has
  // to come from the override.
  s.sec_d = 60;
  s.sec_b_override = 30;
  s.q_design = 100;  // 100 < 2 D = 120: k = 0.95
  compute_shear_reinforcement(s, m);
  EXPECT_EQ(s.b_effective, 30);
  // tau = 100 * 10 / 30 / 47.5 * 0.95 = 0.66667.
  EXPECT_NEAR(s.tau_0, 0.666667, 1e-5);
  // An override of 0 counts as not given, and the width then falls back to the flange's 120.
  s.sec_b_override = 0;
  s.q_design = 100;
  compute_shear_reinforcement(s, m);
  EXPECT_EQ(s.b_effective, 120);
}

TEST(shear_design, earthquake_wall_keeps_15_cm_and_8_mm) {
  // Zone 1 wall in earthquake zone 2: cap 15 (not 10); a small area keeps 8 mm.
  const working_material_set m = b25_with_bst500();
  section_design_data s;
  s.sec_bu = 20;
  s.sec_d = 100;
  s.q_design = 10;
  s.quake_zone = 2;
  s.member_kind = 222;
  compute_shear_reinforcement(s, m);
  EXPECT_EQ(s.shear_zone, 1);
  // The wall rule changes the spacing cap but not the smallest bar: 0.8 * 100 = 80 is cut to 15,
  // while earthquake zone 2 still stops the diameter at 8 instead of 6.
  EXPECT_EQ(s.stirrup_spacing_cap, 15);
  EXPECT_EQ(s.e_max, 15);
  EXPECT_EQ(s.ds_stirrup, 8);
}
