/*
 * Reads a section table with checked subscripts: a row or column out of range raises error 9 and
 * yields 0, and modulus_y turns to the derived array when the layout names no column.
 */
#include "section_table.h"

#include "runtime_error.h"

namespace {

bool row_in_table(int row) { return row >= 0 && row <= section_table_last_row; }

}  // namespace

float section_table::column(int c, int row) const {
  if (c < 0 || c > section_record_numbers_max || !row_in_table(row)) {
    raise_runtime_error(9);
    return 0;
  }
  return columns[static_cast<std::size_t>(c)][static_cast<std::size_t>(row)];
}

float section_table::modulus_y(int row) const {
  if (layout().modulus_y != 0) return column(layout().modulus_y, row);
  if (!row_in_table(row)) {
    raise_runtime_error(9);
    return 0;
  }
  return derived_modulus_y[static_cast<std::size_t>(row)];
}
