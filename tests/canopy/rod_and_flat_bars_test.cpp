// Tension rod and flat bars of a suspended canopy: both catalogue tables
// with their strict limits and start rows.
#include "rod_and_flat_bars.h"

#include <gtest/gtest.h>

namespace {

canopy_values canopy_of_type(float type) {
  canopy_values c;
  c.canopy_system_type = type;
  return c;
}

TEST(rod_and_flat_bars, tension_rod_by_length_and_two_and_a_half_times_the_larger_force) {
  struct rod_case {
    const char* what;
    float rod_length, rod_force_max, rod_force_eg;  // m, kN, kN
    float check_force, diameter, weight;            // kN, mm, kg/m
  };
  const rod_case cases[] = {
      // 2.5 x 40 = 100: rows 1 to 4 hold, row 5 (below 90) not.
      {"4.44 m, 40 kN", 4.44f, 40, 20, 100, 24, 3.56f},
      // Type 4 example: 2.5 x 29.638 = 74.095, all five rows hold.
      {"type 4 example", 2.864f, 29.638f, 12.886f, 74.095f, 20, 2.47f},
      // Type 6 example: 2.5 x 94.519 = 236.2975, rows 1 and 2.
      {"type 6 example", 2.912f, 94.519f, 32.636f, 236.2975f, 36, 8.0f},
      // 12 m is not below 12: the start row.
      {"12 m", 12, 1, 0, 2.5f, 60, 22.2f},
      // 10 m: row 4 fails on the length (not below 9).
      {"10 m", 10, 40, 0, 100, 30, 5.56f},
      // -40 kN under EG is the larger magnitude: 100 kN, not 75.
      {"negative EG force", 5, 30, -40, 100, 24, 3.56f},
  };
  for (const rod_case& c : cases) {
    SCOPED_TRACE(c.what);
    canopy_design_values design;
    design.forces.rod_length = c.rod_length;
    design.forces.rod_force_max = c.rod_force_max;
    design.forces.rod_force_eg = c.rod_force_eg;
    select_rod_and_flat_bars(canopy_of_type(4), design);
    EXPECT_FLOAT_EQ(design.rod.rod_check_force, c.check_force);
    EXPECT_EQ(design.rod.rod_diameter, c.diameter);
    EXPECT_EQ(design.rod.rod_weight, c.weight);
  }
}

TEST(rod_and_flat_bars, flat_bars_by_the_largest_force_at_the_upper_plate) {
  struct flat_bar_case {
    float ah1_max, ah1_eg, av1_max;  // kN
    float force;                     // kN
    const char* size;
    float weight;  // kg
  };
  const flat_bar_case cases[] = {
      {106, 0, 0, 106, "400*25 mm, mit a=10 mm", 80},  // not below 106: start row
      {105.9f, 0, 0, 105.9f, "350*25 mm, mit a=10 mm", 70},
      {7.9f, 0, 0, 7.9f, "150*15 mm, mit a=4 mm", 18},
      {26.408f, 11.482f, 13.455f, 26.408f, "200*20 mm, mit a=8 mm", 32},   // type 4 example
      {85.876f, 29.651f, 39.488f, 85.876f, "350*25 mm, mit a=10 mm", 70},  // type 6 example
      {10, -20, 5, 20, "200*15 mm, mit a=6 mm", 24},                       // |ah1_eg| the largest
      {10, 5, -30, 30, "200*20 mm, mit a=8 mm", 32},                       // |av1_max| the largest
      {23.9f, 0, 0, 23.9f, "200*20 mm, mit a=6 mm", 32},
      {12.9f, 0, 0, 12.9f, "150*15 mm, mit a=6 mm", 18},
  };
  for (const flat_bar_case& c : cases) {
    SCOPED_TRACE(c.force);
    canopy_design_values design;
    design.forces.ah1_max = c.ah1_max;
    design.forces.ah1_eg = c.ah1_eg;
    design.forces.av1_max = c.av1_max;
    select_rod_and_flat_bars(canopy_of_type(6), design);
    EXPECT_EQ(design.rod.flat_bar_force, c.force);
    EXPECT_EQ(design.rod.flat_bar_size, c.size);
    EXPECT_EQ(design.rod.flat_bar_weight, c.weight);
  }
}

// Only the start row, which no catalogue limit admits, is flagged; the
// limits are strict. 194.375 x 2.5 = 485.9375 and 194.5 x 2.5 = 486.25 kN
// lie on either side of the 486 kN of the strongest row.
TEST(rod_and_flat_bars, a_force_or_length_beyond_the_largest_row_is_flagged) {
  struct limit_case {
    const char* what;
    float rod_length, rod_force_max, ah1_max;  // m, kN, kN
    bool rod_beyond, flat_bar_beyond;
  };
  const limit_case cases[] = {
      {"just below both limits", 11.99f, 194.375f, 105.9f, false, false},
      {"rod force and flat-bar force at the limit", 5, 194.5f, 106, true, true},
      {"rod length at the limit", 12, 1, 8, true, false},
  };
  for (const limit_case& c : cases) {
    SCOPED_TRACE(c.what);
    canopy_design_values design;
    design.forces.rod_length = c.rod_length;
    design.forces.rod_force_max = c.rod_force_max;
    design.forces.ah1_max = c.ah1_max;
    select_rod_and_flat_bars(canopy_of_type(5), design);
    EXPECT_EQ(design.rod.rod_beyond_catalogue, c.rod_beyond);
    EXPECT_EQ(design.rod.flat_bar_beyond_catalogue, c.flat_bar_beyond);
    EXPECT_EQ(design.rod.rod_diameter, c.rod_beyond ? 60 : 48);
  }
}

TEST(rod_and_flat_bars, free_canopies_have_neither) {
  for (const float type : {1.0f, 2.0f, 3.0f}) {
    canopy_design_values design;
    design.forces.rod_length = 3;
    design.forces.rod_force_max = 50;
    design.forces.ah1_max = 40;
    select_rod_and_flat_bars(canopy_of_type(type), design);
    EXPECT_EQ(design.rod.rod_diameter + design.rod.rod_weight + design.rod.flat_bar_weight, 0);
    EXPECT_EQ(design.rod.rod_check_force + design.rod.flat_bar_force, 0);
    EXPECT_EQ(design.rod.flat_bar_size, "");
    EXPECT_FALSE(design.rod.rod_beyond_catalogue || design.rod.flat_bar_beyond_catalogue);
  }
}

}  // namespace
