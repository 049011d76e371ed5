// The routines of a single footing worked by hand: soil and edge pressures
// with their moments, the bending design in its three ranges, the bar
// proposal, the loaded diameter and the punching check with its ratio and
// steel factors.
#include <gtest/gtest.h>

#include <cmath>

#include "footing_test_support.h"
#include "footings/footing_bars.h"
#include "footings/footing_bending.h"
#include "footings/footing_plan.h"
#include "footings/footing_punching.h"
#include "runtime_error.h"

namespace {

TEST(footing_pressures, trapezoid_example) {
  // N = 1000 kN, a = 2.0, b = 1.8, ca = 0.4, cb = 0.3, M = 100 kNm: ec = 0.1
  // < a / 6 = 0.333. sigma1 = (1 + 6 x 0.1 / 2) x 1000 / 2 / 1.8 = 361.11,
  // sigma2 = 0.7 x 277.78 = 194.44; c = 1.0 - 0.2 = 0.8; sigma_f = 361.11 -
  // 166.67 x 0.8 / 2 = 294.44; Ma = 1.8 (147.22 + 66.67 / 3) 0.64 = 195.2;
  // Mb = 1000 (1.8 - 0.3) / 8 = 187.5. G = 2 x 1.8 x 0.6 x 25 = 54,
  // et = 100 / 1054 = 0.09488, sigma = 1054 / 1.8 / (2 - 0.18975) = 323.47.
  single_footing_values f = column_footing(2.0F, 1.8F, 0.4F, 0.3F, 0.6F, 600, 400, 0, 100);
  compute_footing_pressures(f);
  EXPECT_FLOAT_EQ(f.footing_weight, 54);
  EXPECT_FLOAT_EQ(f.footing_e_c, 0.1F);
  EXPECT_NEAR(f.footing_e_t, 0.09488, 0.00001);
  EXPECT_NEAR(f.footing_sigma, 323.467, 0.001);
  EXPECT_NEAR(f.footing_sigma_max, 361.111, 0.001);
  EXPECT_NEAR(f.footing_sigma_min, 194.444, 0.001);
  EXPECT_NEAR(f.footing_sigma_face, 294.444, 0.001);
  EXPECT_NEAR(f.footing_m_a, 195.2, 0.001);
  EXPECT_NEAR(f.footing_m_b, 187.5, 0.001);
  EXPECT_EQ(f.footing_contact, 0);
}

TEST(footing_pressures, ec_of_a_sixth_takes_the_triangle) {
  // a = 3, ec = 500 / 1000 = 0.5 = a / 6 exactly: L = 3 (1.5 - 0.5) = 3 = a,
  // sigma1 = 2 x 1000 / 3 / 1.0 / 2 = 333.33, sigma2 = 0; c = 1.3,
  // sigma_f = 333.33 (1 - 1.3 / 3) = 188.89.
  single_footing_values f = column_footing(3.0F, 2.0F, 0.4F, 0.3F, 0.6F, 600, 400, 0, 500);
  compute_footing_pressures(f);
  EXPECT_FLOAT_EQ(f.footing_contact, 3.0F);
  EXPECT_NEAR(f.footing_sigma_max, 333.333, 0.001);
  EXPECT_EQ(f.footing_sigma_min, 0);
  EXPECT_NEAR(f.footing_sigma_face, 188.889, 0.001);
}

TEST(footing_pressures, a_pressure_block_within_the_cantilever_gives_its_whole_moment) {
  // Guards Ma of a gaping joint: a contact length shorter than the
  // cantilever made the face pressure negative and the moment too low.
  // a = 3, b = 2, ca = 0.4 (c = 1.3), N = 1000 kN:
  // - ec = 1.2: L = 3 x 0.3 = 0.9 <= c; sigma1 = 2000 / (3 x 0.3 x 2) =
  //   1111.11, face 0; Ma = 2 x 1111.11 x 0.9 / 2 x (1.3 - 0.3) = 1000;
  // - ec = 1.0 (the neighbour, L = 1.5 > c): sigma1 = 666.67, sigma_f =
  //   666.67 x (1 - 1.3 / 1.5) = 88.89; Ma = 2 x (44.44 + 577.78 / 3) x
  //   1.3^2 = 801.19 as before.
  single_footing_values inside = column_footing(3.0F, 2.0F, 0.4F, 0.3F, 0.6F, 600, 400, 0, 1200);
  compute_footing_pressures(inside);
  EXPECT_NEAR(inside.footing_contact, 0.9, 1e-5);
  EXPECT_NEAR(inside.footing_sigma_max, 1111.111, 0.01);
  EXPECT_EQ(inside.footing_sigma_face, 0);
  EXPECT_NEAR(inside.footing_m_a, 1000, 0.01);
  single_footing_values beyond = column_footing(3.0F, 2.0F, 0.4F, 0.3F, 0.6F, 600, 400, 0, 1000);
  compute_footing_pressures(beyond);
  EXPECT_NEAR(beyond.footing_contact, 1.5, 1e-5);
  EXPECT_NEAR(beyond.footing_sigma_face, 88.889, 0.001);
  EXPECT_NEAR(beyond.footing_m_a, 801.185, 0.01);
}

TEST(footing_pressures, a_negative_moment_gives_the_footing_of_its_magnitude) {
  // Guards the plan loop: a negative ec did not depend on a and never ended.
  single_footing_values plus = column_footing(2.0F, 1.8F, 0.4F, 0.3F, 0.6F, 600, 400, 5, 100);
  single_footing_values minus = column_footing(2.0F, 1.8F, 0.4F, 0.3F, 0.6F, 600, 400, -5, -100);
  compute_footing_pressures(plus);
  compute_footing_pressures(minus);
  EXPECT_GT(minus.footing_e_c, 0);
  EXPECT_EQ(minus.footing_e_c, plus.footing_e_c);
  EXPECT_EQ(minus.footing_e_t, plus.footing_e_t);
  EXPECT_EQ(minus.footing_sigma_max, plus.footing_sigma_max);
  EXPECT_EQ(minus.footing_m_a, plus.footing_m_a);
}

TEST(footing_pressures, a_footing_without_column_load_has_no_column_eccentricity) {
  // A moment without load: ec is 0, not a division by 0; et = M / G.
  single_footing_values f = column_footing(2.0F, 2.0F, 0.4F, 0.4F, 0.5F, 0, 0, 0, 10);
  compute_footing_pressures(f);
  EXPECT_EQ(f.footing_e_c, 0);
  EXPECT_EQ(f.footing_sigma_max, 0);
  EXPECT_NEAR(f.footing_e_t, 10.0 / 50, 1e-6);
}

TEST(footing_plan, the_wall_footing_keeps_its_ratio_of_five) {
  // Wall 6.0 x 0.25, zone 0: start plan 6.1 x 0.75, slender; q = 8.13 / 2 =
  // 4.07 is raised to 5. N = 1000, allow 200, h 0.8: 1000 / 4.575 + 20 =
  // 238.6 > 200; after one step a = 6.15, b = 1.23: 1000 / 7.5645 + 20 =
  // 152.2 passes.
  single_footing_values f = column_footing(6.1F, 0.75F, 6.0F, 0.25F, 0.8F, 600, 400, 0, 0);
  f.footing_slender = footing_slender_code;
  f.footing_allow = 200;
  footing_plan_loop plan = start_footing_plan(f);
  size_footing_plan(f, plan);
  EXPECT_FLOAT_EQ(f.footing_a, 6.15F);
  EXPECT_FLOAT_EQ(f.footing_b, 1.23F);
  EXPECT_NEAR(f.footing_sigma, 152.196, 0.001);
  EXPECT_FALSE(f.plan_bound_reached);
}

TEST(footing_plan, stops_at_its_bound) {
  // An allowable pressure below the footing's own weight (25 h = 15) can
  // never be met: 1000 enlargements, a = 1 + 50 m.
  single_footing_values f = column_footing(1.0F, 1.0F, 0.4F, 0.4F, 0.6F, 100, 0, 0, 0);
  f.footing_allow = 10;
  footing_plan_loop plan = start_footing_plan(f);
  size_footing_plan(f, plan);
  EXPECT_TRUE(f.plan_bound_reached);
  EXPECT_NEAR(f.footing_a, 51.0, 0.01);
  // The bound counts every enlargement of the footing: the plan step after
  // a height increase enlarges no further and keeps the mark.
  f.footing_h = 0.65F;
  size_footing_plan(f, plan);
  EXPECT_TRUE(f.plan_bound_reached);
  EXPECT_NEAR(f.footing_a, 51.0, 0.01);
  EXPECT_NEAR(f.footing_weight, 51.0 * 51.0 * 0.65 * 25, 1);
}

struct column_load_edge_case {
  float mq;        // kNm, with N = 10 kN: ec = mq / 10
  float a;         // m, the final plan (b = a, q = 1)
  double sigma_1;  // kN/m2
};

TEST(footing_plan, a_column_load_at_or_beyond_the_edge_enlarges_the_plan) {
  // Guards the plan loop: a column load at or beyond a / 2 went on to the
  // triangle with a contact length of 0 or less and passed with a negative
  // edge pressure. 2.0 x 2.0 x 0.5 m (G = 50), N = 10 kN, allowable 300
  // (edge 390); sigma1 = 2 N / (3 b (a / 2 - ec)):
  // - ec = 0.99 just below a / 2 = 1.0: the plan stays; 20 / (3 x 0.01 x
  //   2) = 333.33; sigma = 60 / 2 / (2 - 2 x 9.9 / 60) = 17.96 passes;
  // - ec = 1.0 = a / 2: one step, 2.05 x 2.05: 20 / (3 x 0.025 x 2.05) =
  //   130.08;
  // - ec = 1.21 beyond the edge: a / 2 > 1.21 from a = 2.45 on: 20 / (3 x
  //   0.015 x 2.45) = 181.41.
  for (const column_load_edge_case& c :
       {column_load_edge_case{9.9F, 2.0F, 333.333}, column_load_edge_case{10, 2.05F, 130.081},
        column_load_edge_case{12.1F, 2.45F, 181.406}}) {
    single_footing_values f = column_footing(2.0F, 2.0F, 0.4F, 0.4F, 0.5F, 10, 0, 0, c.mq);
    f.footing_allow = 300;
    footing_plan_loop plan = start_footing_plan(f);
    size_footing_plan(f, plan);
    EXPECT_NEAR(f.footing_a, c.a, 1e-5) << c.mq;
    EXPECT_NEAR(f.footing_b, c.a, 1e-5) << c.mq;
    EXPECT_NEAR(f.footing_sigma_max, c.sigma_1, 0.01) << c.mq;
    EXPECT_GT(f.footing_contact, 0) << c.mq;
    EXPECT_FALSE(f.plan_bound_reached) << c.mq;
  }
}

TEST(footing_pressures, a_column_load_at_the_edge_has_no_contact_length) {
  // ec = a / 2 exactly: no division by a contact length of 0; the plan
  // fails on the eccentricity alone.
  single_footing_values f = column_footing(2.0F, 2.0F, 0.4F, 0.4F, 0.5F, 10, 0, 0, 10);
  f.footing_allow = 300;
  compute_footing_pressures(f);
  EXPECT_EQ(f.footing_contact, 0);
  EXPECT_EQ(f.footing_sigma_max, 0);
  EXPECT_EQ(f.footing_m_a, 0);
  EXPECT_TRUE(footing_plan_fails(f));
}

struct bending_case {
  float m;    // kNm
  double as;  // cm2
  bool failed;
  const char* source;
};

void PrintTo(const bending_case& c, std::ostream* os) { *os << c.source; }

class footing_bending : public ::testing::TestWithParam<bending_case> {};

// d = 0.1 m (10 cm), w = 1 m, beta_R = 1000 N/cm2: K = 1 x 100 x 1000 =
// 100000. The doubles 9.85, 27.5 and 33.8 lie at or a hair below their
// decimals, so the last float M' of a range is the one just below.
TEST_P(footing_bending, by_its_range) {
  const footing_bending_result r = footing_bending_design(GetParam().m, 0.1F, 1, 1000, 500);
  EXPECT_EQ(r.failed, GetParam().failed) << GetParam().source;
  EXPECT_NEAR(r.as, GetParam().as, 0.0005) << GetParam().source;
}

INSTANTIATE_TEST_SUITE_P(
    cases, footing_bending,
    ::testing::Values(bending_case{0, 0, false, "M' = 0: no steel, no search"},
                      // 5.628 x 175000 = 984900 < 9.85 K: search; x = 2.12233 cm, Z = 185.2 x
                      // 1000 x 2.12233^2 / 7.87767 = 105894 N, As = 105894 / 500 / 100.
                      bending_case{5.628F, 2.1179, false, "just below 9.85 K: the search"},
                      // 985250: x = 10 - sqrt(77.27 - 0.015453 x 985.25) = 2.12314,
                      // Z = (2.12314 - 0.135 x 7.87686) x 100000 = 105976, As = 2.11953.
                      bending_case{5.63F, 2.1195, false, "above 9.85 K: the second range"},
                      // 2751000: x = 12.158 - sqrt(147.82 - 0.030126 x 2751) = 4.09925,
                      // Z = 80.71 x 4.09925 x 1000 = 330851, As = 6.61702.
                      bending_case{15.72F, 6.6170, false, "above 27.5 K: the third range"},
                      // M' = 3379999.5 <= 33.8 K: still the third range; x = 12.158 -
                      // sqrt(147.82 - 101.826) = 5.3761, Z = 80.71 x 5.3761 x 1000 = 433905.
                      bending_case{19.3142843F, 8.6781, false, "just below 33.8 K"},
                      bending_case{19.32F, 0, true, "above 33.8 K: failure"}));

TEST(footing_bending, the_two_closed_ranges_meet_at_27_5_k) {
  // Both formulas give x = 0.4103 d there: the areas agree to 0.1 %.
  const float below = footing_bending_design(15.7142F, 0.1F, 1, 1000, 500).as;
  const float above = footing_bending_design(15.7144F, 0.1F, 1, 1000, 500).as;
  EXPECT_NEAR(below, above, 0.007);
}

TEST(footing_bending, worked_footing) {
  // Ma = 252.277 kNm, d = 53 cm, w = 1.96 m, beta_R = 2171.43: M' = 44.148E6,
  // K = 1.96 x 2809 x 2171.43 = 11.955E6, M' / K = 3.69: the search ends at
  // x = 7.1236 cm; Z = 185.2 x 2171.43 x 1.96 x 7.1236^2 / 45.876 = 871877 N;
  // As = 17.4375 cm2.
  const float beta_r = stored(100 * wide(stored(38 / 1.75)));
  EXPECT_NEAR(footing_bending_design(252.277F, 0.53F, 1.96F, beta_r, 500).as, 17.4375, 0.001);
}

TEST(footing_bars, proposals) {
  // As = 10 over 1.5 m: n = INT(10 + 1.55) = 11, ds = sqrt(10 / 11 x
  // 1.27324) = 1.076 -> 1.2; n' = INT(10 / 1.13097 + 1.55) = 10 -> 11;
  // 11 x 1.13097 = 12.44.
  footing_bar_proposal p = propose_footing_bars(10, 1.5F);
  EXPECT_EQ(p.count, 11);
  EXPECT_FLOAT_EQ(p.diameter, 1.2F);
  EXPECT_NEAR(p.area, 12.4407, 0.0001);
  // As = 100 over 1.0 m: n = INT(6.67 + 1.55) = 8, ds = 3.99 > 2.8; the
  // count rises until sqrt(127.324 / n) <= 2.8: n = 17, ds = 2.8;
  // n' = INT(100 / 6.15752 + 1.55) = 17; 17 x 6.15752 = 104.68.
  p = propose_footing_bars(100, 1.0F);
  EXPECT_EQ(p.count, 17);
  EXPECT_FLOAT_EQ(p.diameter, 2.8F);
  EXPECT_NEAR(p.area, 104.678, 0.001);
  // No steel: the smallest bar at the start count.
  p = propose_footing_bars(0, 1.0F);
  EXPECT_EQ(p.count, 8);
  EXPECT_FLOAT_EQ(p.diameter, 0.8F);
  EXPECT_FALSE(p.bound_reached);
}

// Guards the hang of the bar search for a wall footing of 1e6 m (the float
// count stalled at 2^24 bars): it stops at its bound with the 2.8 cm bar.
TEST(footing_bars, absurd_area_stops_at_bound) {
  const footing_bar_proposal p = propose_footing_bars(1.8e9F, 1.0e6F);
  EXPECT_TRUE(p.bound_reached);
  EXPECT_FLOAT_EQ(p.diameter, 2.8F);
}

// C 30/37: tau_012 = 38 / 1.75 x 0.04 = 0.868571, tau_011b = tau_012 x 0.45
// x 1.4 = 0.5472, tau_02 = 2.4 tau_012 = 2.084571 MN/m2; BSt 500.
footing_punching_materials c30_bst500() {
  const float tau_012 = stored(38 / 1.75 * 0.04);
  return {stored(wide(stored(wide(tau_012) * 0.45)) * 1.4), stored(wide(tau_012) * 2.4), 500, 30,
          stored(3.1415927)};
}

// The worked inner-column footing: 2.45 x 1.96 x 0.6, column 0.4 x 0.3,
// N = 1000, M = 100 (ec = 0.1): sigma1 = 259.25, sigma2 = 157.25.
single_footing_values worked_footing() {
  single_footing_values f =
      column_footing(2.4499989F, 1.959999F, 0.4F, 0.3F, 0.6F, 600, 400, 0, 100);
  compute_footing_pressures(f);
  return f;
}

TEST(footing_punching, worked_footing) {
  // dc = 0.39144, hm = 0.53, D = 1.45144, r = 0.72572, ud = 0.92144;
  // xn = 1.225 - 0.72572 = 0.49928, xf = 1.95072 < a: pn = 259.25 - 102.0 x
  // 0.49928 / 2.45 = 238.46, pf = 178.03; Q = 1000 - 416.49 x pi x 0.52667
  // / 2 = 655.44; tau = 655.44 / (pi 0.92144) / 0.53 / 1000 x 1.4 = 0.59809.
  // mu = (1.0 / 2.45 + 0.9 / 1.96) / 2 = 0.43367 (25 x 30 / 500 = 1.5 above
  // it); limit 1 = 1.82 sqrt(0.43367) x 0.5472 = 0.65584, limit 2 = 0.63
  // sqrt(0.43367) x 2.08457 = 0.86485: tau just below limit 1.
  single_footing_values f = worked_footing();
  EXPECT_EQ(check_footing_punching(f, 0.53F, c30_bst500()), punching_range::no_steel);
  EXPECT_NEAR(f.footing_punch_q, 655.437, 0.002);
  EXPECT_NEAR(f.footing_punch_tau, 0.598087, 0.000002);
  EXPECT_NEAR(f.footing_punch_mu, 0.433674, 0.000001);
  EXPECT_NEAR(f.footing_punch_limit_1, 0.655842, 0.000002);
  EXPECT_NEAR(f.footing_punch_limit_2, 0.864846, 0.000002);
}

TEST(footing_punching, verdicts_and_the_factor_1_4) {
  footing_punching_materials m = c30_bst500();
  // kappa1 = 1.82 sqrt(0.43367) = 1.19854, kappa2 = 0.63 sqrt(0.43367) =
  // 0.41488. tau_011b = 0.45, tau_02 = 2: limit 1 = 0.53934 <= tau 0.59809 <
  // limit 2 = 0.82976: steel Q x 13.125 / 500 = 655.44 x 0.02625 = 17.205 cm2.
  single_footing_values f = worked_footing();
  m.tau_011b = 0.45F;
  m.tau_02 = 2;
  EXPECT_EQ(check_footing_punching(f, 0.53F, m), punching_range::punching_steel);
  EXPECT_NEAR(f.footing_punch_as, 17.205, 0.001);
  m.tau_02 = 1;  // limit 2 = 0.41488 <= tau
  EXPECT_EQ(check_footing_punching(f, 0.53F, m), punching_range::too_thin);
  // Limit 2 is tested first: with tau_011b = 1 limit 1 = 1.19854 lies above
  // tau, which used to pass without punching steel although tau is above
  // limit 2.
  m.tau_011b = 1;
  EXPECT_EQ(check_footing_punching(f, 0.53F, m), punching_range::too_thin);

  // A centred load (ec exactly 0) is not multiplied by 1.4.
  single_footing_values centred =
      column_footing(2.4499989F, 1.959999F, 0.4F, 0.3F, 0.6F, 600, 400, 0, 0);
  compute_footing_pressures(centred);
  check_footing_punching(centred, 0.53F, c30_bst500());
  single_footing_values tiny =
      column_footing(2.4499989F, 1.959999F, 0.4F, 0.3F, 0.6F, 600, 400, 0, 1e-6F);
  compute_footing_pressures(tiny);
  check_footing_punching(tiny, 0.53F, c30_bst500());
  EXPECT_NEAR(tiny.footing_punch_tau / centred.footing_punch_tau, 1.4, 1e-5);
}

TEST(footing_punching, ratio_and_reduced_ratio) {
  // ca 0.4, cb 0.3, h 0.6, a 2.0, b 1.8: mu = (1.0 / 2 + 0.9 / 1.8) / 2 =
  // 0.5, printed "50 %"; fck 12, beta_s 500: 25 x 12 / 500 = 0.6 > mu, so
  // mu' = 0.5: limit 2 = 0.63 sqrt(0.5) tau_02.
  footing_punching_materials m = c30_bst500();
  m.concrete_class_work = 12;
  m.tau_011b = 1;
  m.tau_02 = 1;
  single_footing_values f = column_footing(2.0F, 1.8F, 0.4F, 0.3F, 0.6F, 600, 400, 0, 100);
  compute_footing_pressures(f);
  check_footing_punching(f, 0.53F, m);
  EXPECT_FLOAT_EQ(f.footing_punch_mu, 0.5F);
  EXPECT_NEAR(f.footing_punch_limit_1, 1.82 * std::sqrt(0.5), 1e-6);
  EXPECT_NEAR(f.footing_punch_limit_2, 0.63 * std::sqrt(0.5), 1e-6);
  // h 1.3: mu = (1.7 / 2 + 1.6 / 1.8) / 2 = 0.86944 -> mu' = 0.6, while
  // kappa1 takes sqrt(mu).
  f.footing_h = 1.3F;
  check_footing_punching(f, 1.23F, m);
  EXPECT_NEAR(f.footing_punch_mu, 0.869444, 1e-6);
  EXPECT_NEAR(f.footing_punch_limit_1, 1.82 * std::sqrt(0.869444), 1e-5);
  EXPECT_NEAR(f.footing_punch_limit_2, 0.63 * std::sqrt(0.6), 1e-6);
}

struct factor_case {
  float beta_s;
  double k1, k2;
};

void PrintTo(const factor_case& c, std::ostream* os) { *os << "beta_s " << c.beta_s; }

class footing_steel_factor : public ::testing::TestWithParam<factor_case> {};

TEST_P(footing_steel_factor, gives_the_limits) {
  // mu = 1 (a footing as small as its column plus h), tau_011b = tau_02 = 1,
  // class 100 so that 25 fck / beta_s stays above 1: the limits are k1, k2.
  footing_punching_materials m = c30_bst500();
  m.beta_s = GetParam().beta_s;
  m.concrete_class_work = 100;
  m.tau_011b = 1;
  m.tau_02 = 1;
  single_footing_values f = column_footing(1.0F, 1.0F, 0.4F, 0.4F, 0.6F, 600, 400, 0, 0);
  compute_footing_pressures(f);
  check_footing_punching(f, 0.53F, m);
  EXPECT_FLOAT_EQ(f.footing_punch_mu, 1);
  EXPECT_NEAR(f.footing_punch_limit_1, GetParam().k1, 1e-6);
  EXPECT_NEAR(f.footing_punch_limit_2, GetParam().k2, 1e-6);
}

// DIN 1045-88, 22.5.2; 450 (BSt 450S(E)) linear between 420 and 500.
INSTANTIATE_TEST_SUITE_P(cases, footing_steel_factor,
                         ::testing::Values(factor_case{220, 1.3, 0.45},
                                           factor_case{420, 1.69, 0.585},
                                           factor_case{450, 1.73875, 0.601875},
                                           factor_case{500, 1.82, 0.63},
                                           factor_case{600, 1.82, 0.63}));

TEST(footing_punching, a_circle_beyond_the_contact_length_has_no_relief) {
  // a = 1.2, N = 100, M = 50: ec = 0.5 > a / 6, L = 3 (0.6 - 0.5) = 0.3;
  // r = 0.6 (D = b): xn = 0 and xf = 1.2 beyond L; the shared relief of the
  // part inside 0..0.3 holds; no square root of a negative number. With
  // xn >= L (ec 0.55, L = 0.15, a circle beginning at 0.2) nothing is taken
  // off: Q = N.
  const long errors_before = runtime_errors().raised_count;
  single_footing_values f = column_footing(1.2F, 1.2F, 0.3F, 0.3F, 0.6F, 60, 40, 0, 50);
  compute_footing_pressures(f);
  check_footing_punching(f, 0.53F, c30_bst500());
  EXPECT_LT(f.footing_punch_q, 100);
  single_footing_values beyond = column_footing(1.6F, 0.8F, 0.3F, 0.3F, 0.6F, 60, 40, 0, 55);
  compute_footing_pressures(beyond);  // L = 3 (0.8 - 0.55) = 0.75; r = 0.4, xn = 0.4
  beyond.footing_contact = 0.15F;     // the contact ends before the circle
  check_footing_punching(beyond, 0.53F, c30_bst500());
  EXPECT_FLOAT_EQ(beyond.footing_punch_q, 100);
  EXPECT_EQ(runtime_errors().raised_count, errors_before);
}

}  // namespace
