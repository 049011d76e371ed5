#include "unit_prices.h"

#include "grade_surcharges.h"
#include "price_file.h"

namespace {

// factor x trade factor x price, formed left to right in extended precision
// and rounded once to the stored 32-bit value.
float price(float global_factor, float trade_factor, long double amount) {
  return static_cast<float>(static_cast<long double>(global_factor) * trade_factor * amount);
}

long double sum(float base, float surcharge) {
  return static_cast<long double>(base) + static_cast<long double>(surcharge);
}

}  // namespace

void load_unit_prices(const material_selection& materials, unit_prices& prices) {
  price_numbers p;
  read_price_file(p, prices.price_db_title);
  const grade_surcharges chosen = select_grade_surcharges(materials, p);

  // In-situ concrete work: global factor P1, trade factor P2.
  prices.price_formwork_m2 = price(p[1], p[2], p[4]);
  prices.price_concrete_m3 = price(p[1], p[2], sum(p[3], chosen.concrete));
  prices.price_rebar_t = price(p[1], p[2], sum(p[31], chosen.rebar));
  // Precast elements: trade factor P38; the piece price is the sum of its
  // two parts P39 and P41.
  prices.price_precast_piece = price(p[1], p[38], sum(p[39], p[41]));
  prices.price_precast_t = price(p[1], p[38], p[40]);
  prices.price_precast_m3 = price(p[1], p[38], chosen.precast_concrete);
  prices.price_precast_rebar_t = price(p[1], p[38], sum(p[68], chosen.precast_rebar));
  // Structural steel: trade factor P75.
  prices.price_steel_piece = price(p[1], p[75], p[77]);
  prices.price_steel_t = price(p[1], p[75], sum(p[76], chosen.steel));
  // Timber: trade factor P80.
  prices.price_timber_piece = price(p[1], p[80], p[82]);
  prices.price_timber_m3 = price(p[1], p[80], sum(p[81], chosen.timber));
}

void load_unit_prices(const material_selection& materials, unit_prices& prices,
                      input_faults& faults) {
  const std::size_t before = faults.found.size();
  gather_price_file_faults(faults);
  if (faults.found.size() != before) {
    prices = unit_prices{};
    return;
  }
  load_unit_prices(materials, prices);
}
