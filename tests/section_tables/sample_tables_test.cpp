#include <cmath>
#include <filesystem>
#include <string>

#include "section_tables_test_support.h"

namespace {

using sample_tables = shipped_tables_folder;

}  // namespace

TEST_F(sample_tables, each_reads_without_error_screen_from_smallest_to_largest) {
  struct sizes_case {
    section_series series;
    float first;  // designation numbers of the smallest and largest size
    float last;   // (sample/SECTION_TABLES.md, EN 10365)
  };
  const sizes_case cases[] = {
      {section_series::narrow_i, 80, 450}, {section_series::channel, 50, 400},
      {section_series::hea, 100, 1000},    {section_series::heb, 100, 1000},
      {section_series::hem, 100, 1000},    {section_series::ipe, 80, 600},
  };
  for (const sizes_case& c : cases) {
    SCOPED_TRACE(table_file(c.series).name);
    section_table table;
    read_section_table(c.series, table);
    EXPECT_TRUE(recorded_errors().empty());
    const int n = record_count(c.series);
    EXPECT_EQ(table.designation_number(1), c.first);
    EXPECT_EQ(table.designation_number(n), c.last);
    // The searches take the first adequate row, so each value they test
    // must rise from row to row: the first adequate row is the smallest
    // section.
    for (int k = 2; k <= n; ++k) {
      EXPECT_GT(table.designation_number(k), table.designation_number(k - 1)) << "row " << k;
      EXPECT_GT(table.section_area(k), table.section_area(k - 1)) << "row " << k;
      EXPECT_GT(table.inertia_y(k), table.inertia_y(k - 1)) << "row " << k;
      EXPECT_GT(table.modulus_y(k), table.modulus_y(k - 1)) << "row " << k;
    }
    EXPECT_TRUE(std::isfinite(table.modulus_y(1)));
    EXPECT_GT(table.section_area(1), 0.0f);
  }
}

TEST_F(sample_tables, hea_200_gives_the_values_of_the_beam_sizing) {
  // HEA 200 is row 6 (100, 120, 140, 160, 180, 200): designation 200,
  // A = 53.8 cm2, b = abs(-10) + abs(10) = 20 cm, h = abs(-9.5) + abs(9.5) =
  // 19 cm, the proposal "HEA 200, B/H = 200 / 190 mm".
  section_table table;
  read_section_table(section_series::hea, table);
  EXPECT_EQ(table.designation_number(6), 200.0f);
  EXPECT_EQ(table.section_area(6), 53.8f);
  EXPECT_EQ(std::fabs(table.edge_distance_1(6)) + std::fabs(table.edge_distance_2(6)), 20.0f);
  EXPECT_EQ(std::fabs(table.fibre_distance_1(6)) + std::fabs(table.fibre_distance_2(6)), 19.0f);
  EXPECT_TRUE(recorded_errors().empty());
}
