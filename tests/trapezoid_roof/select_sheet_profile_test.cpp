// Choice of the sheet from span case, governing load and beam spacing.
#include "select_sheet_profile.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>

#include "roof_loads.h"
#include "sheet_profile_table.h"

namespace {

struct expected_sheet {
  const char* designation;
  double weight;  // kN/m2
  double height;  // mm
};

constexpr expected_sheet defaults{"lt.Hersteller", 0.25, 160};

void expect_sheet(const roof_values& roof, const expected_sheet& sheet) {
  EXPECT_EQ(roof.sheet_profile, sheet.designation);
  EXPECT_EQ(roof.sheet_weight, static_cast<float>(sheet.weight));
  EXPECT_EQ(roof.profile_height, static_cast<float>(sheet.height));
}

roof_values selection_inputs(float span_count, float load, float spacing) {
  roof_values roof;
  roof.calc_mode = 1;
  roof.span_count = span_count;
  roof.governing_area_load = load;
  roof.beam_spacing = spacing;
  return roof;
}

struct selection_case {
  const char* what;
  float span_count;
  double load;     // kN/m2
  double spacing;  // m
  expected_sheet sheet;
};

// Row numbers are positions in the profile table (1-72).
const selection_case selection_cases[] = {
    {"load 3 is in no band, one span", 1, 3, 2, defaults},
    {"load 3 is in no band, two spans", 2, 3, 2, defaults},
    {"load above 3, four spans", 4, 3.5, 2, defaults},
    {"load on a band limit: bands 3..1.25 hold, row 37", 2, 1.0, 4.5, {"100-0.88", 0.11, 100}},
    {"spacing on a row limit: rows 26-29 hold, row 30 not", 2, 1.4, 5.0, {"135-0.88", 0.12, 135}},
    {"spacing 9 meets no limit, one span", 1, 0.2, 9, defaults},
    {"spacing 9 meets no limit, two spans", 2, 0.2, 9, defaults},
    {"spacing 9 meets no limit, three spans", 3, 0.2, 9, defaults},
    {"two spans, 8.99 m: row 40", 2, 0.2, 8.99, {"160-1.00", 0.17, 160}},
    {"below the smallest limit: last row of the band, row 16", 1, 0.5, 1.5, {"50-0.88", 0.09, 50}},
    {"one span, 1.99 m: row 16", 1, 0.5, 1.99, {"50-0.88", 0.09, 50}},
    {"one span, 2 m misses row 16: row 15", 1, 0.5, 2.0, {"85-1.00", 0.11, 85}},
    {"two spans, 2 m: row 45 (limit 3)", 2, 0.5, 2.0, {"50-0.88", 0.09, 50}},
    {"several bands, the last wins: row 4", 1, 1.8, 4.5, {"150-1.00", 0.15, 150}},
    {"one span, 7 m: no row", 1, 0.2, 7, defaults},
    {"one span, load 1, 6 m: no row", 1, 1.0, 6, defaults},
    {"one span, load 2.9, 6 m: no row", 1, 2.9, 6, defaults},
    {"one span, 0.9, 6.2 m: row 12", 1, 0.9, 6.2, {"150-1.25", 0.18, 150}},
    {"two spans, load 2, 7 m: no row", 2, 2.0, 7.0, defaults},
    {"two spans, load 2.99, 7 m: no row", 2, 2.99, 7.0, defaults},
    {"three spans, load 2, 6 m: no row", 3, 2.0, 6.0, defaults},
    {"three spans, 1.2, 8.5 m: row 59", 3, 1.2, 8.5, {"160-1.50", 0.25, 160}},
    {"three spans, 0.8, 6.5 m: row 68", 3, 0.8, 6.5, {"135-0.88", 0.12, 135}},
    {"five spans like three: row 68", 5, 0.8, 6.5, {"135-0.88", 0.12, 135}},
    {"nine spans like three: row 68", 9, 0.8, 6.5, {"135-0.88", 0.12, 135}},
    {"three spans, load 2, 4 m: only the band below 3, row 47",
     3,
     2.0,
     4.0,
     {"150-0.88", 0.13, 150}},
    {"worked example: two spans, 1.4, 8 m: row 26", 2, 1.4, 8, {"160-1.50", 0.25, 160}},
    {"missing input: two spans, 0.15, 5 m: row 43", 2, 0.15, 5, {"100-0.88", 0.11, 100}},
};

TEST(select_sheet_profile, takes_the_last_row_whose_load_and_spacing_tests_hold) {
  for (const selection_case& c : selection_cases) {
    SCOPED_TRACE(c.what);
    roof_values roof =
        selection_inputs(c.span_count, static_cast<float>(c.load), static_cast<float>(c.spacing));
    select_sheet_profile(roof);
    expect_sheet(roof, c.sheet);
  }
}

struct limit_case {
  const char* what;
  float span_count;
  double dead, live, uplift;  // kN/m2 as read
  float spacing;              // m
  expected_sheet sheet;
};

// The governing load is rounded once from an extended-precision sum (see
// the governing-load tests for the exact values); one float step at a band
// limit changes the row.
const limit_case limit_cases[] = {
    // 0.99999994 < 1: band below 1, rows 40-44 hold (4.5 < 5), row 45 not.
    {"load 0.99999994, two spans", 2, 0.26, 0.59, 0, 4.5f, {"85-0.88", 0.10, 85}},
    // exactly 1: the band below 1 fails; band below 1.25, row 37.
    {"load 1 exactly, two spans", 2, 0.64, 0.21, 0, 4.5f, {"100-0.88", 0.11, 100}},
    // exactly 1.25: bands below 3, 2 and 1.5 hold; rows 1, 3, 4, 6, 7 -> row 7.
    {"load 1.25 exactly, one span", 1, 1.04, 0.06, 0, 4.5f, {"135-1.00", 0.13, 135}},
    // 2.99999976 < 3: band below 3, rows 46 and 47 hold (4.5 < 5) -> row 47.
    {"load 2.99999976, three spans", 3, 0.48, 2.37, 0, 4.5f, {"150-0.88", 0.13, 150}},
    // suction 0.99999994 governs over 0.9: band below 1 -> row 44.
    {"uplift 0.99999994, two spans", 2, 0.75, 0, 1.81, 4.5f, {"85-0.88", 0.10, 85}},
    // suction exactly 1 -> row 37.
    {"uplift 1 exactly, two spans", 2, 0.45, 0, 1.54, 4.5f, {"100-0.88", 0.11, 100}},
    // suction exactly 3: no band.
    {"uplift 3 exactly, two spans", 2, 2.65, 0, 5.52, 3.5f, defaults},
    // suction 2.99000025: band below 3, rows 17-20 hold (3.5 < 4) -> row 20.
    {"uplift 2.99, two spans", 2, 2.65, 0, 5.51, 3.5f, {"100-1.00", 0.13, 100}},
    // Spacing 4.9999999 read from the file is the float 5: row 30 (limit 5)
    // fails, row 29 stays (load 1.4, two spans).
    {"spacing 4.9999999 is 5",
     2,
     0.75,
     0.5,
     0,
     static_cast<float>(4.9999999),
     {"135-0.88", 0.12, 135}},
    // The float just below 5 meets row 30.
    {"spacing one float below 5",
     2,
     0.75,
     0.5,
     0,
     std::nextafter(5.0f, 0.0f),
     {"100-0.88", 0.11, 100}},
};

TEST(select_sheet_profile, float_rounding_of_the_load_decides_at_band_limits) {
  for (const limit_case& c : limit_cases) {
    SCOPED_TRACE(c.what);
    roof_values roof;
    roof.added_dead_load = static_cast<float>(c.dead);
    roof.live_snow_load = static_cast<float>(c.live);
    roof.wind_uplift = static_cast<float>(c.uplift);
    compute_governing_load(roof);
    roof.calc_mode = 1;
    roof.span_count = c.span_count;
    roof.beam_spacing = c.spacing;
    select_sheet_profile(roof);
    expect_sheet(roof, c.sheet);
  }
}

TEST(select_sheet_profile, sets_the_support_coefficient_by_span_count) {
  // Support reactions of continuous beams with equal spans: 0.5 (one
  // span), 1.25 (two spans, middle support), 1.1 (three spans, first inner
  // support), taken for more spans too.
  const std::map<float, double> coefficients = {{1, 0.5}, {2, 1.25}, {3, 1.1}, {4, 1.1}, {9, 1.1}};
  for (const auto& [span_count, coefficient] : coefficients) {
    SCOPED_TRACE(span_count);
    // Set even when the table holds no sheet (load 5).
    roof_values roof = selection_inputs(span_count, 5, 2);
    select_sheet_profile(roof);
    EXPECT_EQ(roof.support_coefficient, static_cast<float>(coefficient));
    expect_sheet(roof, defaults);
  }
}

TEST(select_sheet_profile, outside_the_design_modes_only_the_defaults_are_set) {
  roof_values roof = selection_inputs(2, 0.5, 2);
  roof.calc_mode = 0;
  select_sheet_profile(roof);
  expect_sheet(roof, defaults);
  EXPECT_EQ(roof.support_coefficient, 0);
  roof.calc_mode = 4;
  select_sheet_profile(roof);
  EXPECT_EQ(roof.sheet_profile, "50-0.88");
}

TEST(profile_selection_table, each_designation_has_one_weight_and_its_height) {
  // A designation is height-thickness; the seven heights are those with a
  // system picture; sixteen designations occur.
  std::map<std::string, std::pair<float, float>> seen;
  for (const sheet_profile_row& row : profile_selection_table) {
    const std::string designation = row.designation;
    SCOPED_TRACE(designation);
    EXPECT_EQ(std::stof(designation.substr(0, designation.find('-'))), row.height);
    const auto [it, inserted] = seen.emplace(designation, std::make_pair(row.weight, row.height));
    if (!inserted) {
      EXPECT_EQ(it->second.first, row.weight);
      EXPECT_EQ(it->second.second, row.height);
    }
  }
  EXPECT_EQ(seen.size(), 16u);
  EXPECT_EQ(seen["160-1.50"].first, static_cast<float>(0.25));
  EXPECT_EQ(seen["106-1.00"].first, static_cast<float>(0.14));
  EXPECT_EQ(seen["50-0.88"].first, static_cast<float>(0.09));
}

// The direct form of the choice: the band with the smallest load limit
// above the load, in it the row with the smallest spacing limit above the
// spacing. Both forms agree because the limits fall within each band and
// the largest spacing limit never falls from band to band.
const char* direct_choice(int span_case, float load, float spacing) {
  float band = INFINITY;
  for (const sheet_profile_row& row : profile_selection_table) {
    if (row.span_case == span_case && load < row.load_limit && row.load_limit < band) {
      band = row.load_limit;
    }
  }
  const char* designation = default_sheet_profile;
  float limit = INFINITY;
  for (const sheet_profile_row& row : profile_selection_table) {
    if (row.span_case == span_case && row.load_limit == band && spacing < row.spacing_limit &&
        row.spacing_limit < limit) {
      limit = row.spacing_limit;
      designation = row.designation;
    }
  }
  return designation;
}

TEST(profile_selection_table, walk_in_table_order_agrees_with_the_direct_choice) {
  // Loads and spacings on every limit, one float step either side of it,
  // and between the limits.
  std::vector<float> loads;
  for (float limit : {1.0f, 1.25f, 1.5f, 2.0f, 3.0f}) {
    loads.insert(loads.end(), {std::nextafter(limit, 0.0f), limit, std::nextafter(limit, 9.0f)});
  }
  loads.insert(loads.end(), {0.15f, 0.6f, 1.1f, 1.4f, 1.7f, 2.5f, 5.0f});
  std::vector<float> spacings;
  for (int limit = 1; limit <= 9; ++limit) {
    const float s = static_cast<float>(limit);
    spacings.insert(spacings.end(), {std::nextafter(s, 0.0f), s, std::nextafter(s, 10.0f)});
    spacings.push_back(s + 0.5f);
  }
  for (float span_count : {1.0f, 2.0f, 3.0f}) {
    for (float load : loads) {
      for (float spacing : spacings) {
        roof_values roof = selection_inputs(span_count, load, spacing);
        select_sheet_profile(roof);
        EXPECT_EQ(roof.sheet_profile, direct_choice(static_cast<int>(span_count), load, spacing))
            << "spans " << span_count << ", load " << load << ", spacing " << spacing;
      }
    }
  }
}

}  // namespace
