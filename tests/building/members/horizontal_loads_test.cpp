// The horizontal loads: the earthquake mass and force by zone and number of
// upper floors, the wind on the governing face, the extra loads, their
// spread from the top storey down to one column or one wall, and the
// listing of the earthquake section and the two overview tables.
#include "members/horizontal_loads.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "member_test_support.h"
#include "members/load_table_block.h"

namespace {

using horizontal_loads = building_in_temporary_folder;

// A building of 100 m2, 20 m wide, 9 m high: EG, one OG and a DG (three
// storeys of 3 m), two walls among ten member positions. Slab loads EG / OG
// / DG: permanent 8, 6, 4, live 4, 2, 2 kN/m2; self weights of one member
// EG / OG / DG: edge 10, 5, 5, inner 20, 10, 10, wall 60, 30, 30 kN.
// Wind 0.8 kN/m2 with the factor 1.3 on the width; extra loads 6 kN at EG,
// 3 kN at OG and DG, a moment of 9 kNm at DG.
building_values three_storeys_with_walls() {
  building_values b;
  b.building_area = 100;
  b.building_width = 20;
  b.building_length = 30;
  b.building_height = 9;
  b.og_count = 1;
  b.storey_h_dg = 3;
  b.slab_gk_eg = 8;
  b.slab_gk_og = 6;
  b.slab_gk_dg = 4;
  b.slab_qk_eg = 4;
  b.slab_qk_og = 2;
  b.slab_qk_dg = 2;
  b.quake_live_share = stored(0.27);
  b.self_weight_edge_eg = 10;
  b.self_weight_edge_og = 5;
  b.self_weight_edge_dg = 5;
  b.self_weight_inner_eg = 20;
  b.self_weight_inner_og = 10;
  b.self_weight_inner_dg = 10;
  b.self_weight_wall_eg = 60;
  b.self_weight_wall_og = 30;
  b.self_weight_wall_dg = 30;
  b.column_count = 10;
  b.wall_count = 2;
  b.other_column_count = 8;
  b.load_direction = load_direction_length;
  b.wind_qk = stored(0.8);
  b.wind_force_factor = stored(1.3);
  b.hload_eg = 6;
  b.hload_og = 3;
  b.hload_dg = 3;
  b.mload_dg = 9;
  b.ruler_67 = std::string(67, '=');
  return b;
}

TEST(quake_mass, weights_1_2_1_and_the_mean_member) {
  // Means (8 + 12 + 4) / 4 = 6 and (4 + 4 + 2) / 4 = 2.5; three slabs:
  // 3 x 100 x 6 = 1800 and 3 x 100 x 0.27 x 2.5 = 202.5 kN; members
  // (20 + 40 + 120) / 3 x 10 = 600 kN; 2602.5 kN in all.
  building_values b = three_storeys_with_walls();
  compute_quake_mass(b);
  EXPECT_FLOAT_EQ(b.slab_gk_mean, 6);
  EXPECT_FLOAT_EQ(b.slab_qk_mean, 2.5F);
  EXPECT_FLOAT_EQ(b.slab_weight_gk, 1800);
  EXPECT_FLOAT_EQ(b.slab_weight_qk, 202.5F);
  EXPECT_FLOAT_EQ(b.member_weight_total, 600);
  EXPECT_FLOAT_EQ(b.building_weight, 2602.5F);
  // Without a DG the slabs number og_count + 1.
  b.storey_h_dg = 0;
  compute_quake_mass(b);
  EXPECT_FLOAT_EQ(b.slab_weight_gk, 1200);
}

struct zone_case {
  const char* name;
  float zone;
  float og_count;
  double force;  // kN: Sd max x 2602.5 / 10, x 0.85 from two OG on
};

TEST(quake_force, by_zone_and_upper_floors) {
  const zone_case cases[] = {
      {"no_earthquake", -1, 1, 0}, {"zone_0", 0, 1, 65.0625},
      {"zone_1", 1, 1, 260.25},    {"zone_2", 2, 1, 390.375},
      {"zone_3", 3, 1, 520.5},     {"zone_1_two_og", 1, 2, 260.25 * 0.85},
  };
  for (const zone_case& c : cases) {
    building_values b = three_storeys_with_walls();
    compute_quake_mass(b);  // the mass before the second OG comes in
    b.og_count = c.og_count;
    compute_horizontal_loads(b, c.zone);
    EXPECT_NEAR(b.quake_force_total, c.force, 1e-4) << c.name;
  }
}

TEST(horizontal_spread, walls_take_wind_earthquake_and_extra_loads) {
  building_values b = three_storeys_with_walls();
  compute_quake_mass(b);
  compute_horizontal_loads(b, 1);
  // Wind 20 x 1.15 x 0.8 x 1.3 = 23.92 kN/m, a wall 23.92 / 2 x 1.2 =
  // 14.352 kN/m, 43.056 kN a storey of 3 m: storeys 3 and 2 give 86.112 kN
  // and 43.056 x 3 x (3 + 2) = 645.84 kNm; all three 129.168 and 775.008.
  EXPECT_FLOAT_EQ(b.wind_force, 23.92F);
  EXPECT_NEAR(b.wind_wall_v_og, 86.112, 1e-4);
  EXPECT_NEAR(b.wind_wall_m_og, 645.84, 1e-3);
  EXPECT_NEAR(b.wind_wall_v_eg, 129.168, 1e-4);
  EXPECT_NEAR(b.wind_wall_m_eg, 775.008, 1e-3);
  // Extra: 6 + 3 + 3 = 12 kN, 9 kNm; f = 12 / 2 / 3 = 2, g = 9 / 2 / 3 =
  // 1.5 a wall and storey: og 4 kN and 2 x 3 x 5 + 2 x 1.5 = 33 kNm, eg 6 kN
  // and 2 x 3 x 6 + 3 x 1.5 = 40.5 kNm, the moment g counted storey_count times.
  EXPECT_FLOAT_EQ(b.extra_v_total, 12);
  EXPECT_FLOAT_EQ(b.extra_m_total, 9);
  EXPECT_FLOAT_EQ(b.extra_wall_v_og, 4);
  EXPECT_FLOAT_EQ(b.extra_wall_m_og, 33);
  EXPECT_FLOAT_EQ(b.extra_wall_v_eg, 6);
  EXPECT_FLOAT_EQ(b.extra_wall_m_eg, 40.5F);
  // Earthquake 260.25 x 1.15 x 1.2 / 1.75 = 205.2257 kN over 1 + 2 + 3 and
  // two walls: u = 17.10214; og 5 u = 85.5107 kN, (9 + 4) x 3 u = 666.984
  // kNm; eg 6 u = 102.6129 kN, 14 x 3 u = 718.290 kNm.
  EXPECT_NEAR(b.quake_force_members, 205.22571, 1e-3);
  EXPECT_NEAR(b.quake_wall_v_og, 85.51071, 1e-3);
  EXPECT_NEAR(b.quake_wall_m_og, 666.98357, 2e-3);
  EXPECT_NEAR(b.quake_wall_v_eg, 102.61286, 1e-3);
  EXPECT_NEAR(b.quake_wall_m_eg, 718.29, 2e-3);
  // The columns take nothing.
  for (const float column : {b.wind_col_v_eg, b.wind_col_m_eg, b.quake_col_v_eg, b.quake_col_m_eg,
                             b.extra_col_v_eg, b.extra_col_m_eg}) {
    EXPECT_EQ(column, 0);
  }
}

TEST(horizontal_spread, without_walls_the_columns_share_and_the_wall_repeats_them) {
  building_values b = three_storeys_with_walls();
  b.walls_none = building_without_walls;
  b.load_direction = load_direction_width;  // the length face: 30 m
  compute_quake_mass(b);
  compute_horizontal_loads(b, 1);
  // Wind 30 x 1.15 x 0.8 x 1.3 = 35.88 kN/m, a column 35.88 / 10 x 1.2 =
  // 4.3056 kN/m: eg 3 x 3 x 4.3056 = 38.7504 kN. Extra f = 12 / 10 / 3 =
  // 0.4 kN: eg 1.2 kN. Earthquake u = 205.2257 / 6 / 10: eg 20.5226 kN.
  EXPECT_FLOAT_EQ(b.wind_force, 35.88F);
  EXPECT_NEAR(b.wind_col_v_eg, 38.7504, 1e-4);
  EXPECT_NEAR(b.extra_col_v_eg, 1.2, 1e-6);
  EXPECT_NEAR(b.quake_col_v_eg, 20.52257, 1e-4);
  EXPECT_EQ(b.wind_wall_m_eg, b.wind_col_m_eg);
  EXPECT_EQ(b.quake_wall_v_og, b.quake_col_v_og);
  EXPECT_EQ(b.extra_wall_m_eg, b.extra_col_m_eg);
}

TEST(horizontal_spread, one_and_two_storeys) {
  // EG alone: one pass, the upper-floor sums stay 0; 9 m a storey.
  building_values b = three_storeys_with_walls();
  b.og_count = 0;
  b.storey_h_dg = 0;
  compute_horizontal_loads(b, 1);
  EXPECT_EQ(b.storey_count, 1);
  EXPECT_EQ(b.storey_h_mean, 9);
  EXPECT_EQ(b.wind_wall_v_og, 0);
  EXPECT_EQ(b.extra_wall_m_og, 0);
  // Extra 6 + 3 = 9 kN and 9 kNm on two walls: 4.5 kN, 4.5 x 9 + 4.5 kNm.
  EXPECT_FLOAT_EQ(b.extra_wall_v_eg, 4.5F);
  EXPECT_FLOAT_EQ(b.extra_wall_m_eg, 45);
  // EG and DG: the upper-floor sums hold the top storey alone (4.5 m each):
  // f = 4.5 / 2 = 2.25, g = 2.25: 2.25 x 4.5 x 2 + 2.25 = 22.5 kNm; at the
  // foot 22.5 + 2.25 x 4.5 + 2.25 = 34.875, g twice.
  b.storey_h_dg = 3;
  compute_horizontal_loads(b, 1);
  EXPECT_EQ(b.storey_count, 2);
  EXPECT_FLOAT_EQ(b.extra_wall_v_og, 2.25F);
  EXPECT_FLOAT_EQ(b.extra_wall_m_og, 22.5F);
  EXPECT_FLOAT_EQ(b.extra_wall_m_eg, 34.875F);
}

TEST_F(horizontal_loads, section_and_tables_byte_for_byte) {
  building_values b = three_storeys_with_walls();
  compute_quake_mass(b);
  compute_horizontal_loads(b, 1);
  const std::vector<std::string> lines = listing_of([&] { write_horizontal_loads(b, 1); });
  const std::vector<std::string> expected = {
      "   ",
      "   ",
      "ERDBEBEN horizontale Ersatzlasten - vereinfachtes Verfahren",
      std::string(67, '='),
      "Stuetzen und Waende Eigengewicht        60.00 t",
      "Geschossdecken Eigengewicht            180.00 t",
      "Geschossdecken Anteil Nutzlasten        20.25 t nach EC 8",
      "Summe aller Massen                     260.25 t",
      "Sd max fuer Bedeutungs-Kat. II           1.00 ",
      "Gesamterdbeben Ersatzkraft             260.25 kN in jeder Richtung",
      "wird nachfolgend mit Torsionsfaktor etc. beruecksichtigt!",
      "   ",
      "   ",
      "UEBERSICHT DER HORIZONTALLASTEN charakteristische Gebaeudelasten",
      std::string(67, '='),
      "1. Obergeschoss bis DG  Randstuetzen  Innenstuetzen  Wandscheiben",
      "           Wind Lasten       0.00          0.00         86.11  kN",
      " Ersatzlasten Erdbeben       0.00          0.00         85.51  kN",
      "   Zusaetzliche Lasten       0.00          0.00          4.00  kN",
      std::string(66, '-'),
      "Im EG                   Randstuetzen  Innenstuetzen  Wandscheiben",
      "           Wind Lasten       0.00          0.00        129.17  kN",
      " Ersatzlasten Erdbeben       0.00          0.00        102.61  kN",
      "   Zusaetzliche Lasten       0.00          0.00          6.00  kN",
      "   ",
      "   ",
      "UEBERSICHT DER MOMENTENBELASTUNG charakteristische Gebaeudelasten",
      std::string(67, '='),
      "1. Obergeschoss bis DG  Randstuetzen  Innenstuetzen  Wandscheiben",
      "           Wind Lasten       0.00          0.00        645.84  kNm",
      " Ersatzlasten Erdbeben       0.00          0.00        666.98  kNm",
      "   Zusaetzliche Lasten       0.00          0.00         33.00  kNm",
      std::string(66, '-'),
      "Im EG                   Randstuetzen  Innenstuetzen  Wandscheiben",
      "           Wind Lasten       0.00          0.00        775.01  kNm",
      " Ersatzlasten Erdbeben       0.00          0.00        718.29  kNm",
      "   Zusaetzliche Lasten       0.00          0.00         40.50  kNm",
      "   ",
  };
  EXPECT_EQ(lines, expected);
}

TEST_F(horizontal_loads, no_earthquake_section_below_zone_0_and_no_upper_blocks_without_og) {
  building_values b = three_storeys_with_walls();
  b.og_count = 0;
  compute_quake_mass(b);
  compute_horizontal_loads(b, -1);
  EXPECT_EQ(b.quake_force_total, 0);
  const std::vector<std::string> lines = listing_of([&] { write_horizontal_loads(b, -1); });
  // Two headings of 4 lines, two ground blocks of 4, the closing line.
  ASSERT_EQ(lines.size(), 17u);
  EXPECT_EQ(lines[2], "UEBERSICHT DER HORIZONTALLASTEN charakteristische Gebaeudelasten");
  EXPECT_EQ(lines[4], load_block_ground_heading);
  EXPECT_EQ(lines[6], " Ersatzlasten Erdbeben       0.00          0.00          0.00  kN");
  EXPECT_EQ(lines[14], " Ersatzlasten Erdbeben       0.00          0.00          0.00  kNm");
  // Zone 0: Sd max 0.25.
  compute_horizontal_loads(b, 0);
  EXPECT_FLOAT_EQ(b.quake_sd_max, 0.25F);
}

}  // namespace
