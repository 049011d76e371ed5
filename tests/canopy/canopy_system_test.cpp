// The corrected canopy: defaults, signs and the marks of corrected values,
// system type, the rod-angle rule, loads and snow drift; then the size
// factors.
#include "canopy_system.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "size_factors.h"

namespace {

using value = float canopy_values::*;
using setting = std::pair<value, float>;

// A plausible free canopy without purlins; each case changes some inputs
// and names the values it expects after the check.
canopy_values base_canopy() {
  canopy_values c;
  c.canopy_beam_length = 5;
  c.bay_spacing = 5;
  c.bay_count = 2;
  c.snow_drift_ratio = 1;
  return c;
}

using mark = bool canopy_input_marks::*;

struct check_case {
  const char* what;
  std::vector<setting> given;
  std::vector<setting> expected;
  std::vector<mark> marked = {};  // every other mark stays unset
};

constexpr value L = &canopy_values::canopy_beam_length;
constexpr value h = &canopy_values::suspension_height;
constexpr value a = &canopy_values::bay_spacing;
constexpr value n = &canopy_values::bay_count;
constexpr value edge = &canopy_values::edge_purlin_flag;
constexpr value middle = &canopy_values::middle_purlin_flag;
constexpr value g = &canopy_values::added_dead_load;
constexpr value q = &canopy_values::live_snow_load;
constexpr value q_entered = &canopy_values::live_snow_load_entered;
constexpr value w = &canopy_values::wind_suction;
constexpr value drift = &canopy_values::snow_drift_ratio;
constexpr value drift_factor = &canopy_values::snow_drift_factor;
constexpr value type = &canopy_values::canopy_system_type;

constexpr mark h_marked = &canopy_input_marks::suspension_height;
constexpr mark L_marked = &canopy_input_marks::canopy_beam_length;
constexpr mark a_marked = &canopy_input_marks::bay_spacing;
constexpr mark n_marked = &canopy_input_marks::bay_count;
constexpr mark g_marked = &canopy_input_marks::added_dead_load;
constexpr mark q_marked = &canopy_input_marks::live_snow_load;
constexpr mark w_marked = &canopy_input_marks::wind_suction;
constexpr mark all_marks[] = {h_marked, L_marked, a_marked, n_marked, g_marked, q_marked, w_marked};

// The 32-bit results of L / 3 and L x 0.5 taken in long double.
const float five_thirds = static_cast<float>(5.0L / 3);

// Inputs that refused_canopy_input lets pass: the bounds above are
// refused before, bay counts are whole, the flags 0 or 1 and the drift
// ratio 0 to 1 or 2 and above.
const std::vector<check_case> check_cases = {
    // Spacing: sign dropped, 1..12 kept, below 1 m 5 m; 0 takes it unmarked.
    {"spacing -3", {{a, -3}}, {{a, 3}}, {a_marked}},
    {"spacing 12", {{a, 12}}, {{a, 12}}},
    {"spacing 0.5", {{a, 0.5f}}, {{a, 5}}, {a_marked}},
    {"spacing -0.5", {{a, -0.5f}}, {{a, 5}}, {a_marked}},
    {"spacing 0", {{a, 0}}, {{a, 5}}},
    // Bays: sign dropped, 1..20 kept, none 2.
    {"bays -3", {{n, -3}}, {{n, 3}}, {n_marked}},
    {"bays 20", {{n, 20}}, {{n, 20}}},
    {"bays 0", {{n, 0}}, {{n, 2}}},
    // Beam length: sign dropped, 1..20 kept, below 1 m 3 m.
    {"length 0.5", {{L, 0.5f}}, {{L, 3}}, {L_marked}},
    {"length 20", {{L, 20}}, {{L, 20}}},
    {"length -4", {{L, -4}}, {{L, 4}}, {L_marked}},
    // Flags as typed: the system types of the free canopy.
    {"flags 1 1", {{edge, 1}, {middle, 1}}, {{edge, 1}, {middle, 1}, {type, 3}}},
    {"flags 1 0", {{edge, 1}, {middle, 0}}, {{edge, 1}, {middle, 0}, {type, 2}}},
    {"suspended flags 1 0", {{h, 2}, {edge, 1}}, {{type, 5}}},
    {"suspended flags 1 1", {{h, 2}, {edge, 1}, {middle, 1}}, {{type, 6}}},
    // Rod angle atan((h - 0.4) / (L x 2/3 - 0.4)):
    // L 5, h 2: atan(1.6 / 2.93333) = 28.6 degrees, kept; type 4.
    {"angle 28.6", {{h, 2}}, {{h, 2}, {type, 4}}},
    // L 3, h 2: atan(1.6 / 1.6) = 45 degrees, above 37: h = 3 x 0.5.
    {"angle 45", {{L, 3}, {h, 2}}, {{h, 1.5f}, {type, 4}}, {h_marked}},
    // L 1, h 20: atan(19.6 / 0.26667) = 89.2 degrees: h = 0.5.
    {"angle of 20 m", {{L, 1}, {h, 20}}, {{h, 0.5f}}, {h_marked}},
    // h 0.4: angle 0, below 15: h = L / 3.
    {"angle 0", {{h, 0.4f}}, {{h, five_thirds}}, {h_marked}},
    // L 1.5, h 0.5: atan(0.1 / 0.6) = 9.5 degrees, below 15: h = 1.5 / 3 =
    // 0.5, the height typed: not marked.
    {"angle 9.5 at a third", {{L, 1.5f}, {h, 0.5f}}, {{h, 0.5f}, {type, 4}}},
    // L 1.8, h 0.6: atan(0.2 / 0.8) = 14.04 degrees, below 15: h = 1.8 / 3
    // = 0.6 on the decimals, the height typed: not marked. With h 0.5 the
    // same third, marked (the binary third is 0.599999964).
    {"angle 14.04 at a third", {{L, 1.8f}, {h, 0.6f}}, {{h, 0.6f}, {type, 4}}},
    {"angle 7.1 to a third", {{L, 1.8f}, {h, 0.5f}}, {{h, 0.6f}, {type, 4}}, {h_marked}},
    // h -1 becomes 1: atan(0.6 / 2.93333) = 11.6 degrees: h = L / 3.
    {"height -1", {{h, -1}}, {{h, five_thirds}}, {h_marked}},
    // h -2 becomes 2 and passes the rule: corrected by its sign alone.
    {"height -2", {{h, -2}}, {{h, 2}, {type, 4}}, {h_marked}},
    // h 25 becomes 2 and then passes the rule at 28.6 degrees: marked.
    {"height 25", {{h, 25}}, {{h, 2}, {type, 4}}, {h_marked}},
    // Loads: sign dropped; their bounds are kept.
    {"loads at their bounds", {{g, 19}, {q, 9}, {w, 9}}, {{g, 19}, {q, 9}, {w, 9}}},
    {"loads -2",
     {{g, -2}, {q, -2}, {w, -2}},
     {{g, 2}, {q, 2}, {w, 2}},
     {g_marked, q_marked, w_marked}},
    // Snow drift: up to 1 factor 1, 2 to 3 1.75, above 3 2.5 (a ratio
    // above 1 and below 2, and a negative one, are refused before).
    {"drift 1", {{q, 2}, {drift, 1}}, {{drift_factor, 1}, {q, 2}}},
    {"drift 0.5", {{q, 2}, {drift, 0.5f}}, {{drift_factor, 1}, {q, 2}}},
    {"drift 2", {{q, 2}, {drift, 2}}, {{drift_factor, 1.75f}, {q, 3.5f}, {q_entered, 2}}},
    {"drift 3", {{q, 2}, {drift, 3}}, {{drift_factor, 1.75f}, {q, 3.5f}}},
    {"drift 3.01", {{q, 2}, {drift, 3.01f}}, {{drift_factor, 2.5f}, {q, 5}}},
    // 0.75 x 2.5 = 1.3125; the entered load is kept for the listing.
    {"drift on 0.75", {{q, 0.75f}, {drift, 2.5f}}, {{q, 1.3125f}, {q_entered, 0.75f}}},
    // The live load at its bound times 2.5: 22.5 kN/m2, not refused.
    {"drift on 9", {{q, 9}, {drift, 3.5f}}, {{q, 22.5f}, {q_entered, 9}}},
    // All zero: the default canopy, nothing marked.
    {"all zero",
     {{L, 0}, {a, 0}, {n, 0}, {drift, 0}},
     {{L, 3}, {h, 0}, {a, 5}, {n, 2}, {type, 1}, {drift_factor, 1}}},
};

TEST(check_canopy_input, corrects_the_inputs_and_decides_the_system) {
  for (const check_case& c : check_cases) {
    SCOPED_TRACE(c.what);
    canopy_values canopy = base_canopy();
    for (const auto& [field, number] : c.given) canopy.*field = number;
    check_canopy_input(canopy);
    for (const auto& [field, number] : c.expected) EXPECT_EQ(canopy.*field, number);
    for (const mark m : all_marks) {
      const bool expected = std::find(c.marked.begin(), c.marked.end(), m) != c.marked.end();
      EXPECT_EQ(canopy.corrected.*m, expected);
    }
    // Invariant: each run ends with one of the six types.
    EXPECT_GE(canopy.canopy_system_type, 1);
    EXPECT_LE(canopy.canopy_system_type, 6);
  }
}

TEST(check_canopy_input, the_rod_angle_stays_that_of_the_entered_height) {
  // L 1, h 20: atan(19.6 / (2/3 - 0.4)) = atan(73.5) = 89.22 degrees is
  // kept although the height became 0.5 m. L 5, h 2: 28.61 degrees.
  struct angle_case {
    float length, height, degrees;
  };
  for (const angle_case& c : {angle_case{1, 20, 89.22f}, angle_case{5, 2, 28.61f},
                              angle_case{3, 2, 45}, angle_case{5, 0.4f, 0}}) {
    canopy_values canopy = base_canopy();
    canopy.canopy_beam_length = c.length;
    canopy.suspension_height = c.height;
    check_canopy_input(canopy);
    EXPECT_NEAR(canopy.rod_angle_degrees, c.degrees, 0.005) << c.length << " " << c.height;
  }
  // A free canopy has no rod: the angle stays 0.
  canopy_values free = base_canopy();
  check_canopy_input(free);
  EXPECT_EQ(free.rod_angle_radians, 0);
  EXPECT_EQ(free.rod_angle_degrees, 0);
}

TEST(derive_size_factors, the_last_holding_row_sets_all_three_factors) {
  // Row 1 holds from 6 m on, every other row only above its bound.
  struct size_case {
    float length, spacing;
    double he, ipe_and_u;
  };
  const size_case cases[] = {
      {5.99f, 3, 1, 1},  {6, 3, 1, 1.05},      {3, 7, 1, 1.05},      {7.01f, 3, 1, 1.1},
      {3, 12, 1.1, 1.7}, {18, 12, 1.2, 2.2},   {18.5f, 3, 1.4, 2.5}, {20, 12, 1.4, 2.5},
      {8, 8, 1, 1.1},    {9.5f, 3, 1.05, 1.4}, {15, 3, 1.15, 1.9},
  };
  for (const size_case& c : cases) {
    canopy_values canopy;
    canopy.canopy_beam_length = c.length;
    canopy.bay_spacing = c.spacing;
    derive_size_factors(canopy);
    SCOPED_TRACE(canopy.size_length);
    EXPECT_EQ(canopy.size_length, c.length >= c.spacing ? c.length : c.spacing);
    EXPECT_EQ(canopy.size_factor_he, static_cast<float>(c.he));
    EXPECT_EQ(canopy.size_factor_ipe, static_cast<float>(c.ipe_and_u));
    EXPECT_EQ(canopy.size_factor_u, static_cast<float>(c.ipe_and_u));
  }
}

}  // namespace
