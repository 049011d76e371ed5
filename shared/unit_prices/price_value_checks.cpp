/*
 * Walks the table of number kinds and judges each cleanly read number by its kind. Factors and
 * prices are tested alone, while a surcharge is tested only as a sum with the base number its row
 * names. Faults are appended to the caller's list and the walk goes on, so one pass gathers them
 * all.
 */
#include "price_value_checks.h"

#include "price_number_kinds.h"
#include "refusal_texts.h"
#include "typed_value_checks.h"
#include "value_line_check.h"
#include "written_decimal.h"

namespace {

const labelled_number& number(const read_price_numbers& numbers, int k) {
  return numbers[static_cast<std::size_t>(k)];
}

void check_not_negative(const std::string& file_name, const labelled_number& typed,
                        price_number_kind kind, input_faults& faults) {
  if (!(typed.value < 0)) return;  // an exact -0 is 0
  add_value_fault(faults, file_name, typed,
                  kind == price_number_kind::factor ? "ein Preisfaktor darf nicht negativ sein"
                                                    : "ein Preis darf nicht negativ sein");
}

// A base price below 0 is refused on its own line; its surcharges are then
// not judged against it.
void check_surcharged_price(const std::string& file_name, const labelled_number& base,
                            const labelled_number& surcharge, input_faults& faults) {
  if (!base.read_cleanly || base.value < 0) return;
  // Decimal addition keeps float rounding from pushing a sum of exactly 0 below it. Base 120 with
  // surcharge -120 gives 0 and passes; with -130 it gives -10 and is a fault.
  const written_decimal price = decimal(base.value) + decimal(surcharge.value);
  if (!(price < written_decimal{})) return;
  add_line_fault(
      faults, file_name, base,
      refused_value_text(base.value) + " mit Zuschlag " + refused_value_text(surcharge.value) +
          " aus " + line_and_label(surcharge.line_number, surcharge.label) + " ergibt den Preis " +
          refused_value_text(stored_value(price)) + " - ein Preis darf nicht negativ sein");
}

}  // namespace

void gather_price_value_faults(const std::string& file_name, const read_price_numbers& numbers,
                               input_faults& faults) {
  for (const price_number_kind_row& row : price_number_kinds) {
    for (int k = row.first; k <= row.last; ++k) {
      const labelled_number& typed = number(numbers, k);
      // Covers the number itself; for a surcharge, the base is tested separately in
      // check_surcharged_price.
      if (!typed.read_cleanly) continue;
      switch (row.kind) {
        case price_number_kind::not_used:
          break;
        case price_number_kind::surcharge:
          // P5 to P30 are each added to P3, so one low base can collect several faults on its
          // line, gathered after any fault of P4.
          check_surcharged_price(file_name, number(numbers, row.base_number), typed, faults);
          break;
        case price_number_kind::factor:
        case price_number_kind::base_price:
        case price_number_kind::piece_price:
        case price_number_kind::weight_price:
          check_not_negative(file_name, typed, row.kind, faults);
          break;
      }
    }
  }
}
