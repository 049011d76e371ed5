// Load cases and section forces: the worked wall, the twelve arrangements
// of the live actions, and the ground pressure under toe and heel, which
// lies on the side of the resultant and under a gaping joint acts as a
// triangle over 3c from that edge and is 0 beyond (the soil does not pull).
#include "load_cases.h"

#include <gtest/gtest.h>

#include <cmath>
#include <iterator>
#include <ostream>

#include "ground_pressure.h"
#include "wall_statics.h"
#include "wall_test_support.h"

namespace {

// Load case n lists arrangement k: its eccentricity, edge pressures and
// compressed length are that arrangement's.
void expect_listed(const wall_values& w, int n, int k) {
  const arrangement_pressure& p = w.arrangement_pressures[k];
  EXPECT_EQ(w.eccentricity[n], p.eccentricity) << "LC " << n << ", arrangement " << k;
  EXPECT_EQ(w.ground_pressure_max[n], p.pressure_max) << "LC " << n << ", arrangement " << k;
  EXPECT_EQ(w.ground_pressure_min[n], p.pressure_min) << "LC " << n << ", arrangement " << k;
  EXPECT_FLOAT_EQ(w.compressed_length[n], 3 * p.edge_distance)
      << "LC " << n << ", arrangement " << k;
}

TEST(load_cases, worked_wall_in_one_pass) {
  // LC 1: N = 4.5 + 112.7 = 117.2; M = 0.4 x 70.2 - 0.1333 x 0.4023 - 0.2 x
  //   5.2301 - 1.2667 x 16.9977 - 0.5 x 19.5 - 0.9 x 4.5 = -8.350;
  //   e = 0.0712 <= 2.3 / 6: (1 +- 6 x 0.0712 / 2.3) x 117.2 / 2.3 =
  //   60.43 / 41.49.
  // LC 2: N = 127.2 - 7.5 = 119.7; live part = -4.05 - 9.75 - 2.25 - 6.1744
  //   - 21.5305 - 1.0460 - 0.0536 - 0.1118 = -44.966; M = 28.08 - 44.966 =
  //   -16.886; e = 0.1411: 71.20 / 32.89.
  // LC 3: N = 124.7; M = 3.0 + 28.08 - 4.05 - 9.75 - 28.916 = -11.636;
  //   e = 0.0933: 67.42 / 41.02.
  // LC 4: N = 127.2; M = 3.0 + 28.08 - 44.966 = -13.886; e = 0.1092:
  //   71.05 / 39.55.
  wall_values w = worked_wall();
  statics_failures failures;
  EXPECT_EQ(wall_statics(w, failures), 1);
  const double n[5] = {0, 117.20, 119.70, 124.70, 127.20};
  const double e[5] = {0, 0.0712, 0.1411, 0.0933, 0.1092};
  const double p_max[5] = {0, 60.43, 71.20, 67.42, 71.05};
  const double p_min[5] = {0, 41.49, 32.89, 41.02, 39.55};
  for (int lc = 1; lc <= 4; ++lc) {
    EXPECT_NEAR(w.eccentricity[lc], e[lc], 1e-4) << "LC " << lc;
    EXPECT_NEAR(w.ground_pressure_max[lc], p_max[lc], 0.005) << "LC " << lc;
    EXPECT_NEAR(w.ground_pressure_min[lc], p_min[lc], 0.005) << "LC " << lc;
    EXPECT_EQ(w.compressed_length[lc], 0);
  }
  EXPECT_NEAR(w.load_case_n, n[4], 1e-4);
  EXPECT_NEAR(w.load_case_m, -13.886, 1e-3);
  // LC 2 and LC 4 without V6 (N 2.5 less, M 0.9 x 2.5 = 2.25 more): LC 2
  //   117.2 / -14.636, e = 0.1249; LC 4 124.7 / -11.636, e = 0.0933: smaller
  //   than with it. LC 2 without the surcharge (E1, E5 away: M + 1.3 x 3.632
  //   + 0.2 x 0.5588 = +6.286): 119.7 / -10.600 (0.0886) and 117.2 / -8.350
  //   (0.0712, LC 1): smaller still. No line load: its two arrangements
  //   carry the same loads; the lines list all loads on (arrangement 4 of
  //   LC 2, 0 of LC 4).
  expect_listed(w, 2, 4);
  expect_listed(w, 4, 0);
  // Toe, every resultant on the toe side (e < 0): LC 2 with V6: 32.89 +
  //   38.31 x 1.8 / 2.3 = 62.87; (2 x 71.196 + 62.87) x 0.25 / 6 - (2.5 +
  //   4.5 + 5) x 0.25 = 8.553 - 3 = 5.553 kNm/m, as 0.564. LC 2 without V6:
  //   50.957 (1 +- 6 x 0.12488 / 2.3) = 67.557 / 34.356; 34.356 + 33.201 x
  //   1.8 / 2.3 = 60.339; (135.114 + 60.339) x 0.25 / 6 - (4.5 + 5) x 0.25
  //   = 8.144 - 2.375 = 5.769 kNm/m, as 0.586. LC 4 without V6 (as LC 3):
  //   41.019 + 26.396 x 1.8 / 2.3 = 61.676; (2 x 67.415 + 61.676) x 0.25 /
  //   6 - 9.5 x 0.25 = 8.188 - 2.375 = 5.813 kNm/m, the largest of the
  //   twelve (without the surcharge 7.382 - 2.375 = 5.007): h = 35 cm, Mu =
  //   1 017 240 Ncm: x = 1.7407 cm, Z = 29 528 N: as = 0.591 cm2/m. The
  //   surcharge's weight on the heel presses the ground under the toe too.
  EXPECT_NEAR(w.section_moment[toe_section], 5.813, 1e-3);
  EXPECT_NEAR(w.section_steel[toe_section], 0.591, 1e-3);
  // Heel: LC 4 (today's): 39.554 + 31.500 x 1.5 / 2.3 = 60.097; (2 x
  //   39.554 + 60.097) x 2.25 / 6 = 52.197; - (7.5 + 70.2 + 15) x 0.75 =
  //   -17.323 kNm/m. LC 2 without the surcharge's weight V5: 32.891 +
  //   38.305 x 1.5 / 2.3 = 57.873; (65.782 + 57.873) x 0.375 = 46.371 -
  //   (70.2 + 15) x 0.75 = -17.530 kNm/m, the larger need.
  //   N = (0.5588 + 0.4023 + 5.2301 + 16.9977 + 3.6320) x 1.5 / 2.3 =
  //   17.492 kN/m; design M = -17.530 + 17.492 x (0.35 - 0.2) = -14.906:
  //   x = 2.760 cm, Z = 76 590 N: 1.532 + 17.492 x 17.5 / 500 = 2.144
  //   cm2/m (LC 4: 2.120). Without the surcharge the heel carries less: LC
  //   2 with V6 40.021 + 24.045 x 1.5 / 2.3 = 55.703; (80.042 + 55.703) x
  //   0.375 = 50.904 - 63.9 = -12.996, N = 22.630 x 1.5 / 2.3 = 14.759:
  //   1.619.
  EXPECT_NEAR(w.section_moment[heel_section], -17.530, 1e-3);
  EXPECT_NEAR(w.heel_axial_force, 17.492, 1e-3);
  EXPECT_NEAR(w.section_steel[heel_section], 2.144, 1e-3);
  // Stem: 16.9977 x 2.6 / 3 + 3.6320 x 1.3 = 19.453 kNm/m; N = -19.5, a
  //   compression: design M about the tension steel = 19.453 + 19.5 x
  //   (0.25 - 0.15) = 21.403; h = 25 cm, Mu = 3 745 500 Ncm in range 1:
  //   x = 3.2436 cm, Z = 3.2436^2 x 324 100 / 21.7564 = 156 730 N: as =
  //   3.1346 - 19.5 x 17.5 / 500 = 2.452 cm2/m. Without the surcharge's
  //   pressure 14.731 kNm/m: less.
  EXPECT_NEAR(w.section_moment[stem_section], 19.453, 1e-3);
  EXPECT_EQ(w.wall_axial_force, -19.5f);
  EXPECT_NEAR(w.design_moment, 21.403, 1e-3);
  EXPECT_NEAR(w.section_steel[stem_section], 2.452, 1e-3);
  EXPECT_FALSE(failures.sliding);
  EXPECT_FALSE(w.heel_corrected);
  EXPECT_FALSE(w.thickness_corrected);
}

// The worked wall with changed toe, heel, surcharge in front and live line
// loads on the crest.
struct live_wall {
  float l1 = 0.5f, l2 = 1.5f;  // m
  float p_bottom = 5;          // kN/m2
  float vq = 0, hq = 0, mq = 0;
};

wall_values worked_wall_with(const live_wall& c) {
  wall_values w = worked_wall();
  w.toe_length_l1 = c.l1;
  w.heel_length_l2 = c.l2;
  w.live_load_bottom = c.p_bottom;
  w.line_loads[live_load][vertical_component] = c.vq;
  w.line_loads[live_load][horizontal_component] = c.hq;
  w.line_loads[live_load][moment_component] = c.mq;
  return w;
}

TEST(load_cases, every_arrangement_of_load_cases_2_and_4) {
  // A live line moment of -40 kNm/m turns the wall towards the heel. The
  // worked wall's parts: sum z E = 6.1744 + 21.5305 + 1.0460 + 0.0536 +
  // 0.1118 = 28.9163; LC 2 without V6 and line load: N = 117.2, M = 0.4 x
  // 70.2 - 0.9 x 4.5 - 0.5 x 19.5 - 28.9163 = -14.636. V6 adds 2.5 and
  // -0.9 x 2.5 = -2.25; the line load adds - Mq = +40; the surcharge's
  // weight (LC 4) adds V5 = 7.5 and 0.4 x 7.5 = +3; the surcharge away
  // takes off its pressure, 1.3 x 3.632 + 0.2 x 0.5588 = +6.286. e = M / N,
  // its sign changing with the line moment:
  //    0 weight,   V6, Mq:  127.2,  26.114, +0.20530
  //    1 weight,   V6:      127.2, -13.886, -0.10917
  //    2 weight,       Mq:  124.7,  28.364, +0.22746 (largest of LC 4)
  //    3 weight:            124.7, -11.636, -0.09331
  //    4 pressure, V6, Mq:  119.7,  23.114, +0.19310
  //    5 pressure, V6:      119.7, -16.886, -0.14107
  //    6 pressure,     Mq:  117.2,  25.364, +0.21641
  //    7 pressure:          117.2, -14.636, -0.12488
  //    8 absent,   V6, Mq:  119.7,  29.400, +0.24561
  //    9 absent,   V6:      119.7, -10.600, -0.08856
  //   10 absent,       Mq:  117.2,  31.650, +0.27005 (largest of LC 2)
  //   11 absent:            117.2,  -8.350, -0.07125
  // Listed: LC 2 50.957 (1 +- 6 x 0.27005 / 2.3) = 86.85 / 15.06; LC 4
  // 54.217 (1 +- 0.59337) = 86.39 / 22.05. Largest edge pressure 86.85,
  // mean pressure 127.2 / 2.3 = 55.30.
  wall_values w = worked_wall_with({.mq = -40});
  statics_failures failures;
  EXPECT_EQ(wall_statics(w, failures), 1);
  struct row {
    double n, m, e;
  };
  const row rows[arrangement_count] = {
      {127.2, 26.114, 0.20530},   {127.2, -13.886, -0.10917}, {124.7, 28.364, 0.22746},
      {124.7, -11.636, -0.09331}, {119.7, 23.114, 0.19310},   {119.7, -16.886, -0.14107},
      {117.2, 25.364, 0.21641},   {117.2, -14.636, -0.12488}, {119.7, 29.400, 0.24561},
      {119.7, -10.600, -0.08856}, {117.2, 31.650, 0.27005},   {117.2, -8.350, -0.07125}};
  for (int k = 0; k < arrangement_count; ++k) {
    const arrangement_pressure& p = w.arrangement_pressures[k];
    EXPECT_NEAR(p.normal_force, rows[k].n, 1e-4) << k;
    EXPECT_NEAR(p.moment, rows[k].m, 1e-3) << k;
    EXPECT_NEAR(p.signed_eccentricity, rows[k].e, 1e-5) << k;
    EXPECT_NEAR(p.eccentricity, std::fabs(rows[k].e), 1e-5) << k;
    EXPECT_EQ(live_arrangements[k].load_case(), k < 4 ? 4 : 2) << k;
  }
  expect_listed(w, 2, 10);
  expect_listed(w, 4, 2);
  EXPECT_NEAR(w.eccentricity[2], 0.27005, 1e-5);
  EXPECT_NEAR(w.ground_pressure_max[2], 86.85, 0.005);
  EXPECT_NEAR(w.ground_pressure_min[2], 15.06, 0.005);
  EXPECT_NEAR(w.eccentricity[4], 0.22746, 1e-5);
  EXPECT_NEAR(w.ground_pressure_max[4], 86.39, 0.005);
  EXPECT_NEAR(w.ground_pressure_min[4], 22.05, 0.005);
  find_governing_ground_pressure(w);
  EXPECT_NEAR(w.governing_ground_pressure, 86.85, 0.005);
  EXPECT_NEAR(w.largest_mean_pressure, 55.304, 1e-3);
}

// Which arrangement each check takes, on both sides of each choice.
struct choice_case {
  const char* name;
  live_wall wall;
  int listed_2, listed_4;  // arrangement listed for LC 2 and LC 4
  double eccentricity_2;   // m
};

void PrintTo(const choice_case& c, std::ostream* os) { *os << c.name; }

class eccentricity_choice : public ::testing::TestWithParam<choice_case> {};

TEST_P(eccentricity_choice, the_largest_eccentricity_is_checked_and_listed) {
  wall_values w = worked_wall_with(GetParam().wall);
  statics_failures failures;
  EXPECT_EQ(wall_statics(w, failures), 1);
  expect_listed(w, 2, GetParam().listed_2);
  expect_listed(w, 4, GetParam().listed_4);
  EXPECT_NEAR(w.eccentricity[2], GetParam().eccentricity_2, 1e-5);
}

// Arrangements (live_arrangements): the surcharge behind the wall with its
// weight (0-3, LC 4), its pressure only (4-7) or absent (8-11, both LC 2);
// within each V6 and the line load, V6 and line load, V6, line load,
// neither.
INSTANTIATE_TEST_SUITE_P(table, eccentricity_choice,
                         ::testing::Values(
                             // No live line load: 4 and 5 (with V6) carry the same loads, e =
                             // 0.14107; LC 4: 0 and 1, e = 0.10917.
                             choice_case{"no live line load", {}, 4, 0, 0.14107},
                             // Mq = -10 holds the wall: LC 2 with it 119.7 / -6.886 (0.05753),
                             // without it -16.886 (0.14107); absent surcharge -0.600 and -10.600
                             // (0.08856); LC 4 -3.886 against -13.886.
                             choice_case{"a line moment that holds it", {.mq = -10}, 5, 1, 0.14107},
                             // Mq = -40 turns it past the centre: the surcharge's pressure, which
                             // held it back, is away (the table above).
                             choice_case{"a line moment that tips it", {.mq = -40}, 10, 2, 0.27005},
                             // Hq = 15 at H = 3: -45: LC 2 pressure, V6 and line load 119.7 /
                             // -61.886 (0.51701; absent surcharge 119.7 / -55.600, 0.46450), LC 4
                             // 127.2 / -58.886 (0.46294).
                             choice_case{"a horizontal line load", {.hq = 15}, 4, 0, 0.51701}));

struct section_choice_case {
  const char* name;
  live_wall wall;
  int section;
  double moment, axial_force, steel;  // kNm/m, kN/m, cm2/m
};

void PrintTo(const section_choice_case& c, std::ostream* os) { *os << c.name; }

class section_choice : public ::testing::TestWithParam<section_choice_case> {};

TEST_P(section_choice, the_arrangement_with_the_most_steel_is_listed) {
  const section_choice_case& c = GetParam();
  wall_values w = worked_wall_with(c.wall);
  statics_failures failures;
  EXPECT_EQ(wall_statics(w, failures), 1);
  EXPECT_NEAR(w.section_moment[c.section], c.moment, 1e-3);
  if (c.section == heel_section) {
    EXPECT_NEAR(w.heel_axial_force, c.axial_force, 1e-3);
  }
  if (c.section == stem_section) {
    EXPECT_NEAR(w.wall_axial_force, c.axial_force, 1e-3);
  }
  EXPECT_NEAR(w.section_steel[c.section], c.steel, 1e-3);
}

// Wall "long toe": L1 1.2, L2 0.8, p unten 20 (L = 2.3): V1 = 10.8, V4 =
// 37.44, V5 = 4, V6 = 24; a1 = 0.55, a2 = -0.2, a4 = 0.75. LC 2 with V6: N =
// 114.74, M = 28.08 - 5.94 + 3.9 - 13.2 - 28.9163 = -16.076, e = 0.14011:
// 49.887 (1 +- 0.36551) = 68.121 / 31.653; without V6: N = 90.74, M =
// -2.876, e = 0.03170: 42.714 / 36.190. LC 4 with V6: N = 118.74, M =
// -13.076, e = 0.11012: 51.626 (1 +- 0.28727) = 66.457 / 36.795.
INSTANTIATE_TEST_SUITE_P(
    table, section_choice,
    ::testing::Values(
        // Worked wall: the surcharge's weight on the heel, V6 away 5.813
        // against 5.553 with V6 and 5.769 without the weight (unit test above).
        section_choice_case{"toe, the surcharge's weight on and the surcharge in front away",
                            {},
                            toe_section,
                            5.813,
                            0,
                            0.591},
        // With V6: 31.653 + 36.468 x 1.1 / 2.3 = 49.094; (136.242 + 49.094) x
        // 1.44 / 6 - (24 + 10.8 + 12) x 0.6 = 44.481 - 28.08 = 16.401; without:
        // 36.190 + 6.524 x 1.1 / 2.3 = 39.310; (85.429 + 39.310) x 0.24 -
        // 22.8 x 0.6 = 29.937 - 13.68 = 16.257. h = 35: 1.685 against 1.673.
        // LC 4 with V6: 36.795 + 29.662 x 1.1 / 2.3 = 50.981; (132.914 +
        // 50.981) x 0.24 - 28.08 = 16.055; without the surcharge 13.053.
        section_choice_case{"toe, the surcharge in front present",
                            {.l1 = 1.2f, .l2 = 0.8f, .p_bottom = 20},
                            toe_section,
                            16.401,
                            0,
                            1.685},
        // Worked wall: LC 2 without V5 -17.530 against LC 4 -17.323.
        section_choice_case{
            "heel, the surcharge's weight away", {}, heel_section, -17.530, 17.492, 2.144},
        // LC 4 with V6: 36.795 + 29.662 x 0.8 / 2.3 = 47.112; (73.590 +
        // 47.112) x 0.64 / 6 = 12.875 - (4 + 37.44 + 8) x 0.4 = -6.901; LC 2
        // with V6: 31.653 + 36.468 x 0.8 / 2.3 = 44.338; (63.306 + 44.338) x
        // 0.10667 = 11.482 - 45.44 x 0.4 = -6.694. N = 26.821 x 0.8 / 2.3 =
        // 9.329: 0.559 + 0.327 = 0.885 against 0.864.
        section_choice_case{"heel, the surcharge's weight present",
                            {.l1 = 1.2f, .l2 = 0.8f, .p_bottom = 20},
                            heel_section,
                            -6.901,
                            9.329,
                            0.885},
        // Hq = 15: LC 4 all on e = 0.46294, c = 0.68706, p = 254.4 / 2.06118
        // = 123.425; under the back face 123.425 (1 - 0.26667 / 0.68706) =
        // 75.521; 75.521 x 1.26118^2 / 6 = 20.020 - 69.525 = -49.505. LC 2
        // all on: c = 0.63299, p = 126.069: 72.958 x 1.09897^2 / 6 = 14.686 -
        // 63.9 = -49.214. N with Hq = (26.821 + 15) x 1.5 / 2.3 = 27.274:
        // design M = -49.505 + 4.091 = -45.414: 4.751 + 0.955 = 5.706.
        section_choice_case{"heel, the live horizontal load taken",
                            {.hq = 15},
                            heel_section,
                            -49.505,
                            27.274,
                            5.706},
        // Hq = 15: M = 19.453 + 15 x 2.6 = 58.453, design 58.453 + 19.5 x
        // 0.10 = 60.403, Mu = 10 570 500 in range 1 (limit 10 773 400): as =
        // 8.414 against 2.452 without.
        section_choice_case{
            "stem, the live line load present", {.hq = 15}, stem_section, 58.453, -19.5, 8.414},
        // Vq = 35: N = -54.5, design 19.453 + 5.45 = 24.903: 3.653 - 54.5 x
        // 0.035 = 1.745 against 2.452 without it (N = -19.5).
        section_choice_case{
            "stem, the live line load absent", {.vq = 35}, stem_section, 19.453, -19.5, 2.452}));

// The stem takes the surcharge's pressure and the live line load each
// acting or not, in that order, each case from the first arrangement that
// gives it: the one with the surcharge in front and, where the surcharge
// presses, its weight (neither reaches the stem).
TEST(load_cases, the_stem_takes_each_of_its_four_cases_once) {
  const live_arrangement expected[] = {{surcharge_state::with_weight, true, true},
                                       {surcharge_state::with_weight, true, false},
                                       {surcharge_state::absent, true, true},
                                       {surcharge_state::absent, true, false}};
  ASSERT_EQ(stem_arrangements.size(), std::size(expected));
  for (std::size_t i = 0; i < stem_arrangements.size(); ++i) {
    EXPECT_EQ(stem_arrangements[i].surcharge, expected[i].surcharge) << i;
    EXPECT_EQ(stem_arrangements[i].front_surcharge, expected[i].front_surcharge) << i;
    EXPECT_EQ(stem_arrangements[i].line_load, expected[i].line_load) << i;
  }
}

TEST(load_cases, load_case_3_ignores_every_line_load) {
  wall_values w = worked_wall();
  w.line_loads[permanent_load][vertical_component] = 50;
  w.line_loads[live_load][moment_component] = 7;
  statics_failures failures;
  wall_statics(w, failures);
  EXPECT_NEAR(w.eccentricity[3], 0.0933, 1e-4);
  EXPECT_GT(w.eccentricity[1], 0.0712 + 0.01);  // 50 kN at a2 = 0.5 m to the toe
}

// The stem under a line moment: M3 = Mg + 14.731 kNm/m (the worked wall's
// soil pressure, 16.9977 x 2.6 / 3) + 4.722 kNm/m where the surcharge
// behind the wall presses (3.632 x 1.3), and N = -19.5 - Vg; the design
// moment about the steel of the face the moment pulls is |M3| - N zs, zs =
// 0.25 - 0.15 = 0.10 m. Without a surcharge the stem has one case.
struct stem_case {
  const char* name;
  float p_top;    // kN/m2
  float vg, mg;   // kN/m, kNm/m
  double moment;  // M3, kNm/m
  double design;  // |M3| + |N| zs, kNm/m
  double steel;   // cm2/m
};

void PrintTo(const stem_case& c, std::ostream* os) { *os << c.name; }

class stem_design : public ::testing::TestWithParam<stem_case> {};

TEST_P(stem_design, either_face_is_designed_for_the_size_of_its_moment) {
  const stem_case& c = GetParam();
  wall_values w = worked_wall();
  w.live_load_top = c.p_top;
  w.line_loads[permanent_load][vertical_component] = c.vg;
  w.line_loads[permanent_load][moment_component] = c.mg;
  statics_failures failures;
  EXPECT_EQ(wall_statics(w, failures), 1);
  EXPECT_NEAR(w.section_moment[stem_section], c.moment, 1e-3);
  EXPECT_NEAR(w.design_moment, c.design, 1e-3);
  EXPECT_NEAR(w.section_steel[stem_section], c.steel, 1e-3);
  EXPECT_FALSE(failures.bending[stem_section]);
}

// h = 25 cm, betaR 1750, betaS 500: every row in the range-1 search
// (limit 1 = 625 x 9.85 x 1750 = 10.77e6 Ncm). Rows of equal size and
// opposite sign give the same steel; the moment alone used to be shifted,
// M3 - N zs, which for M3 = -20 gave 18.05 instead of 21.95.
INSTANTIATE_TEST_SUITE_P(
    table, stem_design,
    ::testing::Values(
        // Mu = 21.95 x 175 000 = 3 841 250: x = 3.2807 cm, Z = 3.2807^2 x
        // 324 100 / 21.7193 = 160 610 N: 3.2122 - 19.5 x 17.5 / 500 = 2.530.
        // Without the surcharge's pressure 15.278 kNm/m: less.
        stem_case{"earth side, 20 kNm/m", 5, 0, 0.547f, 20.000, 21.950, 2.530},
        stem_case{"front face, 20 kNm/m", 0, 0, -34.7313f, -20.000, 21.950, 2.530},
        // Mu = 350 000: x = 1.0245 cm, Z = 1.0245^2 x 324 100 / 23.9755 =
        // 14 188 N: 0.2838 - 0.6825 = -0.399 (the compression's own term).
        stem_case{"just above 0", 0, 0, -14.6813f, 0.050, 2.000, -0.399},
        stem_case{"just below 0", 0, 0, -14.7813f, -0.050, 2.000, -0.399},
        // Mg -39.453: -20.000 under the surcharge's pressure, -24.722 without
        // it, the larger: 24.722 + 1.95 = 26.672, Mu = 4 667 540: x = 3.5987
        // cm, Z = 3.5987^2 x 324 100 / 21.4013 = 196 120 N: 3.9225 - 0.6825 =
        // 3.240. A line moment against the earth pressure pulls the front
        // face most where the surcharge is away.
        stem_case{"front face, the surcharge away", 5, 0, -39.453f, -24.722, 26.672, 3.240},
        // Vg 50, Mg -60: M3 = -60 + 14.731 = -45.269 without the surcharge
        // (with it -40.547), N = -69.5: 45.269 + 6.95 = 52.219; Mu = 9 138 270:
        // x = 4.9237 cm, Z = 4.9237^2 x 324 100 / 20.0763 = 391 360 N: 7.8272 -
        // 69.5 x 0.035 = 5.395 (with the surcharge 4.660).
        stem_case{"front face with a vertical load", 5, 50, -60, -45.269, 52.219, 5.395}));

// A wall section with chosen pressures of its load case: base L1 + D + L2,
// slab H1 = 0.5 m, no soil or surcharge loads on toe and heel. The larger
// pressure p_max lies at the edge on the side of the resultant, e = M / N
// (toe side for e not above 0, heel side above 0); a gaping joint presses
// over 3c from that edge.
struct section_case {
  const char* name;
  float l1, d, l2;
  float p_max, p_min, c;
  float e;  // m, signed
  double section_pressure;
  double moment;
};

void PrintTo(const section_case& c, std::ostream* os) { *os << c.name; }

wall_values section_wall(const section_case& c) {
  wall_values w;
  w.toe_length_l1 = c.l1;
  w.wall_thickness_d = c.d;
  w.heel_length_l2 = c.l2;
  w.total_length_l = c.l1 + c.d + c.l2;
  w.foot_height_h1 = 0.5f;
  w.pressure_max_current = c.p_max;
  w.pressure_min_current = c.p_min;
  w.resultant_edge_distance = c.c;
  w.signed_eccentricity = c.e;
  return w;
}

class toe_moment : public ::testing::TestWithParam<section_case> {};

TEST_P(toe_moment, pressure_under_the_toe_less_the_toe_slab) {
  wall_values w = section_wall(GetParam());
  compute_toe_moment_from_current_pressures(w, live_arrangements[0]);
  EXPECT_NEAR(w.section_pressure, GetParam().section_pressure, 1e-3);
  EXPECT_NEAR(w.section_moment[toe_section], GetParam().moment, 1e-3);
}

// Toe slab load L1 x 0.5 x 25 acting at L1 / 2. The rows with the
// resultant on the heel side mirror the heel's rows below with the
// resultant on the toe side (toe and heel swapped): the same numbers.
INSTANTIATE_TEST_SUITE_P(
    table, toe_moment,
    ::testing::Values(
        // Triangle of 3c = 1.5 m under a toe of 2 m (e = -(1.75 - 0.5)):
        // resultant 100 x 1.5 / 2 = 75 kN at c = 0.5 from the edge, 1.5 m
        // from the stem face: 112.5 - 25 x 1 = 87.5 (a pulling soil would
        // give (200 - 33.33) x 4 / 6 - 25 = 86.11).
        section_case{"toe longer than 3c", 2, 0.5f, 1, 100, 0, 0.5f, -1.25f, 0, 87.5},
        // L1 = 3c = 1.5: both forms 100 x 1.5 / 2 x 1 = 200 x 2.25 / 6 = 75;
        // slab 18.75 x 0.75 = 14.0625: 60.9375.
        section_case{"toe of 3c", 1.5f, 0.5f, 1, 100, 0, 0.5f, -1, 0, 60.9375},
        // L1 = 1 < 3c: p = 100 (1 - (1/3) / 0.5) = 33.333; (200 + 33.333) / 6
        // - 12.5 x 0.5 = 38.889 - 6.25 = 32.639.
        section_case{"toe shorter than 3c", 1, 0.5f, 1, 100, 0, 0.5f, -0.75f, 33.3333, 32.6389},
        // Trapezoid 100 / 50 over L = 4 (e = -(50 / 150) x 4 / 6): p = 50 + 50
        // x 3 / 4 = 87.5; (200 + 87.5) / 6 - 6.25 = 41.667.
        section_case{"trapezoid", 1, 0.5f, 2.5f, 100, 50, 0, -0.2222f, 87.5, 41.6667},
        // The resultant on the heel side, 3c = 1.2 <= D + L2 = 1.5 from the
        // heel edge: nothing presses under the toe: - 25 x 1 = -25 (with
        // the larger pressure at the toe edge it was 100 x 1.2 / 2 x 1.6 -
        // 25 = 71).
        section_case{"heel side, toe beyond 3c", 2, 0.5f, 1, 100, 0, 0.4f, 1.35f, 0, -25},
        // 3c = 1.5 = D + L2: p = 100 (1 - 1.5 / 1.5) = 0 either way.
        section_case{"heel side, toe at 3c", 2, 0.5f, 1, 100, 0, 0.5f, 1.25f, 0, -25},
        // 3c = 2.1: p = 100 (1 - 1.5 / 2.1) = 28.571 under the stem face;
        // 28.571 x 0.6^2 / 6 = 1.714: -23.286.
        section_case{"heel side, toe pressed", 2, 0.5f, 1, 100, 0, 0.7f, 1.05f, 28.5714, -23.2857},
        // Trapezoid 100 at the heel edge, 50 at the toe edge, L = 3.5: p = 50
        // + 50 x 2 / 3.5 = 78.571; (100 + 78.571) x 4 / 6 = 119.048: 94.048.
        section_case{"heel side, trapezoid", 2, 0.5f, 1, 100, 50, 0, 0.1944f, 78.5714, 94.0476}));

class heel_moment : public ::testing::TestWithParam<section_case> {};

TEST_P(heel_moment, pressure_under_the_heel_less_the_heel_slab) {
  wall_values w = section_wall(GetParam());
  compute_heel_forces_from_current_pressures(w, live_arrangements[0]);
  EXPECT_NEAR(w.section_pressure, GetParam().section_pressure, 1e-3);
  EXPECT_NEAR(w.section_moment[heel_section], GetParam().moment, 1e-3);
  EXPECT_EQ(w.heel_axial_force, 0);  // no horizontal loads
}

// Heel slab load L2 x 25 x 0.5 = 25 kN for L2 = 2, acting at 1 m. The
// rows with the resultant on the heel side mirror the toe's rows above.
INSTANTIATE_TEST_SUITE_P(
    table, heel_moment,
    ::testing::Values(
        // 3c = 1.2 <= L1 + D = 1.5: nothing presses under the heel: -25 (a
        // pulling soil would give p = -25 and -25.375).
        section_case{"heel behind 3c", 1, 0.5f, 2, 100, 0, 0.4f, -1.35f, 0, -25},
        // 3c = 1.5 = L1 + D: p = 100 (1 - 0.5 / 0.5) = 0 either way.
        section_case{"heel at 3c", 1, 0.5f, 2, 100, 0, 0.5f, -1.25f, 0, -25},
        // 3c = 2.1: p = 100 (1 - 0.5 / 0.7) = 28.571; 28.571 x 0.6^2 / 6 =
        // 1.714: -23.286.
        section_case{"heel pressed", 1, 0.5f, 2, 100, 0, 0.7f, -1.05f, 28.5714, -23.2857},
        // Trapezoid 100 / 50 over L = 3.5: p = 50 + 50 x 2 / 3.5 = 78.571;
        // (100 + 78.571) x 4 / 6 = 119.048: 94.048.
        section_case{"trapezoid", 1, 0.5f, 2, 100, 50, 0, -0.1944f, 78.5714, 94.0476},
        // The resultant on the heel side: a triangle of 3c = 1.5 m under a
        // heel of 2 m: 75 kN at c = 0.5 from the heel edge, 1.5 m from the
        // stem face: 112.5 - 25 = 87.5, a moment that pulls the heel's bottom
        // (with the larger pressure at the toe edge: p = 0 and -25).
        section_case{"heel side, heel longer than 3c", 1, 0.5f, 2, 100, 0, 0.5f, 1.25f, 0, 87.5},
        // L2 = 3c = 1.5: 75; slab 18.75 x 0.75 = 14.0625: 60.9375.
        section_case{"heel side, heel of 3c", 1, 0.5f, 1.5f, 100, 0, 0.5f, 1, 0, 60.9375},
        // L2 = 1 < 3c: p = 100 (1 - 1 / 1.5) = 33.333; (200 + 33.333) / 6 -
        // 6.25 = 32.639.
        section_case{"heel side, heel shorter than 3c", 1, 0.5f, 1, 100, 0, 0.5f, 0.75f, 33.3333,
                     32.6389},
        // Trapezoid 100 at the heel edge, 50 at the toe edge, L = 4: p = 50 +
        // 50 x (2.5 + 0.5) / 4 = 87.5; (200 + 87.5) / 6 - 6.25 = 41.667.
        section_case{"heel side, trapezoid", 2.5f, 0.5f, 1, 100, 50, 0, 0.2222f, 87.5, 41.6667}));

}  // namespace
