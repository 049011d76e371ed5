/*
 * Sizes the bottom bars from the inner column's load: first the steel area, then the bar counts
 * from the column sides, then a diameter that supplies the area. The results stay in the program's
 * slab values. The column load, beta_s and pi_value must be set beforehand; check_punching sets
 * pi_value.
 */
#include "collapse_reinforcement.h"

#include <cmath>

#include "arithmetic.h"
#include "building_arithmetic.h"
#include "building_listing.h"
#include "number_text.h"

namespace {

// Bar diameters (mm) from the largest; a diameter takes the smallest one
// above it.
const struct {
  double diameter;
  const char* text;
} collapse_bar_diameters[] = {{40, "40"}, {32, "32"}, {28, "28"}, {25, "25"}, {20, "20"},
                              {16, "16"}, {14, "14"}, {12, "12"}, {10, "10"}};

// Bar spacing across a column, cm.
constexpr double collapse_bar_spacing = 25;

// Share of 1.15 times the inner column's load carried by the collapse
// reinforcement: a quarter, half in earthquake zones above 1.
constexpr double collapse_share = 0.25;
constexpr double collapse_share_quake = 0.5;

}  // namespace

float collapse_bar_count(float side) {
  // A 60 cm side gives 3.4, so 3 bars; a 20 cm side gives 1, raised to 2 below.
  const float count = stored(integer_part(wide(side) / collapse_bar_spacing + 1));
  return count < 2 ? 2.0F : count;
}

std::string collapse_bar_text_for(float diameter) {
  std::string text = "999";
  for (const auto& row : collapse_bar_diameters) {
    // The last match wins, so the table must stay sorted downwards: 15.6 ends at "16", while
    // exactly 16 ends at "20".
    if (diameter < row.diameter) text = row.text;
  }
  return text;
}

void write_collapse_reinforcement(building_program& p) {
  punching_values& c = p.punching;
  slab_working_values& s = p.slab;
  // These three assignments replace the column that an earlier punching check left in the shared
  // values.
  c.punch_load = std::fabs(s.col_load_inner);
  c.punch_cx = stored(wide(p.building.col_inner_sx) * 100);
  c.punch_cy = stored(wide(p.building.col_inner_sy) * 100);
  listing_line(" ");
  listing_line(" ");
  listing_line("KOLLAPSBEWEHRUNG  liegt unten auf allen Innen- und Rand- Stuetzen");
  listing_line(p.building.ruler_67);
  // beta_s in MN/m2 over 10 is kN/cm2.
  const double share = p.section.quake_zone > 1 ? collapse_share_quake : collapse_share;
  // 1000 kN with beta_s 500 gives 1000 * 1.15 / 50 * 0.25 = 5.75 cm2, or 11.5 cm2 at the higher
  // share.
  s.collapse_as = stored(wide(c.punch_load) * 1.15 / (wide(p.working.beta_s) / 10) * share);
  listing_line(
      using_text("Kollapsbewehrung auf Anschnitte verteilt erf =######.## cm2", s.collapse_as));
  // Bars running in Y are spread across the column's x side, hence the crossed names.
  s.collapse_bars_y = collapse_bar_count(c.punch_cx);
  s.collapse_bars_x = collapse_bar_count(c.punch_cy);
  // The smaller count sets the bar size, so either direction alone reaches the area. 5.75 cm2 over
  // 3 bars needs 15.6 mm; the factor 10 below turns cm into mm.
  const float bars = s.collapse_bars_x > s.collapse_bars_y ? s.collapse_bars_y : s.collapse_bars_x;
  const long double bar_area = wide(s.collapse_as) / bars;
  s.collapse_bar_d = stored(checked_pow(bar_area * 4 / p.section.pi_value, 0.5) * 10);
  s.collapse_bar_text = collapse_bar_text_for(s.collapse_bar_d);
  listing_line("Vorschlag # in Y-Richtung" + number_item(s.collapse_bars_y) + "o" +
               s.collapse_bar_text + " und in X-Richtung" + number_item(s.collapse_bars_x) + "o" +
               s.collapse_bar_text);
  listing_line(" ");
}
