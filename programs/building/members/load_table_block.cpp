/*
 * Writes one load block straight to the result channel, with fixed-width number fields that keep
 * the three member columns aligned from row to row.
 */
#include "load_table_block.h"

#include "number_text.h"
#include "text_files.h"

void write_load_table_block(const std::string& heading, const std::array<load_table_row, 3>& rows,
                            const std::string& wall_unit, bool closing_rule) {
  write_line(result_channel, heading);
  for (const load_table_row& row : rows) {
    // wall_unit becomes part of the number template, so it should hold plain letters only.
    write_line(result_channel, row.label + using_text(" #######.##   ", row.edge) +
                                   using_text(" #######.##   ", row.inner) +
                                   using_text(" #######.##  " + wall_unit, row.wall));
  }
  if (closing_rule) write_line(result_channel, std::string(66, '-'));
}
