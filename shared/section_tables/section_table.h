// One steel section table in memory, as read from its file: 32-bit values
// per column and row, plus the section modulus Wy derived for the
// wide-flange layout. Only rows 1 to n (n = the file's record count) are
// filled by reading; row 0 and the rows above n stay 0.
//
// A row whose record could not be read keeps 0 in its columns; in the
// wide-flange layout its Wy is then not a number (quiet NaN), so that every
// comparison with it fails and no search takes it.
#pragma once

#include <array>

#include "section_table_files.h"

struct section_table {
  section_series series = section_series::narrow_i;

  // columns[c][k]: column c (1 to 11) of row k (0 to 25); column 0 is never
  // filled and stands for a value the layout does not hold.
  std::array<std::array<float, section_table_last_row + 1>, section_record_numbers_max + 1>
      columns{};
  // Wy in cm3 derived for the wide-flange rows 1 to n: Iy / abs(fibre
  // distance 1), evaluated in long double and stored once as a 32-bit value.
  std::array<float, section_table_last_row + 1> derived_modulus_y{};

  // Column c (1 to 11) of row k (0 to 25); any other index is run-time
  // error 9 (subscript out of range) and reads as 0.
  float column(int c, int row) const;

  const section_table_file& file() const { return table_file(series); }
  const section_layout_record& layout() const { return layout_record(file().layout); }

  float designation_number(int row) const { return column(layout().designation_number, row); }
  float section_area(int row) const { return column(layout().section_area, row); }  // cm2
  float inertia_y(int row) const { return column(layout().inertia_y, row); }        // cm4
  // cm3: derived for the wide-flange layout, the file's column otherwise.
  float modulus_y(int row) const;
  // Wide-flange layout only (0 for the others), cm, signed.
  float edge_distance_1(int row) const { return column(layout().edge_distance_1, row); }
  float edge_distance_2(int row) const { return column(layout().edge_distance_2, row); }
  float fibre_distance_1(int row) const { return column(layout().fibre_distance_1, row); }
  float fibre_distance_2(int row) const { return column(layout().fibre_distance_2, row); }
};
