// The statics loop: restarts that lengthen the heel or thicken the wall,
// the order of the checks, and the pass bound.
#include "wall_statics.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <limits>
#include <ostream>

#include "wall_test_support.h"

namespace {

float plus_hundredths(float value, int steps) {
  for (int i = 0; i < steps; ++i)
    value = static_cast<float>(static_cast<long double>(value) + 0.01);
  return value;
}

TEST(wall_statics, a_short_heel_grows_until_load_case_1_keeps_its_middle_third) {
  // Worked wall with L2 = 0.50: sliding holds (1.43 / 1.30), but LC 1 does
  // not: L2 = 0.56, L = 1.36: N = 4.5 + 13.6 + 19.5 + 26.208 = 63.808, M =
  // -14.667, e = 0.2299 > 1.36 / 6 = 0.2267. L2 = 0.57, L = 1.37: N = 4.5 +
  // 13.7 + 19.5 + 26.676 = 64.376, M = 0.4 x 26.676 - 0.0536 - 1.0460 -
  // 21.5305 - 0.035 x 19.5 - 0.435 x 4.5 = -14.600, e = 0.2268 <= 0.2283.
  // LC 2 to 4 then gape within L/3, sections hold: 7 lengthenings, 8 passes.
  wall_values w = worked_wall();
  w.heel_length_l2 = entered(0.5);
  statics_failures failures;
  EXPECT_EQ(wall_statics(w, failures), 8);
  EXPECT_EQ(w.heel_length_l2, plus_hundredths(entered(0.5), 7));
  EXPECT_TRUE(w.heel_corrected);
  EXPECT_FALSE(w.thickness_corrected);
  EXPECT_NEAR(w.eccentricity[1], 0.2268, 1e-4);
  EXPECT_GT(w.compressed_length[2], 0);
}

TEST(wall_statics, a_thin_stem_thickens_slab_and_stem_and_keeps_the_edge_distance) {
  // D = 0.10: edge distance 0.04 (entered thinner part 0.10). Stem h = 6 cm:
  // Mu = (19.45 + 6.5 x 0.01) x 175 000 = 3.42e6 > limit 3 = 36 x 33.8 x
  // 1750 = 2.13e6; D = 0.11, h = 7: limit 3 = 2.90e6, still too small; D =
  // 0.12, h = 8: limit 3 = 3.79e6 >= Mu (19.04 + 7.74 x 0.02 = 19.20 kNm/m
  // with the lighter stem): 3 passes.
  wall_values w = worked_wall();
  w.wall_thickness_d = entered(0.10);
  set_rebar_edge_distance(w);
  statics_failures failures;
  EXPECT_EQ(wall_statics(w, failures), 3);
  EXPECT_EQ(w.wall_thickness_d, plus_hundredths(entered(0.10), 2));
  EXPECT_EQ(w.foot_height_h1, plus_hundredths(entered(0.4), 2));
  EXPECT_TRUE(w.thickness_corrected);
  EXPECT_FALSE(w.heel_corrected);
  EXPECT_EQ(w.rebar_edge_distance, static_cast<float>(0.04));
}

TEST(wall_statics, the_first_failing_check_decides) {
  // Short heel and thin stem: the sliding and eccentricity checks come
  // before the stem: the first pass lengthens the heel only.
  wall_values w = worked_wall();
  w.heel_length_l2 = entered(0.5);
  w.wall_thickness_d = entered(0.10);
  statics_failures failures;
  EXPECT_EQ(statics_pass(w, pass_kind::may_enlarge, failures), check_outcome::restart);
  EXPECT_EQ(w.heel_length_l2, plus_hundredths(entered(0.5), 1));
  EXPECT_EQ(w.wall_thickness_d, entered(0.10));
  // With a long heel the stem is the first to fail: slab and stem grow.
  w.heel_length_l2 = entered(1.5);
  EXPECT_EQ(statics_pass(w, pass_kind::may_enlarge, failures), check_outcome::restart);
  EXPECT_EQ(w.heel_length_l2, entered(1.5));
  EXPECT_EQ(w.wall_thickness_d, plus_hundredths(entered(0.10), 1));
}

TEST(wall_statics, a_load_no_heel_can_hold_stops_at_the_bound_quickly) {
  // 10 000 kN/m horizontal at the crest: sliding 112.7 x 0.577 / 10 022 =
  // 0.0065 and far beyond any heel; the 999 passes before the last each add
  // 0.01 m (L2 about 11.49), the last records every failed check.
  wall_values w = worked_wall();
  w.line_loads[permanent_load][horizontal_component] = 10000;
  statics_failures failures;
  const auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(wall_statics(w, failures), statics_pass_bound);
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
  EXPECT_EQ(w.heel_length_l2, plus_hundredths(entered(1.5), 999));
  EXPECT_NEAR(w.heel_length_l2, 11.49, 0.001);
  EXPECT_TRUE(failures.sliding);
  // LC 1, 2, 4 carry the load's moment of 30 000 kNm/m: e about 43 m; LC 3
  // has no line loads and holds.
  EXPECT_TRUE(failures.eccentricity[1]);
  EXPECT_TRUE(failures.eccentricity[2]);
  EXPECT_FALSE(failures.eccentricity[3]);
  EXPECT_TRUE(failures.eccentricity[4]);
  // Toe from the contact-free LC 2: only its own load; heel pulled by
  // 10 000 x 11.49 / 12.29 kN; stem 26 000 kNm/m.
  EXPECT_FALSE(failures.bending[toe_section]);
  EXPECT_TRUE(failures.bending[heel_section]);
  EXPECT_TRUE(failures.bending[stem_section]);
  EXPECT_EQ(w.ground_pressure_max[1], 0);
  EXPECT_GT(w.ground_pressure_max[3], 0);
  EXPECT_FALSE(w.thickness_corrected);
}

// A low wall: H 0.30, H1 = D = 0.10, H2 0.10, L1 = L2 = 1.00 m under a
// permanent vertical line load.
wall_values low_wall(float permanent_vertical_load) {
  wall_values w = worked_wall();
  w.height_h = entered(0.3);
  w.foot_height_h1 = entered(0.1);
  w.front_cover_h2 = entered(0.1);
  w.toe_length_l1 = entered(1.0);
  w.wall_thickness_d = entered(0.1);
  w.heel_length_l2 = entered(1.0);
  set_rebar_edge_distance(w);
  w.line_loads[permanent_load][vertical_component] = permanent_vertical_load;
  return w;
}

TEST(wall_statics, a_base_slab_that_would_reach_the_wall_height_ends_the_statics) {
  // 1000 kN/m: the toe needs more than H1 = 0.29 gives (M = 218.03 kNm/m
  // against 625 x 33.8 x 1750 / 175 000 = 211.25); 0.29 + 0.01 is the
  // 32-bit 0.3 = H. 19 thickenings, the 20th pass stops, the 21st is the
  // last: it records toe and heel and enlarges nothing.
  wall_values w = low_wall(1000);
  statics_failures failures;
  EXPECT_EQ(wall_statics(w, failures), 21);
  EXPECT_EQ(w.foot_height_h1, plus_hundredths(entered(0.1), 19));
  EXPECT_EQ(w.wall_thickness_d, plus_hundredths(entered(0.1), 19));
  EXPECT_LT(w.foot_height_h1, w.height_h);
  EXPECT_EQ(plus_hundredths(w.foot_height_h1, 1), w.height_h);
  EXPECT_EQ(failures.stop, statics_stop::wall_height);
  EXPECT_TRUE(failures.bending[toe_section]);
  EXPECT_TRUE(failures.bending[heel_section]);
  EXPECT_FALSE(failures.bending[stem_section]);
  EXPECT_FALSE(failures.sliding || failures.eccentricity[1] || failures.eccentricity[4]);
  // Listed with the first of the twelve arrangements that it cannot carry,
  // the surcharge with its weight, V6 and the line load: N = 1028.655, M =
  // -1.1304, 449.196 (1 +- 0.002588) = 450.488 / 447.901; under the stem
  // face 447.901 + 2.587 x 1.29 / 2.29 = 449.358; (2 x 450.488 + 449.358) /
  // 6 - (5 + 1.8 + 7.25) / 2 = 225.056 - 7.025 = 218.03 kNm/m.
  EXPECT_NEAR(w.section_moment[toe_section], 218.03, 0.01);
  // 900 kN/m: the toe fails at 0.28 (197.29 > 194.69) and holds at 0.29.
  wall_values holds = low_wall(900);
  statics_failures none;
  EXPECT_EQ(wall_statics(holds, none), 20);
  EXPECT_EQ(holds.foot_height_h1, plus_hundredths(entered(0.1), 19));
  EXPECT_EQ(none.stop, statics_stop::pass_bound);
  EXPECT_FALSE(none.bending[toe_section] || none.bending[heel_section]);
}

struct thickening_case {
  const char* name;
  float height;
  int steps_before;  // H1 = 0.10 + steps x 0.01
  check_outcome outcome;
};

void PrintTo(const thickening_case& c, std::ostream* os) { *os << c.name; }

class thickening : public ::testing::TestWithParam<thickening_case> {};

TEST_P(thickening, stops_before_the_base_slab_reaches_the_wall_height) {
  const thickening_case& c = GetParam();
  wall_values w = worked_wall();
  w.height_h = c.height;
  w.foot_height_h1 = plus_hundredths(entered(0.1), c.steps_before);
  w.wall_thickness_d = entered(0.3);
  EXPECT_EQ(thicken_wall(w, pass_kind::may_enlarge), c.outcome);
  const int steps = c.outcome == check_outcome::restart ? 1 : 0;
  EXPECT_EQ(w.foot_height_h1, plus_hundredths(entered(0.1), c.steps_before + steps));
  EXPECT_EQ(w.wall_thickness_d, plus_hundredths(entered(0.3), steps));
  EXPECT_EQ(w.thickness_corrected, steps == 1);
  // The last pass enlarges nothing whatever the height.
  EXPECT_EQ(thicken_wall(w, pass_kind::last_pass), check_outcome::not_met);
}

// H1 from 0.10 in 32-bit steps of 0.01; the new height H1 + 0.01 reaches H
// when it lies above H - 0.005 (the centimetre grid, not the 32-bit sums):
// 0.28000003 + 0.01 = 0.29 <= 0.295 is made; 0.29000002 + 0.01 = 0.30 >
// 0.295 is not, nor for an H one unit of the last place above 0.3 (the
// sum 0.30000001 lies below it, yet reaches it on the grid). 0.10 plus 39
// steps is 0.48999983, and 0.48999983 + 0.01 = 0.49999982 lies below the
// 32-bit 0.5: on the grid it reaches H = 0.50 (the stem would be 1.8e-7 m
// high). Half a step each side of the limit: H 0.306 leaves 0.30 <= 0.301
// (a stem of 6 mm), H 0.304 does not (0.30 > 0.299).
INSTANTIATE_TEST_SUITE_P(
    table, thickening,
    ::testing::Values(
        thickening_case{"one step below", entered(0.3), 18, check_outcome::restart},
        thickening_case{"reaching H", entered(0.3), 19, check_outcome::wall_height_reached},
        thickening_case{"passing H", entered(0.295), 19, check_outcome::wall_height_reached},
        thickening_case{"just above H", std::nextafter(entered(0.3), 1.0f), 19,
                        check_outcome::wall_height_reached},
        thickening_case{"one step below 0.50", entered(0.5), 38, check_outcome::restart},
        thickening_case{"32-bit sum below 0.50", entered(0.5), 39,
                        check_outcome::wall_height_reached},
        thickening_case{"half a step and more above", entered(0.306), 19, check_outcome::restart},
        thickening_case{"less than half a step above", entered(0.304), 19,
                        check_outcome::wall_height_reached}));

TEST(wall_statics, undefined_values_and_a_negative_depth_end) {
  // A wall friction angle that is not a number makes every value undefined.
  wall_values nan_wall = worked_wall();
  nan_wall.wall_friction_delta = std::numeric_limits<float>::quiet_NaN();
  statics_failures failures;
  EXPECT_EQ(wall_statics(nan_wall, failures), statics_pass_bound);
  EXPECT_TRUE(failures.eccentricity[1]);
  // A base slab thinner than the edge distance: depth below 0 thickens
  // until the sections carry their moments.
  wall_values thin = worked_wall();
  thin.foot_height_h1 = entered(0.03);
  statics_failures none;
  EXPECT_LT(wall_statics(thin, none), statics_pass_bound);
  EXPECT_GT(thin.foot_height_h1, thin.rebar_edge_distance);
  EXPECT_TRUE(thin.thickness_corrected);
  EXPECT_FALSE(none.bending[toe_section] || none.bending[heel_section]);
}

}  // namespace
