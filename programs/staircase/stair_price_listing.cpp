/*
 * Prices the flight and writes the price blocks of the listing, alternating between the two. The
 * pricing functions leave their results in staircase_values, and the writers here only format what
 * they find there. Both precast variants use the same total field, so each must be written before
 * the next is priced.
 */
#include "stair_price_listing.h"

#include <string>

#include "number_text.h"
#include "stair_prices.h"
#include "stored_value.h"
#include "text_files.h"

namespace {

void line(const std::string& text) { write_line(result_channel, text); }

constexpr int title_width = 29;       // the part of the price file's title that fits the line
constexpr float whole_in_situ = 100;  // %, the in-situ row always reads 100

// Divides by the plan length, not the slope length: 1200 over 4 m gives 300.00. The length must
// not be 0, which gather_meaningless_input refuses.
std::string per_metre(float total, const staircase_values& s) {
  return using_text("######.##", stored(static_cast<real>(total) / s.stair_length));
}

void write_in_situ_block(const staircase_values& s, const unit_prices& prices) {
  line(" ");
  line(" ");
  line(" ");
  // substr cuts a longer title to 29 characters and takes a shorter or empty one whole.
  line("RICHTPREIS ORTBETON Preisdatenbank " + prices.price_db_title.substr(0, title_width));
  line(s.dash_ruler_66);
  line("Querschnitt     Schalung- Beton-   BSt-   Gesamtpreis  %  pro ldfm");
  line(s.dash_ruler_66);
  line("     Material" + using_text("#####.## m2", s.stair_formwork_area) +
       using_text("###.## m3", s.stair_concrete_volume) +
       using_text("#####.## kg", s.stair_rebar_weight));
  line("1.00 m Breite " + using_text("######.##", s.insitu_formwork_cost) +
       using_text("######.##", s.insitu_concrete_cost) +
       using_text("######.##", s.insitu_rebar_cost) + using_text("######.##", s.insitu_total_cost) +
       using_text("######", whole_in_situ) + per_metre(s.insitu_total_cost, s));
}

void write_variant(const char* caption, const staircase_values& s) {
  line(std::string(caption) + "Gesamtpreis  %  pro ldfm");
  // A precast total of 900 against 1200 in situ prints 75.
  line("Fertigteile Material + Montage zusammen  " + using_text("######.##", s.precast_total_cost) +
       using_text("######", precast_percentage(s.precast_total_cost, s.insitu_total_cost)) +
       per_metre(s.precast_total_cost, s));
}

}  // namespace

void stair_price_estimate(staircase_values& s, const section_design_data& section,
                          const unit_prices& prices) {
  price_in_situ(s, section, prices);
  write_in_situ_block(s, prices);
  price_precast_variant_1(s, prices);
  line(" ");
  line("RICHTPREIS FERTIGTEILTREPPE fuer 1.00 m Breite     Grundrisslaenge");
  line(s.dash_ruler_66);
  write_variant("Sichtbeton wie Ortbeton unten und Wangen  ", s);
  line(s.dash_ruler_66);
  // Adds to the concrete cost left by variant 1, so it must run after it and only once.
  price_precast_variant_2(s, prices);
  write_variant("Sichtbeton oberflaechenfertig und Wangen  ", s);
}
