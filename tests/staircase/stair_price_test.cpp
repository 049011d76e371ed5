// The prices of the flight: the worked example in situ and in both precast
// variants, the percentage column, the title of the price file, and a run
// without prices.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "mesh_selection.h"
#include "number_text.h"
#include "stair_price_listing.h"
#include "stair_prices.h"
#include "staircase_test_support.h"

namespace {

// The worked flight: slope 2.9 m, d 0.16 m, D 0.175 m, E 0.28 m, 10
// risers, L 3.0 m, weight 30 kN, as2 4.5 and top need 1.125 cm2/m, which
// the Q 188 mesh covers: the weight counts the need.
staircase_values worked_flight() {
  staircase_values s;
  s.flight_slope_length = 2.9F;
  s.stair_thickness = 0.16F;
  s.riser_general = 0.175F;
  s.tread_general = 0.28F;
  s.riser_count = 10;
  s.stair_length = 3.0F;
  s.stair_weight = 30;
  s.mesh_need_top = 1.125F;
  s.top_steel_area = 1.125F;
  s.dash_ruler_66 = ruler_66;
  return s;
}

section_design_data worked_section() {
  section_design_data section;
  section.as2_required = 4.5F;
  return section;
}

unit_prices worked_prices(const std::string& title) {
  unit_prices prices;
  prices.price_db_title = title;
  prices.price_formwork_m2 = 40;
  prices.price_concrete_m3 = 100;
  prices.price_rebar_t = 800;
  prices.price_precast_piece = 100;
  prices.price_precast_t = 50;
  prices.price_precast_m3 = 200;
  prices.price_precast_rebar_t = 850;
  return prices;
}

const std::string in_situ_heading = "RICHTPREIS ORTBETON Preisdatenbank ";
const std::string variant_1_caption =
    "Sichtbeton wie Ortbeton unten und Wangen  Gesamtpreis  %  pro ldfm";
const std::string variant_2_caption =
    "Sichtbeton oberflaechenfertig und Wangen  Gesamtpreis  %  pro ldfm";
const std::string precast_row = "Fertigteile Material + Montage zusammen  ";

// The 17 lines with the varying ones given.
std::vector<std::string> price_block(const std::string& title_line,
                                     const std::string& quantity_line,
                                     const std::string& in_situ_line,
                                     const std::string& variant_1_line,
                                     const std::string& variant_2_line) {
  return {" ",
          " ",
          " ",
          title_line,
          ruler_66,
          "Querschnitt     Schalung- Beton-   BSt-   Gesamtpreis  %  pro ldfm",
          ruler_66,
          quantity_line,
          in_situ_line,
          " ",
          "RICHTPREIS FERTIGTEILTREPPE fuer 1.00 m Breite     Grundrisslaenge",
          ruler_66,
          variant_1_caption,
          variant_1_line,
          ruler_66,
          variant_2_caption,
          variant_2_line};
}

class stair_price : public staircase_in_temporary_folder {};

TEST_F(stair_price, worked_example) {
  // Formwork 2.9 + 2 x 0.335 x 2.9 = 4.843, + 0.175 x 10 = 6.593, x 1.05
  // = 6.92265 m2; concrete 30 / 25 x 1.05 = 1.26 m3; steel (2.25 + 4.5) x
  // 1.4 x 2.9 x 0.785 = 21.51293, x 1.1 x 1.25 = 29.58027 kg.
  // In situ: 40 x 6.92265 x 1.2 = 332.287; 100 x 1.26 = 126.00; 800 x
  // 0.02958 = 23.664; total 481.951, per metre / 3.0 = 160.650.
  // Variant 1: 100 + 50 x 1.26 x 2.5 = 157.5 + (252 + 40 x 6.92265 x 0.6 =
  // 418.1436) + 850 x 0.02958027 x 1.1 = 27.6575 -> 703.301; 145.93 % ->
  // 146; per metre 234.434.
  // Variant 2: surface 0.455 x 12 = 5.46 + 1.943 = 7.403, x 1.05 = 7.77315
  // m2; concrete 418.1436 + 40 x 7.77315 x 0.6 = 604.6992; steel x 1.2 =
  // 30.1719; total 892.371; 185.16 % -> 185; per metre 297.457.
  staircase_values s = worked_flight();
  const std::vector<std::string> lines = listing_of(
      [&] { stair_price_estimate(s, worked_section(), worked_prices("Musterpreise 2024")); });
  EXPECT_EQ(lines, price_block(in_situ_heading + "Musterpreise 2024",
                               "     Material    6.92 m2  1.26 m3   29.58 kg",
                               "1.00 m Breite    332.29   126.00    23.66   481.95   100   160.65",
                               precast_row + "   703.30   146   234.43",
                               precast_row + "   892.37   185   297.46"));
  EXPECT_NEAR(s.finished_surface_area, 7.77315, 1e-5);
  // Widths: the quantity line 44, the cost rows 65.
  EXPECT_EQ(lines[7].size(), 44U);
  EXPECT_EQ(lines[8].size(), 65U);
  EXPECT_EQ(lines[13].size(), 65U);
  EXPECT_EQ(lines[16].size(), 65U);
}

TEST_F(stair_price, a_top_face_without_a_mesh_counts_q636_and_its_bars) {
  // as1 9.0 at the top: no mesh covers it, Q 636 + o8/15 (rest 2.64): the
  // weight counts 2 x (6.36 + 3.35) = 19.42 in place of 2 x 9.0.
  // Steel (19.42 + 4.5) x 1.4 x 2.9 x 0.785 x 1.1 x 1.25 = 23.92 x
  // 4.3822625 = 104.82372 kg; in situ 800 x 0.10482372 = 83.859, total
  // 332.287 + 126.00 + 83.859 = 542.146, / 3 = 180.715.
  // Variant 1: 100 + 157.5 + 418.1436 + 850 x 0.10482372 x 1.1 = 98.0102 ->
  // 773.654; 142.70 % -> 143; / 3 = 257.885.
  // Variant 2: 100 + 157.5 + 604.6992 + 850 x 0.10482372 x 1.2 = 106.9202 ->
  // 969.119; 178.76 % -> 179; / 3 = 323.040.
  staircase_values s = worked_flight();
  section_design_data section = worked_section();
  section.as1_required = 9.0F;
  s.stair_thickness = 0.16F;
  mesh_selection(s, section);
  ASSERT_EQ(s.top_bar_text, "o8/15");
  const std::vector<std::string> lines =
      listing_of([&] { stair_price_estimate(s, section, worked_prices("Musterpreise 2024")); });
  EXPECT_EQ(lines, price_block(in_situ_heading + "Musterpreise 2024",
                               "     Material    6.92 m2  1.26 m3  104.82 kg",
                               "1.00 m Breite    332.29   126.00    83.86   542.15   100   180.72",
                               precast_row + "   773.65   143   257.88",
                               precast_row + "   969.12   179   323.04"));
}

TEST_F(stair_price, title_cut_to_29_characters) {
  staircase_values s = worked_flight();
  const std::string title = "Preisdatenbank Rohbau Nord 2024 Stand Maerz";
  const std::vector<std::string> lines =
      listing_of([&] { stair_price_estimate(s, worked_section(), worked_prices(title)); });
  EXPECT_EQ(lines[3], in_situ_heading + "Preisdatenbank Rohbau Nord 20");
}

TEST_F(stair_price, without_prices_every_cost_is_0_and_the_in_situ_row_reads_100) {
  // No price file: empty title (the heading keeps its trailing blank), every
  // cost 0.00; the precast percentages of a 0 total print 0.
  staircase_values s = worked_flight();
  const std::vector<std::string> lines =
      listing_of([&] { stair_price_estimate(s, worked_section(), unit_prices{}); });
  EXPECT_EQ(lines, price_block(in_situ_heading, "     Material    6.92 m2  1.26 m3   29.58 kg",
                               "1.00 m Breite      0.00     0.00     0.00     0.00   100     0.00",
                               precast_row + "     0.00     0     0.00",
                               precast_row + "     0.00     0     0.00"));
  EXPECT_EQ(recorded_errors().size(), 0U);
}

TEST(stair_price_percentage, rounded_half_up_in_the_column) {
  struct row {
    float precast;
    float in_situ;
    const char* printed;
  };
  for (const row r : {row{87.5F, 100, "    88"}, row{87.49F, 100, "    87"},
                      row{703.30F, 481.95F, "   146"}, row{50, 0, "     0"}, row{0, 0, "     0"}}) {
    EXPECT_EQ(using_text("######", precast_percentage(r.precast, r.in_situ)), r.printed)
        << r.precast << " / " << r.in_situ;
  }
}

TEST(stair_price_variants, without_formwork_and_precast_steel_prices_both_variants_cost_the_same) {
  // Variant 2 adds 0.6 x formwork price x surface and 0.1 x steel price x
  // weight: both 0 here.
  staircase_values s = worked_flight();
  unit_prices prices = worked_prices("");
  prices.price_formwork_m2 = 0;
  prices.price_precast_rebar_t = 0;
  price_in_situ(s, worked_section(), prices);
  price_precast_variant_1(s, prices);
  const float variant_1 = s.precast_total_cost;
  price_precast_variant_2(s, prices);
  EXPECT_EQ(s.precast_total_cost, variant_1);
  // 100 + 157.5 + 252 = 509.5
  EXPECT_EQ(variant_1, 509.5F);
}

}  // namespace
