// The member design runs: which runs a building has, the buckling factors,
// the governing and minimum forces, the ground-floor sizes turned into the
// governing direction, the wall steel factor, and the price block of one
// metre of storey height worked by hand.
#include "members/member_design_runs.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "member_test_support.h"

namespace {

using member_runs = building_in_temporary_folder;

// Edge columns 30 x 30, inner columns 40 x 40, walls 300 x 25 cm; EG 3.5 m,
// OG 3 m; a 4 x 3 strip grid with walls; normal forces gk + qk: edge 300 +
// 100 (EG), 150 + 50 (OG), inner 600 + 200, 300 + 100, wall 900 + 300,
// 450 + 150 kN; wind on the walls only.
void set_building(building_program& p) {
  set_member_materials(p);
  building_values& b = p.building;
  b.col_outer_sx = b.col_outer_sy = stored(0.3);
  b.col_inner_sx = b.col_inner_sy = stored(0.4);
  b.wall_sx = 3;
  b.wall_sy = stored(0.25);
  b.storey_h_eg = stored(3.5);
  b.storey_h_og = 3;
  b.og_count = 2;
  p.strip.strip_spans_x = 4;
  p.strip.strip_spans_y = 3;
  b.column_count = 20;
  b.wall_count = 2;
  b.other_column_count = 18;
  b.load_direction = load_direction_length;
  b.n_edge_gk_eg = 300;
  b.n_edge_qk_eg = 100;
  b.n_edge_gk_og = 150;
  b.n_edge_qk_og = 50;
  b.n_inner_gk_eg = 600;
  b.n_inner_qk_eg = 200;
  b.n_inner_gk_og = 300;
  b.n_inner_qk_og = 100;
  b.n_wall_gk_eg = 900;
  b.n_wall_qk_eg = 300;
  b.n_wall_gk_og = 450;
  b.n_wall_qk_og = 150;
  b.wind_wall_v_eg = 60;
  b.wind_wall_m_eg = 400;
  b.quake_wall_v_eg = 50;
  b.quake_wall_m_eg = 400;  // equal to the wind: the wind value is taken
  b.extra_wall_v_eg = 5;
  b.extra_wall_m_eg = 20;
}

std::vector<std::string> run_titles(building_program& p) {
  std::vector<std::string> titles;
  for (const std::string& line : listing_of([&] { run_member_designs(p); })) {
    if (line.rfind("SYMMETRISCH BEWEHRTE ", 0) == 0) titles.push_back(line.substr(21));
  }
  return titles;
}

struct runs_case {
  const char* name;
  float spans_x, spans_y, walls_none, og_count;
  std::vector<std::string> titles;
};

TEST_F(member_runs, runs_by_grid_walls_and_upper_floors) {
  const std::vector<std::string> all = {"INNEN STUETZE EG BIS 1.OG", "INNEN STUETZE 1.OG BIS DG",
                                        "RAND STUETZE EG BIS 1.OG",  "RAND STUETZE 1.OG BIS DG",
                                        "WAENDE EG BIS 1.OG",        "WAENDE 1.OG BIS DG"};
  const runs_case cases[] = {
      {"all_six", 4, 3, 0, 2, all},
      {"two_by_two_has_inner_columns", 2, 2, 0, 2, all},
      {"one_row_of_fields", 4, 1, 0, 2, {all[2], all[3], all[4], all[5]}},
      {"three_fields", 3, 1, 0, 2, {all[2], all[3], all[4], all[5]}},
      {"no_walls", 4, 3, building_without_walls, 2, {all[0], all[1], all[2], all[3]}},
      {"no_upper_floors", 4, 3, 0, 0, {all[0], all[2], all[4]}},
  };
  for (const runs_case& c : cases) {
    building_program p;
    set_building(p);
    p.strip.strip_spans_x = c.spans_x;
    p.strip.strip_spans_y = c.spans_y;
    p.building.walls_none = c.walls_none;
    p.building.og_count = c.og_count;
    EXPECT_EQ(run_titles(p), c.titles) << c.name;
  }
}

TEST_F(member_runs, with_walls_columns_buckle_at_0_85_walls_at_3_25_and_minimum_forces_hold) {
  building_program p;
  set_building(p);
  run_titles(p);
  const building_values& b = p.building;
  // Edge column EG: N 400 kN, no horizontal load: M = 400 / 200 x 3.5 =
  // 7 kNm, V = 2 kN; inner 800 kN: 14 kNm, 4 kN.
  EXPECT_FLOAT_EQ(b.col_outer_m_eg, 7);
  EXPECT_FLOAT_EQ(b.col_outer_v_eg, 2);
  EXPECT_FLOAT_EQ(b.col_inner_m_eg, 14);
  EXPECT_FLOAT_EQ(b.col_inner_v_eg, 4);
  // Wall EG: wind 400 = earthquake 400 kNm, + 20; 60 kN (wind) + 5.
  EXPECT_FLOAT_EQ(b.wall_m_eg, 420);
  EXPECT_FLOAT_EQ(b.wall_v_eg, 65);
  // The last run, the OG wall: 3 x 3.25; the wall code stays.
  EXPECT_FLOAT_EQ(b.buckling_factor, 3.25F);
  EXPECT_FLOAT_EQ(b.member_sk, 9.75F);
  EXPECT_EQ(p.section.member_kind, member_kind_wall);
  // Wall 300 cm: factor 300 / 400 = 0.75 raised to 1.2.
  EXPECT_FLOAT_EQ(b.wall_steel_factor, 1.2F);
  EXPECT_FLOAT_EQ(b.wall_sx_final, 3);
  EXPECT_FLOAT_EQ(b.wall_sy_final, 0.25F);
}

TEST_F(member_runs, edge_column_buckling_length_with_walls_and_without) {
  // The OG edge column runs right before the walls: 3 x 0.85 with walls.
  building_program p;
  set_building(p);
  p.building.walls_none = building_without_walls;
  run_titles(p);
  EXPECT_FLOAT_EQ(p.building.buckling_factor, 2);
  EXPECT_FLOAT_EQ(p.building.member_sk, 6);  // 3 x 2, the OG edge column last
  EXPECT_EQ(p.section.member_kind, 0);
  EXPECT_EQ(p.building.wall_sx_final, 0);
  EXPECT_EQ(p.building.wall_bar_kg, 0);

  building_program q;
  set_building(q);
  q.building.walls_none = 0;
  q.building.og_count = 0;
  q.strip.strip_spans_y = 1;  // no inner columns: the edge column, then the wall
  const std::vector<std::string> lines = listing_of([&] { run_member_designs(q); });
  // "Knicklaenge" of the edge column: 3.5 x 0.85 = 2.975 m.
  EXPECT_EQ(lines[5], "Statische Nutzhoehe   0.250 m   Knicklaenge      2.975 m ");
  EXPECT_EQ(q.building.col_inner_sx_final, 0);
  EXPECT_EQ(q.building.col_inner_bar_kg, 0);
}

TEST_F(member_runs, sizes_turn_into_the_governing_direction) {
  // Edge column 0.3 in X, 0.5 in Y: b 30, d 50; with the width governing
  // (111) the longer side is stored in X.
  building_program p;
  set_building(p);
  p.building.col_outer_sy = stored(0.5);
  run_titles(p);
  EXPECT_FLOAT_EQ(p.building.col_outer_sx_final, 0.5F);
  EXPECT_FLOAT_EQ(p.building.col_outer_sy_final, 0.3F);
  building_program q;
  set_building(q);
  q.building.col_outer_sy = stored(0.5);
  q.building.load_direction = load_direction_width;
  run_titles(q);
  EXPECT_FLOAT_EQ(q.building.col_outer_sx_final, 0.3F);
  EXPECT_FLOAT_EQ(q.building.col_outer_sy_final, 0.5F);
}

TEST_F(member_runs, wall_steel_factor_from_the_designed_length) {
  // 1000 cm: 1000 / 400 = 2.5 lowered to 2. The steel per metre of a wall:
  // 2 x stirrup weight x factor and As x 0.785 x 2 x factor.
  building_program p;
  set_building(p);
  p.building.og_count = 0;
  p.building.wall_sx = 10;
  run_titles(p);
  const building_values& b = p.building;
  EXPECT_EQ(b.member_d, 1000);
  EXPECT_FLOAT_EQ(b.wall_steel_factor, 2);
  EXPECT_FLOAT_EQ(b.wall_stirrup_kg, 4 * p.section.stirrup_weight);
  EXPECT_NEAR(b.wall_bar_kg, b.member_as * 0.785 * 4, 1e-4);
}

TEST_F(member_runs, price_block_worked_by_hand) {
  // 10 positions: 7 other columns (one third edge, two thirds inner) and 3
  // walls. Formwork (0.6 x 2/3 + 0.8 x 2 x 2/3) x 7 + 3.3 x 2 x 3 =
  // 30.0667 m2 x 1.05 = 31.57; concrete (0.09 / 3 + 0.16 x 2/3) x 7 + 0.9 x
  // 3 = 3.65667 m3 x 1.05 = 3.8395; steel (2/3 + 3 x 2/3) x 7 + 10 x 3 +
  // (4/3 + 6 x 2/3) x 7 + 21 x 3 = 149 kg, x 1.1 x 1.25 = 204.875 kg.
  // Prices 40 / m2, 150 / m3, 1500 / t: 1262.80, 575.925, 307.3125, in all
  // 2146.0375; each a tenth in the block.
  building_program p;
  set_member_materials(p);
  building_values& b = p.building;
  b.column_count = 10;
  b.other_column_count = 7;
  b.wall_count = 3;
  b.col_outer_sx_final = b.col_outer_sy_final = stored(0.3);
  b.col_inner_sx_final = b.col_inner_sy_final = stored(0.4);
  b.wall_sx_final = 3;
  b.wall_sy_final = stored(0.3);
  b.col_outer_stirrup_kg = 2;
  b.col_outer_bar_kg = 4;
  b.col_inner_stirrup_kg = 3;
  b.col_inner_bar_kg = 6;
  b.wall_stirrup_kg = 10;
  b.wall_bar_kg = 21;
  p.prices.price_formwork_m2 = 40;
  p.prices.price_concrete_m3 = 150;
  p.prices.price_rebar_t = 1500;
  p.prices.price_db_title = "Musterpreise Rohbau 2024 - Stand Januar";
  const std::vector<std::string> lines = listing_of([&] { price_members(p); });
  EXPECT_NEAR(b.members_steel_kg, 204.875, 1e-3);
  EXPECT_NEAR(b.members_price, 2146.0375, 1e-2);
  const std::vector<std::string> expected = {
      " ",
      "RICHTPREIS ORTBETON Preisdatenbank Musterpreise Rohbau 2024 - St",
      std::string(66, '-'),
      "Querschnitt     Schalung-  Beton-  BSt-  Gesamtpreis je 1m Stuetze",
      std::string(66, '-'),
      "    Material     3.16 m2     0.38 m3    20.49 kg",
      "1.00 m Hoehe   126.28       57.59       30.73       214.60 Euro",
      " ",
  };
  EXPECT_EQ(lines, expected);
}

}  // namespace
