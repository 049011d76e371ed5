// The per-floor procedure of the flat slabs: missing storeys, the identity
// shortcuts and what they copy, the laying lengths, the punching blocks
// with and without limited walls, the head width the blocks hand on, and
// the collapse reinforcement.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "building_test_support.h"
#include "number_text.h"
#include "slabs/collapse_reinforcement.h"
#include "slabs/floor_slab_design.h"
#include "slabs/slab_depth_iteration.h"
#include "slabs/slab_results_listing.h"

namespace {

using floor_slab = building_in_temporary_folder;

TEST(slab_identity, which_slab_an_upper_or_top_slab_repeats) {
  building_values b;
  b.og_count = 2;
  b.slab_h_eg = b.slab_h_og = b.slab_h_dg = 0.22F;
  b.finish_eg = b.finish_og = b.finish_dg = 1.5F;
  b.partition_load = 1.25F;
  b.live_eg = b.live_og = 5;
  b.live_dg = 6.25F;  // 5 + 1.25: the DG slab carries no partitions
  EXPECT_EQ(identical_slab_of(b, building_floor::og), identical_slab::eg);
  EXPECT_EQ(identical_slab_of(b, building_floor::dg), identical_slab::eg);
  b.live_dg = 5;  // its own live load equal to the EG's is not the same slab
  EXPECT_EQ(identical_slab_of(b, building_floor::dg), identical_slab::none);
  b.head_bv_min_og = 1.28F;  // the OG differs from the EG by its head width
  EXPECT_EQ(identical_slab_of(b, building_floor::og), identical_slab::none);
  b.live_og = 2;
  b.live_dg = 3.25F;  // 2 + 1.25, head width as the OG's
  b.head_bv_min_dg = 1.28F;
  EXPECT_EQ(identical_slab_of(b, building_floor::dg), identical_slab::og);
  b.og_count = 0;  // no upper floors: nothing to repeat
  EXPECT_EQ(identical_slab_of(b, building_floor::dg), identical_slab::none);
  EXPECT_EQ(identical_slab_of(b, building_floor::eg), identical_slab::none);
}

TEST_F(floor_slab, an_identical_slab_takes_over_results_and_column_loads_not_slab_loads) {
  building_program p;
  building_values& b = p.building;
  b.ruler_67 = std::string(67, '=');
  b.og_count = 1;
  b.storey_h_dg = 3;
  b.slab_h_eg = b.slab_h_og = 0.24F;
  b.live_eg = b.live_og = 3;
  b.slab_h_result_eg = 0.26F;
  b.head_bv_eg = 1.9F;
  b.slab_price_m2_eg = 120;
  b.slab_steel_kg_m2_eg = 40;
  b.col_inner_gk_eg = 300;
  b.col_inner_qk_eg = 100;
  b.col_edge_gk_eg = 90;
  b.col_edge_qk_eg = 30;
  b.slab_gk_eg = 8;
  b.slab_qk_eg = 3;
  const std::vector<std::string> lines =
      listing_of([&] { design_floor_slab(p, building_floor::og); });
  EXPECT_EQ(lines, (std::vector<std::string>{
                       "", "", "", "DECKEN UEBER OG: PUNKTGESTUETZE PILZ- / FLACHDECKE ",
                       std::string(67, '='), "Die Decken ueber den Obergeschossen sind identisch",
                       "mit der Decke ueber EG.", "      "}));
  EXPECT_EQ(b.slab_h_result_og, 0.26F);
  EXPECT_EQ(b.head_bv_og, 1.9F);
  EXPECT_EQ(b.slab_price_m2_og, 120);
  EXPECT_EQ(b.slab_steel_kg_m2_og, 40);
  EXPECT_EQ(b.col_inner_gk_og, 300);
  EXPECT_EQ(b.col_inner_qk_og, 100);
  EXPECT_EQ(b.col_edge_gk_og, 90);
  EXPECT_EQ(b.col_edge_qk_og, 30);
  EXPECT_EQ(b.slab_gk_og, 0);
  EXPECT_EQ(b.slab_qk_og, 0);

  // The DG repeats the OG (live 3 + 0 partitions): its heading, its lines.
  b.slab_h_dg = 0.24F;
  b.live_dg = 3;
  b.live_eg = 4;  // no longer like the EG
  b.head_bv_og = 2.1F;
  const std::vector<std::string> dg = listing_of([&] { design_floor_slab(p, building_floor::dg); });
  ASSERT_EQ(dg.size(), 8u);
  EXPECT_EQ(dg[3], "DECKE UEBER DG: PUNKTGESTUETZE PILZ- / FLACHDECKE ");
  EXPECT_EQ(dg[5], "Die Decke ueber dem Dachgeschoss ist identisch");
  EXPECT_EQ(dg[6], "mit den Decken ueber OG.");
  EXPECT_EQ(b.head_bv_dg, 2.1F);
  EXPECT_EQ(b.col_edge_qk_dg, 30);
}

TEST(slab_laying_lengths, a_tenth_of_the_largest_spacing_at_least_50_cm) {
  const support_bar_lengths short_spans = support_bar_lengths_for(450);  // 45 < 50
  EXPECT_EQ(short_spans.side, 50);
  EXPECT_EQ(short_spans.total, 100);
  const support_bar_lengths long_spans = support_bar_lengths_for(720);
  EXPECT_FLOAT_EQ(long_spans.side, 72);
  EXPECT_FLOAT_EQ(long_spans.total, 144);
}

TEST(collapse_bars, counts_and_diameters) {
  EXPECT_EQ(collapse_bar_count(40), 2);  // INT(40 / 25 + 1)
  EXPECT_EQ(collapse_bar_count(60), 3);
  EXPECT_EQ(collapse_bar_count(20), 2);  // 1 raised to 2
  EXPECT_EQ(collapse_bar_text_for(19.5F), "20");
  EXPECT_EQ(collapse_bar_text_for(20), "25");  // strictly larger
  EXPECT_EQ(collapse_bar_text_for(9), "10");
  EXPECT_EQ(collapse_bar_text_for(40), "999");
  EXPECT_EQ(collapse_bar_text_for(41), "999");
}

TEST_F(floor_slab, collapse_reinforcement_by_hand) {
  // Inner column 0.60 x 0.30 m, 500 kN, BSt 500: 500 x 1.15 / 50 x 0.25 =
  // 2.875 cm2; bars INT(60 / 25 + 1) = 3 in Y, 2 in X; the diameter for 2
  // bars: sqrt(1.4375 x 4 / pi) x 10 = 13.53 mm -> o14. Zone 2: 5.75 cm2,
  // sqrt(2.875 x 4 / pi) x 10 = 19.13 mm -> o20.
  building_program p;
  p.building.ruler_67 = std::string(67, '=');
  p.building.col_inner_sx = 0.6F;
  p.building.col_inner_sy = 0.3F;
  p.slab.col_load_inner = -500;  // the magnitude counts
  p.working.beta_s = 500;
  p.section.pi_value = 3.1415927F;
  p.section.quake_zone = 1;
  const std::vector<std::string> lines = listing_of([&] { write_collapse_reinforcement(p); });
  EXPECT_EQ(lines,
            (std::vector<std::string>{
                " ", " ", "KOLLAPSBEWEHRUNG  liegt unten auf allen Innen- und Rand- Stuetzen",
                std::string(67, '='), "Kollapsbewehrung auf Anschnitte verteilt erf =     2.88 cm2",
                "Vorschlag # in Y-Richtung 3 o14 und in X-Richtung 2 o14", " "}));
  EXPECT_EQ(p.punching.punch_load, 500);
  EXPECT_NEAR(p.slab.collapse_bar_d, 13.5288, 1e-4);
  p.section.quake_zone = 2;
  const std::vector<std::string> zone_2 = listing_of([&] { write_collapse_reinforcement(p); });
  EXPECT_EQ(zone_2[4], "Kollapsbewehrung auf Anschnitte verteilt erf =     5.75 cm2");
  EXPECT_EQ(zone_2[5], "Vorschlag # in Y-Richtung 3 o20 und in X-Richtung 2 o20");
}

// The sample's slab over EG after its iteration, walls changed first.
std::unique_ptr<building_program> sample_eg_after_iteration(float wall_sx, float wall_sy) {
  auto p = designable_program([&](building_program& q) {
    q.building.wall_sx = wall_sx;
    q.building.wall_sy = wall_sy;
  });
  size_slab_depth(*p, building_floor::eg);
  close_file(result_channel);
  return p;
}

TEST_F(floor_slab, a_wall_within_five_thicknesses_is_taken_whole) {
  auto p = sample_eg_after_iteration(1.0F, 0.25F);
  const std::vector<std::string> lines =
      listing_of([&] { write_slab_punching(*p, building_floor::eg); });
  const std::size_t wall = line_index(
      lines, "WANDSCHEIBEN  25 / 100 cm  Vk =" + using_text("######.##", p->slab.col_load_inner) +
                 " kN Auflagerlast");
  EXPECT_LT(wall, lines.size());
  EXPECT_EQ(p->building.walls_none, 0);
}

TEST_F(floor_slab, walls_of_column_size_are_none) {
  auto p = sample_eg_after_iteration(0.4F, 0.4F);
  const std::vector<std::string> lines =
      listing_of([&] { write_slab_punching(*p, building_floor::eg); });
  ASSERT_GE(lines.size(), 5u);
  EXPECT_EQ(std::vector<std::string>(lines.end() - 5, lines.end()),
            (std::vector<std::string>{" ", " ", "KEINE WANDSCHEIBEN VORHANDEN.",
                                      "Die Gebaeudestabilisation erfolgt ueber Stuetzen.",
                                      std::string(67, '=')}));
  EXPECT_EQ(p->building.walls_none, 999);
}

TEST_F(floor_slab, a_head_width_raised_by_a_correction_reaches_the_floor) {
  // Without walls the sample's slab over EG stays 22 cm; its inner columns
  // need a head of 3.095 m, more than the minimum of 2.80 m set here. An
  // edge column loaded with 300 kN needs rows but no wider head than the
  // minimum. The inner correction stays the floor's head width, not the
  // edge block's minimum.
  auto p = sample_eg_after_iteration(0.4F, 0.4F);
  p->slab.head_bv_min = 280;
  p->slab.col_load_edge = 300;
  const std::vector<std::string> lines =
      listing_of([&] { write_slab_punching(*p, building_floor::eg); });
  EXPECT_NE(
      line_index(lines, "Korrektur: Pilzkopf Verstaerkung Hoehe   10 cm und Breite >  310 cm"),
      lines.size());
  const std::size_t edge =
      line_index(lines, "RANDSTUETZEN 30 / 30 cm + Pilzkopf  Vk =   300.00 kN Auflagerlast");
  ASSERT_LT(edge, lines.size());
  EXPECT_NE(line_index(lines, "Keine weitere Bewehrungreihe erforderlich.  ", edge), lines.size());
  for (std::size_t i = edge; i < lines.size(); ++i) {
    EXPECT_EQ(lines[i].rfind("Korrektur", 0), std::string::npos) << lines[i];
  }
  EXPECT_NEAR(p->building.head_bv_eg, 3.095, 0.0001);
  EXPECT_EQ(p->punching.punch_head_bv, p->building.head_bv_eg);
}

}  // namespace
