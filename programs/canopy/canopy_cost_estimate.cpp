/*
 * Collects steel weight in kg and a part count in the listing values, then prices them and writes
 * the estimate block. start_cost_quantities has to run first, then the count functions for the
 * members the system has, and canopy_cost_estimate last, since it reads the finished totals.
 * Nothing here stops a member from being counted twice.
 */
#include "canopy_cost_estimate.h"

#include "canopy_arithmetic.h"
#include "listing_lines.h"
#include "number_text.h"
#include "text_files.h"

namespace {

// The sum runs in long double but is rounded to float after each addition, so the totals carry the
// rounding of every earlier step.
void add_quantities(canopy_listing_values& listing, long double weight, long double parts) {
  listing.steel_weight_total = stored(listing.steel_weight_total + weight);
  listing.steel_part_count = stored(listing.steel_part_count + parts);
}

// Number of canopy beam axes, n + 1.
long double axis_count(const canopy_values& c) { return static_cast<long double>(c.bay_count) + 1; }

void line(const std::string& text) { write_line(result_channel, text); }
void text(const std::string& text) { write_text(result_channel, text); }

}  // namespace

void start_cost_quantities(canopy_listing_values& listing) {
  listing.steel_weight_total = 0;
  listing.steel_part_count = 0;
}

// The parts do not depend on the weight: a purlin of weight 0 still adds 2 n parts. With 4 bays of
// 5 m and 10 kg/m this adds 400 kg and 8 parts.
void count_edge_purlins(const canopy_values& c, const canopy_design_values& d,
                        canopy_listing_values& listing) {
  const long double n = c.bay_count;
  add_quantities(listing,
                 2 * static_cast<long double>(d.edge_purlin.profile_weight) * c.bay_spacing * n,
                 2 * n);
}

void count_middle_purlin(const canopy_values& c, const canopy_design_values& d,
                         canopy_listing_values& listing) {
  const long double n = c.bay_count;
  add_quantities(listing,
                 static_cast<long double>(d.middle_purlin.profile_weight) * c.bay_spacing * n, n);
}

// Beams stand at the axes, not in the bays, so 4 bays count 5 beams.
void count_canopy_beams(const canopy_values& c, const canopy_design_values& d,
                        canopy_listing_values& listing) {
  add_quantities(
      listing,
      static_cast<long double>(d.cantilever.profile_weight) * c.canopy_beam_length * axis_count(c),
      axis_count(c));
}

void count_rods_and_flat_bars(const canopy_values& c, const canopy_design_values& d,
                              canopy_listing_values& listing) {
  add_quantities(listing,
                 static_cast<long double>(d.rod.rod_weight) * d.forces.rod_length * axis_count(c),
                 axis_count(c));
  // This weight is already in kg for one beam, so it is multiplied by the axes but by no length.
  add_quantities(listing, static_cast<long double>(d.rod.flat_bar_weight) * axis_count(c), 0);
}

// Needs bracing_field_count and the sized diagonal beforehand. Two braced bays with 6.65 m bars of
// 2.47 kg/m add about 65.7 kg and 4 parts.
void count_bracing_diagonals(const canopy_design_values& d, canopy_listing_values& listing) {
  const long double count = listing.bracing_field_count;
  add_quantities(listing,
                 2 * static_cast<long double>(d.forces.bracing_diagonal_length) *
                     d.forces.bracing_diagonal_weight * count,
                 2 * count);
}

void canopy_cost_estimate(const canopy_values& c, const material_selection& materials,
                          const unit_prices& prices, canopy_listing_values& listing) {
  const float type = c.canopy_system_type;
  const bool spaced = type != 1;  // every type but 1 has the spacer lines
  // The flag changes only the blank lines of the block, not its figures.
  if (type == 2 || type == 4) write_blank_lines(3);
  if (spaced) write_empty_line();
  write_empty_line();
  line("KALKULATIONSRICHTWERTE STAHL VORDACH");
  line(std::string(36, '='));
  line(using_text("Das Vordach hat ueberschlaeglich #### m2 Dachflaeche.", listing.roof_area));
  text("Es werden ca.");
  write_number(result_channel, listing.steel_part_count);
  line("Einzelstahlbauteile erforderlich.");
  if (spaced) write_empty_line();
  text("Material Bedarf Profilstahl ");
  text(materials.steel_name);
  line(using_text(" Gesamtmenge ca. ###.## to.",
                  stored(static_cast<long double>(listing.steel_weight_total) / 1000)));
  text("entspricht ");
  // The weight stays in kg here, unlike the tonnes above. The roof area must already be set and
  // not 0, as it divides here and again in the price line.
  line(
      using_text("= #### kg/m2 Dachflaeche.",
                 stored(static_cast<long double>(listing.steel_weight_total) / listing.roof_area)));

  // The prices are kept in the listing values as well as printed. For example, 30 parts at 100
  // give 3000.
  listing.steel_price_pieces =
      stored(static_cast<long double>(prices.price_steel_piece) * listing.steel_part_count);
  // The unit price is per tonne and the weight in kg, hence the 1000: 2500 kg at 2000 give 5000.
  listing.steel_price_tonnage =
      stored(static_cast<long double>(prices.price_steel_t) * listing.steel_weight_total / 1000);
  // Adds the two already rounded prices: 3000 + 5000 = 8000, which on 50 m2 of roof prints as
  // 160.00 per m2.
  listing.steel_price_total =
      stored(static_cast<long double>(listing.steel_price_pieces) + listing.steel_price_tonnage);

  if (spaced) write_blank_lines(1);
  line("RICHTPREIS STAHLVORDACH KONSTRUKTION      Gesamtpreis   pro m2");
  line(std::string(62, '-'));
  text("Stahlprofile Material + Montage zusammen ");
  write_template_line({{"######.##", listing.steel_price_total},
                       {"    ####.##", stored(static_cast<long double>(listing.steel_price_total) /
                                              listing.roof_area)}});
  if (spaced) write_empty_line();
  line("Zuzueglich Trapezbleche TB1 und Anschweisskontaktplatten KP1/2.");
}
