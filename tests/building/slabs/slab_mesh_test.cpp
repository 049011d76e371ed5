// The mesh and bar proposal of the flat slab over its three design points,
// and the price of one square metre of slab, worked by hand.
#include "slabs/slab_mesh.h"

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "building_test_support.h"
#include "slabs/slab_price.h"

namespace {

using slab_mesh = building_in_temporary_folder;

struct mesh_case {
  const char* name;
  float need;
  float mesh;
};

void PrintTo(const mesh_case& c, std::ostream* os) { *os << c.name; }

class mesh_choice : public ::testing::TestWithParam<mesh_case> {};

TEST_P(mesh_choice, smallest_section_above_the_need) {
  EXPECT_EQ(slab_mesh_for(GetParam().need), GetParam().mesh);
}

INSTANTIATE_TEST_SUITE_P(table, mesh_choice,
                         ::testing::Values(
                             // Guards a 64-bit table: a need of exactly the 32-bit 1.88 must not
                             // count as smaller than the section 1.88.
                             mesh_case{"exactly_1_88", 1.88F, 2.57F},
                             mesh_case{"just_below_1_88", 1.87F, 1.88F},
                             mesh_case{"nothing_needed", 0, 1.88F}, mesh_case{"two", 2.0F, 2.57F},
                             mesh_case{"exactly_5_24", 5.24F, 6.36F},
                             mesh_case{"exactly_6_36", 6.36F, 6.36F},
                             mesh_case{"above_the_largest", 9.0F, 6.36F}));

struct bar_case {
  const char* name;
  float need;
  const char* bars;
};

void PrintTo(const bar_case& c, std::ostream* os) { *os << c.name; }

class bar_choice : public ::testing::TestWithParam<bar_case> {};

TEST_P(bar_choice, smallest_arrangement_above_the_need) {
  EXPECT_EQ(slab_bars_for(GetParam().need), GetParam().bars);
}

INSTANTIATE_TEST_SUITE_P(table, bar_choice,
                         ::testing::Values(bar_case{"seven_43", 7.43F, "o12/15"},
                                           bar_case{"exactly_5_24", 5.24F, "o12/15"},
                                           bar_case{"just_below_5_24", 5.23F, "o10/15"},
                                           bar_case{"exactly_1_41", 1.41F, "o6/15"},
                                           bar_case{"zero", 0, "o6/20"},
                                           bar_case{"negative", -2.5F, "o6/20"},
                                           bar_case{"just_below_the_largest", 157.12F, "o40/8"},
                                           bar_case{"exactly_the_largest", 157.13F, "999"},
                                           bar_case{"far_above", 400, "999"}));

std::unique_ptr<building_program> mesh_program(float slab_h) {
  auto p = std::make_unique<building_program>();
  p->slab.slab_h = slab_h;
  return p;
}

void design_point(building_program& p, float point, float as1, float as2) {
  p.slab.design_point = point;
  p.section.as1_required = as1;
  p.section.as2_required = as2;
  propose_slab_mesh(p);
}

TEST_F(slab_mesh, thin_slab_takes_the_one_square_centimetre_minimum) {
  // 10 cm: 10 x 100 x 0.14 / 100 x 0.5 = 0.7 raised to 1.0; the need of
  // 0.5 is raised to it before the bending block prints it.
  auto p = mesh_program(10);
  design_point(*p, design_point_span, 0, 0.5F);
  EXPECT_EQ(p->section.as_min, 1.0F);
  EXPECT_EQ(p->section.as2_required, 1.0F);
  // 30 cm: 2.1, larger than the need of 2.0.
  p = mesh_program(30);
  design_point(*p, design_point_span, 0, 2.0F);
  EXPECT_FLOAT_EQ(p->section.as_min, 2.1F);
  EXPECT_FLOAT_EQ(p->section.as2_required, 2.1F);
}

TEST_F(slab_mesh, span_point_with_bars) {
  // as1 0.5, as2 10: both faces need 2.0 (0.5 < 0.2 x 10), Q257; bars for
  // 10 - 2.57 = 7.43: o12/15.
  auto p = mesh_program(20);
  design_point(*p, design_point_span, 0.5F, 10);
  EXPECT_EQ(p->mesh.mesh_need_other, 2.0F);
  EXPECT_EQ(p->mesh.mesh_other_face, 2.57F);
  EXPECT_EQ(p->mesh.mesh_main_face, 2.57F);
  EXPECT_FLOAT_EQ(p->mesh.bar_need, 7.43F);
  EXPECT_EQ(p->mesh.mesh_text_span, "Vorschlag: oben Matte Q 257 A  unten Matte Q 257 A + o12/15");
  const auto lines = listing_of([&] { write_slab_mesh(*p); });
  EXPECT_EQ(lines, (std::vector<std::string>{
                       "Vorschlag: oben Matte Q 257 A  unten Matte Q 257 A + o12/15", " "}));
}

TEST_F(slab_mesh, no_bar_large_enough) {
  // as2 170: main face 0.2 x 170 = 34 -> Q636, bars for 163.64: "999".
  auto p = mesh_program(40);
  design_point(*p, design_point_span, 0, 170);
  EXPECT_EQ(p->mesh.mesh_text_span, "Vorschlag: oben Matte Q 636 A  unten Matte Q 636 A + 999");
}

// Three points of a 20 cm slab (as_min 1.4):
// - span, as2 6: faces 1.2 -> Q188, bars 6 - 1.88 = 4.12 -> o10/15; bars
//   6 x 0.785 x 2 x 0.75 = 7.065 kg/m2;
// - over the supports, as1 3, as2 12: the lower face needs as1 = 3.0 (not
//   below 0.2 x 12 = 2.4) -> Q335, the upper 2.4 -> Q257, bars 12 - 2.57 =
//   9.43 -> o14/15; bars 12 x 0.785 x 2 x 0.5 x 0.75 = 7.065;
// - beside the supports, as2 8: faces 1.6 -> Q188, bars 6.12 -> o12/15
//   (not kept); bars 8 x 0.785 x 0.75 = 4.71;
// - largest meshes: top max(1.88, 2.57, 1.88) = Q257, bottom max(1.88,
//   3.35, 1.88) = Q335;
// - steel 7.065 + 7.065 + 4.71 + (2.57 + 3.35) x 0.785 x 2 = 28.1344
//   kg/m2; for the estimate x 1.1 = 30.95 -> 31 kg/m2, / 0.20 m = 154.74
//   -> 155 kg/m3.
TEST_F(slab_mesh, three_points_and_the_combined_proposal) {
  auto p = mesh_program(20);
  std::vector<std::string> lines;
  const auto add = [&lines](const std::vector<std::string>& more) {
    lines.insert(lines.end(), more.begin(), more.end());
  };
  design_point(*p, design_point_span, 0, 6);
  add(listing_of([&] { write_slab_mesh(*p); }));
  design_point(*p, design_point_support, 3, 12);
  add(listing_of([&] { write_slab_mesh(*p); }));
  design_point(*p, design_point_beside, 0, 8);
  add(listing_of([&] { write_slab_mesh(*p); }));
  const std::string rule(65, '=');
  EXPECT_EQ(lines, (std::vector<std::string>{
                       "Vorschlag: oben Matte Q 188 A  unten Matte Q 188 A + o10/15",
                       " ",
                       "Vorschlag: unten Matte Q 335 A  oben Matte Q 257 A + o14/15",
                       " ",
                       "Vorschlag: unten Matte Q 188 A  oben Matte Q 188 A + o12/15",
                       "",
                       rule,
                       "Vorschlag: OBEN  Matte Q 257 A + Zulagen Stuetzbewehrung # o14/15",
                       "           UNTEN Matte Q 335 A + Zulagen Feldbewehrung # o10/15",
                       "           Fuer Kalkulation ca.    31 kg BSt/m2 =  155 kg BSt/m3",
                       rule,
                       " ",
                   }));
  EXPECT_NEAR(p->mesh.mesh_steel_kg_m2, 28.1344, 0.0001);
  EXPECT_EQ(p->mesh.mesh_top_max, 2.57F);
  EXPECT_EQ(p->mesh.mesh_bottom_max, 3.35F);
}

// A building of 20 x 10 m (200 m2) with 18 supports, 15 of them columns,
// a 20 cm slab, meshes and bars of 25 kg/m2 and stirrups of 10 + 5 + 15 kg;
// prices 40 per m2 formwork, 140 per m3 concrete, 1500 per t steel.
std::unique_ptr<building_program> priced_slab(float slab_hv) {
  auto p = std::make_unique<building_program>();
  building_values& b = p->building;
  b.building_length = 20;
  b.building_width = 10;
  b.building_area = 200;
  b.column_count = 18;
  b.other_column_count = 15;
  p->slab.slab_h = 20;
  p->slab.slab_hv = slab_hv;
  p->slab.head_bv_min = 200;
  p->slab.stirrup_kg_inner = 10;
  p->slab.stirrup_kg_edge = 5;
  p->slab.stirrup_kg_walls = 15;
  p->mesh.mesh_steel_kg_m2 = 25;
  p->prices.price_db_title = "Preisdatenbank Musterstadt 2024 Stand Januar";
  p->prices.price_formwork_m2 = 40;
  p->prices.price_concrete_m3 = 140;
  p->prices.price_rebar_t = 1500;
  return p;
}

std::vector<std::string> price_block(const std::string& material, const std::string& prices) {
  const std::string rule(66, '-');
  return {"",
          "RICHTPREIS ORTBETON Preisdatenbank Preisdatenbank Musterstadt 20",
          rule,
          "Querschnitt     Schalung-  Beton-   BSt-  Gesamtpreis pro m2 Decke",
          rule,
          "       Material" + material,
          "1.00 m2 Flaeche" + prices,
          " "};
}

// With heads of 10 cm and 2.00 m:
// - formwork: edges (2 x 20 + 2 x 10) x 0.2 / 200 = 0.06, heads 15 x (2^2
//   + 200 x 4 / 100 x 0.1) / 200 = 0.36; (0.06 + 1 + 0.36) x 1.05 = 1.491
//   m2;
// - concrete: one head 2^2 x 0.1 = 0.4 m3; (0.2 + 15 x 0.4 / 200) x 1.05 =
//   0.2415 m3;
// - steel: heads 15 x 0.4 x 25 / 0.2 / 200 = 3.75, stirrups 18 x 30 / 3 /
//   200 = 0.9; (25 + 3.75 + 0.9) x 1.1 x 1.25 = 40.76875 kg;
// - 40 x 1.491 = 59.64, 140 x 0.2415 = 33.81, 1500 x 0.04076875 = 61.15;
//   154.60 per m2.
TEST_F(slab_mesh, price_with_heads_by_hand) {
  auto p = priced_slab(10);
  const auto lines = listing_of([&] { compute_slab_price(*p); });
  EXPECT_EQ(lines, price_block("    1.49 m2    0.24 m3   40.77 kg",
                               "   59.64      33.81      61.15      154.60 Euro"));
  EXPECT_NEAR(p->price_work.price_qty_formwork, 1.491, 0.00001);
  EXPECT_NEAR(p->price_work.price_qty_concrete, 0.2415, 0.00001);
  EXPECT_NEAR(p->price_work.price_qty_steel, 40.76875, 0.0001);
  EXPECT_NEAR(p->mesh.slab_price_m2, 154.603, 0.001);
}

// Without heads (slab_hv 0, a head width still entered): no head terms.
// Formwork 1.06 x 1.05 = 1.113, concrete 0.2 x 1.05 = 0.21, steel (25 +
// 0.9) x 1.375 = 35.6125; 44.52 + 29.40 + 53.42 = 127.34.
TEST_F(slab_mesh, price_without_heads_by_hand) {
  auto p = priced_slab(0);
  const auto lines = listing_of([&] { compute_slab_price(*p); });
  EXPECT_EQ(lines, price_block("    1.11 m2    0.21 m3   35.61 kg",
                               "   44.52      29.40      53.42      127.34 Euro"));
  EXPECT_NEAR(p->price_work.price_qty_steel, 35.6125, 0.0001);
}

}  // namespace
