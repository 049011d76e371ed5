/*
 * Works out formwork, concrete and steel per square metre of slab, has them priced and writes the
 * price table. Building-wide amounts such as slab edges, thickenings and stirrups are spread over
 * building_area, which therefore must not be zero. The steel builds on mesh_steel_kg_m2 and the
 * three stirrup masses, so the design points and punching checks have to run first.
 */
#include "slab_price.h"

#include <string>

#include "building_arithmetic.h"
#include "building_listing.h"
#include "number_text.h"
#include "price_block.h"

namespace {

// Waste on the quantities; the steel also gets 10 % for cutting and 25 %
// for laps.
constexpr double formwork_waste = 1.05;
constexpr double concrete_waste = 1.05;
constexpr double steel_cutting = 1.1;
constexpr double steel_laps = 1.25;

// The three supports whose stirrups are weighed (inner column, edge column,
// wall) share the supports of the building alike.
constexpr double stirrup_support_kinds = 3;

void write_price_block(const building_program& p) {
  const price_work_values& w = p.price_work;
  listing_line("");
  // The cut at 29 characters keeps the line at 64, within the 66 of the rule; a shorter title is
  // taken whole.
  listing_line("RICHTPREIS ORTBETON Preisdatenbank " + p.prices.price_db_title.substr(0, 29));
  listing_line(std::string(66, '-'));
  listing_line("Querschnitt     Schalung-  Beton-   BSt-  Gesamtpreis pro m2 Decke");
  listing_line(std::string(66, '-'));
  listing_line("       Material" + using_text("#####.## m2", w.price_qty_formwork) +
               using_text("#####.## m3", w.price_qty_concrete) +
               using_text("#####.## kg", w.price_qty_steel));
  listing_line("1.00 m2 Flaeche" + using_text("#####.##   ", w.price_part_formwork) +
               using_text("#####.##   ", w.price_part_concrete) +
               using_text("#####.##   ", w.price_part_steel) +
               using_text("######.## Euro", p.mesh.slab_price_m2));
  listing_line(" ");
}

}  // namespace

void compute_slab_price(building_program& p) {
  const building_values& b = p.building;
  const slab_working_values& slab = p.slab;
  price_work_values& w = p.price_work;
  const long double h = wide(slab.slab_h) / 100;        // m
  const long double bv = wide(slab.head_bv_min) / 100;  // m
  const long double hv = wide(slab.slab_hv) / 100;      // m
  const bool with_heads = slab.slab_hv > 0;
  const long double area = b.building_area;

  // Perimeter times depth: 20 m by 10 m, 0.2 m deep, over 200 m2 gives 0.06 m2 per m2.
  const float edge_formwork =
      stored((2 * wide(b.building_length) + 2 * wide(b.building_width)) * h / area);
  // Underside plus four sides of a square thickening: 1 m wide and 0.2 m high gives 1 + 0.8 = 1.8
  // m2, and ten of them over 200 m2 add 0.09.
  const float head_formwork = with_heads
                                  ? stored(wide(b.other_column_count) *
                                           (bv * bv + wide(slab.head_bv_min) * 4 / 100 * hv) / area)
                                  : 0.0f;
  // The 1 is the soffit of the square metre itself; with the figures above, 1.15 x 1.05 = 1.2075
  // m2.
  w.price_qty_formwork = stored((wide(edge_formwork) + 1 + head_formwork) * formwork_waste);

  const float head_volume = with_heads ? stored(bv * bv * hv) : 0.0f;  // m3, one thickening
  w.price_qty_concrete =
      stored((h + wide(b.other_column_count) * head_volume / area) * concrete_waste);

  // A thickening gets the same steel per m3 as the slab: 20 kg/m2 in 0.2 m is 100 kg/m3, so ten
  // thickenings of 0.2 m3 over 200 m2 add 1 kg/m2.
  const float head_steel =
      with_heads
          ? stored(wide(b.other_column_count) * head_volume * p.mesh.mesh_steel_kg_m2 / h / area)
          : 0.0f;
  // The mean of the three masses is applied to column_count supports; the divisor stays 3 even
  // when one mass is 0.
  const float stirrup_steel =
      stored(wide(b.column_count) *
             (wide(slab.stirrup_kg_inner) + slab.stirrup_kg_edge + slab.stirrup_kg_walls) /
             stirrup_support_kinds / area);
  // The two allowances multiply to 1.375 rather than adding up to 1.35.
  w.price_qty_steel = stored((wide(p.mesh.mesh_steel_kg_m2) + head_steel + stirrup_steel) *
                             steel_cutting * steel_laps);

  // Has to precede the block, which prints this total.
  p.mesh.slab_price_m2 = price_parts(w, p.prices, w.price_qty_steel);
  write_price_block(p);
}
