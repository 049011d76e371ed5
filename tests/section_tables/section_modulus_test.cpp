#include <cfenv>
#include <cmath>
#include <filesystem>
#include <string>

#include "section_tables_test_support.h"

namespace {

class section_modulus : public section_tables_folder {
 protected:
  static void add_sample_table(section_series series) {
    const std::string name = table_file(series).name;
    std::filesystem::copy_file(std::filesystem::path(KV_SAMPLE_FILES_DIR) / name, name);
  }
};

}  // namespace

TEST_F(section_modulus, derived_for_wide_flange_and_taken_from_the_column_otherwise) {
  struct row_case {
    section_series series;
    float area;     // cm2
    float inertia;  // cm4
    float modulus;  // cm3
  };
  const row_case cases[] = {
      // HEB 100 of the sample: "100, 26, 20.4, 167.3, 33.45, 449.5, 89.91, -5, 5, -5, 5".
      // Wy = 449.5 / abs(-5) = 89.9 cm3, not the table's 89.91 of column 7.
      {section_series::heb, 26.0f, 449.5f, static_cast<float>(449.5L / 5.0L)},
      // UPN 50: "50, 50, 7.12, 38, 26.4, 10.6, ...": A col 3, Iy col 5, Wy col 6.
      {section_series::channel, 7.12f, 26.4f, 10.6f},
      // IPN 80: "80, 80, 7.57, 77.8, 19.5, ...": A col 3, Iy col 4, Wy col 5.
      {section_series::narrow_i, 7.57f, 77.8f, 19.5f},
  };
  for (const row_case& c : cases) {
    SCOPED_TRACE(table_file(c.series).name);
    add_sample_table(c.series);
    section_table table;
    read_section_table(c.series, table);
    EXPECT_EQ(table.section_area(1), c.area);
    EXPECT_EQ(table.inertia_y(1), c.inertia);
    EXPECT_EQ(table.modulus_y(1), c.modulus);
  }
  EXPECT_NEAR(static_cast<float>(449.5L / 5.0L), 89.9, 1e-5);
  EXPECT_TRUE(recorded_errors().empty());
}

TEST_F(section_modulus, one_long_double_quotient_rounded_once) {
  // Iy = 1 cm4 and fibre distance -3 cm: Wy = 1 / 3 cm3, the long double
  // quotient rounded once to 32 bits.
  write_bytes("IPE.dat", "1, 2, 3, 4, 5, 1, 7, -8, 8, -3, 3\r\n");
  section_table table;
  read_section_table(section_series::ipe, table);
  EXPECT_EQ(table.modulus_y(1), static_cast<float>(1.0L / 3.0L));
  EXPECT_EQ(recorded_errors(), std::vector<int>(17, 62));
}

TEST_F(section_modulus, zero_row_is_quiet_nan_without_trap_or_error_screen) {
  // Guards against 0 / 0 trapping or reporting: with the invalid-operation
  // and division-by-zero traps enabled, a floating-point division 0 / 0
  // would end the test with SIGFPE.
  write_synthetic_file(section_series::hem, 23 * 11);
  section_table table;
  feenableexcept(FE_INVALID | FE_DIVBYZERO);
  read_section_table(section_series::hem, table);
  fedisableexcept(FE_INVALID | FE_DIVBYZERO);
  // The only report is the one error 62 of the missing record 24.
  EXPECT_EQ(recorded_errors(), std::vector<int>(1, 62));
  const float wy = table.modulus_y(24);
  EXPECT_TRUE(std::isnan(wy));
  // Every comparison with it fails, so no search takes row 24.
  EXPECT_FALSE(wy >= 0.0f);
  EXPECT_FALSE(wy <= 0.0f);
  EXPECT_FALSE(wy >= -1e30f);
  EXPECT_FALSE(std::isnan(table.modulus_y(23)));
}
