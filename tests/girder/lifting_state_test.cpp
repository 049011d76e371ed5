// The lifting state after 'Lebelle': the coefficient table and the
// thirteen steps of the check on hand-set girders.
#include "lifting_state.h"

#include <gtest/gtest.h>

namespace {

struct lebelle_case {
  float parameter;
  double k_reinforced;
  double k_prestressed;
};

TEST(lebelle_coefficient_table, last_row_at_or_below_the_parameter_wins) {
  // Rows of Lebelle's table (reinforced / prestressed girder).
  const lebelle_case cases[] = {
      {-1, 2.4, 0.018},                          // negative: the defaults
      {0, 2.4, 0.018},                           // zero: the defaults
      {0.039F, 2.4, 0.018},                      // just below the first row
      {static_cast<float>(0.04), 9.23, 0.0716},  // first threshold met exactly
      {0.05F, 9.23, 0.0716},                     // between rows: no interpolation
      {0.34F, 148.4, 2.93},                      // no row 0.34: row 0.32 holds
      {static_cast<float>(0.35), 155.9, 3.22},   // threshold 0.35 met exactly
      {static_cast<float>(0.6), 193.1, 5.76},    // first of the 0.1 steps
      {static_cast<float>(2.0), 234, 10.6},      // last of the 0.1 steps
      {3.49F, 241, 11.6},                        // just below row 3.5: row 3
      {static_cast<float>(9), 249.3, 13.1},
      {99.99F, 252.7, 13.8},
      {static_cast<float>(100), 253, 13.9},  // last row met exactly
      {150, 253, 13.9},                      // from 100 on the last row
  };
  for (const lebelle_case& c : cases) {
    lifting_values s;
    s.lebelle_parameter = c.parameter;
    lebelle_coefficient_table(s);
    EXPECT_EQ(s.lebelle_k_reinforced, static_cast<float>(c.k_reinforced)) << c.parameter;
    EXPECT_EQ(s.lebelle_k_prestressed, static_cast<float>(c.k_prestressed)) << c.parameter;
  }
}

TEST(lebelle_coefficient_table, every_row_falls_back_to_the_defaults_first) {
  lifting_values s;
  s.lebelle_k_reinforced = 250;  // left from a former use
  s.lebelle_k_prestressed = 13;
  s.lebelle_parameter = 0.01F;
  lebelle_coefficient_table(s);
  EXPECT_EQ(s.lebelle_k_reinforced, 2.4F);
  EXPECT_EQ(s.lebelle_k_prestressed, 0.018F);
}

// A girder set by hand: total depth 1.0 m, centroid 0.5 m above the
// underside, E = 3e7 and G = 7.5e6 kN/m2, Iz = It = 0.004 m4, Ix = 0.05 m4,
// Eg = 10 kN/m.
girder_program hand_set_girder(float L) {
  girder_program p;
  p.girder.L = L;
  p.deflection.girder_depth_m = 1.0F;
  p.girder.centroid_z = 0.5F;
  p.working.e_modulus = 3e7F;
  p.working.g_modulus = 7.5e6F;
  p.girder.inertia_z = 0.004F;
  p.girder.inertia_x = 0.05F;
  p.buckling.It = 0.004F;
  p.girder.Eg = 10;
  return p;
}

TEST(lifting_state_check, girder_of_9_60_m_takes_row_0_40_exactly) {
  // lifting length 9.60 + 0.40 = 10.0 m: anchors 2.0 m and 1.0 m (exactly
  // 1.0, not raised); lever ratio 0.5 x 4 / 10 = 0.2; E Iz / G It =
  // 120 000 / 30 000 = 4; parameter 0.2 x 2 = 0.4, the threshold 0.40
  // itself: 166.5 / 3.85. Lever factor sqrt(1 + 0.58 x 0.16) - 0.288 =
  // 1.0453707 - 0.288 = 0.7573707. Stiffness 120 000 x 30 000 x 0.05 /
  // 0.046 = 3.9130435e9, root 62 554.28. qk Kipp = sqrt(166.5) x 16 x
  // 0.7573707 x 62 554.28 / 1000 = 9781.22 and sqrt(3.85) x ... = 1487.36;
  // qk max. vorh. = 10 x 1.25 x 1.35 = 16.875; safeties 579.63 and 88.14.
  girder_program p = hand_set_girder(9.60F);
  lifting_state_check(p);
  const lifting_values& s = p.lifting;
  EXPECT_EQ(s.lifting_length, 10.0F);
  EXPECT_EQ(s.lift_anchor_reinforced, 2.0F);
  EXPECT_EQ(s.lift_anchor_prestressed, 1.0F);
  EXPECT_EQ(s.lift_lever_ratio, 0.2F);
  EXPECT_EQ(s.bending_torsion_ratio, 4.0F);
  EXPECT_EQ(s.lebelle_parameter, 0.4F);
  EXPECT_EQ(s.lebelle_k_reinforced, 166.5F);
  EXPECT_EQ(s.lebelle_k_prestressed, 3.85F);
  EXPECT_NEAR(s.lebelle_lever_factor, 0.7573707, 1e-6);
  EXPECT_NEAR(s.lateral_torsion_stiffness, 3.9130435e9, 1e3);
  EXPECT_NEAR(s.qk_kipp_reinforced, 9781.219, 5e-3);
  EXPECT_NEAR(s.qk_kipp_prestressed, 1487.360, 1e-3);
  EXPECT_EQ(s.qk_max_vorh, 16.875F);
  EXPECT_NEAR(s.lift_safety_reinforced, 579.6278, 1e-3);
  EXPECT_NEAR(s.lift_safety_prestressed, 88.13987, 1e-4);
}

TEST(lifting_state_check, short_girder_keeps_both_anchors_at_1_m) {
  // 4.60 + 0.40 = 5.00 m: 5.00 / 5 = 1.0 stays, 5.00 / 10 = 0.5 is raised.
  girder_program p = hand_set_girder(4.60F);
  lifting_state_check(p);
  EXPECT_EQ(p.lifting.lifting_length, 5.0F);
  EXPECT_EQ(p.lifting.lift_anchor_reinforced, 1.0F);
  EXPECT_EQ(p.lifting.lift_anchor_prestressed, 1.0F);
}

TEST(lifting_state_check, iz_not_below_ix_takes_the_plain_product) {
  // Iz = Ix = 0.004 (no division by Ix - Iz = 0): 120 000 x 30 000 =
  // 3.6e9, root 60 000; qk Kipp = sqrt(166.5) x 16 x 0.7573707 x 60 = 9381.82.
  girder_program p = hand_set_girder(9.60F);
  p.girder.inertia_x = 0.004F;
  lifting_state_check(p);
  EXPECT_NEAR(p.lifting.lateral_torsion_stiffness, 3.6e9, 1e3);
  EXPECT_NEAR(p.lifting.qk_kipp_reinforced, 9381.815, 5e-3);
  p.girder.inertia_x = 0.002F;  // wider than deep
  lifting_state_check(p);
  EXPECT_NEAR(p.lifting.lateral_torsion_stiffness, 3.6e9, 1e3);
}

TEST(lifting_state_check, lever_factor_is_1_at_a_top_centroid_and_least_near_3_81) {
  // Centroid at the top face: lever 0, parameter 0, the default
  // coefficients 2.4 / 0.018, factor sqrt(1) - 0 = 1.
  girder_program p = hand_set_girder(9.60F);
  p.girder.centroid_z = 1.0F;
  lifting_state_check(p);
  EXPECT_EQ(p.lifting.lebelle_parameter, 0.0F);
  EXPECT_EQ(p.lifting.lebelle_k_reinforced, 2.4F);
  EXPECT_EQ(p.lifting.lebelle_k_prestressed, 0.018F);
  EXPECT_EQ(p.lifting.lebelle_lever_factor, 1.0F);
  // Lever 0.9525 x 4 / 10 = 0.381, E Iz / G It = 100 (G = E, It = Iz /
  // 100): parameter 3.81, row 3.5 (242 / 11.9); factor sqrt(1 + 0.58 x
  // 14.5161) - 0.72 x 3.81 = 3.0705 - 2.7432 = 0.32589, its least value.
  p.girder.centroid_z = 0.0475F;
  p.working.g_modulus = 3e7F;
  p.buckling.It = 0.00004F;
  lifting_state_check(p);
  EXPECT_NEAR(p.lifting.lebelle_parameter, 3.81, 1e-5);
  EXPECT_EQ(p.lifting.lebelle_k_reinforced, 242.0F);
  EXPECT_EQ(p.lifting.lebelle_k_prestressed, 11.9F);
  EXPECT_NEAR(p.lifting.lebelle_lever_factor, 0.325894, 1e-5);
}

TEST(lifting_state_check, doubling_the_self_weight_halves_both_safeties) {
  girder_program p = hand_set_girder(9.60F);
  lifting_state_check(p);
  const lifting_values once = p.lifting;
  p.girder.Eg = 20;
  lifting_state_check(p);
  EXPECT_EQ(p.lifting.qk_max_vorh, 33.75F);
  EXPECT_EQ(p.lifting.qk_kipp_reinforced, once.qk_kipp_reinforced);
  EXPECT_NEAR(p.lifting.lift_safety_reinforced, once.lift_safety_reinforced / 2, 1e-4);
  EXPECT_NEAR(p.lifting.lift_safety_prestressed, once.lift_safety_prestressed / 2, 1e-5);
}

}  // namespace
