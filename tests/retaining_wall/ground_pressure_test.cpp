// Eccentricity and ground pressure of one load case, base L = 3 m.
#include "ground_pressure.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>

#include "wall_test_support.h"

namespace {

struct pressure_case {
  const char* name;
  int load_case;
  float n;  // kN/m
  float m;  // kNm/m
  check_outcome outcome;
  double e, p_max, p_min, c;
};

void PrintTo(const pressure_case& c, std::ostream* os) { *os << c.name; }

class ground_pressure : public ::testing::TestWithParam<pressure_case> {};

wall_values base_of_three_metres(const pressure_case& c) {
  wall_values w;
  w.total_length_l = 3;
  w.heel_length_l2 = 1;
  w.load_case = static_cast<float>(c.load_case);
  w.load_case_n = c.n;
  w.load_case_m = c.m;
  return w;
}

TEST_P(ground_pressure, distribution_or_longer_heel) {
  const pressure_case& c = GetParam();
  wall_values w = base_of_three_metres(c);
  EXPECT_EQ(compute_ground_pressure(w, pass_kind::may_enlarge), c.outcome);
  if (std::isinf(c.e)) {
    EXPECT_TRUE(std::isinf(w.eccentricity[c.load_case]));
  } else {
    EXPECT_NEAR(w.eccentricity[c.load_case], c.e, 1e-6);
    // Its side: M / N, positive towards the heel.
    EXPECT_NEAR(w.signed_eccentricity, static_cast<double>(c.m) / c.n, 1e-6);
  }
  if (c.outcome == check_outcome::restart) {
    EXPECT_EQ(w.heel_length_l2, static_cast<float>(1.01));
    EXPECT_TRUE(w.heel_corrected);
    return;
  }
  EXPECT_EQ(w.heel_length_l2, 1);
  EXPECT_NEAR(w.ground_pressure_max[c.load_case], c.p_max, 1e-4);
  EXPECT_NEAR(w.ground_pressure_min[c.load_case], c.p_min, 1e-4);
  EXPECT_NEAR(w.resultant_edge_distance, c.c, 1e-6);
  EXPECT_NEAR(w.compressed_length[c.load_case], 3 * c.c, 1e-6);
  EXPECT_EQ(w.pressure_max_current, w.ground_pressure_max[c.load_case]);
  EXPECT_EQ(w.pressure_min_current, w.ground_pressure_min[c.load_case]);
}

const float nan = std::numeric_limits<float>::quiet_NaN();

// N = 120 kN/m on L = 3 m: N / L = 40 kN/m2; L/6 = 0.5, L/3 = 1.
// Trapezoid: (1 -+ 6e/L) N/L. Gaping joint: c = L/2 - e, p = 2N / (3c).
INSTANTIATE_TEST_SUITE_P(
    table, ground_pressure,
    ::testing::Values(
        // e = 60/120 = 0.5 = L/6 in LC 1: trapezoid (1 -+ 1) 40 = 80 / 0.
        pressure_case{"LC 1 at L/6", 1, 120, 60, check_outcome::go_on, 0.5, 80, 0, 0},
        pressure_case{"LC 1 above L/6", 1, 120, 60.06f, check_outcome::restart, 0.5005, 0, 0, 0},
        // e = 108/120 = 0.9 = 0.3 L: c = 0.6, 240 / 1.8 = 133.333.
        pressure_case{"LC 3 at 0.3 L", 3, 120, 108, check_outcome::go_on, 0.9, 133.3333, 0, 0.6},
        // The sign of M changes only the side of the resultant (e = -0.9):
        // the same pressures, the larger one at the toe edge.
        pressure_case{"LC 4 at -0.3 L", 4, 120, -108, check_outcome::go_on, 0.9, 133.3333, 0, 0.6},
        // e = 1 = L/3: c = 0.5, 240 / 1.5 = 160.
        pressure_case{"LC 2 at L/3", 2, 120, 120, check_outcome::go_on, 1, 160, 0, 0.5},
        pressure_case{"LC 2 above L/3", 2, 120, 120.12f, check_outcome::restart, 1.001, 0, 0, 0},
        pressure_case{"M = 0", 2, 120, 0, check_outcome::go_on, 0, 40, 40, 0},
        // e = 0.25: (1 -+ 0.5) 40 = 60 / 20.
        pressure_case{"LC 2 trapezoid", 2, 120, -30, check_outcome::go_on, 0.25, 60, 20, 0},
        // Net uplift: no contact, the heel grows (no pulling pressures).
        pressure_case{"N below 0", 2, -12, 1, check_outcome::restart, 1.0 / 12, 0, 0, 0},
        pressure_case{"N = 0", 3, 0, 5, check_outcome::restart, INFINITY, 0, 0, 0}));

TEST(ground_pressure_nan, an_undefined_eccentricity_lengthens_the_heel) {
  wall_values w;
  w.total_length_l = 3;
  w.heel_length_l2 = 1;
  w.load_case = 2;
  w.load_case_n = 0;
  w.load_case_m = 0;  // 0 / 0
  EXPECT_EQ(compute_ground_pressure(w, pass_kind::may_enlarge), check_outcome::restart);
  EXPECT_TRUE(std::isnan(w.eccentricity[2]));
  EXPECT_TRUE(w.heel_corrected);
  w.load_case_m = nan;
  w.load_case_n = 120;
  EXPECT_EQ(compute_ground_pressure(w, pass_kind::may_enlarge), check_outcome::restart);
}

TEST(ground_pressure_last_pass, records_the_distribution_of_this_design) {
  // LC 1 with e = 0.9 > L/6: not met, but listed with its gaping joint
  // c = 0.6 and 133.333 kN/m2; the heel stays.
  wall_values w;
  w.total_length_l = 3;
  w.heel_length_l2 = 1;
  w.load_case = 1;
  w.load_case_n = 120;
  w.load_case_m = 108;
  EXPECT_EQ(compute_ground_pressure(w, pass_kind::last_pass), check_outcome::not_met);
  EXPECT_NEAR(w.ground_pressure_max[1], 133.3333, 1e-4);
  EXPECT_NEAR(w.compressed_length[1], 1.8, 1e-6);
  EXPECT_EQ(w.heel_length_l2, 1);
  EXPECT_FALSE(w.heel_corrected);
  // Beyond the edge (e = 2 >= L/2) and under uplift: no contact, 0.
  for (const float n : {120.0f, -5.0f}) {
    w.load_case_n = n;
    w.load_case_m = 240;
    w.ground_pressure_max[1] = 99;
    EXPECT_EQ(compute_ground_pressure(w, pass_kind::last_pass), check_outcome::not_met);
    EXPECT_EQ(w.ground_pressure_max[1], 0);
    EXPECT_EQ(w.ground_pressure_min[1], 0);
    EXPECT_EQ(w.resultant_edge_distance, 0);
    EXPECT_EQ(w.compressed_length[1], 0);
  }
}

TEST(arrangement_ground_pressure, records_the_distribution_without_a_check) {
  // N = 120 kN/m on L = 3 m. e = 30 / 120 = 0.25: trapezoid 60 / 20;
  // e = 132 / 120 = 1.1 beyond L/3 (no check here): c = 0.4, 240 / 1.2 =
  // 200; e = 2 (c = -0.5) and N below 0: no contact, 0; only N below 0 (or
  // e not a number) has no downward resultant. The sign of M / N gives the
  // side of the resultant (positive: the heel's); the pressures and 3c are
  // the same on either side, the larger pressure on the resultant's.
  struct row {
    float n, m;
    double signed_e, e, p_max, p_min, c;
    bool downward;
  };
  const row rows[] = {
      {120, 30, 0.25, 0.25, 60, 20, 0, true},    {120, -30, -0.25, 0.25, 60, 20, 0, true},
      {120, -132, -1.1, 1.1, 200, 0, 0.4, true}, {120, 132, 1.1, 1.1, 200, 0, 0.4, true},
      {120, 240, 2, 2, 0, 0, 0, true},           {-12, 1, -1.0 / 12, 1.0 / 12, 0, 0, 0, false}};
  for (const row& r : rows) {
    const arrangement_pressure p = arrangement_ground_pressure(r.n, r.m, 3);
    EXPECT_EQ(p.normal_force, r.n);
    EXPECT_EQ(p.moment, r.m);
    EXPECT_NEAR(p.signed_eccentricity, r.signed_e, 1e-6) << r.m;
    EXPECT_NEAR(p.eccentricity, r.e, 1e-6) << r.m;
    EXPECT_NEAR(p.pressure_max, r.p_max, 1e-4) << r.m;
    EXPECT_NEAR(p.pressure_min, r.p_min, 1e-4) << r.m;
    EXPECT_NEAR(p.edge_distance, r.c, 1e-6) << r.m;
    EXPECT_EQ(has_downward_resultant(p), r.downward) << r.m;
  }
  EXPECT_FALSE(has_downward_resultant(arrangement_ground_pressure(0, 0, 3)));  // 0 / 0
}

}  // namespace
