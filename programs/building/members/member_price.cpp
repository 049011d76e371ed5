// Quantities and guide price of one metre of storey height of all columns
// and walls, listed as the mean of one member position.
#include <string>

#include "building_arithmetic.h"
#include "member_design_runs.h"
#include "price_block.h"

namespace {

// Quantities (m2, m3, kg) and price parts of one metre of storey height.
using member_price_work = price_work_values;

// The other columns count as one third edge columns and two thirds inner
// columns.
member_price_work member_quantities(building_values& b, const unit_prices& prices) {
  member_price_work w;
  const long double others = b.other_column_count;
  const long double walls = b.wall_count;
  const long double formwork =
      (wide(b.col_outer_sx_final) + b.col_outer_sy_final) * 2 / 3 * others +
      (wide(b.col_inner_sx_final) + b.col_inner_sy_final) * 2 * 2 / 3 * others +
      (wide(b.wall_sx_final) + b.wall_sy_final) * 2 * walls;
  w.price_qty_formwork = stored(formwork * 1.05);
  const long double concrete = wide(b.col_outer_sx_final) * b.col_outer_sy_final / 3 * others +
                               wide(b.col_inner_sx_final) * b.col_inner_sy_final * 2 / 3 * others +
                               wide(b.wall_sx_final) * b.wall_sy_final * walls;
  w.price_qty_concrete = stored(concrete * 1.05);
  w.price_qty_steel =
      stored((wide(b.col_outer_stirrup_kg) / 3 * others +
              wide(b.col_inner_stirrup_kg) * 2 / 3 * others + wide(b.wall_stirrup_kg) * walls) +
             (wide(b.col_outer_bar_kg) / 3 * others + wide(b.col_inner_bar_kg) * 2 / 3 * others +
              wide(b.wall_bar_kg) * walls));
  // Laps and waste.
  b.members_steel_kg = stored(wide(w.price_qty_steel) * 1.1 * 1.25);

  b.members_price = price_parts(w, prices, b.members_steel_kg);
  return w;
}

}  // namespace

void price_members(building_program& p) {
  const member_price_work work = member_quantities(p.building, p.prices);
  write_price_block(p.prices.price_db_title,
                    {"Querschnitt     Schalung-  Beton-  BSt-  Gesamtpreis je 1m Stuetze",
                     "    Material", "1.00 m Hoehe"},
                    work, p.building.members_steel_kg, p.building.members_price,
                    p.building.column_count);
}
