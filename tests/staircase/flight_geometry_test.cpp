// Completion of the stair profile: the rules, the reset to even division,
// the 1 % bounds and the corbel defaults.
#include "flight_geometry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>

#include "staircase_test_support.h"

namespace {

float f(long double value) { return static_cast<float>(value); }
// A decimal as the 32-bit value the program holds, widened for a formula.
long double w(double value) { return static_cast<float>(value); }

struct profile {
  float first, general, last;
};

// The treads (A, E, G over L, n - 1 general treads) or the risers (B, D, F
// over H, n - 2 general risers).
struct profile_members {
  float staircase_values::*total;
  float staircase_values::*first;
  float staircase_values::*general;
  float staircase_values::*last;
  bool flight_completion::*complete;
};
const profile_members treads = {&staircase_values::stair_length, &staircase_values::tread_first,
                                &staircase_values::tread_general, &staircase_values::tread_last,
                                &flight_completion::treads_complete};
const profile_members risers = {&staircase_values::stair_height, &staircase_values::riser_first,
                                &staircase_values::riser_general, &staircase_values::riser_last,
                                &flight_completion::risers_complete};

struct completion_case {
  const char* name;
  const profile_members* set;
  float total;  // L or H
  float n;
  profile entered;
  profile completed;
};

void PrintTo(const completion_case& c, std::ostream* os) { *os << c.name; }

// Treads: A + G + (n - 1) E = L within 1 %; risers: B + F + (n - 2) D = H.
class profile_completion : public ::testing::TestWithParam<completion_case> {};

TEST_P(profile_completion, completes_the_set) {
  const completion_case& c = GetParam();
  const profile_members& m = *c.set;
  staircase_values s = sample_flight();
  s.*m.total = c.total;
  s.riser_count = c.n;
  s.*m.first = c.entered.first;
  s.*m.general = c.entered.general;
  s.*m.last = c.entered.last;
  const flight_completion done = complete_flight_geometry(s);
  EXPECT_TRUE(done.*m.complete);
  EXPECT_EQ(s.*m.first, c.completed.first);
  EXPECT_EQ(s.*m.general, c.completed.general);
  EXPECT_EQ(s.*m.last, c.completed.last);
}

// L x 1.01 as a 32-bit bound: 3.4 x 1.01 = 3.434 (the float nearest).
const float upper_bound_34 = f(w(3.4) * 1.01);

INSTANTIATE_TEST_SUITE_P(
    treads, profile_completion,
    ::testing::Values(
        // T1: 3.40 / 17 = 0.20 for all three.
        completion_case{"T1_all_open", &treads, f(3.4), 16, {0, 0, 0}, {f(0.2), f(0.2), f(0.2)}},
        // All present, 0.30 + 0.30 + 10 x 0.28 = 3.40: unchanged.
        completion_case{"sum_exactly_L",
                        &treads,
                        f(3.4),
                        11,
                        {f(0.3), f(0.28), f(0.3)},
                        {f(0.3), f(0.28), f(0.3)}},
        // All present, sum 5 % above: 0.21 x 17 = 3.57 > 3.434:
        // replaced by 3.40 / 17 = 0.20.
        completion_case{"five_percent_over",
                        &treads,
                        f(3.4),
                        16,
                        {f(0.21), f(0.21), f(0.21)},
                        {f(0.2), f(0.2), f(0.2)}},
        // T6: A = 0.30, E = G = (3.40 - 0.30) / 16 = 0.19375.
        completion_case{"T6",
                        &treads,
                        f(3.4),
                        16,
                        {f(0.3), 0, 0},
                        {f(0.3), f((w(3.4) - w(0.3)) / 16), f((w(3.4) - w(0.3)) / 16)}},
        // T6 with A = 4.0 > L: E = (3.40 - 4.0) / 16 < 0: even division 0.20.
        completion_case{
            "T6_first_above_L", &treads, f(3.4), 16, {4, 0, 0}, {f(0.2), f(0.2), f(0.2)}},
        // T2: A = G = (3.40 - 15 x 0.2) / 2 = 0.20.
        completion_case{"T2",
                        &treads,
                        f(3.4),
                        16,
                        {0, f(0.2), 0},
                        {f((w(3.4) - 15 * w(0.2)) / 2), f(0.2), f((w(3.4) - 15 * w(0.2)) / 2)}},
        // T3: A = 3.40 - 0.25 - 15 x 0.2 = 0.15.
        completion_case{"T3",
                        &treads,
                        f(3.4),
                        16,
                        {0, f(0.2), f(0.25)},
                        {f(w(3.4) - w(0.25) - 15 * w(0.2)), f(0.2), f(0.25)}},
        // T5: E = (3.40 - 0.25 - 0.25) / 15 = 0.19333.
        completion_case{"T5",
                        &treads,
                        f(3.4),
                        16,
                        {f(0.25), 0, f(0.25)},
                        {f(0.25), f((w(3.4) - w(0.25) - w(0.25)) / 15), f(0.25)}}));

TEST(tread_bounds, a_sum_on_the_rounded_upper_bound_passes_and_one_float_above_is_reset) {
  // n = 3: A + G + 2 E with A = G = 0, E chosen as the bound / 2 (exact in
  // binary); present A and G make all three present: A = G = E = b / 4.
  const float quarter = upper_bound_34 / 4;  // exact: a power of two
  staircase_values s = sample_flight();
  s.riser_count = 3;
  s.tread_first = quarter;
  s.tread_general = quarter;
  s.tread_last = quarter;
  complete_flight_geometry(s);
  EXPECT_EQ(s.tread_general, quarter);  // sum 4 x b / 4 = b: passes

  const float above = std::nextafter(quarter, 1.0F);
  s.tread_first = above;
  s.tread_general = above;
  s.tread_last = above;
  complete_flight_geometry(s);
  EXPECT_EQ(s.tread_general, f(w(3.4) / 4));  // 4 x above > b: even division 3.40 / 4
}

INSTANTIATE_TEST_SUITE_P(
    risers, profile_completion,
    ::testing::Values(
        // R1: 2.80 / 16 = 0.175.
        completion_case{
            "R1_all_open", &risers, f(2.8), 16, {0, 0, 0}, {f(0.175), f(0.175), f(0.175)}},
        // R5 counts n - 2 inner risers: (2.80 - 0.32) / 14 = 0.177143.
        completion_case{"R5",
                        &risers,
                        f(2.8),
                        16,
                        {f(0.16), 0, f(0.16)},
                        {f(0.16), f((w(2.8) - w(0.16) - w(0.16)) / 14), f(0.16)}},
        // R6: D = F = (2.80 - 0.20) / 15 = 0.173333.
        completion_case{"R6",
                        &risers,
                        f(2.8),
                        16,
                        {f(0.2), 0, 0},
                        {f(0.2), f((w(2.8) - w(0.2)) / 15), f((w(2.8) - w(0.2)) / 15)}}));

TEST(flight_completion, r5_gives_about_0_17714) {
  staircase_values s = sample_flight();
  s.riser_first = 0.16F;
  s.riser_last = 0.16F;
  complete_flight_geometry(s);
  EXPECT_NEAR(s.riser_general, 0.17714, 0.00001);
}

TEST(flight_completion, a_second_pass_leaves_every_completed_value_unchanged) {
  staircase_values s = sample_flight();
  s.tread_first = 0.3F;
  s.riser_first = 0.16F;
  s.riser_last = 0.16F;
  s.corbel_height_top = 0.25F;
  complete_flight_geometry(s);
  const staircase_values first = s;
  complete_flight_geometry(s);
  EXPECT_EQ(s.tread_first, first.tread_first);
  EXPECT_EQ(s.tread_general, first.tread_general);
  EXPECT_EQ(s.tread_last, first.tread_last);
  EXPECT_EQ(s.riser_first, first.riser_first);
  EXPECT_EQ(s.riser_general, first.riser_general);
  EXPECT_EQ(s.riser_last, first.riser_last);
  EXPECT_EQ(s.corbel_height_bottom, first.corbel_height_bottom);
  EXPECT_EQ(s.corbel_length_bottom, first.corbel_length_bottom);
  EXPECT_EQ(s.corbel_height_top, first.corbel_height_top);
  EXPECT_EQ(s.corbel_length_top, first.corbel_length_top);
}

TEST(flight_completion, even_division_that_rounds_to_zero_leaves_the_set_incomplete) {
  // L = 1E-44 (a subnormal): L / 17 rounds to 0, so even division fails
  // once and the set stays incomplete instead of being reset for ever.
  staircase_values s = sample_flight();
  s.stair_length = 1E-44F;
  s.stair_height = 1E-44F;
  const flight_completion done = complete_flight_geometry(s);
  EXPECT_FALSE(done.treads_complete);
  EXPECT_FALSE(done.risers_complete);
}

// Which completions replace typed values: a set with a typed value other
// than 0 that ends in the even division is marked, a set left out or
// completed from its typed values is not. The sample flight: L 3.40, H 2.80,
// n 16.
struct replaced_set_case {
  const char* name;
  const profile_members* set;
  profile entered;
  bool marked;
};

void PrintTo(const replaced_set_case& c, std::ostream* os) { *os << c.name; }

class replaced_set : public ::testing::TestWithParam<replaced_set_case> {};

TEST_P(replaced_set, is_marked_for_the_listing_and_stays_marked) {
  const replaced_set_case& c = GetParam();
  const profile_members& m = *c.set;
  staircase_values s = sample_flight();
  s.*m.first = c.entered.first;
  s.*m.general = c.entered.general;
  s.*m.last = c.entered.last;
  EXPECT_TRUE(complete_flight_geometry(s).*m.complete);
  bool staircase_values::*const mark =
      c.set == &treads ? &staircase_values::treads_replaced : &staircase_values::risers_replaced;
  bool staircase_values::*const other_mark =
      c.set == &treads ? &staircase_values::risers_replaced : &staircase_values::treads_replaced;
  EXPECT_EQ(s.*mark, c.marked);
  // The other set was left out: divided evenly, unmarked.
  EXPECT_FALSE(s.*other_mark);
  // A restarted pass finds the completed set closing and keeps the mark.
  complete_flight_geometry(s);
  EXPECT_EQ(s.*mark, c.marked);
}

INSTANTIATE_TEST_SUITE_P(
    cases, replaced_set,
    ::testing::Values(
        replaced_set_case{"treads_left_out", &treads, {0, 0, 0}, false},
        // 0.30 + 0.30 + 15 x 0.20 = 3.60 > 3.434: thrown away.
        replaced_set_case{"treads_6_percent_over", &treads, {f(0.3), f(0.2), f(0.3)}, true},
        // 0.25 + 0.25 + 15 x 0.193 = 3.395 within 1 %: designed as typed.
        replaced_set_case{"treads_within_1_percent", &treads, {f(0.25), f(0.193), f(0.25)}, false},
        // T2 completes the ends from E = 0.20: A = G = 0.20.
        replaced_set_case{"treads_completed_from_E", &treads, {0, f(0.2), 0}, false},
        // T6 with A = 4.0 > L gives E < 0: even division.
        replaced_set_case{"first_tread_above_L", &treads, {4, 0, 0}, true},
        // A negative A counts as open (T1 at once), yet it was typed.
        replaced_set_case{"negative_first_tread", &treads, {f(-0.2), 0, 0}, true},
        replaced_set_case{"risers_left_out", &risers, {0, 0, 0}, false},
        // 0.20 + 0.20 + 14 x 0.20 = 3.20 > 2.828: thrown away.
        replaced_set_case{"risers_14_percent_over", &risers, {f(0.2), f(0.2), f(0.2)}, true},
        // R5: D = (2.80 - 0.32) / 14.
        replaced_set_case{"risers_completed_from_B_and_F", &risers, {f(0.16), 0, f(0.16)}, false}));

struct corbel_case {
  const char* name;
  float landing, height, length;
  float completed_height, completed_length;
};

void PrintTo(const corbel_case& c, std::ostream* os) { *os << c.name; }

class corbel_defaults : public ::testing::TestWithParam<corbel_case> {};

TEST_P(corbel_defaults, at_both_ends) {
  const corbel_case& c = GetParam();
  staircase_values s = sample_flight();
  s.landing_height_bottom = c.landing;
  s.corbel_height_bottom = c.height;
  s.corbel_length_bottom = c.length;
  s.typed_corbel_length_bottom = c.length;
  s.landing_height_top = c.landing;
  s.corbel_height_top = c.height;
  s.corbel_length_top = c.length;
  s.typed_corbel_length_top = c.length;
  complete_flight_geometry(s);
  EXPECT_EQ(s.corbel_height_bottom, c.completed_height);
  EXPECT_EQ(s.corbel_length_bottom, c.completed_length);
  EXPECT_EQ(s.corbel_height_top, c.completed_height);
  EXPECT_EQ(s.corbel_length_top, c.completed_length);
}

INSTANTIATE_TEST_SUITE_P(
    cases, corbel_defaults,
    ::testing::Values(
        // No height: the landing's thickness and the typed length (it was
        // reset to 0, then 0.15, and designed shorter than typed).
        corbel_case{"height_from_landing", f(0.2), 0, f(0.3), f(0.2), f(0.3)},
        // No height and no length: the landing's thickness and 0.15.
        corbel_case{"height_from_landing_without_length", f(0.2), 0, 0, f(0.2), f(0.15)},
        // No landing either: height and length 0, the typed length too.
        corbel_case{"nothing_at_all", 0, 0, f(0.3), 0, 0},
        // A height without a length: 0.15.
        corbel_case{"height_without_length", f(0.2), f(0.25), 0, f(0.25), f(0.15)},
        // An entered length stays.
        corbel_case{"height_and_length", f(0.2), f(0.25), f(0.3), f(0.25), f(0.3)},
        // A negative height stays as entered, with no default length.
        corbel_case{"negative_height", f(0.2), f(-0.1), 0, f(-0.1), 0}));

// A corbel without height takes its typed length in every pass: a later
// pass finds the lengths that the corbel design and a restart left (here
// both 0.21 m, the heights both 0 after the design took the smaller) and
// goes back to the typed 0.30 m at the end with a landing, to 0 at the end
// without one, and to 0.15 m where no length was typed.
TEST(corbel_defaults, take_the_typed_length_in_every_pass) {
  staircase_values s = sample_flight();
  s.landing_height_bottom = 0;
  s.typed_corbel_length_bottom = f(0.3);
  s.landing_height_top = f(0.2);
  s.typed_corbel_length_top = f(0.3);
  for (float lengthened : {f(0.3), f(0.21)}) {
    s.corbel_height_bottom = 0;
    s.corbel_height_top = 0;
    s.corbel_length_bottom = lengthened;
    s.corbel_length_top = lengthened;
    complete_flight_geometry(s);
    EXPECT_EQ(s.corbel_height_bottom, 0);
    EXPECT_EQ(s.corbel_length_bottom, 0);
    EXPECT_EQ(s.corbel_height_top, f(0.2));
    EXPECT_EQ(s.corbel_length_top, f(0.3));
  }
  s.typed_corbel_length_top = 0;
  s.corbel_height_top = 0;
  s.corbel_length_top = f(0.21);
  complete_flight_geometry(s);
  EXPECT_EQ(s.corbel_length_top, f(0.15));
}

}  // namespace
