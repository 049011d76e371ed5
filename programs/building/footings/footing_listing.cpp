/*
 * Turns a designed footing into its block of fixed-width German text, and the totals of all
 * footings into a price block. The block runs from dimensions, loads and pressures to moments,
 * reinforcement and punching, each part reading the same footing values and changing none of them.
 * It therefore has to be written after the plan and thickness loops have ended. The only
 * arithmetic here forms printed limits, design values and unit changes.
 */
#include "footing_listing.h"

#include <cmath>
#include <string>

#include "building_arithmetic.h"
#include "building_listing.h"
#include "ground_punching.h"
#include "number_text.h"
#include "price_block.h"
#include "text_files.h"

namespace {

std::string less_or_greater(bool less) { return less ? "  <  zul. =" : "  >  zul. ="; }

// The three case names are padded to 16 characters in design_single_footing. With fields of 17, 17
// and 13 characters a row is 63 wide, the length of the rule under the table heading, so a name of
// another length shifts its row.
std::string load_case_row(const std::string& name, float n, float h, float m) {
  return name + using_text("######.## kN     ", n) + using_text("######.## kN     ", h) +
         using_text("######.## kNm", m);
}

// "AS-Y =    5.00 cm2  Vorschlag : AS-Y = 11 o 12 / 15 =  12.44 cm2"
std::string steel_row(const std::string& axis, float as, float count, float diameter,
                      float provided) {
  // The diameter is held in cm and printed in mm: 1.2 becomes 12. The 15 is fixed text, not a
  // value of the footing, so it has to agree with the spacing the bar proposal works with.
  return "AS-" + axis + " =" + using_text("####.## cm2", as) + "  Vorschlag : AS-" + axis + " =" +
         using_text("###", count) + " o" + using_text("###", stored(wide(diameter) * 10)) +
         " / 15 =" + using_text("####.##", provided) + " cm2";
}

void write_dimensions(const building_values& b, const single_footing_values& f) {
  // Only the heading depends on the direction; the number columns below stay side a first, then
  // side b.
  listing_line(b.load_direction == load_direction_width
                   ? "Systemabmessungen     in Y - Richtung      in X - Richtung"
                   : "Systemabmessungen     in X - Richtung      in Y - Richtung");
  listing_line("-------------------------=--------------------=-----------");
  listing_line(using_text("Stuetzenbreite     ######.## m", f.footing_col_a) +
               using_text("          ######.## m", f.footing_col_b));
  listing_line(using_text("Fundamentlaenge    ######.## m", f.footing_a) +
               using_text("          ######.## m", f.footing_b));
  // The remark follows a raised thickness only. Enlarging the plan does not set footing_corrected,
  // so a larger a or b appears without a remark.
  listing_line(
      using_text("Fundamentdicke     ######.## m", f.footing_h) +
      (f.footing_corrected == footing_raised_code ? " --> Korrigierter Eingabewert!" : " "));
  // The 50 m in the text is footing_plan_bound times the step, 1000 x 0.05 m, and the 10 m of the
  // next warning is footing_thickness_bound, 200 x 0.05 m. Both are literal, so a changed bound or
  // step needs a changed text.
  if (f.plan_bound_reached) {
    listing_line("*** Sohldrucknachweis nicht erfuellt: Fundamentlaenge um 50 m vergroessert ***");
  }
  if (f.thickness_bound_reached) {
    listing_line(
        "*** Biege- oder Durchstanznachweis nicht erfuellt: Fundamentdicke um 10 m erhoeht ***");
  }
  if (f.bars_bound_reached) {
    listing_line("*** Bewehrungsvorschlag nicht erfuellt: mehr als 10000 Staebe zugefuegt ***");
  }
  listing_line("");
}

void write_loads(const single_footing_values& f) {
  listing_line("Lastfall               Vk               Hk               Mk");
  listing_line(std::string(63, '-'));
  listing_line(load_case_row(f.footing_case_names[0], f.footing_ng, f.footing_hg, f.footing_mg));
  listing_line(load_case_row(f.footing_case_names[1], f.footing_nq, f.footing_hq, f.footing_mq));
  listing_line(
      load_case_row(f.footing_case_names[2], f.footing_nsum, f.footing_hsum, f.footing_msum));
  // The weight gets its own line because the total row above holds only the permanent and live
  // loads, without it.
  listing_line("Fundament EG    " + using_text("######.## kN", f.footing_weight));
  listing_line(" ");
  listing_line("Lastausmitten ");
  listing_line(std::string(14, '-'));
  // Both eccentricities include the footing weight. Up to a / 6 the joint stays closed under
  // permanent load; up to a / 3 it may open as far as the middle under total load. For a = 1.80 m
  // the limits are 0.30 m and 0.60 m.
  listing_line(f.footing_case_names[0] + " E  = " + using_text("####.## m", f.footing_e_g) +
               "  <  zul. E  = " + using_text("####.## m", stored(wide(f.footing_a) / 6)));
  listing_line(f.footing_case_names[2] + " E  = " + using_text("####.## m", f.footing_e_t) +
               "  <  zul. E  = " + using_text("####.## m", stored(wide(f.footing_a) / 3)));
  listing_line(" ");
}

void write_pressures(const single_footing_values& f) {
  listing_line("Spannungsverteilung DIN 1054 / DIN EN 1997");
  listing_line(std::string(42, '-'));
  // This pressure includes the footing weight and acts on the length reduced by twice the
  // eccentricity, whereas the edge pressures below come from the column load alone.
  listing_line("Sohlpressung k = " + using_text("######.## kN/m2", f.footing_sigma) +
               less_or_greater(f.footing_sigma < f.footing_allow) +
               using_text("######.## kN/m2", f.footing_allow));
  // The same factor 1.3 stands in footing_plan_fails; the two must change together, or the listing
  // shows another limit than the one the plan was sized for. An allowable 200 kN/m2 gives 260
  // kN/m2.
  const long double edge_limit = 1.3 * wide(f.footing_allow);
  listing_line("Max. S k       = " + using_text("######.## kN/m2", f.footing_sigma_max) +
               less_or_greater(std::fabs(wide(f.footing_sigma_max)) < edge_limit) +
               using_text("######.## kN/m2", stored(edge_limit)));
  // A gaping joint has a triangular pressure block, which prints as 0 here.
  listing_line("Min. S k       = " + using_text("######.## kN/m2", f.footing_sigma_min));
  listing_line(" ");
}

void write_moments(const building_program& p, const single_footing_values& f) {
  const long double factor = p.strip.design_load_factor;
  const bool y_first = p.building.load_direction == load_direction_width;
  listing_line("Bemessungsmomente charakt. Werte - design Werte");
  listing_line(std::string(47, '-'));
  // The letter names the direction in which the bars run, not the axis of rotation: footing_m_a
  // bends the cantilever along a and is covered by the bars along a.
  listing_line(std::string(y_first ? "M-Y  = " : "M-X  = ") +
               using_text("       ######.## kNm", f.footing_m_a) +
               using_text("       ######.## kNm", stored(wide(f.footing_m_a) * factor)));
  listing_line(std::string(y_first ? "M-X  = " : "M-Y  = ") +
               using_text("       ######.## kNm", f.footing_m_b) +
               using_text("       ######.## kNm", stored(wide(f.footing_m_b) * factor)));
  listing_line("");
}

void write_reinforcement(const building_program& p, const single_footing_values& f) {
  if (p.materials.norm_code == 112) {
    listing_line("Material  Beton " + p.materials.concrete_name_c + "  Baustahl " +
                 p.materials.rebar_name_c);
  }
  listing_line(std::string(8, '-'));
  listing_line(" ");
  listing_line("Erf. Gesamtbewehrung");
  listing_line(std::string(20, '-'));
  const bool y_first = p.building.load_direction == load_direction_width;
  // Label and values are chosen separately: the row of side a comes first in either direction, and
  // only its letter changes. Its bars run along a and are spread over the width b.
  listing_line(steel_row(y_first ? "Y" : "X", f.footing_as_a, f.footing_bar_n_a, f.footing_bar_d_a,
                         f.footing_as_prov_a));
  listing_line(steel_row(y_first ? "X" : "Y", f.footing_as_b, f.footing_bar_n_b, f.footing_bar_d_b,
                         f.footing_as_prov_b));
}

void write_punching(const building_program& p, const single_footing_values& f) {
  const long double factor = p.strip.design_load_factor;
  listing_line("");
  listing_line("Durchstanznachweis");
  listing_line(std::string(18, '-'));
  listing_line("Querkraft im Rundschnitt red. Vd = " +
               using_text("######.##   kN", stored(wide(f.footing_punch_q) * factor)));
  listing_line("Rechenwert der Schubspannung     = " +
               using_text("######.#### MN/m2", stored(wide(f.footing_punch_tau) * factor)));
  // The ratio is kept between 0.25 and 1 by the punching check, so this prints 25 to 100 %.
  listing_line("Bewehrungsgehalt im Gurtstreifen = " +
               using_text("###### %", stored(wide(f.footing_punch_mu) * 100)));
  listing_line("Schubspannungsgrenze             = " +
               using_text("######.#### MN/m2", stored(wide(f.footing_punch_limit_1) * factor)));
  // The footing keeps no punching range, so it is formed again from the stored stress and limits,
  // with the same function the check used.
  if (classify_punching_stress(f.footing_punch_tau, f.footing_punch_limit_1,
                               f.footing_punch_limit_2) == punching_range::no_steel) {
    listing_line("Keine Schubbewehrung erforderlich.");
  } else {
    listing_line("Erf. Schubbewehrung              = " +
                 using_text("######.## cm2", f.footing_punch_as));
  }
}

}  // namespace

