#include "read_section_table.h"

#include <cmath>
#include <limits>

#include "runtime_error.h"
#include "text_files.h"

namespace {

// One read statement: the record's numbers in column order into row k. The
// statement is abandoned at the first number whose read raised an error.
void read_record(int numbers_per_record, int row, section_table& table) {
  for (int c = 1; c <= numbers_per_record; ++c) {
    const long errors_before = runtime_errors().raised_count;
    const float value = input_number(section_table_file_number);
    if (runtime_errors().raised_count != errors_before) return;
    table.columns[static_cast<std::size_t>(c)][static_cast<std::size_t>(row)] = value;
  }
}

// Wy = Iy / abs(fibre distance 1), cm4 / cm = cm3. Without a fibre distance
// the modulus is undefined: a row left at 0 (0 / 0) and a record cut before
// its fibre distance both get a quiet NaN, which fails every comparison, so
// that no search takes the row. The division by zero is never carried out.
float derived_modulus(const section_table& table, int row) {
  const long double inertia = table.inertia_y(row);
  const long double fibre = std::fabs(static_cast<long double>(table.fibre_distance_1(row)));
  if (fibre == 0) return std::numeric_limits<float>::quiet_NaN();
  return static_cast<float>(inertia / fibre);
}

}  // namespace

void read_section_table(section_series series, section_table& table) {
  table = section_table{};
  table.series = series;
  const section_table_file& file = table.file();
  const section_layout_record& layout = table.layout();
  open_file(file.name, file_mode::reading, section_table_file_number);
  for (int k = 1; k <= file.record_count; ++k) {
    read_record(layout.numbers_per_record, k, table);
    if (layout.modulus_y == 0) {
      table.derived_modulus_y[static_cast<std::size_t>(k)] = derived_modulus(table, k);
    }
  }
  close_file(section_table_file_number);
}
