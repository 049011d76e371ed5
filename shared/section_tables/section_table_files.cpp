/*
 * Finds a layout or file record by linear search of the constant tables, and checks at compile
 * time that each fits the in-memory arrays.
 */
#include "section_table_files.h"

const section_layout_record& layout_record(section_layout layout) {
  for (const section_layout_record& record : section_layouts) {
    if (record.layout == layout) return record;
  }
  // Reached only by a value without a row; the first entry keeps the returned reference valid.
  return section_layouts.front();
}

const section_table_file& table_file(section_series series) {
  for (const section_table_file& file : section_table_files) {
    if (file.series == series) return file;
  }
  return section_table_files.front();
}

// Every file fits the in-memory table: rows up to 25, columns up to 11.
static_assert([] {
  for (const section_table_file& file : section_table_files) {
    if (file.record_count > section_table_last_row) return false;
  }
  for (const section_layout_record& layout : section_layouts) {
    if (layout.numbers_per_record > section_record_numbers_max) return false;
  }
  return true;
}());
