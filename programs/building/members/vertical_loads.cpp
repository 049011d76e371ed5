/*
 * Adds up the vertical loads of edge columns, inner columns and walls, picks the governing
 * horizontal direction and lists both results. All steps share building_values:
 * gather_storey_loads fills the normal forces that write_vertical_load_tables prints, and
 * choose_load_direction sets the direction that write_statical_system reports, so each calculation
 * has to run before its listing. The two writers change nothing in the building.
 */
#include "vertical_loads.h"

#include <array>
#include <string>

#include "building_arithmetic.h"
#include "building_listing.h"
#include "load_table_block.h"
#include "number_text.h"

namespace {

using b = building_values;

// By og_count 0 to 9; the last row for 10 and more.
const storey_factor_row storey_factor_rows[] = {
    {1, 0.3},      {1, 0.27},    {1, 0.25},     {0.967, 0.22}, {0.9375, 0.21}, {0.914, 0.21},
    {0.895, 0.21}, {0.88, 0.21}, {0.866, 0.21}, {0.855, 0.21}, {0.846, 0.21},
};
// Index of the last row, not the row count: the table has eleven rows, and this must move with it
// if rows are added.
constexpr int storey_factor_last = 10;

// Unit weight of reinforced concrete, kN/m3.
constexpr double concrete_weight = 25;

// One kind of vertical member: its section, its self weights, the column
// loads it receives from each slab and its normal forces. A wall receives
// the slab loads of an inner column.
struct vertical_member {
  building_field sx, sy;
  building_field self_eg, self_og, self_dg;
  building_field gk_eg, qk_eg, gk_og, qk_og, gk_dg, qk_dg;
  building_field n_gk_og, n_qk_og, n_gk_eg, n_qk_eg;
};

// The initialisers follow the declaration order of vertical_member, where the normal forces list
// OG before EG. All fields have the same type, so the compiler does not notice two swapped
// entries.
const vertical_member vertical_members[] = {
    {&b::col_outer_sx, &b::col_outer_sy, &b::self_weight_edge_eg, &b::self_weight_edge_og,
     &b::self_weight_edge_dg, &b::col_edge_gk_eg, &b::col_edge_qk_eg, &b::col_edge_gk_og,
     &b::col_edge_qk_og, &b::col_edge_gk_dg, &b::col_edge_qk_dg, &b::n_edge_gk_og, &b::n_edge_qk_og,
     &b::n_edge_gk_eg, &b::n_edge_qk_eg},
    {&b::col_inner_sx, &b::col_inner_sy, &b::self_weight_inner_eg, &b::self_weight_inner_og,
     &b::self_weight_inner_dg, &b::col_inner_gk_eg, &b::col_inner_qk_eg, &b::col_inner_gk_og,
     &b::col_inner_qk_og, &b::col_inner_gk_dg, &b::col_inner_qk_dg, &b::n_inner_gk_og,
     &b::n_inner_qk_og, &b::n_inner_gk_eg, &b::n_inner_qk_eg},
    {&b::wall_sx, &b::wall_sy, &b::self_weight_wall_eg, &b::self_weight_wall_og,
     &b::self_weight_wall_dg, &b::col_inner_gk_eg, &b::col_inner_qk_eg, &b::col_inner_gk_og,
     &b::col_inner_qk_og, &b::col_inner_gk_dg, &b::col_inner_qk_dg, &b::n_wall_gk_og,
     &b::n_wall_qk_og, &b::n_wall_gk_eg, &b::n_wall_qk_eg},
};

void gather_member(building_values& v, const vertical_member& m) {
  v.*m.self_eg = stored(wide(v.storey_h_eg) * v.*m.sx * v.*m.sy * concrete_weight);
  // Already the sum over all upper floors, so n_gk_og below adds it without og_count, while the
  // slab load gk_og is per floor and is multiplied there.
  v.*m.self_og = stored(wide(v.storey_h_og) * v.*m.sx * v.*m.sy * concrete_weight * v.og_count);
  v.*m.self_dg = stored(wide(v.storey_h_dg) * v.*m.sx * v.*m.sy * concrete_weight);
  // The reduction applies to the upper-floor live loads only.
  v.*m.n_gk_og =
      stored(wide(v.*m.self_og) + v.*m.self_dg + wide(v.*m.gk_og) * v.og_count + v.*m.gk_dg);
  // With og_count 4, alpha_n 0.9375, qk_og 100 and qk_dg 50 this gives 100 x 4 x 0.9375 + 50 =
  // 425.
  v.*m.n_qk_og = stored(wide(v.*m.qk_og) * v.og_count * v.alpha_n + v.*m.qk_dg);
  // The ground-floor sums build on the upper ones, so they come last. With og_count 0 the upper
  // sums still carry the DG loads down.
  v.*m.n_gk_eg = stored(wide(v.*m.n_gk_og) + v.*m.self_eg + v.*m.gk_eg);
  v.*m.n_qk_eg = stored(wide(v.*m.n_qk_og) + v.*m.qk_eg);
}

const std::string ruler_66(66, '-');

// The three rows of the permanent, live and total normal forces.
std::array<load_table_row, 3> normal_force_rows(float edge_gk, float edge_qk, float inner_gk,
                                                float inner_qk, float wall_gk, float wall_qk) {
  return {load_table_row{"      Staendige Lasten", edge_gk, inner_gk, wall_gk},
          load_table_row{"            Nutzlasten", edge_qk, inner_qk, wall_qk},
          load_table_row{"          Gesamtlasten", stored(wide(edge_gk) + edge_qk),
                         stored(wide(inner_gk) + inner_qk), stored(wide(wall_gk) + wall_qk)}};
}

// Four middle axes count as 7 when axis_a2 is positive and as 5 otherwise. The spacing calculation
// and the listing both use this count, which keeps them in agreement.
float length_axes(const building_values& v) {
  return stored(wide(v.mid_axis_count) + (v.axis_a2 > 0 ? 3 : 1));
}

}  // namespace

