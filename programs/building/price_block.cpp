/*
 * Prices the formwork, concrete and steel of a group of members and prints the result as a mean
 * per position. price_parts has to run first, because the block prints the three parts it leaves
 * in the work values, next to the total price handed in by the caller.
 */
#include "price_block.h"

#include "building_arithmetic.h"
#include "building_listing.h"
#include "number_text.h"

// The quantities in the work values must be set before the call. Steel comes in kg but is priced
// per tonne, hence the division by 1000: 250 kg at 1500 Euro/t cost 375 Euro. The sum uses the
// parts as stored, so it agrees with what the block prints.
float price_parts(price_work_values& w, const unit_prices& prices, float steel_kg) {
  w.price_part_formwork = stored(wide(prices.price_formwork_m2) * w.price_qty_formwork);
  w.price_part_concrete = stored(wide(prices.price_concrete_m3) * w.price_qty_concrete);
  w.price_part_steel = stored(wide(prices.price_rebar_t) * steel_kg / 1000);
  return stored(wide(w.price_part_formwork) + w.price_part_concrete + w.price_part_steel);
}

// position_count is a divisor and must not be 0. Quantities and prices are passed as totals: 48 m2
// of formwork over 4 positions prints 12 m2.
void write_price_block(const std::string& price_db_title, const price_block_texts& texts,
                       const price_work_values& w, float steel_kg, float price,
                       float position_count) {
  // Every number is the mean of one member position.
  const auto per_position = [&](float value) { return stored(wide(value) / position_count); };
  listing_line(" ");
  // Cutting the title to 29 characters keeps the line at 64 characters, inside the rule of 66
  // below it; a shorter title is taken whole.
  listing_line("RICHTPREIS ORTBETON Preisdatenbank " + price_db_title.substr(0, 29));
  listing_line(std::string(66, '-'));
  listing_line(texts.heading);
  listing_line(std::string(66, '-'));
  listing_line(texts.quantity_label +
               using_text("######.## m2", per_position(w.price_qty_formwork)) +
               using_text("######.## m3", per_position(w.price_qty_concrete)) +
               using_text("######.## kg", per_position(steel_kg)));
  listing_line(texts.price_label + using_text("######.##   ", per_position(w.price_part_formwork)) +
               using_text("######.##   ", per_position(w.price_part_concrete)) +
               using_text("######.##   ", per_position(w.price_part_steel)) +
               using_text("#######.## Euro", per_position(price)));
  listing_line(" ");
}
