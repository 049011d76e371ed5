#include <cmath>
#include <cstring>
#include <ostream>
#include <string>
#include <vector>

#include "section_tables_test_support.h"

namespace {

using reading_rules = section_tables_folder;

// The three layouts, each through one file of its own.
constexpr section_series one_file_per_layout[] = {section_series::hea, section_series::channel,
                                                  section_series::narrow_i};

// Checks every element of the table against a read of the synthetic table
// that got `full_records` complete records and then `partial_numbers`
// numbers of the next one: those hold their synthetic values, everything
// else 0. The wide-flange Wy of rows 1 to n is Iy / abs(column 10) in long
// double, rounded once to 32 bits, or NaN where column 10 is 0; rows 0 and
// above n keep Wy 0.
void expect_read_of(const section_table& table, section_series series, int full_records,
                    int partial_numbers) {
  const int per_record = numbers_per_record(series);
  for (int k = 0; k <= section_table_last_row; ++k) {
    for (int c = 0; c <= section_record_numbers_max; ++c) {
      const bool read = k >= 1 && c >= 1 && c <= per_record &&
                        (k <= full_records || (k == full_records + 1 && c <= partial_numbers));
      EXPECT_EQ(table.column(c, k), read ? synthetic_value(k, c) : 0.0f)
          << "row " << k << " column " << c;
    }
    if (table.file().layout != section_layout::wide_flange) continue;
    const float wy = table.modulus_y(k);
    if (k == 0 || k > record_count(series)) {
      EXPECT_EQ(wy, 0.0f) << "row " << k;
    } else if (table.column(10, k) == 0) {
      EXPECT_TRUE(std::isnan(wy)) << "row " << k;
    } else {
      const long double expected = static_cast<long double>(table.column(6, k)) /
                                   std::fabs(static_cast<long double>(table.column(10, k)));
      EXPECT_EQ(wy, static_cast<float>(expected)) << "row " << k;
    }
  }
}

bool same_bytes(const section_table& a, const section_table& b) {
  return a.series == b.series && std::memcmp(&a.columns, &b.columns, sizeof a.columns) == 0 &&
         std::memcmp(&a.derived_modulus_y, &b.derived_modulus_y, sizeof a.derived_modulus_y) == 0;
}

}  // namespace

TEST_F(reading_rules, spread_over_lines_in_any_way_reads_alike) {
  const number_spread spreads[] = {
      shipped_spread,
      {"all on one line", ", ", "\r\n", 1000},
      {"split mid-record, 7 a line", ", ", "\r\n", 7},
      {"one number a line", ", ", "\r\n", 1},
      {"commas only", ",", "\r\n", 0},
      {"blanks only", " ", "\r\n", 0},
      {"several blanks, split every 5", "   ", "\r\n", 5},
      {"line feeds only, split every 3", ", ", "\n", 3},
  };
  for (const number_spread& spread : spreads) {
    for (const section_series series : one_file_per_layout) {
      SCOPED_TRACE(std::string(spread.label) + ", " + table_file(series).name);
      recorded_errors().clear();
      write_synthetic_file(series, record_count(series) * numbers_per_record(series), spread);
      section_table table;
      read_section_table(series, table);
      EXPECT_TRUE(recorded_errors().empty());
      EXPECT_EQ(table.series, series);
      expect_read_of(table, series, record_count(series), 0);
      EXPECT_FALSE(file_is_open(section_table_file_number));
    }
  }
}

TEST_F(reading_rules, numbers_after_the_last_record_are_never_read) {
  for (const section_series series : one_file_per_layout) {
    SCOPED_TRACE(table_file(series).name);
    recorded_errors().clear();
    // Two more records and a line of text follow the file's own records.
    const int per_record = numbers_per_record(series);
    write_bytes(
        table_file(series).name,
        synthetic_table_text(per_record, (record_count(series) + 2) * per_record, shipped_spread) +
            "Ende der Tabelle\r\n");
    section_table table;
    read_section_table(series, table);
    EXPECT_TRUE(recorded_errors().empty());
    expect_read_of(table, series, record_count(series), 0);
  }
}

struct short_file_case {
  section_series series;
  int full_records;
  int partial_numbers;  // numbers of the next record before the end
};

void PrintTo(const short_file_case& c, std::ostream* out) {
  *out << table_file(c.series).name << " " << c.full_records << " records + " << c.partial_numbers
       << " numbers";
}

