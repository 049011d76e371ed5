// The corbel's bending design and its result block.
//
// Section of the worked corbel: b = 30, h' = 35, D = 40 cm, ds = 1.6 cm,
// betaR 1750 and betaS 50 000 N/cm2, N = 0. Ms = 175 000 M (N cm);
// M1 = 30 x 0.0985 x 35^2 x 1750 = 6 334 781, M2 = 0.275 ... = 17 686 875,
// M3 = 0.338 ... = 21 737 625. One bar of 16 mm: A = pi 1.6^2 / 4 = 2.0106 cm2.
#include "bending_rect.h"

#include <gtest/gtest.h>

#include <ostream>

#include "bending_rect_block.h"
#include "corbel_test_support.h"

namespace {

// The section designed with B25 and BSt 500/550.
rect_section designed(rect_section s) {
  float beta_r = 17.5f;
  float beta_s = 500;
  compute_bending_rect(s, beta_r, beta_s);
  return s;
}

struct bending_case {
  const char* name;
  float moment;  // kNm
  float x;       // cm
  float as1, as2;
  float bars1, bars2;
};

void PrintTo(const bending_case& c, std::ostream* os) { *os << c.name; }

class bending_rect_regimes : public ::testing::TestWithParam<bending_case> {};

TEST_P(bending_rect_regimes, give_the_hand_calculated_steel) {
  const bending_case& c = GetParam();
  rect_section s = section_of(30, 35, 40, c.moment);
  float beta_r = 17.5f;
  float beta_s = 500;
  compute_bending_rect(s, beta_r, beta_s);
  EXPECT_NEAR(s.rect_x, c.x, 0.01);
  EXPECT_NEAR(s.rect_as_compression, c.as1, 0.005);
  EXPECT_NEAR(s.rect_as_tension, c.as2, 0.005);
  EXPECT_EQ(s.rect_bars_compression, c.bars1);
  EXPECT_EQ(s.rect_bars_tension, c.bars2);
  EXPECT_EQ(s.rect_edge_distance, 5);
  EXPECT_EQ(s.rect_m_given, c.moment);
  EXPECT_EQ(s.rect_m, c.moment);  // N = 0: the moment about the steel is M
  // The strengths are left in N/cm2 for the caller to set back.
  EXPECT_EQ(beta_r, 1750);
  EXPECT_EQ(beta_s, 50000);
}

INSTANTIATE_TEST_SUITE_P(
    cases, bending_rect_regimes,
    ::testing::Values(
        // Regime 1 (5 250 000 <= M1): the search stops at x = 6.819 with
        // sigma = 1750 x 3.704 x 6.819 / 28.181 = 1568.5, D = sigma 30 x / 2
        // = 160 429 N, AS 2 = 3.21; INT(1.596 + 0.99) = 2 bars.
        bending_case{"M 30, regime 1", 30, 6.819f, 0, 3.209f, 0, 2},
        // Regime 2 (7 000 000 <= M2): x = 35 - sqrt(946.558 - 206.040) =
        // 7.788; D = (7.788 - 0.27 x 27.212 / 2) x 52 500 = 215 981 N, AS 2 =
        // 4.320; INT(2.148 + 0.99) = 3.
        bending_case{"M 40, regime 2", 40, 7.788f, 0, 4.320f, 0, 3},
        // Regime 3 (19 250 000 <= M3): x = 42.553 - sqrt(1810.795 - 1104.620)
        // = 15.979; D = 15.979 x 0.8071 x 52 500 = 677 068 N, AS 2 = 13.541;
        // INT(6.735 + 0.99) = 7.
        bending_case{"M 110, regime 3", 110, 15.979f, 0, 13.541f, 0, 7},
        // Compression steel (26 250 000 > M3): dZ = 4 512 375 / 30 = 150 412.5;
        // eps = (1 - 5 x 1.859 / 35) 3.5 = 2.5705, sigma1 = 53 980 -> 50 000:
        // AS 1 = 3.008 (2 bars); D = 30 x 0.4345 x 35 x 1750 = 798 393.75,
        // AS 2 = (798 393.75 + 150 412.5) / 50 000 = 18.976 (10 bars); x not set.
        bending_case{"M 150, compression steel", 150, 0, 3.008f, 18.976f, 2, 10},
        // No moment: no steel, no zone, no bars (and no endless search).
        bending_case{"M 0", 0, 0, 0, 0, 0, 0}));

TEST(bending_rect, covers_less_than_a_hundredth_of_a_bar_by_the_whole_bars) {
  // A = 2.0106193 cm2: 2.008 bars (4.037324 cm2) are 2 bars, 2.012 bars
  // (4.045366 cm2) are 3; an exact multiple is that many bars.
  EXPECT_EQ(bars_covering(4.037324f, 1.6f), 2);
  EXPECT_EQ(bars_covering(4.045366f, 1.6f), 3);
  EXPECT_EQ(bars_covering(2.0106193f, 1.6f), 1);
  EXPECT_EQ(bars_covering(0, 1.6f), 0);
}

TEST(bending_rect, raises_the_tension_steel_to_the_compression_steel) {
  // b = 30, h' = 10, D = 14, betaR 1750, betaS 50 000, M = 40 kNm:
  // Ms = 7 000 000 > M3 = 30 x 0.338 x 100 x 1750 = 1 774 500; dZ =
  // 5 225 500 / 6 = 870 916.7; eps = (1 - 4 x 1.859 / 10) 3.5 = 0.8974,
  // sigma1 = 18 845.4: AS 1 = 46.214; D = 30 x 0.4345 x 10 x 1750 = 228 112.5,
  // AS 2 = (228 112.5 + 870 916.7) / 50 000 = 21.981 < AS 1: AS 2 = 46.214.
  const rect_section s = designed(section_of(30, 10, 14, 40));
  EXPECT_NEAR(s.rect_as_compression, 46.214, 0.005);
  EXPECT_EQ(s.rect_as_tension, s.rect_as_compression);
  EXPECT_EQ(s.rect_bars_tension, 23);  // INT(22.985 + 0.99)
}

TEST(bending_rect, a_section_too_low_for_compression_steel_proposes_no_bars) {
  // h = 10 (H1 10), h' = 6, d1 = 4 > 6 / 1.859: eps = (1 - 4 x 1.859 / 6)
  // 3.5 = -0.8377, sigma1 = -17 591; M = 30: dZ = (5 250 000 - 638 820) / 2
  // = 2 305 590, AS 1 = -131.07, no bars; AS 2 = (136 867.5 + 2 305 590) /
  // 50 000 = 48.85.
  const rect_section s = designed(section_of(30, 6, 10, 30));
  EXPECT_NEAR(s.rect_as_compression, -131.07, 0.01);
  EXPECT_EQ(s.rect_bars_compression, 0);
  EXPECT_NEAR(s.rect_as_tension, 48.849, 0.005);
  EXPECT_EQ(s.rect_bars_tension, 25);  // INT(24.296 + 0.99)
}

// The blocks of the worked corbel's sections as the corbel hands them over: the
// effective depth given as h + 0.5 = 40.5 prints D 40 and h' 35.
class bending_rect_block : public corbel_in_temporary_folder {
 protected:
  static rect_section handed_over(float moment) {
    rect_section s = designed(section_of(30, 35, 40, moment));
    s.rect_h_eff = 40.5f;
    return s;
  }
};

TEST_F(bending_rect_block, under_din_1045_88_byte_for_byte) {
  // M 30: x 6.819 -> 6.8, tension zone 40.5 - 6.819 - 0.5 = 33.18 -> 33.2;
  // 2 bars give 2 x 2.0106 = 4.02 cm2.
  const rect_section s = handed_over(30);
  const material_selection m = make_materials(norm_din_1045_88, 25, 500);
  const std::vector<std::string> expected = {
      " ",
      "    B I E G E B E M E S S U N G  DIN 1045-88",
      "    ===========================",
      "    Material    :   Beton  B25   Stahl  BSt 500/550",
      "    Querschnitt : Bo/Do/Bu/D/h' = 0 / 0 / 30 / 40 / 35  cm",
      "    Belastung   :    vorh. M    =    30.00  KNm",
      "                     vorh. N    =     0.00  KN",
      "",
      "    Erf. Stahlquerschnitte",
      "    ----------------------",
      "    Druckzone / Zugzone   =   6.8  /  33.2 cm",
      "    Druckzone : erf. AS 1 =   0.00cm2 ,   0 o 16 mm =   0.00cm2",
      "    Zugzone   : erf. AS 2 =   3.21cm2 ,   2 o 16 mm =   4.02cm2",
  };
  EXPECT_EQ(listing_of([&] { write_bending_rect(s, m, 0); }), expected);
  std::vector<std::string> dynamic = expected;
  dynamic.insert(dynamic.begin() + 6, "                     incl. Zuschlag fuer dynamische Lasten");
  EXPECT_EQ(listing_of([&] { write_bending_rect(s, m, 111); }), dynamic);
}

TEST_F(bending_rect_block, under_din_1045_1_shows_design_values_byte_for_byte) {
  // M 150: Md = 1.42 x 150 = 213.00; x not set prints 0.0 and the tension
  // zone 40.5 - 0 - 0.5 = 40.0; AS 1 3.008 -> 3.01 with 2 bars (4.02),
  // AS 2 18.976 -> 18.98 with 10 bars (20.106 -> 20.11).
  const rect_section s = handed_over(150);
  const material_selection m = make_materials(norm_din_1045_1, 20, 503);
  const std::vector<std::string> expected = {
      " ",
      "    B I E G E B E M E S S U N G  DIN 1045-1 / DIN EN 1992",
      "    ===========================",
      "    Material    :   Beton  C 20/25   Stahl  BSt 500S(B)",
      "    Querschnitt : Bo/Do/Bu/H/d' = 0 / 0 / 30 / 40 / 35  cm",
      "    Belastung   :    vorh. Md   =   213.00  KNm",
      "                     incl. Zuschlag fuer dynamische Lasten",
      "                     vorh. Nd   =     0.00  KN",
      "",
      "    Erf. Stahlquerschnitte",
      "    ----------------------",
      "    Druckzone / Zugzone   =   0.0  /  40.0 cm",
      "    Druckzone : erf. AS 1 =   3.01cm2 ,   2 o 16 mm =   4.02cm2",
      "    Zugzone   : erf. AS 2 =  18.98cm2 ,   10 o 16 mm =  20.11cm2",
  };
  EXPECT_EQ(listing_of([&] { write_bending_rect(s, m, 111); }), expected);
  std::vector<std::string> static_load = expected;
  static_load.erase(static_load.begin() + 6);
  EXPECT_EQ(listing_of([&] { write_bending_rect(s, m, 0); }), static_load);
}

TEST_F(bending_rect_block, reports_negative_compression_steel_as_not_met) {
  // Regression: a negative compression-steel area was printed as a design.
  rect_section s = designed(section_of(30, 6, 10, 30));
  s.rect_h_eff = 10.5f;
  const std::vector<std::string> lines =
      listing_of([&] { write_bending_rect(s, make_materials(norm_din_1045_88, 25, 500), 0); });
  ASSERT_EQ(lines.size(), 13u);
  EXPECT_EQ(lines[4], "    Querschnitt : Bo/Do/Bu/D/h' = 0 / 0 / 30 / 10 / 6  cm");
  EXPECT_EQ(lines[10], "    Druckzone / Zugzone   =   0.0  /  10.0 cm");
  EXPECT_EQ(lines[11],
            "*** Biegebemessung nicht erfuellt: Konsole zu niedrig fuer Druckbewehrung ***");
  EXPECT_EQ(lines[12], "    Zugzone   : erf. AS 2 =  48.85cm2 ,   25 o 16 mm =  50.27cm2");
}

}  // namespace
