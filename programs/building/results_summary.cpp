/*
 * Prints the closing summary of the building and brings its derived values up to date on the way.
 * The sections share the building values and depend on their order: areas and heights come first,
 * then slab weights and loads, then the prices of slabs and members, which multiply by area and
 * height, and last the totals that add those prices up. Leaving out or moving a section can
 * therefore change numbers printed further down, not just the layout.
 */
#include "results_summary.h"

#include <string>

#include "building_arithmetic.h"
#include "building_dimensions.h"
#include "building_listing.h"
#include "number_text.h"
#include "overview_rows.h"

namespace {

const std::string filler = "   ";

float larger(float x, float y) { return x >= y ? x : y; }

// The empty marks keep the axis rows free of correction notes, since this is a list of results.
// The plan dimensions are derived here because the later sections work with the building's area.
void write_axes(building_values& b) {
  listing_line(filler);
  listing_line("GEBAEUDEMODELL  MIT  FLACHDECKEN   E R G E B N I S S E");
  listing_line(b.ruler_67);
  listing_line(filler);
  write_axis_rows(b, corrected_inputs{});
  derive_plan_dimensions(b);
  listing_line(filler);
}

// Besides printing, each section row stores its area in the building values. Without walls the
// wall row is skipped and wall_area keeps its earlier value.
void write_member_sections(building_values& b) {
  listing_line("Ergebnissdaten STUETZEN Querschnitte");
  write_section_row("Aussen Stuetzen ", '1', b.col_outer_sx_final, b.col_outer_sy_final,
                    b.col_outer_area, false);
  write_section_row("Innen Stuetzen  ", '2', b.col_inner_sx_final, b.col_inner_sy_final,
                    b.col_inner_area, false);
  if (has_walls(b)) {
    write_section_row("Innen Waende    ", '3', b.wall_sx_final, b.wall_sy_final, b.wall_area,
                      false);
  }
  listing_line(std::string(66, '-'));
  // With walls, these alone are named as stabilising and the other columns as carrying vertical
  // load; without walls all columns are named as stabilising.
  if (has_walls(b)) {
    listing_line("Stabilisierung des Gebaeudes erfolgt ueber     " + number_item(b.wall_count) +
                 "WAENDE");
    listing_line("Vertikaler Lastabtrag erfolgt ueber weitere ca." +
                 number_item(b.other_column_count) + "STUETZEN");
  } else {
    listing_line("Stabilisierung des Gebaeudes erfolgt ueber" + number_item(b.column_count) +
                 "STUETZEN");
  }
  listing_line(filler);
}

// Height and volume are derived before the dimension rows print them, and the member prices use
// the height again. For the floor area, a plan of 300 m2 with 3 upper floors gives 300 x (3 + 1) =
// 1200 m2, the divisor of the key figures per m2.
void write_heights(building_values& b) {
  write_height_rows(b, corrected_inputs{});
  derive_height_and_volume(b);
  listing_line(filler);
  // The floor area counts the slabs over EG and OG, not the one over DG.
  b.floor_area_total = stored(wide(b.building_area) * (wide(b.og_count) + 1));
  write_dimension_rows(b);
  listing_line(filler);
}

// One footing row: x, y, their area, then the height; the plan width the
// section plot draws is the larger side.
void write_footing_row(const std::string& label, float x, float y, float h, float* plot_width) {
  std::string text = using_text(label + "######.## m", x) + using_text("       ######.## m", y) +
                     using_text("       ######.## m2", stored(wide(x) * y));
  // A null pointer means that no plot width is wanted, as for the wall footings. For a footing of
  // 1.80 m by 2.40 m the stored width is 2.40 m.
  if (plot_width != nullptr) *plot_width = larger(x, y);
  listing_line(text + using_text(" ####.## m", h));
}

// An allowable soil pressure of 0 means a building without footings. The section is then left out
// and the plot widths stay unchanged. The test uses the allowable value, while the row prints the
// one that was entered.
void write_footings(building_values& b) {
  if (b.soil_pressure_allow == 0) return;
  listing_line("Ergebnissdaten FUNDAMENTE");
  listing_line(using_text("Zul. Bodenpressung DIN 1054 / DIN EN 1997#####.## kN/m2",
                          b.soil_pressure_entered));
  // The first size of each footing isn't tied to the X axis: when the width governs the load
  // direction it lies in Y. The values keep their order and only the heading changes, so a change
  // to one needs the other.
  listing_line(b.load_direction == load_direction_width
                   ? "Fundamente   in Y - Richtung   in X - Richtung   Flaeche    Hoehe"
                   : "Fundamente   in X - Richtung   in Y - Richtung   Flaeche    Hoehe");
  listing_line("----------------=-----------------=-------------------------------");
  write_footing_row("Aussen  ", b.footing_outer_x, b.footing_outer_y, b.footing_outer_h,
                    &b.footing_outer_max);
  write_footing_row("Innen   ", b.footing_inner_x, b.footing_inner_y, b.footing_inner_h,
                    &b.footing_inner_max);
  if (has_walls(b)) {
    write_footing_row("Waende  ", b.footing_wall_x, b.footing_wall_y, b.footing_wall_h, nullptr);
  }
  listing_line(filler);
}

// The slab over EG is always listed, the one over OG only with upper floors and the one over DG
// only with a top storey height above 0. A thickening row appears only where its depth is above 0.
void write_slabs(building_values& b) {
  const bool og = b.og_count > 0;
  const bool dg = b.storey_h_dg > 0;
  listing_line("Ergebnissdaten DECKEN");
  listing_line(using_text("Deckenhoehe  H  EG###.## m", b.slab_h_result_eg));
  if (b.slab_hv_eg > 0) write_thickening_row("EG", b.slab_hv_eg, b.head_bv_eg);
  if (og) listing_line(using_text("Deckenhoehe  H  OG###.## m", b.slab_h_result_og));
  if (og && b.slab_hv_og > 0) write_thickening_row("OG", b.slab_hv_og, b.head_bv_og);
  if (dg) listing_line(using_text("Deckenhoehe  H  DG###.## m", b.slab_h_result_dg));
  if (dg && b.slab_hv_dg > 0) write_thickening_row("DG", b.slab_hv_dg, b.head_bv_dg);
  listing_line(filler);
  listing_line("Ergebniss Decken LASTEN");
  listing_line("               Eigengewicht      Ausbaulast        Nutzlast");
  // The self weight is computed anew from the resulting thickness, so that it matches the designed
  // slab: 0.22 m x 25 gives 5.50 kN/m2. This comes before write_loads derives the slab totals.
  b.slab_self_eg = stored(wide(b.slab_h_result_eg) * 25);
  write_slab_load_row("EG", b.slab_self_eg, b.finish_eg, b.live_eg, false);
  if (og) {
    b.slab_self_og = stored(wide(b.slab_h_result_og) * 25);
    write_slab_load_row("OG", b.slab_self_og, b.finish_og, b.live_og, false);
  }
  // Without this storey slab_self_dg isn't touched and may still hold an earlier value, so readers
  // should test storey_h_dg first.
  if (dg) {
    b.slab_self_dg = stored(wide(b.slab_h_result_dg) * 25);
    write_slab_load_row("DG", b.slab_self_dg, b.finish_dg, b.live_dg, false);
  }
  listing_line(filler);
}

void write_loads(building_values& b, float quake_zone) {
  if (has_additional_loads(b)) write_additional_load_rows(b, corrected_inputs{});
  listing_line(using_text("Der globale TRENNWANDZUSCHLAG fuer EG und OG betraegt###.## kN/m2",
                          b.partition_load));
  listing_line(filler);
  listing_line("Zusammenfassung Deckenlasten aus Ergebnissdaten");
  // The totals are derived just before they are printed, after write_slabs has renewed the self
  // weights.
  derive_slab_totals(b);
  listing_line(using_text("Gesamtlast Decke ueber EG#####.## kN/m2", b.slab_total_eg));
  if (b.og_count > 0) {
    listing_line(using_text("Gesamtlast Decke ueber OG#####.## kN/m2", b.slab_total_og));
  }
  if (b.storey_h_dg > 0) {
    listing_line(using_text("Gesamtlast Decke ueber DG#####.## kN/m2", b.slab_total_dg));
  }
  listing_line(filler);
  listing_line(using_text("Binnenland WINDLAST q betraegt###.## kN/m2", b.wind_qk) +
               " fuer Windzone" + number_item(b.wind_zone));
  // Zone 0 is a valid zone and still prints its equivalent force; only a negative value leaves the
  // earthquake lines out.
  if (quake_zone >= 0) {
    listing_line(filler);
    listing_line("Ersatzlasten nach DIN 4149 / DIN EN 1998 fuer ERDBEBENZONE" +
                 number_item(quake_zone));
    listing_line(using_text("Gesamterdbeben Ersatzkraft#########.## kN in jeder Richtung",
                            b.quake_force_total));
  }
  listing_line(filler);
  listing_line(filler);
}

// Prices and steel are stored per m2 of slab and multiplied by the plan area. The slab over OG
// counts once per upper floor: 100 Euro/m2 on 300 m2 with 3 floors gives 90000 Euro.
void write_slab_prices(building_values& b) {
  listing_line("Richtwert Kalkulationsdaten DECKEN");
  listing_line("----------------------------------");
  const long double area = b.building_area;
  const float price_eg = stored(wide(b.slab_price_m2_eg) * area);
  // The slab over EG assigns the totals instead of adding to them, so a second run of the summary
  // starts afresh and doesn't count slabs twice. The other slabs are added afterwards.
  b.slab_price_total = price_eg;
  b.slab_steel_total = stored(wide(b.slab_steel_kg_m2_eg) * area);
  listing_line(using_text("Komplettpreis der Decke ueber EG  ############, Euro", price_eg));
  if (b.og_count > 0) {
    const float price_og = stored(wide(b.slab_price_m2_og) * area * b.og_count);
    b.slab_steel_total =
        stored(wide(b.slab_steel_total) + wide(b.slab_steel_kg_m2_og) * area * b.og_count);
    b.slab_price_total = stored(wide(b.slab_price_total) + price_og);
    listing_line(using_text("Komplettpreis der Decken ueber OG ############, Euro", price_og));
  }
  if (b.storey_h_dg > 0) {
    const float price_dg = stored(wide(b.slab_price_m2_dg) * area);
    b.slab_price_total = stored(wide(b.slab_price_total) + price_dg);
    b.slab_steel_total = stored(wide(b.slab_steel_total) + wide(b.slab_steel_kg_m2_dg) * area);
    listing_line(using_text("Komplettpreis der Decke ueber DG  ############, Euro", price_dg));
  }
  listing_line("----------------------------------------------------");
  listing_line(
      using_text("Komplettpreis aller Decken       #############, Euro", b.slab_price_total));
  // The steel total stays in kg in the building values; only the printed figure is turned into
  // tonnes.
  listing_line(using_text("dabei BSt Bedarf aller Decken    #############, t",
                          stored(wide(b.slab_steel_total) / 1000)));
  listing_line(filler);
}

void write_member_prices(building_values& b) {
  if (has_walls(b)) {
    listing_line("Richtwert Kalkulationsdaten STUETZEN und WAENDE");
    listing_line("-----------------------------------------------");
  } else {
    listing_line("Richtwert Kalkulationsdaten STUETZEN");
    listing_line("------------------------------------");
  }
  // members_price and members_steel_kg act as values per metre of building height: 500 Euro at a
  // height of 12 m gives 6000 Euro. The height must be the one derived in write_heights.
  b.members_price_total = stored(wide(b.members_price) * b.building_height);
  b.members_steel_total = stored(wide(b.members_steel_kg) * b.building_height);
  listing_line(
      using_text("Komplettpreis aller Stuetzungen  #############, Euro", b.members_price_total));
  listing_line(using_text("dabei BSt Bedarf aller Stuetzen  #############, t",
                          stored(wide(b.members_steel_total) / 1000)));
  listing_line(filler);
}

// Unlike slabs and members, the footings are already priced as a whole, so nothing is multiplied
// or stored here. The test matches the one in write_footings, so both footing sections appear or
// are missing together.
void write_footing_prices(const building_values& b) {
  if (b.soil_pressure_allow == 0) return;
  listing_line("Richtwert Kalkulationsdaten FUNDAMENTE");
  listing_line("--------------------------------------");
  listing_line(
      using_text("Komplettpreis aller Fundamente   #############, Euro", b.footings_price));
  listing_line(using_text("dabei BSt Bedarf aller Fundamente#############, t",
                          stored(wide(b.footings_steel_kg) / 1000)));
  listing_line(filler);
}

// Needs the totals that the slab and member price sections have just stored. The footing amounts
// are added without a test of the soil pressure, so a building without footings relies on both
// being 0.
void write_building_totals(building_values& b) {
  b.building_price_total =
      stored(wide(b.slab_price_total) + b.members_price_total + b.footings_price);
  b.building_steel_total =
      stored(wide(b.slab_steel_total) + b.members_steel_total + b.footings_steel_kg);
  listing_line(filler);
  listing_line("Summe Kalkulationsdaten komplettes GEBAEUDE");
  listing_line("-------------------------------------------");
  listing_line(
      using_text("Komplettpreis Rohbau             #############, Euro", b.building_price_total));
  listing_line(using_text("beruecksichtigt dabei BSt        #############, t",
                          stored(wide(b.building_steel_total) / 1000)));
  listing_line(filler);
  // Floor area and volume are divisors and must not be 0. For example, 600000 Euro over 1200 m2
  // gives 500 Euro per m2, and over 4000 m3 it gives 150 Euro per m3. The steel figures below use
  // kg, not the tonnes of the line above.
  listing_line(using_text("Kenndaten Preis ######.#0 Euro je m2 #####.#0 Euro je m3",
                          stored(wide(b.building_price_total) / b.floor_area_total),
                          stored(wide(b.building_price_total) / b.building_volume)));
  listing_line(using_text("Kenndaten BSt   ######.#0 kg   je m2 #####.#0 kg   je m3",
                          stored(wide(b.building_steel_total) / b.floor_area_total),
                          stored(wide(b.building_steel_total) / b.building_volume)));
  listing_line(filler);
  if (b.soil_pressure_allow == 0) listing_line("Richtpreis OHNE Fundamentierung!");
}

}  // namespace

void write_results_summary(building_program& p) {
  building_values& b = p.building;
  write_axes(b);
  write_member_sections(b);
  write_heights(b);
  write_footings(b);
  write_slabs(b);
  write_loads(b, p.section.quake_zone);
  listing_line("RICHWERT KALKULATION ROHBAU TRAGWERK");
  listing_line(b.ruler_67);
  listing_line(filler);
  write_slab_prices(b);
  write_member_prices(b);
  write_footing_prices(b);
  write_building_totals(b);
}
