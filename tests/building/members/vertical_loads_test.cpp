// The first stretch of the stabilisation step: the storey factors, the
// normal forces of the members by hand, the slab loads of slabs not
// designed on their own, the governing direction and the listing of the
// statical system and of the vertical loads.
#include "members/vertical_loads.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "building_test_support.h"

namespace {

using vertical_loads = building_in_temporary_folder;

TEST(storey_factors, by_the_number_of_upper_floors) {
  const struct {
    float og_count;
    double alpha_n, share;
  } rows[] = {{0, 1, 0.3},      {2, 1, 0.25},      {3, 0.967, 0.22},  {4, 0.9375, 0.21},
              {9, 0.855, 0.21}, {10, 0.846, 0.21}, {25, 0.846, 0.21}, {2.5F, 0, 0}};
  for (const auto& r : rows) {
    const storey_factor_row f = storey_factors_for(r.og_count);
    EXPECT_EQ(f.alpha_n, r.alpha_n) << r.og_count;
    EXPECT_EQ(f.quake_live_share, r.share) << r.og_count;
  }
}

// Columns 0.3 x 0.3 (edge), 0.4 x 0.4 (inner), walls 3.0 x 0.25; storeys
// EG 3.5, OG 3.0, DG 3.0 m; slab loads per column set by hand.
building_program storey_building(float og_count, float storey_h_dg) {
  building_program p;
  building_values& b = p.building;
  b.col_outer_sx = b.col_outer_sy = 0.3F;
  b.col_inner_sx = b.col_inner_sy = 0.4F;
  b.wall_sx = 3;
  b.wall_sy = 0.25F;
  b.storey_h_eg = 3.5F;
  b.storey_h_og = og_count > 0 ? 3.0F : 0.0F;
  b.og_count = og_count;
  b.storey_h_dg = storey_h_dg;
  b.col_inner_gk_eg = 450;
  b.col_inner_qk_eg = 320;
  b.col_edge_gk_eg = 140;
  b.col_edge_qk_eg = 100;
  b.col_inner_gk_og = 400;
  b.col_inner_qk_og = 170;
  b.col_edge_gk_og = 120;
  b.col_edge_qk_og = 50;
  if (storey_h_dg > 0) {
    b.col_inner_gk_dg = 350;
    b.col_inner_qk_dg = 100;
    b.col_edge_gk_dg = 110;
    b.col_edge_qk_dg = 30;
  }
  b.slab_gk_eg = 8.75F;
  b.slab_qk_eg = 6.25F;
  p.section.member_kind = 222;
  return p;
}

TEST(storey_loads, three_upper_floors_and_a_top_floor_by_hand) {
  // Self weights: edge 3.5 x 0.09 x 25 = 7.875, 3.0 x 0.09 x 25 x 3 =
  // 20.25, 6.75; inner 14, 36, 12; wall 65.625, 168.75, 56.25 kN.
  // Inner: gk og = 36 + 12 + 400 x 3 + 350 = 1598; qk og = 170 x 3 x
  // 0.967 + 100 = 593.17; at EG gk 1598 + 14 + 450 = 2062, qk 913.17.
  // Edge: gk og = 20.25 + 6.75 + 360 + 110 = 497, qk 50 x 3 x 0.967 + 30
  // = 175.05; at EG 497 + 7.875 + 140 = 644.875, qk 275.05.
  // Wall (the inner column's slab loads): gk og = 168.75 + 56.25 + 1200 +
  // 350 = 1775; at EG 1775 + 65.625 + 450 = 2290.625; qk as the inner.
  building_program p = storey_building(3, 3);
  building_values& b = p.building;
  b.slab_gk_og = 7.5F;  // designed on its own: kept
  b.slab_qk_og = 3.25F;
  gather_storey_loads(p);
  EXPECT_EQ(p.section.member_kind, 0);
  EXPECT_EQ(b.alpha_n, 0.967F);
  EXPECT_EQ(b.quake_live_share, 0.22F);
  EXPECT_FLOAT_EQ(b.self_weight_edge_eg, 7.875F);
  EXPECT_FLOAT_EQ(b.self_weight_inner_og, 36);
  EXPECT_FLOAT_EQ(b.self_weight_wall_dg, 56.25F);
  EXPECT_FLOAT_EQ(b.n_inner_gk_og, 1598);
  EXPECT_FLOAT_EQ(b.n_inner_qk_og, 593.17F);
  EXPECT_FLOAT_EQ(b.n_inner_gk_eg, 2062);
  EXPECT_FLOAT_EQ(b.n_inner_qk_eg, 913.17F);
  EXPECT_FLOAT_EQ(b.n_edge_gk_og, 497);
  EXPECT_FLOAT_EQ(b.n_edge_qk_og, 175.05F);
  EXPECT_FLOAT_EQ(b.n_edge_gk_eg, 644.875F);
  EXPECT_FLOAT_EQ(b.n_edge_qk_eg, 275.05F);
  EXPECT_FLOAT_EQ(b.n_wall_gk_og, 1775);
  EXPECT_FLOAT_EQ(b.n_wall_gk_eg, 2290.625F);
  EXPECT_FLOAT_EQ(b.n_wall_qk_eg, b.n_inner_qk_eg);
  // The OG pair stays; the DG pair (0) takes the EG's.
  EXPECT_EQ(b.slab_gk_og, 7.5F);
  EXPECT_EQ(b.slab_qk_og, 3.25F);
  EXPECT_EQ(b.slab_gk_dg, 8.75F);
  EXPECT_EQ(b.slab_qk_dg, 6.25F);
}

TEST(storey_loads, ground_floor_only_and_no_top_floor) {
  // og_count 0, no DG: only the EG terms; inner gk 14 + 450 = 464, qk 320;
  // both unset slab pairs take the EG's.
  building_program p = storey_building(0, 0);
  building_values& b = p.building;
  gather_storey_loads(p);
  EXPECT_EQ(b.alpha_n, 1);
  EXPECT_EQ(b.quake_live_share, 0.3F);
  EXPECT_EQ(b.n_inner_gk_og, 0);
  EXPECT_EQ(b.n_inner_qk_og, 0);
  EXPECT_FLOAT_EQ(b.n_inner_gk_eg, 464);
  EXPECT_FLOAT_EQ(b.n_inner_qk_eg, 320);
  EXPECT_EQ(b.slab_gk_og, 8.75F);
  EXPECT_EQ(b.slab_qk_dg, 6.25F);
  // Two upper floors without a top floor: no reduction, no DG terms:
  // inner qk og = 170 x 2 = 340, gk og = 24 + 800 = 824.
  p = storey_building(2, 0);
  gather_storey_loads(p);
  EXPECT_FLOAT_EQ(p.building.n_inner_qk_og, 340);
  EXPECT_FLOAT_EQ(p.building.n_inner_gk_og, 824);
  EXPECT_EQ(p.building.self_weight_inner_dg, 0);
}

struct direction_case {
  const char* name;
  float width, length, height;
  float axis_count, mid_axis_count, axis_a2;
  float direction, ratio, wind_factor;
};

TEST(load_direction, width_wins_a_tie_and_squat_buildings_take_1) {
  const direction_case cases[] = {
      // 20 / (4 + 1) = 4 against 16 / (1 + 3) = 4: a tie, the width.
      {"tie", 20, 16, 12, 4, 1, 6, 111, 0.6F, 1.3F},
      // 19.5 / 5 = 3.9 against 24 / 4 = 6: the length; 12.5 / 24.
      {"sample", 19.5F, 24, 12.5F, 4, 1, 6, 222, 0.5208333F, 1.3F},
      // No outer spacing: 24 / (1 + 1) = 12 > 3.9; height 6 / 24 = 0.25.
      {"no_outer_spacing", 19.5F, 24, 6, 4, 1, 0, 222, 0.25F, 1},
  };
  for (const direction_case& c : cases) {
    building_values b;
    b.building_width = c.width;
    b.building_length = c.length;
    b.building_height = c.height;
    b.axis_count = c.axis_count;
    b.mid_axis_count = c.mid_axis_count;
    b.axis_a2 = c.axis_a2;
    choose_load_direction(b);
    EXPECT_EQ(b.load_direction, c.direction) << c.name;
    EXPECT_FLOAT_EQ(b.height_width_ratio, c.ratio) << c.name;
    EXPECT_EQ(b.wind_force_factor, c.wind_factor) << c.name;
  }
}

TEST_F(vertical_loads, statical_system_with_walls_or_columns) {
  building_values b;
  b.ruler_67 = std::string(67, '=');
  b.building_width = 19.5F;
  b.building_length = 24;
  b.axis_count = 4;
  b.mid_axis_count = 1;
  b.axis_a2 = 0;
  b.wall_count = 5;
  b.column_count = 20;
  b.other_column_count = 15;
  b.load_direction = 222;
  const std::vector<std::string> with_walls = listing_of([&] { write_statical_system(b); });
  EXPECT_EQ(
      with_walls,
      (std::vector<std::string>{
          "   ", "   ", "STATISCHES SYSTEM", std::string(67, '='),
          "Stabilisierung des Gebaeudes erfolgt ueber      5 WAENDE",
          "Vertikaler Lastabtrag erfolgt ueber weitere ca. 15 STUETZEN", std::string(66, '-'),
          "Horizontale Lasten auf die Gebaeude Breite   19.50 m", "werden auf 5 Achsen verteilt.",
          "Horizontale Lasten auf die Gebaeude Laenge   24.00 m", "werden auf 2 Achsen verteilt.",
          std::string(66, '-'), "Die horizontalen Lasten auf die Gebaeude Laenge in Y-Richtung",
          "sind massgebend. Die stabilisierenden Stuetzen und Waende",
          "sind in dieser Richtung konzentriert auszurichten!",
          "Windlasten oder Erdbebenersatzlasten sowie die zusaetzlichen",
          "Gebaeude Lasten werden in dieser Richtung belastend angesetzt."}));
  b.walls_none = 999;
  b.load_direction = 111;
  const std::vector<std::string> columns = listing_of([&] { write_statical_system(b); });
  ASSERT_EQ(columns.size(), with_walls.size() - 1);
  EXPECT_EQ(columns[4], "Stabilisierung des Gebaeudes erfolgt ueber 20 STUETZEN");
  EXPECT_EQ(columns[5], std::string(66, '-'));
  EXPECT_EQ(columns[11], "Die horizontalen Lasten auf die Gebaeude Breite in X-Richtung");
}

TEST_F(vertical_loads, tables_by_the_number_of_upper_floors) {
  building_program p = storey_building(3, 3);
  building_values& b = p.building;
  b.ruler_67 = std::string(67, '=');
  gather_storey_loads(p);
  // The sums at EG sit on a half cent: 644.875 + 275.05 and 2290.625 +
  // 913.17 are 919.92499 and 3203.79498 as the 32-bit qk values add up.
  const std::vector<std::string> three = listing_of([&] { write_vertical_load_tables(b); });
  EXPECT_EQ(
      three,
      (std::vector<std::string>{
          "   ", "   ", "UEBERSICHT DER VERTIKALLLASTEN charakteristische Geschosslasten",
          std::string(67, '='), "1. Obergeschoss bis DG  Randstuetzen  Innenstuetzen  Wandscheiben",
          "      Staendige Lasten     497.00       1598.00       1775.00  kN",
          "            Nutzlasten     175.05        593.17        593.17  kN",
          "          Gesamtlasten     672.05       2191.17       2368.17  kN", std::string(66, '-'),
          "Im EG                   Randstuetzen  Innenstuetzen  Wandscheiben",
          "      Staendige Lasten     644.88       2062.00       2290.63  kN",
          "            Nutzlasten     275.05        913.17        913.17  kN",
          "          Gesamtlasten     919.92       2975.17       3203.79  kN",
          "Ab dem 3.OG Nutzlastabminderung Alpha n bereits beruecksichtigt."}));
  b.og_count = 2;
  const std::vector<std::string> two = listing_of([&] { write_vertical_load_tables(b); });
  EXPECT_EQ(two.size(), three.size() - 1);
  b.og_count = 0;
  const std::vector<std::string> none = listing_of([&] { write_vertical_load_tables(b); });
  ASSERT_EQ(none.size(), 8u);
  EXPECT_EQ(none[4], "Im EG                   Randstuetzen  Innenstuetzen  Wandscheiben");
}

}  // namespace