// Only whole counts from 0 to 9 match a row exactly; 10 and above share the last one. A negative
// or fractional count below 10 returns zeros, which would remove the upper-floor live load from
// the sums.
storey_factor_row storey_factors_for(float og_count) {
  for (int n = 0; n < storey_factor_last; ++n) {
    if (og_count == static_cast<float>(n)) return storey_factor_rows[n];
  }
  if (og_count >= storey_factor_last) return storey_factor_rows[storey_factor_last];
  return {0, 0};
}

void gather_storey_loads(building_program& p) {
  building_values& v = p.building;
  p.section.member_kind = 0;
  const storey_factor_row factors = storey_factors_for(v.og_count);
  // Has to be stored before the members are gathered, because gather_member reads alpha_n.
  v.alpha_n = stored(factors.alpha_n);
  v.quake_live_share = stored(factors.quake_live_share);
  for (const vertical_member& m : vertical_members) gather_member(v, m);
  // The earthquake mass takes the slab over EG for a slab not designed on
  // its own (none, or identical to another).
  if (v.slab_gk_og == 0) {
    // A zero permanent load marks the missing slab, and both loads are replaced together so that
    // the pair comes from one slab.
    v.slab_gk_og = v.slab_gk_eg;
    v.slab_qk_og = v.slab_qk_eg;
  }
  if (v.slab_gk_dg == 0) {
    v.slab_gk_dg = v.slab_gk_eg;
    v.slab_qk_dg = v.slab_qk_eg;
  }
}

