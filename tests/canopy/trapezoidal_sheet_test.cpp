// The trapezoidal sheet pre-design: the governing roof load, the grids by
// span case with their strict limits, and the loads handed on.
#include "trapezoidal_sheet.h"

#include <gtest/gtest.h>

#include <string>

#include "canopy_design_support.h"
#include "sheet_choice_table.h"

namespace {

struct sheet_case {
  const char* what;
  entered_canopy canopy;
  float design_load;  // kN/m2
  const char* profile;
  double weight;  // kN/m2
};

// Governing load = added + 0.15 + live, or |(added + 0.15) x 0.9 - wind|
// when that is larger. Band by band from below 3, within a band from the
// largest span limit; the last holding row wins.
const sheet_case sheet_cases[] = {
    // 1.0 + 0.15 + 0.5 = 1.65 (uplift |1.15 x 0.9| = 1.035); grid A, span
    // 5: bands < 3 no row, < 2 span < 6 holds, span < 5 not.
    {"down load", {3, 0, 5, 1, 0, 0, 1.0, 0.5, 0}, 1.65f, "160-1.50", 0.25},
    // Down 1.15, uplift |0.65 x 0.9 - 2.5| = 1.915 governs.
    {"uplift governs", {3, 0, 5, 1, 0, 0, 0.5, 0.5, 2.5}, 1.915f, "160-1.50", 0.25},
    // 2.0 + 0.15 + 1.0 = 3.15: no band holds whatever the span.
    {"above every band", {3, 0, 2, 1, 0, 0, 2.0, 1.0, 0}, 3.15f, "lt.Hersteller", 0.25},
    // 2.5 kN/m2: only band < 3; span 4.0 is not below 4.
    {"span 4 not below 4", {3, 0, 4.0, 1, 0, 0, 1.0, 1.35f, 0}, 2.5f, "160-1.25", 0.21},
    {"span 5 not below 5", {3, 0, 5.0, 1, 0, 0, 1.0, 1.35f, 0}, 2.5f, "lt.Hersteller", 0.25},
    // 1.8: "160-1.25" (< 3, < 5), then "160-1.50" and "150-1.00" of < 2.
    {"bands add up 4.5", {3, 0, 4.5, 1, 0, 0, 0.65f, 1.0, 0}, 1.8f, "150-1.00", 0.15},
    {"bands add up 5.5", {3, 0, 5.5, 1, 0, 0, 0.65f, 1.0, 0}, 1.8f, "160-1.50", 0.25},
    {"2.5 on 5.5", {3, 0, 5.5, 1, 0, 0, 1.0, 1.35f, 0}, 2.5f, "lt.Hersteller", 0.25},
    // Type 2, L 7.25: span in canopy direction 7.0, no row of grid A.
    {"type 2 span 7", {7.25f, 0, 5, 2, 1, 0, 0.5, 0, 0}, 0.65f, "lt.Hersteller", 0.25},
    // Type 3, L 6.25: two spans of 3.0; band < 1 ends with span < 4.
    {"type 3 span 3", {6.25f, 0, 5, 2, 1, 1, 0.5, 0, 0}, 0.65f, "85-0.88", 0.10},
    // Grid C for 3 and for 20 bays: band < 1, span 4.5 -> span < 5.
    {"3 bays", {3, 0, 4.5, 3, 0, 0, 0.5, 0, 0}, 0.65f, "85-1.00", 0.11},
    {"20 bays", {3, 0, 4.5, 20, 0, 0, 0.5, 0, 0}, 0.65f, "85-1.00", 0.11},
    // Grid B (2 bays), 1.4 kN/m2, span 4.5: "106-0.88" (band < 2, span
    // < 5) is replaced by "100-0.88" of band < 1.5.
    {"2 bays", {3, 0, 4.5, 2, 0, 0, 0.5, 0.75, 0}, 1.4f, "100-0.88", 0.11},
};

TEST(trapezoidal_sheet, proposal_by_load_band_and_span) {
  for (const sheet_case& c : sheet_cases) {
    SCOPED_TRACE(c.what);
    const canopy_values canopy = checked_canopy(c.canopy);
    canopy_design_values design;
    trapezoidal_sheet_pre_design(canopy, design);
    EXPECT_FLOAT_EQ(design.sheet.sheet_design_load, c.design_load);
    EXPECT_EQ(design.sheet.sheet_profile_name, c.profile);
    EXPECT_EQ(design.sheet.sheet_weight, static_cast<float>(c.weight));
  }
}

struct handed_on_case {
  const char* what;
  entered_canopy canopy;
  float span_factor;
  float area[3];  // kN/m2, EG, MAX, MIN
  float line[3];  // kN/m on the canopy beam (types 1, 4) or edge purlin (2, 5)
};

const handed_on_case handed_on_cases[] = {
    // "160-1.50" 0.25: EG 1.25, 1.25 x 0.5 x 5 + 0.3 = 3.425; MAX 1.75,
    // 1.75 x 2.5 + 0.5 = 4.875; MIN 1.125, 1.125 x 2.5 + 0.2 = 3.0125.
    {"type 1",
     {3, 0, 5, 1, 0, 0, 1.0, 0.5, 0},
     0.5f,
     {1.25f, 1.75f, 1.125f},
     {3.425f, 4.875f, 3.0125f}},
    // Default 0.25 under uplift: EG and MAX 0.75, MIN 0.675 - 3 = -2.325;
    // lines 0.75 x 2.5 + 0.3 = 2.175, + 0.5 = 2.375, -2.325 x 2.5 + 0.2 =
    // -5.6125.
    {"uplift, default sheet",
     {3, 0, 5, 1, 0, 0, 0.5, 0, 3.0},
     0.5f,
     {0.75f, 0.75f, -2.325f},
     {2.175f, 2.375f, -5.6125f}},
    // Type 2, L 4.25: span 4.0, load 1.65 gives "150-1.00" 0.15; EG 1.15,
    // 1.15 x 0.5 x 4 + 0.25 = 2.55; MAX 1.65, 3.3 + 0.4 = 3.7; MIN 1.035,
    // 2.07 + 0.1 = 2.17.
    {"type 2",
     {4.25f, 0, 5, 2, 1, 0, 1.0, 0.5, 0},
     0.5f,
     {1.15f, 1.65f, 1.035f},
     {2.55f, 3.7f, 2.17f}},
    // Type 4, 2 bays, span 5: load 1.65 in grid B ends at "135-1.00"
    // 0.13 (span 5 is not below 5); EG 1.13, 1.13 x 1.25 x 5 + 0.3 =
    // 7.3625; MAX 1.63, 10.1875 + 0.5 = 10.6875; MIN 1.017 - 2 = -0.983,
    // -6.14375 + 0.2 = -5.94375.
    {"type 4",
     {5, 2, 5, 2, 0, 0, 1.0, 0.5, 2.0},
     1.25f,
     {1.13f, 1.63f, -0.983f},
     {7.3625f, 10.6875f, -5.94375f}},
};

TEST(trapezoidal_sheet, area_and_line_loads_in_their_order_min_keeps_its_sign) {
  for (const handed_on_case& c : handed_on_cases) {
    SCOPED_TRACE(c.what);
    const canopy_values canopy = checked_canopy(c.canopy);
    canopy_design_values design;
    trapezoidal_sheet_pre_design(canopy, design);
    const roof_load_values& l = design.loads;
    EXPECT_FLOAT_EQ(design.sheet.sheet_span_factor, c.span_factor);
    EXPECT_FLOAT_EQ(l.roof_area_load_eg, c.area[0]);
    EXPECT_FLOAT_EQ(l.roof_area_load_max, c.area[1]);
    EXPECT_FLOAT_EQ(l.roof_area_load_min, c.area[2]);
    const bool beams = canopy.edge_purlin_flag == 0;
    const float eg = beams ? l.cantilever_line_load_eg : l.edge_purlin_line_load_eg;
    const float max = beams ? l.cantilever_line_load_max : l.edge_purlin_line_load_max;
    const float min = beams ? l.cantilever_line_load_min : l.edge_purlin_line_load_min;
    EXPECT_FLOAT_EQ(eg, c.line[0]);
    EXPECT_FLOAT_EQ(max, c.line[1]);
    EXPECT_FLOAT_EQ(min, c.line[2]);
    // The other member family is not loaded here.
    const float other = beams ? l.edge_purlin_line_load_eg : l.cantilever_line_load_eg;
    EXPECT_EQ(other + l.middle_purlin_line_load_eg, 0);
  }
}

TEST(trapezoidal_sheet, purlin_types_set_their_span_and_leave_the_loads_to_the_member_forces) {
  // Type 3, L 4.25: two spans of (4.25 - 0.25) / 2 = 2.0 m, factor 1.25.
  const canopy_values canopy = checked_canopy({4.25f, 0, 5, 2, 1, 1, 0.5, 1.0, 1.0});
  canopy_design_values design;
  trapezoidal_sheet_pre_design(canopy, design);
  EXPECT_EQ(design.sheet.sheet_span_along_half, 2.0f);
  EXPECT_EQ(design.sheet.sheet_span_along, 0);
  EXPECT_FLOAT_EQ(design.sheet.sheet_span_factor, 1.25f);
  EXPECT_EQ(design.sheet.sheet_profile_name, "50-1.00");  // 1.65 kN/m2, band < 2, span < 3
  EXPECT_EQ(design.loads.roof_area_load_eg, 0);
  EXPECT_EQ(design.loads.edge_purlin_line_load_max, 0);
}

TEST(sheet_choice_table, seventy_five_rows_of_known_profiles_in_band_and_span_order) {
  int rows_per_grid[4] = {};
  for (std::size_t i = 0; i < sheet_choice_table.size(); ++i) {
    const sheet_choice_row& row = sheet_choice_table[i];
    ++rows_per_grid[static_cast<int>(row.grid)];
    EXPECT_NE(std::string(sheet_profile_named(row.profile_name).name), "lt.Hersteller") << i;
    if (i == 0 || sheet_choice_table[i - 1].grid != row.grid) continue;
    const sheet_choice_row& before = sheet_choice_table[i - 1];
    const bool same_band = before.band_limit == row.band_limit;
    EXPECT_TRUE(same_band ? before.span_limit > row.span_limit : before.band_limit > row.band_limit)
        << i;
  }
  EXPECT_EQ(rows_per_grid[0], 12);
  EXPECT_EQ(rows_per_grid[1], 20);
  EXPECT_EQ(rows_per_grid[2], 18);
  EXPECT_EQ(rows_per_grid[3], 25);
  // The canopy's own weight of this profile (another table elsewhere has 0.09).
  EXPECT_EQ(sheet_profile_named("50-0.88").weight, 0.10);
}

}  // namespace
