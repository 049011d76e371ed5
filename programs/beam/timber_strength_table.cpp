/*
 * Two linear searches pick the strength row, first by the given key, then by the fallback's; the
 * name follows the row's key, so an unknown key gets the fallback's name too.
 */
#include "timber_strength_table.h"

#include "material_grade_tables.h"

const timber_strength_row& timber_strength_of(float timber_key) {
  for (const timber_strength_row& row : timber_strength_table) {
    if (row.key == timber_key) return row;
  }
  for (const timber_strength_row& row : timber_strength_table) {
    if (row.key == timber_default_row.key) return row;
  }
  return timber_strength_table.front();  // not reached: the fallback grade has a row
}

const char* timber_grade_name(const timber_strength_row& row) {
  float key = row.key;
  return row_of_key(key, timber_grade_table, timber_default_row).name;
}
