// The landing corbel: equalised dimensions, the strut-and-tie values, the
// verdicts, the tie steel and stirrups, and the block of the listing.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "landing_corbel_design.h"
#include "landing_corbel_listing.h"
#include "staircase_test_support.h"

namespace {

using real = long double;

// Expected values are worked out in extended precision and narrowed to float once, at the end.
// Narrowing intermediate steps as well could shift the last bit and break the exact EXPECT_EQ
// comparisons with the float fields.
float f32(real value) { return static_cast<float>(value); }

// A corbel under a support force (kN/m) with lengths and heights (m), the
// concrete class number and betaS 500 MN/m2.
staircase_values corbel(float support_force, float length_bottom, float length_top,
                        float height_bottom, float height_top, float concrete_class = 25) {
  // Landing heights of 0.2 and end treads of 0.3 are fixed here because they matter only in the
  // fallbacks: the landings when the equalised corbel height is 0, the treads when its length is
  // 0. Tests of those cases override them or work with these numbers.
  staircase_values s;
  s.support_force = support_force;
  s.corbel_length_bottom = length_bottom;
  s.corbel_length_top = length_top;
  s.corbel_height_bottom = height_bottom;
  s.corbel_height_top = height_top;
  s.landing_height_bottom = 0.2F;
  s.landing_height_top = 0.2F;
  s.tread_first = 0.3F;
  s.tread_last = 0.3F;
  s.stair_concrete_class = concrete_class;
  return s;
}

// The design writes the equalised dimensions and its results into the struct it is given. Taking
// the struct by value keeps the caller's input unchanged and lets a test pass a temporary.
staircase_values designed(staircase_values s) {
  // The 500 is betaS in MN/m2; it leads to the steel stress 500 / 10 / 1.75 = 28.5714 kN/cm2 used
  // in the worked values below.
  design_landing_corbel(s, 500);
  return s;
}

// The blank lines at the top hold one space each. Lines are compared exactly, so " " and "" are
// not interchangeable.
const std::vector<std::string> block_head = {" ", " ", " ",
                                             "Auflager: Konsol - Bemessung    alles 1-fache Lasten",
                                             "============================"};

std::vector<std::string> block(std::vector<std::string> body) {
  std::vector<std::string> lines = block_head;
  lines.insert(lines.end(), body.begin(), body.end());
  return lines;
}

class landing_corbel_listing : public staircase_in_temporary_folder {};

TEST_F(landing_corbel_listing, worked_corbel_with_sufficient_strut) {
  // F = 20 x 1.1 = 22.0; lengths 0.20 / 0.15 -> both 0.20, heights 0.20 /
  // 0.25 -> both 0.20. a = 0.20 x 100 x 0.666 = 13.32; h = 20, h' = 15 <
  // 2a = 26.64, z = 0.85 x 15 = 12.75; a/h' = 0.888.
  // Zo = 22 x 13.32 / 12.75 = 22.9835; tan = 12.75 / 13.32 = 0.957207,
  // alpha = 43.7475 degrees, cos = 0.722394; D = 22.9835 / 0.722394 =
  // 31.8158; c = 0.2 x 15 = 3.00 cm; Sb = 31.8158 / 1 / 0.03 = 1060.53
  // kN/m2 < zul 25 x 1000 / 2.1 = 11904.76.
  // s = 500 / 10 / 1.75 = 28.5714 kN/cm2: Zo / s = 0.8044, F / s = 0.77,
  // 1.225 F / s = 0.94325 governs: 0.94 < 2.8, "o 6/10".
  const staircase_values s = designed(corbel(20.0F, 0.20F, 0.15F, 0.20F, 0.25F));
  EXPECT_EQ(s.corbel_length_bottom, 0.20F);
  EXPECT_EQ(s.corbel_length_top, 0.20F);
  EXPECT_EQ(s.corbel_height_bottom, 0.20F);
  EXPECT_EQ(s.corbel_height_top, 0.20F);
  // 20 x 1.1 has to narrow to exactly 22.0F, as this check allows no tolerance.
  EXPECT_EQ(s.landing_corbel_force, 22.0F);
  EXPECT_EQ(s.landing_corbel_width, 100.0F);
  EXPECT_EQ(s.landing_corbel_depth, 20.0F);
  // The lever depth is the smaller of h' and 2a; here h' = 15 governs, since 2a = 26.64.
  EXPECT_EQ(s.landing_corbel_depth_max, 15.0F);
  EXPECT_EQ(s.landing_stirrup_diameter, 6.0F);
  EXPECT_EQ(s.landing_stirrup_spacing, 10.0F);
  // Printed values are rounded from the unrounded results, not from the four-place figures above:
  // alpha is about 43.74747, so three places give 43.747 and not 43.748.
  EXPECT_EQ(listing_of([&] { write_landing_corbel_listing(s); }),
            block({
                "   h,   = h - 5         = 15.00 cm",
                "   z    = 0.85 * max h, = 12.75 cm",
                "   a/h, = 0.888  < 1.0  d.h. Konsolbedingung erfuellt",
                "   Zo = F * a / z       =   22.98 KN",
                "   tan alpha = z / a    =  0.957",
                "         ->  alpha      = 43.747",
                "         ->  cos alpha  =  0.722",
                "   D = Zo / cos alpha   =   31.82 KN",
                "   c = 0.20 * h,        =    3.00 cm",
                "   vorh. Sb = D / b / C =  1060.5 KN/m2  < zul.Sb= 11904.8KN/m2",
                " ",
                "   erf. As = max. Zo / Bs / 1.75 =   0.94 cm2/ldfm",
                " ",
                "   Vorschlag : vertikale Buegel o 6/10",
                "               =======================",
            }));
}

TEST_F(landing_corbel_listing, overstressed_strut_is_reported_in_two_more_lines) {
  // F = 275; a = 0.25 x 66.6 = 16.65, h' = 15, z = 12.75, a/h' = 1.110.
  // Zo = 275 x 16.65 / 12.75 = 359.118; tan = 0.765766, alpha = 37.4437,
  // cos = 0.793952; D = 452.317; Sb = 452.317 / 0.03 = 15077.2 >= 1.01 x
  // 11904.76. As = Zo / s = 12.569 (1.225 F / s = 11.79): >= 7.8, by hand.
  const staircase_values s = designed(corbel(250.0F, 0.25F, 0.25F, 0.20F, 0.20F));
  // 99 and 9 are the marker values of the "by hand" row, not a real bar diameter and spacing.
  EXPECT_EQ(s.landing_stirrup_diameter, 99.0F);
  EXPECT_EQ(s.landing_stirrup_spacing, 9.0F);
  // A ratio above 1.0 changes only the wording of its line; the strut-and-tie values are still
  // worked out and printed. The overstressed strut adds two lines, the first of them truly empty,
  // unlike the one-space separators around it.
  EXPECT_EQ(listing_of([&] { write_landing_corbel_listing(s); }),
            block({
                "   h,   = h - 5         = 15.00 cm",
                "   z    = 0.85 * max h, = 12.75 cm",
                "   a/h, = 1.110  > 1.0  d.h. Biegebemessung massgebend",
                "   Zo = F * a / z       =  359.12 KN",
                "   tan alpha = z / a    =  0.766",
                "         ->  alpha      = 37.444",
                "         ->  cos alpha  =  0.794",
                "   D = Zo / cos alpha   =  452.32 KN",
                "   c = 0.20 * h,        =    3.00 cm",
                "   vorh. Sb = D / b / C = 15077.2 KN/m2  > zul.Sb= 11904.8KN/m2",
                "",
                "   ***  Konsole muss vergroessert werden !!  ***",
                " ",
                "   erf. As = max. Zo / Bs / 1.75 =  12.57 cm2/ldfm",
                " ",
                "   Vorschlag : vertikale Buegel bitte manuel waehlen !",
                "               =======================",
            }));
}

TEST(landing_corbel_design, the_longer_length_and_the_smaller_height_stand_for_both_ends) {
  // Lengths 0.20 / 0.25: both 0.25, a = 0.25 x 100 x 0.666 = 16.65.
  staircase_values s = designed(corbel(20.0F, 0.20F, 0.25F, 0.16F, 0.20F));
  // The end with the smaller length is overwritten. Both orders are tested, so a design that
  // simply copied one fixed end to the other would fail.
  EXPECT_EQ(s.corbel_length_bottom, 0.25F);
  EXPECT_EQ(s.corbel_length_top, 0.25F);
  // Repeats the product in extended precision and narrows it once, so the lever must match to the
  // last bit.
  EXPECT_EQ(s.landing_corbel_lever, f32(static_cast<real>(0.25F) * 100 * 0.666));
  EXPECT_NEAR(s.landing_corbel_lever, 16.65, 1e-5);
  // Heights 0.16 / 0.20: both 0.16, h = 16, h' = 11.
  EXPECT_EQ(s.corbel_height_bottom, 0.16F);
  EXPECT_EQ(s.corbel_height_top, 0.16F);
  EXPECT_NEAR(s.landing_corbel_depth, 16, 1e-5);
  EXPECT_NEAR(s.landing_corbel_depth_eff, 11, 1e-5);
  // The other way round: the longer bottom, the smaller top.
  s = designed(corbel(20.0F, 0.30F, 0.20F, 0.25F, 0.18F));
  EXPECT_EQ(s.corbel_length_top, 0.30F);
  EXPECT_EQ(s.corbel_height_bottom, 0.18F);
}

TEST(landing_corbel_design, a_corbel_without_height_takes_the_mean_landing) {
  // Heights 0 and 0.20: both 0, h = (0.20 + 0.30) / 2 x 100 = 25.
  staircase_values in = corbel(20.0F, 0.15F, 0.15F, 0, 0.20F);
  in.landing_height_top = 0.3F;
  const staircase_values s = designed(in);
  // One end without height is enough: the smaller of 0 and 0.20 is 0, so the 0.20 at the top is
  // dropped and the landings decide.
  EXPECT_EQ(s.corbel_height_bottom, 0.0F);
  EXPECT_EQ(s.corbel_height_top, 0.0F);
  EXPECT_NEAR(s.landing_corbel_depth, 25, 1e-5);
  EXPECT_NEAR(s.landing_corbel_depth_eff, 20, 1e-5);
}

TEST(landing_corbel_design, a_corbel_without_length_levers_on_a_third_of_the_end_treads) {
  // Lengths 0: a = (0.30 + 0.30) / 2 x 100 x 0.333 = 9.99.
  const staircase_values s = designed(corbel(20.0F, 0, 0, 0.20F, 0.20F));
  EXPECT_NEAR(s.landing_corbel_lever, 9.99, 1e-5);
}

TEST(landing_corbel_design, a_deep_corbel_caps_the_lever_depth_at_twice_the_lever) {
  // a = 0.10 x 66.6 = 6.66, 2a = 13.32 < h' = 45 - 5 = 40: z = 0.85 x
  // 13.32 = 11.322; a/h' = 6.66 / 40 = 0.1665 still takes h'.
  const staircase_values s = designed(corbel(20.0F, 0.10F, 0.10F, 0.45F, 0.45F));
  // The cap applies only to the depth behind z. The ratio keeps the full h' = 40; with the capped
  // 13.32 it would be 0.5 instead of 0.1665.
  EXPECT_EQ(s.landing_corbel_depth_max,
            f32(static_cast<real>(s.landing_corbel_lever) + s.landing_corbel_lever));
  EXPECT_NEAR(s.landing_corbel_z, 11.322, 1e-4);
  EXPECT_NEAR(s.landing_corbel_ratio, 0.1665, 1e-6);
}

TEST(landing_corbel_design, corbel_condition_holds_up_to_a_ratio_of_exactly_one) {
  staircase_values s;
  s.landing_corbel_ratio = 1.0F;
  EXPECT_TRUE(landing_corbel_condition_met(s));
  // The next float above 1 is the smallest ratio that must fail, which pins the limit as
  // inclusive.
  s.landing_corbel_ratio = std::nextafter(1.0F, 2.0F);
  EXPECT_FALSE(landing_corbel_condition_met(s));
}

TEST(landing_corbel_design, strut_passes_strictly_below_1_01_times_the_allowed_stress) {
  staircase_values s;
  s.landing_strut_stress_allowed = f32(25 * 1000 / 2.1L);                             // 11904.762
  const float limit = f32(static_cast<real>(s.landing_strut_stress_allowed) * 1.01);  // 12023.81
  // The allowed stress itself, a value about 0.4 percent above it and the last float below the
  // limit all pass; the limit itself, checked afterwards, does not.
  for (const float stress : {11904.762F, 11950.0F, std::nextafter(limit, 0.0F)}) {
    s.landing_strut_stress = stress;
    EXPECT_TRUE(landing_strut_sufficient(s)) << stress;
  }
  s.landing_strut_stress = limit;
  EXPECT_FALSE(landing_strut_sufficient(s));
}

struct stirrup_case {
  float tie_steel;  // cm2/m
  const char* text;
  float diameter;
  float spacing;
};

// Limits are strict, so a need equal to one moves on to the next row: just under 2.8 gives "o
// 6/10", 2.8 itself "o 8/10". From 7.8 upwards no row offers bars.
TEST(landing_corbel_design, stirrups_by_the_first_limit_the_tie_steel_stays_below) {
  const stirrup_case cases[] = {
      {0.5F, "o 6/10", 6, 10},
      {std::nextafter(2.8F, 0.0F), "o 6/10", 6, 10},
      {2.8F, "o 8/10", 8, 10},
      {5.0F, "o 10/10", 10, 10},
      {std::nextafter(7.8F, 0.0F), "o 10/10", 10, 10},
      {7.8F, "bitte manuel waehlen !", 99, 9},
      {40.0F, "bitte manuel waehlen !", 99, 9},
  };
  for (const stirrup_case& c : cases) {
    const landing_stirrup_row& row = landing_stirrup_for(c.tie_steel);
    EXPECT_STREQ(row.text, c.text) << c.tie_steel;
    EXPECT_EQ(row.diameter, c.diameter) << c.tie_steel;
    EXPECT_EQ(row.spacing, c.spacing) << c.tie_steel;
  }
}

// With z = 12.75 the two rules meet at a = 1.225 x 12.75 = 15.62 cm, a length of about 0.235 m.
// The lengths 0.10 and 0.40 lie on either side, so each rule governs once.
TEST(landing_corbel_design, tie_steel_is_the_tie_force_but_at_least_1_225_f) {
  // s = 28.5714 kN/cm2. Short lever, a = 0.10 x 66.6 = 6.66, h' = 15, z =
  // 12.75: Zo = 22 x 6.66 / 12.75 = 11.492 < 1.225 F = 26.95: As = 26.95 /
  // 28.5714 = 0.94325. Long lever, a = 0.40 x 66.6 = 26.64 (2a > h'):
  // Zo = 22 x 26.64 / 12.75 = 45.967 > 26.95: As = 45.967 / 28.5714 = 1.6088.
  EXPECT_NEAR(designed(corbel(20.0F, 0.10F, 0.10F, 0.2F, 0.2F)).landing_corbel_as, 0.94325, 1e-5);
  EXPECT_NEAR(designed(corbel(20.0F, 0.40F, 0.40F, 0.2F, 0.2F)).landing_corbel_as, 1.60884, 1e-5);
}

TEST(landing_corbel_design, planned_depth_follows_the_design_on_copies) {
  staircase_values s = corbel(20.0F, 0.15F, 0.15F, 0.05F, 0.20F);
  // The smaller height 0.05 gives 5 cm; the landings of 0.2 would have given 20.
  EXPECT_NEAR(planned_landing_corbel_depth(s), 5, 1e-6);
  EXPECT_EQ(s.corbel_height_top, 0.20F);  // the input stays as it is
  s.corbel_height_bottom = 0;
  s.landing_height_bottom = 0.1F;
  s.landing_height_top = 0;
  // The same 5 cm now comes from the landings: (0.1 + 0) / 2 x 100. A landing height of 0 still
  // counts in the mean, and the top corbel height of 0.20 does not prevent the fallback.
  EXPECT_NEAR(planned_landing_corbel_depth(s), 5, 1e-6);
}

}  // namespace