// The direction with the larger building dimension per axis governs, and a tie goes to
// load_direction_length. Width 12 m with axis_count 2 gives 12 / 3 = 4 m; length 30 m over 5 axes
// gives 6 m, so load_direction_width is chosen and a height of 9 m gives the ratio 9 / 30 = 0.3.
void choose_load_direction(building_values& v) {
  v.width_per_axis = stored(wide(v.building_width) / (wide(v.axis_count) + 1));
  v.length_per_axis = stored(wide(v.building_length) / length_axes(v));
  if (v.width_per_axis >= v.length_per_axis) {
    v.load_direction = load_direction_length;
    v.height_width_ratio = stored(wide(v.building_height) / v.building_width);
  } else {
    v.load_direction = load_direction_width;
    v.height_width_ratio = stored(wide(v.building_height) / v.building_length);
  }
  // A ratio of exactly 0.25 still takes 1.0; the 0.3 above takes 1.3.
  v.wind_force_factor = v.height_width_ratio <= 0.25 ? 1.0F : stored(1.3);
}

void write_statical_system(const building_values& v) {
  listing_line("   ");
  listing_line("   ");
  listing_line("STATISCHES SYSTEM");
  listing_line(v.ruler_67);
  if (!has_walls(v)) {
    listing_line("Stabilisierung des Gebaeudes erfolgt ueber" + number_item(v.column_count) +
                 "STUETZEN");
  } else {
    listing_line("Stabilisierung des Gebaeudes erfolgt ueber     " + number_item(v.wall_count) +
                 "WAENDE");
    listing_line("Vertikaler Lastabtrag erfolgt ueber weitere ca." +
                 number_item(v.other_column_count) + "STUETZEN");
  }
  listing_line(ruler_66);
  listing_line(
      using_text("Horizontale Lasten auf die Gebaeude Breite#####.## m", v.building_width));
  listing_line("werden auf" + number_item(stored(wide(v.axis_count) + 1)) + "Achsen verteilt.");
  listing_line(
      using_text("Horizontale Lasten auf die Gebaeude Laenge#####.## m", v.building_length));
  listing_line("werden auf" + number_item(length_axes(v)) + "Achsen verteilt.");
  listing_line(ruler_66);
  // load_direction_length goes with the text for loads on the Breite, because it is chosen when
  // the width per axis governs.
  listing_line(v.load_direction == load_direction_length
                   ? "Die horizontalen Lasten auf die Gebaeude Breite in X-Richtung"
                   : "Die horizontalen Lasten auf die Gebaeude Laenge in Y-Richtung");
  listing_line("sind massgebend. Die stabilisierenden Stuetzen und Waende");
  listing_line("sind in dieser Richtung konzentriert auszurichten!");
  listing_line("Windlasten oder Erdbebenersatzlasten sowie die zusaetzlichen");
  listing_line("Gebaeude Lasten werden in dieser Richtung belastend angesetzt.");
}

void write_vertical_load_tables(const building_values& v) {
  listing_line("   ");
  listing_line("   ");
  listing_line("UEBERSICHT DER VERTIKALLLASTEN charakteristische Geschosslasten");
  listing_line(v.ruler_67);
  // Without upper floors the OG sums hold just the DG loads; that table is left out and the
  // ground-floor table includes them.
  if (v.og_count > 0) {
    write_load_table_block(load_block_upper_heading,
                           normal_force_rows(v.n_edge_gk_og, v.n_edge_qk_og, v.n_inner_gk_og,
                                             v.n_inner_qk_og, v.n_wall_gk_og, v.n_wall_qk_og),
                           "kN", true);
  }
  write_load_table_block(load_block_ground_heading,
                         normal_force_rows(v.n_edge_gk_eg, v.n_edge_qk_eg, v.n_inner_gk_eg,
                                           v.n_inner_qk_eg, v.n_wall_gk_eg, v.n_wall_qk_eg),
                         "kN", false);
  // Matches the factor table, where alpha_n is 1 up to og_count 2 and first drops, to 0.967, at 3.
  if (v.og_count > 2) {
    listing_line("Ab dem 3.OG Nutzlastabminderung Alpha n bereits beruecksichtigt.");
  }
}
