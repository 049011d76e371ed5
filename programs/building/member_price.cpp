// Quantities and guide price of one metre of storey height of all columns
// and walls, listed as the mean of one member position.
#include <string>

#include "building_arithmetic.h"
#include "member_design_runs.h"
#include "number_text.h"
#include "text_files.h"

namespace {

// Quantities (m2, m3, kg) and price parts of one metre of storey height.
struct member_price_work {
  float price_qty_formwork = 0;
  float price_qty_concrete = 0;
  // Steel before the allowance for laps and waste. The price is based on members_steel_kg, which
  // includes it.
  float price_qty_steel = 0;
  float price_part_formwork = 0;
  float price_part_concrete = 0;
  float price_part_steel = 0;
};

// The other columns count as one third edge columns and two thirds inner
// columns.
member_price_work member_quantities(building_values& b, const unit_prices& prices) {
  member_price_work w;
  const long double others = b.other_column_count;
  const long double walls = b.wall_count;
  // Edge columns enter with a third of their perimeter, 2 (sx + sy) / 3, inner columns with two
  // thirds and walls with the whole. Six columns of 0.30 x 0.30 m without walls give 2.4 + 4.8 =
  // 7.2 m2, and 7.56 m2 after the factor 1.05.
  const long double formwork =
      (wide(b.col_outer_sx_final) + b.col_outer_sy_final) * 2 / 3 * others +
      (wide(b.col_inner_sx_final) + b.col_inner_sy_final) * 2 * 2 / 3 * others +
      (wide(b.wall_sx_final) + b.wall_sy_final) * 2 * walls;
  w.price_qty_formwork = stored(formwork * 1.05);
  // Same weighting on the cross-sections: the six columns above give 0.18 + 0.36 = 0.54 m3 per
  // metre.
  const long double concrete = wide(b.col_outer_sx_final) * b.col_outer_sy_final / 3 * others +
                               wide(b.col_inner_sx_final) * b.col_inner_sy_final * 2 / 3 * others +
                               wide(b.wall_sx_final) * b.wall_sy_final * walls;
  w.price_qty_concrete = stored(concrete * 1.05);
  // Stirrups and longitudinal bars use the same thirds. The factor 1.05 is not applied here, as
  // the steel gets its own allowance below: 100 kg become 100 * 1.1 * 1.25 = 137.5 kg.
  w.price_qty_steel =
      stored((wide(b.col_outer_stirrup_kg) / 3 * others +
              wide(b.col_inner_stirrup_kg) * 2 / 3 * others + wide(b.wall_stirrup_kg) * walls) +
             (wide(b.col_outer_bar_kg) / 3 * others + wide(b.col_inner_bar_kg) * 2 / 3 * others +
              wide(b.wall_bar_kg) * walls));
  // Laps and waste.
  b.members_steel_kg = stored(wide(w.price_qty_steel) * 1.1 * 1.25);

  w.price_part_formwork = stored(wide(prices.price_formwork_m2) * w.price_qty_formwork);
  w.price_part_concrete = stored(wide(prices.price_concrete_m3) * w.price_qty_concrete);
  // The steel price is per tonne, so the kilograms are divided by 1000.
  w.price_part_steel = stored(wide(prices.price_rebar_t) * b.members_steel_kg / 1000);
  b.members_price =
      stored(wide(w.price_part_formwork) + w.price_part_concrete + w.price_part_steel);
  return w;
}

// Divides the totals by column_count, which therefore must not be zero. Steel is listed with laps
// and waste, so that quantity and price match.
void write_price_block(const building_values& b, const member_price_work& w,
                       const unit_prices& prices) {
  // Every number is the mean of one member position.
  const auto per_member = [&](float value) { return stored(wide(value) / b.column_count); };
  const auto line = [](const std::string& text) { write_line(result_channel, text); };
  line(" ");
  // Cuts the title to 29 characters, which keeps the line at 64, inside the ruler of 66. A shorter
  // title is printed whole.
  line("RICHTPREIS ORTBETON Preisdatenbank " + prices.price_db_title.substr(0, 29));
  line(std::string(66, '-'));
  line("Querschnitt     Schalung-  Beton-  BSt-  Gesamtpreis je 1m Stuetze");
  line(std::string(66, '-'));
  line("    Material" + using_text("######.## m2", per_member(w.price_qty_formwork)) +
       using_text("######.## m3", per_member(w.price_qty_concrete)) +
       using_text("######.## kg", per_member(b.members_steel_kg)));
  line("1.00 m Hoehe" + using_text("######.##   ", per_member(w.price_part_formwork)) +
       using_text("######.##   ", per_member(w.price_part_concrete)) +
       using_text("######.##   ", per_member(w.price_part_steel)) +
       using_text("#######.## Euro", per_member(b.members_price)));
  line(" ");
}

}  // namespace

void price_members(building_program& p) {
  // Must come first: besides its return value it sets members_steel_kg and members_price in the
  // building, and the block prints both.
  const member_price_work work = member_quantities(p.building, p.prices);
  write_price_block(p.building, work, p.prices);
}