class short_section_file : public section_tables_folder,
                           public ::testing::WithParamInterface<short_file_case> {};

TEST_P(short_section_file, each_incomplete_record_is_one_error_62) {
  const short_file_case& c = GetParam();
  write_synthetic_file(c.series, c.full_records * numbers_per_record(c.series) + c.partial_numbers);
  section_table table;
  read_section_table(c.series, table);
  // Error 62 (input past end of file) once for each record that is not
  // complete: the statement is abandoned at its first number past the end.
  EXPECT_EQ(recorded_errors(), std::vector<int>(record_count(c.series) - c.full_records, 62));
  expect_read_of(table, c.series, c.full_records, c.partial_numbers);
  EXPECT_FALSE(file_is_open(section_table_file_number));
}

INSTANTIATE_TEST_SUITE_P(cut_points, short_section_file,
                         ::testing::Values(
                             // 23.5 records: record 24 keeps its first 5 numbers, Wy 0 / 0.
                             short_file_case{section_series::hea, 23, 5},
                             // 23 records: row 24 all 0.
                             short_file_case{section_series::hea, 23, 0},
                             // Cut after Iy and before the fibre distance: Wy NaN, not Iy / 0.
                             short_file_case{section_series::heb, 23, 9},
                             // Cut one number before the end of the last record.
                             short_file_case{section_series::ipe, 17, 10},
                             short_file_case{section_series::channel, 10, 3},
                             short_file_case{section_series::narrow_i, 0, 0}));

TEST_F(reading_rules, missing_file_is_one_53_and_one_52_per_record) {
  for (const section_series series : {section_series::hem, section_series::ipe,
                                      section_series::channel, section_series::narrow_i}) {
    SCOPED_TRACE(table_file(series).name);
    recorded_errors().clear();
    section_table table;
    read_section_table(series, table);
    // Open: 53 (file not found); then each record's read statement fails on
    // its first number with 52 (bad file number) and is abandoned: 1 + 24
    // screens for a wide-flange file, 1 + 18 for "IPE.dat", "U.dat", "I.dat".
    std::vector<int> expected(1, 53);
    expected.insert(expected.end(), static_cast<std::size_t>(record_count(series)), 52);
    EXPECT_EQ(recorded_errors(), expected);
    expect_read_of(table, series, 0, 0);
    EXPECT_FALSE(file_is_open(section_table_file_number));
  }
}

TEST_F(reading_rules, nothing_of_an_earlier_read_survives) {
  // Guards against a table that is refilled instead of made anew.
  write_synthetic_file(section_series::hea, 24 * 11);
  section_table table;
  read_section_table(section_series::hea, table);
  section_table first_read = table;
  ASSERT_TRUE(recorded_errors().empty());

  // The same file again: the same rows.
  read_section_table(section_series::hea, table);
  EXPECT_TRUE(same_bytes(table, first_read));

  // A short file into the same table: rows 11 to 24 hold nothing of the
  // first read.
  write_synthetic_file(section_series::hea, 10 * 11 + 4);
  read_section_table(section_series::hea, table);
  EXPECT_EQ(recorded_errors(), std::vector<int>(14, 62));
  expect_read_of(table, section_series::hea, 10, 4);

  // A missing file into the same table: all rows 0.
  read_section_table(section_series::ipe, table);
  expect_read_of(table, section_series::ipe, 0, 0);

  // A shorter layout into a table that held a wide-flange file: columns 9
  // to 11 and rows 19 to 24 are 0 again.
  write_synthetic_file(section_series::hea, 24 * 11);
  read_section_table(section_series::hea, table);
  write_synthetic_file(section_series::narrow_i, 18 * 8);
  recorded_errors().clear();
  read_section_table(section_series::narrow_i, table);
  EXPECT_TRUE(recorded_errors().empty());
  expect_read_of(table, section_series::narrow_i, 18, 0);
}

TEST_F(reading_rules, rows_outside_the_table_are_error_9_and_read_as_0) {
  write_synthetic_file(section_series::hea, 24 * 11);
  section_table table;
  read_section_table(section_series::hea, table);
  ASSERT_TRUE(recorded_errors().empty());
  EXPECT_EQ(table.section_area(26), 0.0f);
  EXPECT_EQ(table.modulus_y(-1), 0.0f);
  EXPECT_EQ(table.column(12, 1), 0.0f);
  EXPECT_EQ(recorded_errors(), (std::vector<int>{9, 9, 9}));
}
