/*
 * Looks up grade keys in row tables whose entries are indexes into the price numbers. The design
 * standard picks both the concrete and reinforcement tables and the key fields searched in them;
 * steel and timber use the same tables under either standard. The helpers write only on a match,
 * so an unlisted key keeps what the result held before.
 */
#include "grade_surcharges.h"

#include <span>

#include "grade_surcharge_tables.h"

namespace {

float number(const price_numbers& numbers, int k) { return numbers[static_cast<std::size_t>(k)]; }

void select_concrete(float class_key, std::span<const concrete_price_row> rows,
                     const price_numbers& numbers, grade_surcharges& chosen) {
  // The scan does not stop at a match, so of two rows with one key the later would win.
  for (const concrete_price_row& row : rows) {
    if (class_key == row.class_key) {
      chosen.concrete = number(numbers, row.surcharge_number);
      chosen.precast_concrete = number(numbers, row.precast_price_number);
    }
  }
}

void select_rebar(float steel_key, std::span<const rebar_price_row> rows,
                  const price_numbers& numbers, grade_surcharges& chosen) {
  for (const rebar_price_row& row : rows) {
    // Key 550 matches only the open row from 504 and takes P36 and P73; 450 lies below 504 and
    // needs its own row.
    const bool matches = row.and_above ? steel_key >= row.steel_key : steel_key == row.steel_key;
    if (matches) {
      chosen.rebar = number(numbers, row.surcharge_number);
      chosen.precast_rebar = number(numbers, row.precast_surcharge_number);
    }
  }
}

void select_grade(float grade_key, std::span<const grade_price_row> rows,
                  const price_numbers& numbers, float& surcharge) {
  for (const grade_price_row& row : rows) {
    if (grade_key == row.grade_key) surcharge = number(numbers, row.surcharge_number);
  }
}

}  // namespace

grade_surcharges select_grade_surcharges(const material_selection& materials,
                                         const price_numbers& numbers) {
  grade_surcharges chosen;
  if (materials.norm_code == norm_din_1045_88) {
    select_concrete(materials.concrete_class_b, concrete_price_rows_b, numbers, chosen);
    select_rebar(materials.rebar_key_b, rebar_price_rows_b, numbers, chosen);
  } else {
    select_concrete(materials.concrete_class_c, concrete_price_rows_c, numbers, chosen);
    select_rebar(materials.rebar_key_c, rebar_price_rows_c, numbers, chosen);
  }
  select_grade(materials.steel_key, steel_price_rows, numbers, chosen.steel);
  // Must precede the search, which overwrites it on a match: 207 keeps P89, 110 ends with P84.
  chosen.timber = number(numbers, timber_default_number);
  select_grade(materials.timber_key, timber_price_rows, numbers, chosen.timber);
  return chosen;
}
