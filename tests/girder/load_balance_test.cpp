// The plausibility rules, the self-weight check and the bound of the loop
// that raises the support load. The section step is a stand-in with a
// fixed self weight unless a test needs the real polygon.
#include "load_balance.h"

#include <gtest/gtest.h>

#include <ostream>

#include "girder_test_support.h"
#include "section_values.h"

namespace {

float stub_self_weight = 0;  // kN/m
int section_step_calls = 0;

void fixed_self_weight(girder_program& program) {
  ++section_step_calls;
  program.girder.Eg = stub_self_weight;
}

// A self weight that grows on every pass: the loop would never settle.
void growing_self_weight(girder_program& program) {
  ++section_step_calls;
  program.girder.Eg = static_cast<float>(10 * section_step_calls);
}

const girder_dimensions i_section = {60, 15, 5, 14, 40, 20, 8, 120};

struct load_case {
  const char* name;
  float L, Mk, Vk, Eg;
  float Mk_after, Vk_after;
  int returns;
};

void PrintTo(const load_case& c, std::ostream* os) { *os << c.name; }

class load_balance : public ::testing::TestWithParam<load_case> {};

TEST_P(load_balance, settles_the_span_moment_and_the_support_load) {
  const load_case& c = GetParam();
  girder_program program;
  set_dimensions(program, i_section);
  program.girder.L = c.L;
  program.girder.Mk = c.Mk;
  program.girder.Vk = c.Vk;
  stub_self_weight = c.Eg;
  balance_girder_loads(program, fixed_self_weight);
  const girder_values& g = program.girder;
  EXPECT_FLOAT_EQ(g.Mk, c.Mk_after);
  EXPECT_FLOAT_EQ(g.Vk, c.Vk_after);
  EXPECT_EQ(program.balance.returns, c.returns);
  EXPECT_FALSE(program.balance.bound_reached);
  // Taken again on every pass: they follow the final loads.
  EXPECT_EQ(g.vk_support_b, g.Vk);
  EXPECT_EQ(g.vk_torsion, g.Vk);
  EXPECT_EQ(g.fork_span, g.L);
  EXPECT_EQ(g.axial_force, 0);
}

INSTANTIATE_TEST_SUITE_P(cases, load_balance,
                         ::testing::Values(
                             // Signs: |-120| = 120, |-40| = 40; q = 8, m = 100, 120 >= 75, q from
                             // Mk = 9.6 <= 10.
                             load_case{"negative loads", 10, -120, -40, 5, 120, 40, 0},
                             // Zeros become 1: q = 0.2, m = 2.5 > 1 / 0.75: Mk = 2.5.
                             load_case{"zero loads without self weight", 10, 0, 0, 0, 2.5, 1, 0},
                             // q = 20, m = 250; 100 < 187.5: Mk = 250; q from Mk = 20 <= 25.
                             load_case{"span moment raised", 10, 100, 100, 5, 250, 100, 0},
                             // q = 2, m = 25, Mk stays; q from Mk = 8 > 2.5: Vk = 40; then q = 8,
                             // m = 100, nothing more.
                             load_case{"support load raised by rule 9", 10, 100, 10, 5, 100, 40, 1},
                             // q = 1, m = 50: nothing; Eg 5 > 1: Vk = 5 x 20 / 2 = 50; q = 5, m =
                             // 250, 40 < 187.5: Mk = 250; Eg 5 is not above q 5.
                             load_case{"support load raised by the self weight", 20, 40, 10, 5, 250,
                                       50, 1}));

struct dimension_case {
  const char* name;
  girder_dimensions entered;
  girder_dimensions corrected;
  float top_width;
};

void PrintTo(const dimension_case& c, std::ostream* os) { *os << c.name; }

class dimension_rules : public ::testing::TestWithParam<dimension_case> {};

TEST_P(dimension_rules, correct_the_section) {
  const dimension_case& c = GetParam();
  girder_program program;
  set_dimensions(program, c.entered);
  program.girder.L = 10;
  program.girder.Mk = 100;
  program.girder.Vk = 40;
  check_girder_plausibility(program);
  EXPECT_TRUE(dimensions_of(program) == c.corrected) << c.name;
  EXPECT_EQ(program.girder.top_width, c.top_width);
}

INSTANTIATE_TEST_SUITE_P(
    cases, dimension_rules,
    ::testing::Values(
        // A depth left 0 is derived from every depth as entered, the 20 cm
        // of the flange that rule 13 then clears too: H = 20 + 5 + 10 + 3 =
        // 38. A typed depth holding the flanges with width (10 + 3) stands.
        dimension_case{"depth of a flange without width, H left out",
                       {0, 20, 5, 14, 30, 10, 3, 0},
                       {0, 0, 0, 14, 30, 10, 3, 38},
                       14},
        dimension_case{"depth of a flange without width, H typed",
                       {0, 20, 5, 14, 30, 10, 3, 30},
                       {0, 0, 0, 14, 30, 10, 3, 30},
                       14},
        dimension_case{"top flange without depth",
                       {40, 0, 5, 14, 30, 10, 3, 100},
                       {0, 0, 0, 14, 30, 10, 3, 100},
                       14},
        dimension_case{"bottom flange without width",
                       {40, 10, 5, 14, 0, 10, 3, 100},
                       {40, 10, 5, 14, 0, 0, 0, 100},
                       40},
        dimension_case{"bottom flange without depth",
                       {40, 10, 5, 14, 30, 0, 3, 100},
                       {40, 10, 5, 14, 0, 0, 0, 100},
                       40},
        dimension_case{
            "minimum depth and web", {0, 0, 0, 8, 0, 0, 0, 15}, {0, 0, 0, 10, 0, 0, 0, 20}, 10},
        dimension_case{"I-section as entered", i_section, i_section, 60},
        // The depths summed on their decimals: 2.1 + 21.2 is the stored 23.3,
        // where the binary sum would round to the 32-bit value above it.
        dimension_case{"depth left out, derived from decimal depths",
                       {30, 2.1F, 0, 14, 30, 21.2F, 0, 0},
                       {30, 2.1F, 0, 14, 30, 21.2F, 0, 23.3F},
                       30},
        dimension_case{"depth typed on decimal depths",
                       {30, 2.1F, 0, 14, 30, 21.2F, 0, 23.3F},
                       {30, 2.1F, 0, 14, 30, 21.2F, 0, 23.3F},
                       30}));

TEST(load_balance_loop, self_weight_alone_ends_after_the_second_pass) {
  // Guards the hang of the literal check: rectangle 10 x 35, L 10.80, loads
  // 0. Vk = 0.875 x 10.8 / 2 = 4.725 (32 bits 4.7249999); worked back, q =
  // 0.87499994 stays below Eg 0.875, and the raise would give Vk its own
  // value again. Mk = 0.875 x 10.8^2 / 8 = 12.7575.
  girder_program program;
  set_dimensions(program, {0, 0, 0, 10, 0, 0, 0, 35});
  program.girder.L = static_cast<float>(10.8);
  balance_girder_loads(program, section_values_polygon);
  const girder_values& g = program.girder;
  EXPECT_EQ(program.balance.returns, 1);
  EXPECT_FALSE(program.balance.bound_reached);
  EXPECT_EQ(g.Vk, static_cast<float>(4.725));
  EXPECT_LT(g.q_from_vk, g.Eg);
  EXPECT_FLOAT_EQ(g.Mk, static_cast<float>(12.7575));
}

TEST(load_balance_loop, bound_stops_a_loop_that_never_settles) {
  girder_program program;
  set_dimensions(program, i_section);
  program.girder.L = 10;
  program.girder.Mk = 1;
  program.girder.Vk = 1;
  section_step_calls = 0;
  balance_girder_loads(program, growing_self_weight);
  EXPECT_EQ(program.balance.returns, load_balance_return_limit);
  EXPECT_TRUE(program.balance.bound_reached);
  EXPECT_EQ(section_step_calls, load_balance_return_limit + 1);
  // The twentieth raise stands: Eg 200 x 10 / 2.
  EXPECT_EQ(program.girder.Vk, 1000);
}

}  // namespace
