// Governing area load and the area and line loads of roof and gable beams.
#include "roof_loads.h"

#include <gtest/gtest.h>

namespace {

// A value as the input file gives it: the nearest double, then the
// nearest float.
float input(double value) { return static_cast<float>(value); }

struct governing_case {
  const char* what;
  double dead, live, uplift;  // kN/m2
  double load_down, load_up, governing;
};

// load_down = g + 0.15 + q, load_up = |(g + 0.15) x 0.9 - w|.
const governing_case governing_cases[] = {
    // 0.75 + 0.15 + 0.5 = 1.4; |0.9 x 0.9 - 1.5| = 0.69.
    {"worked example", 0.75, 0.5, 1.5, 1.4, 0.69, 1.4},
    // 0.15; |0.15 x 0.9 - 9| = 8.865: suction governs.
    {"uplift governs", 0, 0, 9, 0.15, 8.865, 8.865},
    // Missing input file: 0.15 and 0.135.
    {"all loads zero", 0, 0, 0, 0.15, 0.135, 0.15},
    // 19 + 0.15 + 9 = 28.15; |19.15 x 0.9 - 0| = 17.235.
    {"largest loads", 19, 9, 0, 28.15, 17.235, 28.15},
};

TEST(compute_governing_load, takes_the_larger_of_down_and_uplift) {
  for (const governing_case& c : governing_cases) {
    SCOPED_TRACE(c.what);
    roof_values roof;
    roof.added_dead_load = input(c.dead);
    roof.live_snow_load = input(c.live);
    roof.wind_uplift = input(c.uplift);
    compute_governing_load(roof);
    EXPECT_FLOAT_EQ(roof.load_down, static_cast<float>(c.load_down));
    EXPECT_FLOAT_EQ(roof.load_up, static_cast<float>(c.load_up));
    EXPECT_FLOAT_EQ(roof.governing_area_load, static_cast<float>(c.governing));
  }
}

struct rounding_case {
  const char* what;
  double dead, live, uplift;  // kN/m2 as read
  float governing;            // exact float expected
};

// The sum is formed at extended precision and rounded once. Exact values:
// 0.15 as a double is 0.1499999999999999944..., 0.9 is 0.9000000000000000222...
const rounding_case rounding_cases[] = {
    // 0.2599999904632568 + 0.15 + 0.5899999737739563 = 0.9999999642372131,
    // nearer to 0.99999994 than to 1 (summed in float steps it would be 1).
    {"just below 1", 0.26, 0.59, 0, 0.99999994039535522f},
    // 0.6399999856948853 + 0.15 + 0.2099999934434891 = 0.9999999791383743 -> 1
    // (in float steps 0.99999994).
    {"exactly 1", 0.64, 0.21, 0, 1.0f},
    // 1.0399999618530273 + 0.15 + 0.0599999986588955 = 1.2499999605119228 -> 1.25.
    {"exactly 1.25", 1.04, 0.06, 0, 1.25f},
    // 0.4799999892711639 + 0.15 + 2.3699998855590820 = 2.9999998748302460
    // -> 2.99999976 (in float steps 3).
    {"just below 3", 0.48, 2.37, 0, 2.9999997615814209f},
    // (0.75 + 0.15) x 0.9 - 1.8099999427795410 = -0.9999999427795410
    // -> -0.99999994, magnitude 0.99999994 > load_down 0.89999998.
    {"uplift just below 1", 0.75, 0, 1.81, 0.99999994039535522f},
    // (0.4499999880790710 + 0.15) x 0.9 - 1.5399999618530273 = -0.9999999725818634 -> -1.
    {"uplift exactly 1", 0.45, 0, 1.54, 1.0f},
    // (2.6500000953674316 + 0.15) x 0.9 - 5.5199999809265137 = -2.9999998950958251 -> -3.
    {"uplift exactly 3", 2.65, 0, 5.52, 3.0f},
};

TEST(compute_governing_load, rounds_once_to_float_at_the_band_limits) {
  for (const rounding_case& c : rounding_cases) {
    SCOPED_TRACE(c.what);
    roof_values roof;
    roof.added_dead_load = input(c.dead);
    roof.live_snow_load = input(c.live);
    roof.wind_uplift = input(c.uplift);
    compute_governing_load(roof);
    EXPECT_EQ(roof.governing_area_load, c.governing);
  }
}

roof_values chosen_sheet(float sheet_weight, float support_coefficient) {
  roof_values roof;
  roof.calc_mode = 1;
  roof.sheet_weight = sheet_weight;
  roof.support_coefficient = support_coefficient;
  return roof;
}

struct line_load_case {
  const char* what;
  double support_coefficient;
  double roof_beam_max, gable_beam_max;  // kN/m
};

// Area load MAX 0.25 + 0.75 + 0.4 = 1.4 kN/m2, spacing 5 m:
// roof beam 1.4 x c x 5, gable beam 1.4 x 0.5 x 5 = 3.5 for every span count.
const line_load_case line_load_cases[] = {
    {"one span, c = 0.5", 0.5, 3.5, 3.5},
    {"two spans, c = 1.25", 1.25, 8.75, 3.5},
    {"three or more spans, c = 1.1", 1.1, 7.7, 3.5},
};

TEST(compute_line_loads, roof_beams_take_the_support_coefficient_gable_beams_half) {
  for (const line_load_case& c : line_load_cases) {
    SCOPED_TRACE(c.what);
    roof_values roof = chosen_sheet(0.25f, static_cast<float>(c.support_coefficient));
    roof.beam_spacing = 5;
    roof.added_dead_load = 0.75f;
    roof.live_snow_load = input(0.4);
    compute_line_loads(roof);
    EXPECT_FLOAT_EQ(roof.area_load_max, 1.4f);
    EXPECT_FLOAT_EQ(roof.roof_beam_load_max, static_cast<float>(c.roof_beam_max));
    EXPECT_FLOAT_EQ(roof.gable_beam_load_max, static_cast<float>(c.gable_beam_max));
  }
}

TEST(compute_line_loads, worked_example) {
  // Sheet 160-1.50 (0.25 kN/m2), two spans (c = 1.25), spacing 8 m,
  // g 0.75, q 0.5, w 1.5:
  //   EG  0.25 + 0.75 = 1.00 -> roof 1.00 x 1.25 x 8 = 10.00, gable 1.00 x 0.5 x 8 = 4.00
  //   MAX 1.00 + 0.5 = 1.50  -> roof 15.00, gable 6.00
  //   MIN 1.00 x 0.9 - 1.5 = -0.6 -> -0.6000000238 as float;
  //       roof -0.6000000238 x 10 = -6.0000002384185791015625, exactly midway
  //       between -6 and the next float: ties to even give -6;
  //       gable -0.6000000238 x 4 = -2.4000000954 (a float).
  roof_values roof = chosen_sheet(0.25f, 1.25f);
  roof.beam_spacing = 8;
  roof.added_dead_load = 0.75f;
  roof.live_snow_load = 0.5f;
  roof.wind_uplift = 1.5f;
  compute_line_loads(roof);
  EXPECT_EQ(roof.area_load_dead, 1.0f);
  EXPECT_EQ(roof.area_load_max, 1.5f);
  EXPECT_EQ(roof.area_load_min, -0.6f);
  EXPECT_EQ(roof.roof_beam_load_dead, 10.0f);
  EXPECT_EQ(roof.roof_beam_load_max, 15.0f);
  EXPECT_EQ(roof.roof_beam_load_min, -6.0f);
  EXPECT_EQ(roof.gable_beam_load_dead, 4.0f);
  EXPECT_EQ(roof.gable_beam_load_max, 6.0f);
  EXPECT_EQ(roof.gable_beam_load_min, -0.6f * 4);
}

TEST(compute_line_loads, suction_keeps_the_minimum_negative) {
  // 0.25 x 0.9 - 1 = -0.775 kN/m2; roof (c = 1.25, 4 m) -3.875, gable -1.55.
  roof_values roof = chosen_sheet(0.25f, 1.25f);
  roof.beam_spacing = 4;
  roof.wind_uplift = 1;
  compute_line_loads(roof);
  EXPECT_FLOAT_EQ(roof.area_load_min, -0.775f);
  EXPECT_FLOAT_EQ(roof.roof_beam_load_min, -3.875f);
  EXPECT_FLOAT_EQ(roof.gable_beam_load_min, -1.55f);
}

TEST(compute_line_loads, outside_the_design_modes_only_the_gable_loads_run) {
  // The area loads keep what they held (here 2 kN/m2 EG); the gable
  // loads are formed from them: 2 x 0.5 x 6 = 6.
  roof_values roof = chosen_sheet(0.25f, 1.25f);
  roof.calc_mode = 0;
  roof.beam_spacing = 6;
  roof.added_dead_load = 1;
  roof.area_load_dead = 2;
  compute_line_loads(roof);
  EXPECT_EQ(roof.area_load_dead, 2);
  EXPECT_EQ(roof.roof_beam_load_dead, 0);
  EXPECT_EQ(roof.gable_beam_load_dead, 6);
}

}  // namespace
