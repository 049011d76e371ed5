#include "wall_price.h"

#include <string>

#include "number_text.h"
#include "text_files.h"
#include "wall_arithmetic.h"

namespace {

// Extra for waste and cutting of formwork and concrete.
constexpr double quantity_extra = 1.05;
// kg of steel per cm2 of bar section and metre of length.
constexpr double steel_kg_per_cm2_m = 0.785;
// Extras of the reinforcing steel for laps and for cutting and waste.
constexpr double lap_factor = 1.1;
constexpr double waste_factor = 1.25;

void line(const std::string& text) { write_line(result_channel, text); }

}  // namespace

void compute_wall_price(wall_values& w, const unit_prices& prices) {
  const long double h = w.height_h;
  const long double h1 = w.foot_height_h1;
  const long double l1 = w.toe_length_l1;
  const long double d = w.wall_thickness_d;
  const long double l2 = w.heel_length_l2;

  // Formwork: both faces of the stem and the base slab's edges.
  w.formwork_area_m2 = stored(l1 + d + l2 + 2 * h);
  w.formwork_area_m2 = stored(wide(w.formwork_area_m2) * quantity_extra);
  // Concrete: the stem over the full height, the slab under toe and heel.
  w.concrete_volume_m3 = stored(h1 * (l1 + l2) + d * h);
  w.concrete_volume_m3 = stored(wide(w.concrete_volume_m3) * quantity_extra);
  // Steel: both faces of stem, spurs and the surrounding corner bars with
  // their anchorage lengths; the corner diagonals once.
  w.rebar_weight_kg = stored(wide(w.wall_vertical_area) * (h + d + 0.2) * 2 * steel_kg_per_cm2_m);
  w.rebar_weight_kg =
      stored(wide(w.rebar_weight_kg) +
             wide(w.spur_horizontal_area) * (l1 + d + l2 + h1 + 0.2) * 2 * steel_kg_per_cm2_m);
  w.rebar_weight_kg = stored(wide(w.rebar_weight_kg) + wide(w.corner_distribution_area) *
                                                           (l1 + d + l2 + h1 + h + d + 0.4) * 2 *
                                                           steel_kg_per_cm2_m);
  w.rebar_weight_kg =
      stored(wide(w.rebar_weight_kg) +
             wide(w.corner_diagonal_area) * ((h1 + d) * 1.4 + 0.6) * steel_kg_per_cm2_m);
  w.rebar_weight_kg = stored(wide(w.rebar_weight_kg) * lap_factor * waste_factor);

  w.formwork_cost = stored(wide(prices.price_formwork_m2) * w.formwork_area_m2);
  w.concrete_cost = stored(wide(prices.price_concrete_m3) * w.concrete_volume_m3);
  w.rebar_cost = stored(wide(prices.price_rebar_t) * w.rebar_weight_kg / 1000);
  w.wall_price_per_m = stored(wide(w.formwork_cost) + w.concrete_cost + w.rebar_cost);
}

void write_wall_price(const wall_values& w, const unit_prices& prices) {
  const std::string ruler(66, '-');
  // A wall without stem is refused before the statics, and the statics
  // never thicken the base slab up to the wall height; a stem height not
  // above 0 would still list no price per m2 rather than divide by it.
  const long double stem_height = wide(w.height_h) - wide(w.foot_height_h1);
  const float price_per_m2 = stem_height > 0 ? stored(wide(w.wall_price_per_m) / stem_height) : 0;
  line(" ");
  line("RICHTPREIS ORTBETON Preisdatenbank " + prices.price_db_title.substr(0, 29));
  line(ruler);
  line("Querschnitt     Schalung- Beton-   BSt-   Gesamtpreis  pro m2 Wand");
  line(ruler);
  line("     Material" + using_text("#####.## m2", w.formwork_area_m2) +
       using_text("###.## m3", w.concrete_volume_m3) +
       using_text("#####.## kg", w.rebar_weight_kg));
  line("1.00 m Laenge " + using_text("######.##", w.formwork_cost) +
       using_text("######.##", w.concrete_cost) + using_text("######.##", w.rebar_cost) +
       using_text("######.##", w.wall_price_per_m) + using_text("########.##", price_per_m2));
}

void wall_price_estimate(retaining_wall_program& program) {
  compute_wall_price(program.wall, program.prices);
  write_wall_price(program.wall, program.prices);
}
