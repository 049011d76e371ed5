// The reinforcement proposal: the wall corbel's stirrup mat and corner bars
// by the raised loop steel, the column corbel's enclosing and corbel
// stirrups, and the proposal blocks as the listing holds them.
#include "reinforcement_proposal.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>

#include "corbel_test_support.h"
#include "tie_loop_search.h"

namespace {

float just_above(float value) {
  return std::nextafter(value, std::numeric_limits<float>::infinity());
}

struct mat_case {
  float raised_steel;
  const char* stirrups;
  float ds, spacing;
  const char* corner_bars;
  float corner_ds;
};

void PrintTo(const mat_case& c, std::ostream* os) { *os << c.raised_steel; }

class wall_corbel_mat : public ::testing::TestWithParam<mat_case> {};

TEST_P(wall_corbel_mat, by_the_last_rule_that_holds) {
  const mat_case& c = GetParam();
  corbel_proposal_values proposal;
  choose_wall_corbel_mat(c.raised_steel, proposal);
  EXPECT_EQ(proposal.vertical_stirrup_text, c.stirrups);
  EXPECT_EQ(proposal.vertical_stirrup_ds, c.ds);
  EXPECT_EQ(proposal.vertical_stirrup_spacing, c.spacing);
  EXPECT_EQ(proposal.corner_bar_text, c.corner_bars);
  EXPECT_EQ(proposal.corner_bar_ds, c.corner_ds);
}

// Each rule is "As > limit" against the decimal limit: the 32-bit values of
// 1.8, 2.8 and 3.3 lie just below theirs and stay with the rule before; the
// 32-bit 7.8 (7.8000002) lies above 7.8 and takes the o12 mat.
INSTANTIATE_TEST_SUITE_P(
    limits, wall_corbel_mat,
    ::testing::Values(
        mat_case{1.0f, "Vertikale Buegel o6/15 = 1.88 cm2/m", 6, 15, "je Ecke 1 Eisen o8", 8},
        mat_case{1.8f, "Vertikale Buegel o6/15 = 1.88 cm2/m", 6, 15, "je Ecke 1 Eisen o8", 8},
        mat_case{just_above(1.8f), "Vertikale Buegel o6/10 = 2.83 cm2/m", 6, 10,
                 "je Ecke 1 Eisen o8", 8},
        mat_case{2.8f, "Vertikale Buegel o6/10 = 2.83 cm2/m", 6, 10, "je Ecke 1 Eisen o8", 8},
        mat_case{just_above(2.8f), "Vertikale Buegel o8/15 = 3.35 cm2/m", 8, 15,
                 "je Ecke 1 Eisen o10", 10},
        mat_case{3.0f, "Vertikale Buegel o8/15 = 3.35 cm2/m", 8, 15, "je Ecke 1 Eisen o10", 10},
        mat_case{3.3f, "Vertikale Buegel o8/15 = 3.35 cm2/m", 8, 15, "je Ecke 1 Eisen o10", 10},
        // The o8/10 mat names no corner bars: those of o8/15 stay.
        mat_case{just_above(3.3f), "Vertikale Buegel o8/10 = 5.03 cm2/m", 8, 10,
                 "je Ecke 1 Eisen o10", 10},
        mat_case{4.0f, "Vertikale Buegel o8/10 = 5.03 cm2/m", 8, 10, "je Ecke 1 Eisen o10", 10},
        mat_case{5.0f, "Vertikale Buegel o8/10 = 5.03 cm2/m", 8, 10, "je Ecke 1 Eisen o10", 10},
        mat_case{just_above(5.0f), "Vertikale Buegel o10/10 = 7.85 cm2/m", 10, 10,
                 "je Ecke 1 Eisen o12", 12},
        mat_case{std::nextafter(7.8f, 0.0f), "Vertikale Buegel o10/10 = 7.85 cm2/m", 10, 10,
                 "je Ecke 1 Eisen o12", 12},
        mat_case{7.8f, "Vertikale Buegel o12/10 = 11.3 cm2/m", 12, 10, "je Ecke 1 Eisen o14", 14},
        mat_case{11.0f, "Vertikale Buegel o12/10 = 11.3 cm2/m", 12, 10, "je Ecke 1 Eisen o14", 14},
        mat_case{just_above(11.0f), "Vertikale Buegel o14/10 = 15.4 cm2/m", 14, 10,
                 "je Ecke 1 Eisen o16", 16},
        mat_case{15.0f, "Vertikale Buegel o14/10 = 15.4 cm2/m", 14, 10, "je Ecke 1 Eisen o16", 16},
        mat_case{just_above(15.0f), "Vertikale Buegel o16/10 = 20.1 cm2/m", 16, 10,
                 "je Ecke 1 Eisen o20", 20},
        mat_case{20.0f, "Vertikale Buegel o16/10 = 20.1 cm2/m", 16, 10, "je Ecke 1 Eisen o20", 20},
        mat_case{just_above(20.0f), "Bitte manuell Bewehrung waehlen !", 99, 9,
                 "Bitte manuell Bewehrung waehlen !", 99}));

TEST(wall_corbel_loop_steel, raised_to_half_the_stirrup_area_then_by_a_tenth) {
  EXPECT_EQ(raised_wall_loop_steel(1.0f, 4.0f), 2.2f);  // max(1.0, 4.0 / 2) x 1.1
  EXPECT_EQ(raised_wall_loop_steel(3.0f, 4.0f), 3.3f);  // 3.0 > 2.0: 3.0 x 1.1
}

struct count_case {
  float h, spacing, count;
};

TEST(enclosing_stirrups, count_with_the_raises_for_deep_corbels) {
  const count_case cases[] = {
      {55, 25, 4},  // INT(2.2) + 1 = 3, raised to 4: 55 > 50
      {30, 20, 2},  // INT(1.5) + 1 = 2; 30 is not above 30
      {35, 20, 3},  // INT(1.75) + 1 = 2, raised to 3: 35 > 30
      {60, 10, 7},  // INT(6) + 1 = 7, no raise
      {12, 20, 2},  // INT(0.6) + 1 = 1, raised to 2
  };
  for (const count_case& c : cases) {
    EXPECT_EQ(enclosing_stirrup_count_for(c.h, c.spacing), c.count) << c.h << " / " << c.spacing;
  }
}

struct diameter_case {
  float shear_ds, kb;
  float enclosing_ds, corbel_count, corbel_ds;
};

TEST(column_corbel_stirrups, by_the_shear_stirrups_and_the_width) {
  const diameter_case cases[] = {
      {6, 39, 6, 2, 8},     // thin stirrups, narrow corbel
      {8, 39, 8, 2, 10},    // 6 < ds <= 10
      {12, 39, 10, 2, 12},  // ds above 10
      {8, 40, 10, 2, 12},   // KB 40 counts as wide
      {6, 59, 10, 2, 12},   // four corbel stirrups only above 59
      {6, 60, 10, 4, 12},  {12, 60, 10, 4, 12},
  };
  for (const diameter_case& c : cases) {
    corbel_proposal_values proposal;
    choose_column_corbel_stirrups(c.shear_ds, c.kb, proposal);
    EXPECT_EQ(proposal.enclosing_stirrup_ds, c.enclosing_ds) << c.shear_ds << " " << c.kb;
    EXPECT_EQ(proposal.corbel_stirrup_count, c.corbel_count) << c.shear_ds << " " << c.kb;
    EXPECT_EQ(proposal.corbel_stirrup_ds, c.corbel_ds) << c.shear_ds << " " << c.kb;
  }
}

class proposal_listing : public corbel_in_temporary_folder {
 protected:
  // A corbel after the statics and the loop search, with the shear
  // stirrups given directly.
  static corbel_program corbel(const corbel_case_input& c, float as_tension, float as_compression,
                               float stirrup_ds, float stirrup_spacing, float torsion_code) {
    corbel_program p = make_corbel(c, make_materials(norm_din_1045_88, 25, 500));
    p.statics.corbel_depth_h =
        static_cast<float>(static_cast<long double>(c.h1) + static_cast<long double>(c.h2) / 2);
    p.report.corbel_length = static_cast<float>(2 * static_cast<long double>(c.a) - 2);
    p.section.rect_as_tension = as_tension;
    p.section.rect_as_compression = as_compression;
    p.shear.shear_stirrup_diameter = stirrup_ds;
    p.shear.shear_stirrup_spacing = stirrup_spacing;
    p.shear.stirrup_lock_torsion = torsion_code;
    tie_loop_search(p);
    return p;
  }
};

TEST_F(proposal_listing, column_corbel_with_fewer_than_four_loops) {
  // Top window [80, 160]: only 7 and 8 loops of 28 mm (86.2, 98.5); bottom
  // window [20, 100]: only 2 loops of 28 mm (24.6). The "oder" rows stay.
  // h 40 / spacing 20: INT(2) + 1 = 3 enclosing stirrups; ds 8 in a corbel
  // 30 wide: o 8 and two corbel stirrups o 10; KB 30: no element.
  corbel_program p = corbel({100, 0, 30, 15, 40, 0, 30}, 80, 20, 8, 20, 0);
  const std::vector<std::string> expected = {
      "    Bewehrungs - Vorschlag zu  SCHLAUFEN :       (Pos.1)",
      "    --------------------------------------",
      "    gewaehlt, oben  :  7 Schlaufe(n) o 28, n=2, = 86.2 cm2",
      "              oder  :  8 Schlaufe(n) o 28, n=2, = 98.5 cm2",
      "              oder  : ",
      "              oder  : ",
      " ",
      "    gewaehlt, unten :  2 Schlaufe(n) o 28, n=2, = 24.6 cm2",
      "              oder  : ",
      "              oder  : ",
      "              oder  : ",
      " ",
      "    sowie 3 horizontale Umfassungsbuegel o 8         (Pos.3)",
      "    und   2 vertikale konstruktive Konsolbuegel o 10 (Pos.4)",
  };
  EXPECT_EQ(listing_of([&] { corbel_reinforcement_proposal(p); }), expected);
  EXPECT_EQ(p.proposal.enclosing_stirrup_count, 3);
  EXPECT_EQ(p.proposal.vertical_stirrup_ds, 0);  // wall values stay 0
}

TEST_F(proposal_listing, column_corbel_without_any_loop_and_with_torsion) {
  // 120 cm2 at the top and 30 at the bottom have no loop: both lists ask
  // for a manual choice. h 60 / spacing 25: INT(2.4) + 1 = 3, raised to 4;
  // KB 60 (a column corbel: 60 < 5 x 60): o 10 and four corbel stirrups
  // o 12. SB 12 is too narrow for the element.
  corbel_program p = corbel({100, 0, 60, 15, 60, 0, 12}, 120, 0, 12, 25, torsion_lock_advised);
  const std::vector<std::string> expected = {
      "    Bewehrungs - Vorschlag zu  SCHLAUFEN :       (Pos.1)",
      "    --------------------------------------",
      "    gewaehlt, oben  : Bitte manuell Bewehrung waehlen !",
      "              oder  : ",
      "              oder  : ",
      "              oder  : ",
      " ",
      "    gewaehlt, unten : Bitte manuell Bewehrung waehlen !",
      "              oder  : ",
      "              oder  : ",
      "              oder  : ",
      " ",
      "    sowie 4 horizontale Umfassungsbuegel o 10        (Pos.3)",
      "    Empfehlung: Alle Buegel als Torsions - Buegel ausfuehren!",
      "    und   4 vertikale konstruktive Konsolbuegel o 12 (Pos.4)",
  };
  EXPECT_EQ(listing_of([&] { corbel_reinforcement_proposal(p); }), expected);
  EXPECT_EQ(p.loops.top_loop_n, 0);
  EXPECT_EQ(p.loops.bottom_loop_ds, 0);
}

TEST_F(proposal_listing, wall_corbel_hands_its_raised_steel_to_the_element) {
  // KB 100 = 5 x H1 20: a wall corbel. Loop steel 1.0 (raised from AS 2 =
  // 0.5), stirrups 4.0 cm2/m: max(1.0, 2.0) x 1.1 = 2.2 -> o6/10 with o8.
  // Element: 40 / 1.0 = 40 kN/m, 2.2 / 1.0 x 1.25 = 2.75 cm2/m; height 20:
  // type 190, INT(20 / 19) = 1 row, 40 <= 1.01 x 83.7; lue 2 x 15 - 2 - 3 =
  // 25 <= 40: spacing 15; h 30 - 5 = 25; 2.75 / 6 = 0.458 < 0.5: 8 mm;
  // b1 = INT(350 / 10) + 1 = 36 (depth share 25) - 12.5 = 23.5, raised to
  // INT(270 / 10) + 1 = 28.
  corbel_program p = corbel({40, 0, 100, 15, 20, 0, 30}, 0.5f, 0, 6, 25, 0);
  p.shear.shear_as = 4.0f;
  const std::vector<std::string> expected = {
      "    Bewehrungs - Vorschlag zu SCHLAUFEN :       (Pos.4)",
      "    -------------------------------------",
      "    Vertikale Buegel o6/10 = 2.83 cm2/m",
      " ",
      "    Bewehrungs - Vorschlag zu LAENGSEISEN :     (Pos.5)",
      "    ---------------------------------------",
      "    je Ecke 1 Eisen o8",
      "",
      "    Alternative: Halfen Bewehrungsanschluss Typ HBT",
      "    -----------------------------------------------",
      "    HBT 190 - 8 / 15  Buegel Typ 7  b1= 280 lue= 250 h= 250 mm",
  };
  EXPECT_EQ(listing_of([&] { corbel_reinforcement_proposal(p); }), expected);
  EXPECT_EQ(p.loops.loop_steel_required, 2.2f);
  EXPECT_EQ(p.element.hbt_steel_per_m, 2.75f);
  EXPECT_EQ(p.proposal.enclosing_stirrup_count, 0);  // column values stay 0
}

}  // namespace
