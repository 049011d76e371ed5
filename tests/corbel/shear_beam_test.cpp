// The corbel's shear design and its result block with the stirrups Pos.2.
//
// z = 0.85 h'; tau0 = Q 10 / b / z; zone 1 (tau0 <= tau012): tau = 0.4 tau0;
// zone 3 (tau0 > tau02): tau = tau0; zone 2: tau = max(tau0^2 / tau02,
// 0.4 tau0); as = tau b / betaS 175; e = 0.5 pi ds^2 / as.
#include "shear_beam.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>

#include "corbel_test_support.h"
#include "shear_beam_block.h"

namespace {

struct shear_case {
  const char* name;
  float q, b, h_eff, h_total, tau_012, tau_02, beta_s;
  double tau0;
  float zone;
  double shear_as;
  float spacing_max, diameter;
  double spacing;
};

void PrintTo(const shear_case& c, std::ostream* os) { *os << c.name; }

class shear_beam_cases : public ::testing::TestWithParam<shear_case> {};

TEST_P(shear_beam_cases, give_the_hand_calculated_stirrups) {
  const shear_case& c = GetParam();
  corbel_shear_values shear;
  compute_shear_beam(c.q, section_of(c.b, c.h_eff, c.h_total), c.tau_012, c.tau_02, c.beta_s,
                     shear);
  EXPECT_NEAR(shear.shear_tau0, c.tau0, 1e-5);
  EXPECT_EQ(shear.shear_zone_nr, c.zone);
  EXPECT_NEAR(shear.shear_as, c.shear_as, 1e-4);
  EXPECT_EQ(shear.shear_spacing_max, c.spacing_max);
  EXPECT_EQ(shear.shear_stirrup_diameter, c.diameter);
  if (std::isinf(c.spacing)) {
    EXPECT_TRUE(std::isinf(shear.shear_stirrup_spacing) && shear.shear_stirrup_spacing > 0);
  } else {
    EXPECT_NEAR(shear.shear_stirrup_spacing, c.spacing, 1e-3);
  }
}

INSTANTIATE_TEST_SUITE_P(
    cases, shear_beam_cases,
    ::testing::Values(
        // z = 29.75, tau0 = 500 / 30 / 29.75 = 0.56022 (zone 1), tau = 0.22409,
        // as = 0.22409 x 30 / 500 x 175 = 2.35294; max min(32, 25); e = 170.9
        // (16), 130.8, 96.1, 66.8, 42.7, 24.033 (6 mm): the loop ends at 6 mm.
        shear_case{"Q 50, zone 1", 50, 30, 35, 40, 0.75f, 1.8f, 500, 0.560224, 1, 2.352941, 25, 6,
                   24.0331},
        // z = 25.5, tau0 = 1280 / 765 = 1.673203 (zone 2), tau = 1.673203^2 / 2.4
        // = 1.166503, as = 1.166503 x 30 / 420 x 175 = 14.58129; max min(21, 20);
        // 16: 27.6, 14: 21.1, 12: 15.5 (fits, above 10), 10: 10.7727.
        shear_case{"Q 128, zone 2", 128, 30, 30, 35, 1.0f, 2.4f, 420, 1.673203, 2, 14.58129, 20, 10,
                   10.77269},
        // tau0 = 3000 / 765 = 3.921569 (zone 3), as = 49.01961; max 0.3 x 35 =
        // 10.5; 16 mm: e = 0.5 pi 256 / 49.01961 = 8.2033 fits and is below 10.
        shear_case{"Q 300, zone 3", 300, 30, 30, 35, 1.0f, 2.4f, 420, 3.921569, 3, 49.01961, 10.5f,
                   16, 8.20335},
        // b 10, h' 20 (z = 17): Q 12.75 gives tau0 = 0.75 = tau012: zone 1,
        // tau = 0.3, as = 0.3 x 10 / 500 x 175 = 1.05; max min(0.8 x 24, 25) =
        // 19.2; 6 mm: e = 0.5 pi 36 / 1.05 = 53.856, still above the maximum.
        shear_case{"tau0 at tau012", 12.75f, 10, 20, 24, 0.75f, 1.5f, 500, 0.75, 1, 1.05, 19.2f, 6,
                   53.85587},
        // Q 25.5 gives tau0 = 1.5 = tau02: zone 2, tau = 1.5^2 / 1.5 = 1.5,
        // as = 5.25; max min(0.6 x 24, 20) = 14.4; 16: 76.6, 14: 58.6, 12: 43.1,
        // 10: 29.9, 8: 19.1 (all above 14.4), 6: 10.7712.
        shear_case{"tau0 at tau02", 25.5f, 10, 20, 24, 0.75f, 1.5f, 500, 1.5, 2, 5.25, 14.4f, 6,
                   10.77117},
        // Zone 2 with tau0^2 / tau02 below 0.4 tau0: tau0 = 1.0 (Q 17), tau02
        // = 3.0: 0.3333 raised to 0.4, as = 0.4 x 10 / 500 x 175 = 1.4.
        shear_case{"zone 2, raised to 0.4 tau0", 17, 10, 20, 24, 0.75f, 3.0f, 500, 1.0, 2, 1.4,
                   14.4f, 6, 40.39190},
        // No shear force: zone 1, no area; the spacing has no finite value
        // and the diameters run down to 6 mm.
        shear_case{"Q 0", 0, 30, 35, 40, 0.75f, 1.8f, 500, 0, 1, 0, 25, 6, INFINITY}));

TEST(shear_beam, caps_the_spacing_of_each_zone) {
  // Zone 1: 0.8 D reaches 25 from D = 31.25; zone 2: 0.6 D up to 20; zone 3:
  // 0.3 D, 7.5 for D 25 and 18 capped to 15 for D 60.
  EXPECT_EQ(stirrup_spacing_max(1, 31.25f), 25);
  EXPECT_EQ(stirrup_spacing_max(1, 30), 24);
  EXPECT_EQ(stirrup_spacing_max(2, 30), 18);
  EXPECT_EQ(stirrup_spacing_max(2, 40), 20);
  EXPECT_EQ(stirrup_spacing_max(3, 25), 7.5f);
  EXPECT_EQ(stirrup_spacing_max(3, 60), 15);
}

class shear_beam_block : public corbel_in_temporary_folder {};

// The worked corbel (KB 30, H1 40: a column corbel), Q 50.
struct block_setup {
  corbel_shear_values shear;
  rect_section section = section_of(30, 35, 40);
  corbel_input input = make_input({100, 0, 30, 15, 40, 0, 30});
  corbel_statics_values statics;
  block_setup() {
    statics.shear_force_q = 50;
    compute_shear_beam(50, section, 0.75f, 1.8f, 500, shear);
  }
};

TEST_F(shear_beam_block, column_corbel_under_din_1045_88_byte_for_byte) {
  block_setup b;
  b.statics.strut_stress = 4000;  // not above half of 8333.333
  b.statics.strut_stress_allowed = 8333.333f;
  const std::vector<std::string> lines = listing_of([&] {
    write_shear_beam(b.shear, b.section, b.input, b.statics,
                     make_materials(norm_din_1045_88, 25, 500));
  });
  const std::vector<std::string> expected = {
      " ",
      "    S C H U B B E M E S S U N G  DIN 1045-88",
      "    ===========================",
      "    Material    :   Beton  B25   Stahl  BSt 500/550",
      "    Querschnitt : Bo/Do/Bu/D/h' = 0 / 0 / 30 / 40 / 35  cm",
      "    Belastung   :    vorh. Q    =    50.00  KN",
      "",
      "    Schubbereich   1 ",
      "    -----------------",
      "    Erf. Stahlquerschnitte",
      "    ----------------------",
      "                    Tau o            =      0.56  MN/m2",
      "                    erf. as          =      2.35  cm2/m",
      " ",
      "    BEWEHRUNGS-VORSCHLAG",
      "    ====================",
      "    Vertikale Buegel  o 6 mm, n=2,  alle  24 cm. (Pos.2)",
      "    Buegelschloss unten in Druckzone verlegen",
  };
  EXPECT_EQ(lines, expected);
  EXPECT_EQ(b.shear.pos2_stirrup_diameter, 6);
  EXPECT_EQ(b.shear.pos2_stirrup_spacing, 24);  // 24.03 listed as the whole 24 below it
  EXPECT_EQ(b.shear.stirrup_lock_torsion, 0);
}

TEST_F(shear_beam_block, wall_corbel_under_din_1045_1_byte_for_byte) {
  // KB 150 >= 5 x 30: a wall corbel, no Pos.2. Q 50, b 150, h' 25, D 30:
  // tau0 = 500 / 150 / 21.25 = 0.1569 (zone 1), as = 0.06275 x 150 / 500 x
  // 175 = 3.29; Vd = 1.42 x 50 = 71.00; dynamic line, no zone or tau0 lines.
  corbel_shear_values shear;
  const rect_section section = section_of(150, 25, 30);
  compute_shear_beam(50, section, 0.64f, 1.536f, 500, shear);
  corbel_statics_values statics;
  statics.shear_force_q = 50;
  const corbel_input input = make_input({25, 111, 150, 15, 30, 0, 30});
  const std::vector<std::string> lines = listing_of([&] {
    write_shear_beam(shear, section, input, statics, make_materials(norm_din_1045_1, 20, 503));
  });
  const std::vector<std::string> expected = {
      " ",
      "    S C H U B B E M E S S U N G  DIN 1045-1 / DIN EN 1992",
      "    ===========================",
      "    Material    :   Beton  C 20/25   Stahl  BSt 500S(B)",
      "    Querschnitt : Bo/Do/Bu/H/d' = 0 / 0 / 150 / 30 / 25  cm",
      "    Belastung   :    vorh. Vd   =    71.00  KN",
      "                     incl. Zuschlag fuer dynamische Lasten",
      "",
      "    Erf. Stahlquerschnitte",
      "    ----------------------",
      "                    erf. as          =      3.29  cm2/m",
      " ",
      "    BEWEHRUNGS-VORSCHLAG",
      "    ====================",
  };
  EXPECT_EQ(lines, expected);
  EXPECT_EQ(shear.pos2_stirrup_diameter, 0);
  EXPECT_EQ(shear.pos2_stirrup_spacing, 0);
  EXPECT_EQ(shear.stirrup_lock_torsion, 0);
}

struct lock_case {
  float dynamic_code;
  float strut_stress;  // against an allowed 10 000
  const char* line;
  float code;
};

TEST_F(shear_beam_block, advises_the_torsion_lock_for_dynamic_loads_and_stressed_struts) {
  const lock_case cases[] = {
      {111, 0, "    Torsions - Buegelschloss unten in Druckzone verlegen", 111},
      {0, 5000, "    Buegelschloss unten in Druckzone verlegen", 0},  // exactly half
      {0, 5001, "    Torsions - Buegelschloss unten in Druckzone verlegen", 111},
  };
  for (const lock_case& c : cases) {
    block_setup b;
    b.input.dynamic_code = c.dynamic_code;
    b.statics.strut_stress = c.strut_stress;
    b.statics.strut_stress_allowed = 10000;
    const std::vector<std::string> lines = listing_of([&] {
      write_shear_beam(b.shear, b.section, b.input, b.statics,
                       make_materials(norm_din_1045_88, 25, 500));
    });
    EXPECT_EQ(lines.back(), c.line) << c.strut_stress;
    EXPECT_EQ(b.shear.stirrup_lock_torsion, c.code) << c.strut_stress;
  }
}

struct listed_spacing_case {
  float required;  // cm
  float maximum;   // cm
  float listed;    // cm
};

// Guards a spacing rounded up past the required one (10.77 listed as 11
// leaves 2 % of the area missing): the whole centimetre not above the
// required spacing, or not above the zone's maximum, and at least 1.
TEST(listed_stirrup_spacing, whole_centimetre_not_above_the_required_spacing) {
  const listed_spacing_case cases[] = {
      {10.77269f, 20, 10},  // the worked 10 mm stirrups of zone 2
      {24.0331f, 25, 24},
      {3.54f, 7.5f, 3},                                  // rounding up would be 11.6 % short
      {12, 20, 12},                                      // a whole spacing stays
      {25.03f, 25, 25},                                  // the maximum limits first
      {16, 10.5f, 10},                                   // zone 3 of a 35 cm depth: 0.3 x 35
      {std::numeric_limits<float>::infinity(), 25, 25},  // no shear force
      {0.6f, 7.5f, 1},                                   // at least 1 cm
  };
  for (const listed_spacing_case& c : cases) {
    EXPECT_EQ(listed_stirrup_spacing(c.required, c.maximum), c.listed) << c.required;
  }
}

TEST_F(shear_beam_block, limits_an_endless_spacing_to_the_zone_maximum) {
  // No shear force: 6 mm stirrups at the maximum spacing of zone 1, 25 cm.
  block_setup b;
  compute_shear_beam(0, b.section, 0.75f, 1.8f, 500, b.shear);
  const std::vector<std::string> lines = listing_of([&] {
    write_shear_beam(b.shear, b.section, b.input, b.statics,
                     make_materials(norm_din_1045_88, 25, 500));
  });
  EXPECT_EQ(lines[lines.size() - 2], "    Vertikale Buegel  o 6 mm, n=2,  alle  25 cm. (Pos.2)");
  EXPECT_EQ(b.shear.pos2_stirrup_spacing, 25);
}

}  // namespace