void write_footing_block(const building_program& p, const single_footing_values& f) {
  listing_line(" ");
  listing_line("EINZELFUNDAMENT UNTER " + f.footing_title);
  listing_line(p.building.ruler_67);
  write_dimensions(p.building, f);
  write_loads(f);
  write_pressures(f);
  write_moments(p, f);
  write_reinforcement(p, f);
  // For a slender footing the design returns before the punching check, so there are no punching
  // results to print. A wall of 5.00 m by 0.24 m is slender, since 5.00 exceeds 5 x 0.24 = 1.20.
  if (f.footing_slender == footing_slender_code) {
    listing_line("Querbewehrung als Schubbuegel ausfuehren und oben Eisen zulegen.");
  } else {
    write_punching(p, f);
  }
  listing_line(" ");
}

// Nothing is summed here, so quantities and price must be formed beforehand. The divisor is the
// number of columns, not of footings, which spreads the share of the wall footings over the
// columns.
void write_footing_price(const building_program& p) {
  const building_values& b = p.building;
  write_price_block(p.prices.price_db_title,
                    {"Querschnitt     Schalung-  Beton-  BSt- Gesamtpreis je 1 Fundament",
                     "     Material", "je Funda i.M."},
                    p.price_work, b.footings_steel_kg, b.footings_price, b.column_count);
}
