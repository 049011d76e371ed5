// The design of one column or wall: the steel ratio of compression members
// with its refinement, the eccentricity bands, the static depth of walls,
// bars and stirrups, the limits that enlarge the section, and the listing
// block of a column and a wall worked by hand.
#include "members/vertical_member_design.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "member_test_support.h"
#include "members/compression_member_steel.h"
#include "members/member_bar_proposals.h"

namespace {

using member_design = building_in_temporary_folder;

// --- Steel ratio of one side -------------------------------------------

struct omega_case {
  const char* name;
  float nu, e_ratio, r1, k;
  double expected;  // hand calculation, see the rows
};

TEST(compression_member_omega, refinement_cases_satisfy_their_equations) {
  // r1 = 0.1, nu_lim = (1 - 0.07) / 4 = 0.2325 for the cases above it.
  const omega_case cases[] = {
      // First estimate governs: nu 0.5, e/d 0.2: (1.05 x 1.54 - 1) / 2.07 =
      // 0.29807 < 0.3; w_q: A 1.05, B 2.735, c 1.05 x 1.64 - 1 = 0.722,
      // 1.444 / (2.735 + sqrt(7.480225 + 3.0324)) = 0.24158, smaller.
      {"first_estimate", 0.5F, 0.2F, 0.1F, 2, 0.298068},
      // w_q governs: nu 0.4, e/d 0.1: (0.84 x 1.27 - 1) / 2.028 = 0.032939;
      // A 0.42, B 2.294, c 0.84 x 1.32 - 1 = 0.1088:
      // 0.2176 / (2.294 + sqrt(5.262436 + 0.182784)) = 0.047023.
      {"w_q", 0.4F, 0.1F, 0.1F, 2, 0.047023},
      // Concrete alone: nu 0.3, e/d 0: first (0.63 - 1) / 2 < 0, c < 0: 0.
      {"zero", 0.3F, 0, 0.1F, 2, 0},
      // Below nu_lim: 1.75 x 0.2 x (0.18 - 0.5 + 0.5) x 1.1 / 0.9 = 0.077.
      {"small_nu", 0.2F, 0.5F, 0.1F, 2, 0.077},
  };
  for (const omega_case& c : cases) {
    const float omega = omega_for(c.nu, nu_limit_for(c.r1), c.e_ratio, c.r1, c.k);
    EXPECT_NEAR(omega, c.expected, 2e-6) << c.name;
  }
  // The root solves A w^2 + B w - c = 0 with the concrete's share in c.
  const long double w = refined_omega_root(0.4, 0.1, 0.1, 2);
  const long double a = 10.5 * 0.4 * 0.1;
  const long double b = 2 + 7.35 * 0.4 * 0.1;
  const long double c = 2.1 * 0.4 * ((5 * 0.1 + 2.7) * 0.1 + 1) - 1;
  EXPECT_NEAR(static_cast<double>(a * w * w + b * w - c), 0, 1e-15);
}

TEST(compression_member_omega, zero_omega_takes_the_minimum_of_the_needed_section) {
  // nu 0.3 > nu_lim, e/d 0, r1 0.1, k 2: omega 0, so 0.4 % of the section
  // the force needs. omega_m = 0.004 x 500 / 38 = 0.0526316; nu_r =
  // (2 x 0.0526316 + 1) / 2.1 / 1 = 0.526316 >= nu_lim; A_c = 0.3 x 0.3 x
  // 0.3 / 0.526316 = 0.0513 m2; As = 0.004 x 0.0513 x 10000 = 2.052 cm2.
  const float nu_limit = nu_limit_for(0.1F);
  const float omega = omega_for(0.3F, nu_limit, 0, 0.1F, 2);
  EXPECT_EQ(omega, 0);
  const one_side_steel steel =
      one_side_steel_for(omega, 0.3F, nu_limit, 0, 0.1F, 2, 38, 500, 0.3F, 0.3F);
  EXPECT_FLOAT_EQ(steel.rho1, 0.004F);
  EXPECT_NEAR(steel.area_m2, 0.0513, 1e-6);
  EXPECT_NEAR(steel.as_cm2, 2.052, 1e-5);
}

TEST(compression_member_omega, k_is_capped_at_2) {
  EXPECT_FLOAT_EQ(k_factor_for(420, 1), 2);          // BSt 420: 2
  EXPECT_FLOAT_EQ(k_factor_for(500, 0.05F), 1.84F);  // 3.2 x 0.05 + 1.68
  EXPECT_FLOAT_EQ(k_factor_for(500, 0.2F), 2);       // 2.32 capped
}

// --- Eccentricity bands and static depth --------------------------------

TEST(member_eccentricity, bands_by_slenderness_and_e_over_d) {
  // d = 1 m, lambda 30: f = 10 x factor.
  EXPECT_EQ(additional_eccentricity(20, 0.1F, 1), 0);  // lambda 20 exactly: none
  EXPECT_NEAR(additional_eccentricity(30, 0.2F, 1), std::sqrt(0.3) / 10, 1e-7);
  EXPECT_NEAR(additional_eccentricity(30, 0.3F, 1), 0.0625, 1e-8);  // 0.3: middle band
  EXPECT_NEAR(additional_eccentricity(30, 2.5F, 1), 0.0625, 1e-8);  // (3.5 - 2.5) / 160
  EXPECT_NEAR(additional_eccentricity(30, 3, 1), 0.03125, 1e-8);    // 0.5 / 160 x 10
}

TEST(member_eccentricity, static_depth_of_columns_and_walls) {
  EXPECT_EQ(member_static_depth(30, false), 25);
  EXPECT_EQ(member_static_depth(600, false), 595);
  EXPECT_EQ(member_static_depth(50, true), 45);    // not above 50: d - 5
  EXPECT_EQ(member_static_depth(51, true), 45);    // INT(45.9)
  EXPECT_EQ(member_static_depth(300, true), 240);  // INT(0.8 x 300)
  EXPECT_EQ(member_static_depth(600, true), 420);  // INT(0.7 x 600)
  EXPECT_EQ(member_static_depth(1200, true), 720);
}

// --- Bars and stirrups -----------------------------------------------------

TEST(member_bars, column_walk_and_wall_spacings) {
  // 2.3093 cm2 a side: 4 bars of 1.155 cm2 need INT(12.13 + 0.9) = 13 ->
  // 14 mm, 8 bars 9 -> 12 mm, the rest 12 mm again (no entry).
  EXPECT_EQ(column_bar_text(2.3093F), " 4o14mm | 8o12mm |");
  // 40 cm2: 4 x 20 -> 51 (none), 8 x 10 -> 36 -> 40, 12 x 6.67 -> 30 -> 32,
  // 16 x 5 -> 26 -> 28: three entries, the walk stops.
  EXPECT_EQ(column_bar_text(40), " 8o40mm | 12o32mm | 16o28mm |");
  // Wall, 3.7704 cm2 over 2.4 m: 1.8852 cm2/m and face; 0.4713 cm2 at
  // 25 cm needs 7.75 mm -> 8; at 15 and 10 cm less.
  EXPECT_EQ(wall_bar_text(3.7704F, 2.4F, stored(3.1415927)),
            " beidseitig o8/25 | o8/15 | o8/10 cm");
  // 60 cm2 over 1 m: 72 cm2/m; 18 cm2 at 25 cm needs 47.9 mm (left out),
  // 10.8 cm2 at 15 cm 37.1 -> 40, 7.2 at 10 cm 30.3 -> 32.
  EXPECT_EQ(wall_bar_text(60, 1, stored(3.1415927)), " beidseitig o40/15 | o32/10 cm");
}

TEST(member_bars, no_bar_fits_beyond_40_mm) {
  // Guards the not-met line after an empty proposal: the largest column
  // count, 40 bars, needs INT(d + 0.9) <= 40, d below 40.1 mm: 2 x 252.5 /
  // 40 = 12.625 cm2 needs 40.09 mm -> o40; 2 x 252.7 / 40 = 12.635 needs
  // 40.11 -> none at any count. Wall over 1 m at 10 cm: 104.7 x 1.2 / 10 =
  // 12.564 cm2 needs 39.996 mm -> o40; 104.8: 12.576, 40.016 -> none.
  const float pi = stored(3.1415927);
  EXPECT_EQ(column_bar_text(252.5F), " 40o40mm |");
  EXPECT_FALSE(bar_text_is_empty(column_bar_text(252.5F)));
  EXPECT_EQ(column_bar_text(252.7F), "");
  EXPECT_TRUE(bar_text_is_empty(column_bar_text(252.7F)));
  EXPECT_EQ(wall_bar_text(104.7F, 1, pi), " beidseitig o40/10 cm");
  EXPECT_FALSE(bar_text_is_empty(wall_bar_text(104.7F, 1, pi)));
  EXPECT_EQ(wall_bar_text(104.8F, 1, pi), " beidseitig");
  EXPECT_TRUE(bar_text_is_empty(wall_bar_text(104.8F, 1, pi)));
}

TEST(member_stirrups, spacing_then_diameter_from_16_to_20) {
  // Two legs of 16 mm at 10 cm give 2.0106 x 2 x 10 = 40.2 cm2/m < 50:
  // 18 becomes 20 mm, 62.8 cm2/m at 10 cm.
  stirrup_layout s = choose_member_stirrups(50, 16, 10);
  ASSERT_TRUE(s.found);
  EXPECT_EQ(s.diameter, 20);
  EXPECT_EQ(s.spacing, 10);
  // 30 cm2/m with 16 mm from 15 cm: 402.12 / e >= 30 at e <= 13.40 cm.
  s = choose_member_stirrups(30, 16, 15);
  ASSERT_TRUE(s.found);
  EXPECT_EQ(s.diameter, 16);
  EXPECT_NEAR(s.spacing, 13.4, 0.01);
  // No layout: beyond 40 mm, or no positive spacing to start from.
  EXPECT_FALSE(choose_member_stirrups(1000, 16, 10).found);
  EXPECT_FALSE(choose_member_stirrups(1, 16, 0).found);
  EXPECT_FALSE(choose_member_stirrups(1, 16, INFINITY).found);
}

TEST(member_stirrups, texts_of_columns_and_walls) {
  const stirrup_layout s{true, 8, 19.95F};
  EXPECT_EQ(stirrup_text_for(s, false, 30, 30, 25), "Buegel o8mm, alle 19cm");
  EXPECT_EQ(stirrup_text_for(s, false, 30, 46, 25), "Bueg. o8/ 19 + Zw.-Bueg.");
  EXPECT_EQ(stirrup_text_for(s, true, 25, 300, 15), "4-schnittig Bueg. o8/ 15");
  EXPECT_EQ(stirrup_text_for({true, 8, 7}, true, 25, 300, 15), "4-schnittig Bueg. o8/ 14");
}

// --- Whole designs and their blocks ----------------------------------------

// Edge column 30 x 30 cm, sk 3 m, N 800 kN, M 16 kNm, V 4 kN:
// h 25, d1 0.05, r1 0.2; e 0.02 m, e/d 0.0667; lambda 3 / 0.3 x sqrt 12 =
// 34.64; nu = 800 / 0.09 / 38000 = 0.23392 above nu_lim 0.215.
// f = 0.3 x 14.64 x sqrt(0.1667) / 100 = 0.01793 m; e/d = 0.03793 / 0.3 =
// 0.12644; k = 3.2 x 0.12644 + 1.68 = 2.085 -> 2. First estimate
// (0.49123 x 1.40460 - 1) / 2.0207 < 0; c = 0.49123 x 1.46782 - 1 < 0:
// omega 0. Minimum: omega_m 0.052632, nu_r = 1.105263 / 2.1 /
// ((3.7 - 0.184211 - 0.009695) x 0.12644 + 1) = 0.36466; A_c = 0.3 x
// 0.23392 / 0.36466 x 0.3 = 0.057733 m2; As = 2.3093 cm2 a side, 4.62 in
// all, rho 4.6186 / 900 x 100 = 0.51 %.
// Shear: V 4 < 2 D: k 0.95; d1 5, z 21.25; tau = 40 / 30 / 21.25 x 0.95 =
// 0.0596, zone 1, 0.4 tau x 30 / 500 x 175 = 0.25 cm2/m; 6 mm at e_max =
// 0.8 x 30 = 24 cm is plenty.
const std::vector<std::string> column_block = {
    " ",
    "SYMMETRISCH BEWEHRTE RAND STUETZE EG BIS 1.OG",
    std::string(67, '='),
    "Beton C 30/37  Baustahl BSt 500S(B)    F90 wird erreicht",
    "Stuetzenbreite        0.300 m   Stuetzendicke    0.300 m ",
    "Statische Nutzhoehe   0.250 m   Knicklaenge      3.000 m ",
    "Schlankheit lambda   35",
    " ",
    "Belastung  charakteristische Werte - design Werte",
    std::string(54, '-'),
    "   Normalkraft    Nk    800.00 kN     Nd   1136.00 kN ",
    "   Biegemoment    Mk     16.00 kNm    Md     22.72 kNm",
    "   Querkraft      Vk      4.00 kN     Vd      5.68 kN ",
    "Lastausmitte  0.020 m  Zusatzausmitte  0.018 m",
    " ",
    "Bewehrung in den Ecken konzentriert",
    std::string(35, '-'),
    "erf. AS =    4.62 cm2     Gesamter Bewehrungsgehalt :   0.51 %",
    "Vorschlaege Gesamtlaengsbewehrung: 4o14mm | 8o12mm |",
    "erf. AS Schub =    0.25 cm2/m  Vorschlag: Buegel o6mm, alle 24cm",
    " ",
};

TEST_F(member_design, column_worked_by_hand) {
  building_program p;
  set_member_materials(p);
  set_member(p, "RAND STUETZE EG BIS 1.OG", 30, 30, 3, 800, 16, 4);
  const std::vector<std::string> lines = listing_of([&] { design_vertical_member(p); });
  const building_values& b = p.building;
  EXPECT_NEAR(b.member_nu, 0.233918, 1e-6);
  EXPECT_NEAR(b.member_f, 0.0179315, 1e-6);
  EXPECT_NEAR(b.member_e_ratio, 0.126438, 1e-5);
  EXPECT_EQ(b.member_k, 2);
  EXPECT_EQ(b.member_omega, 0.004F);
  EXPECT_NEAR(b.member_as, 2.3093, 1e-3);
  EXPECT_EQ(b.member_corrected, 0);
  EXPECT_EQ(lines, column_block);
  EXPECT_TRUE(recorded_errors().empty());
}

// Wall 25 x 300 cm, sk 3.5 x 3.25 = 11.375 m, N 1500 kN, M 300 kNm, V 60 kN:
// h INT(0.8 x 300) = 240, d1 0.6 m, r1 0.25; e 0.2 m, e/d 0.0667; lambda
// 11.375 / 3 x sqrt 12 = 13.1 (no f); nu = 1500 / 0.75 / 38000 = 0.052632
// below nu_lim 0.20625: omega = 1.75 nu (0.04737 - 0.43333) x 1.25 / 0.75 <
// 0: minimum. k = 3.2 x 0.0667 + 1.68 = 1.8933; nu_r = (1.8933 x 0.052632
// + 1) / 2.1 / (3.756094 x 0.0667 + 1) = 0.41878; A_c = 0.25 x 0.052632 /
// 0.41878 x 3 = 0.094259 m2, As 3.7704 cm2 a side; per metre 3.7704 x 2.4 /
// 2.4 = 3.77 cm2/m, 2 rho = 2 x 3.7704 / 7500 x 200 = 0.20 %.
// Shear over d / 2 = 150 (300 > 10 x 25): d1 12, z 0.85 x 138 = 117.3;
// tau = 600 / 25 / 117.3 x 0.95 = 0.1944, zone 1: 0.0777 x 25 / 500 x 175 =
// 0.68 cm2/m; 6 mm, e_max 15 (wall cap): four legs at 30 > 15 -> "/ 15".
const std::vector<std::string> wall_block = {
    " ",
    "SYMMETRISCH BEWEHRTE WAENDE EG BIS 1.OG",
    std::string(67, '='),
    "Beton C 30/37  Baustahl BSt 500S(B)    F90 wird erreicht",
    "Stuetzenbreite        0.250 m   Stuetzendicke    3.000 m ",
    "Statische Nutzhoehe   2.400 m   Knicklaenge     11.375 m ",
    "Schlankheit lambda   13",
    " ",
    "Belastung  charakteristische Werte - design Werte",
    std::string(54, '-'),
    "   Normalkraft    Nk   1500.00 kN     Nd   2130.00 kN ",
    "   Biegemoment    Mk    300.00 kNm    Md    426.00 kNm",
    "   Querkraft      Vk     60.00 kN     Vd     85.20 kN ",
    "Lastausmitte  0.200 m  Zusatzausmitte  0.000 m",
    " ",
    "Bewehrung auf Umfang verteilt",
    std::string(29, '-'),
    "erf. as =    3.77 cm2/m     Gesamter Bewehrungsgehalt :   0.20 %",
    "Vorschlaege Laengsbewehrung: beidseitig o8/25 | o8/15 | o8/10 cm",
    "erf. AS Schub =    0.68 cm2/m  Vorschlag: 4-schnittig Bueg. o6/ 15",
    " ",
};

TEST_F(member_design, wall_worked_by_hand_shears_over_half_its_length) {
  building_program p;
  set_member_materials(p);
  p.section.member_kind = member_kind_wall;
  set_member(p, "WAENDE EG BIS 1.OG", 25, 300, stored(3.5 * 3.25), 1500, 300, 60);
  const std::vector<std::string> lines = listing_of([&] { design_vertical_member(p); });
  EXPECT_NEAR(p.building.member_as, 3.7704, 1e-3);
  EXPECT_EQ(p.section.sec_d, 150);
  EXPECT_EQ(lines, wall_block);
  EXPECT_TRUE(recorded_errors().empty());

  // 25 x 250 is not longer than ten times its thickness: sheared over 250.
  set_member(p, "WAENDE EG BIS 1.OG", 25, 250, stored(3.5 * 3.25), 1500, 300, 60);
  listing_of([&] { design_vertical_member(p); });
  EXPECT_EQ(p.section.sec_d, 250);
}

// A wall in concrete of class fck (beta_R = (fck + 8) / 1.75) and BSt 550.
void set_wall_in_bst_550(building_program& p, float fck) {
  set_member_materials(p);
  p.working.beta_r = stored((wide(fck) + 8) / 1.75);
  p.working.beta_s = 550;
  p.building.concrete_class_work = fck;
  p.section.member_kind = member_kind_wall;
}

// A wall in C 25/30 (beta_R = 33 / 1.75 = 18.857) and BSt 550, 20 x 203
// cm, sk 2.85 x 3.25, Nk 1787.17, Mk 1993.29 kNm, no additional
// eccentricity (lambda 15.8). The compression-member formulas give 16.716
// cm2 a side, a_w = 16.716 x 1.2 / 1.82 = 11.02 cm2/m a face; spread from 5
// to 198 cm it carries only 1.335 / 1.75 of the forces. The smallest grid
// value that holds is a_w,req = 20.90 (20.89 fails; the section's own
// tests): member_as = 20.90 x 1.82 / 1.2 = 31.698, erf. as = 41.80 cm2/m,
// 2 x 31.698 / 4060 x 200 = 3.12 %; bars a_w / 4 = 5.225 cm2 need 25.79
// mm -> o28, / 6.6667 = 3.135 need 19.98 -> o20, / 10 = 2.09 need 16.31 ->
// o20.
TEST_F(member_design, a_wall_whose_spread_steel_falls_short_is_raised_to_its_required_area) {
  building_program p;
  set_wall_in_bst_550(p, 25);
  set_member(p, "WAENDE EG BIS 1.OG", 20, 203, stored(2.85 * 3.25), 1787.17407F, 1993.29211F,
             188.66F);
  const std::vector<std::string> lines = listing_of([&] { design_vertical_member(p); });
  EXPECT_NEAR(p.building.member_as, 31.6983, 1e-4);
  EXPECT_NEAR(p.building.member_rho, 1.56149, 1e-5);
  EXPECT_EQ(p.building.member_corrected, 0);
  ASSERT_GE(lines.size(), 19u);
  EXPECT_EQ(lines[13], "Lastausmitte  1.115 m  Zusatzausmitte  0.000 m");
  EXPECT_EQ(lines[17], "erf. as =   41.80 cm2/m     Gesamter Bewehrungsgehalt :   3.12 %");
  EXPECT_EQ(lines[18], "Vorschlaege Laengsbewehrung: beidseitig o28/25 | o20/15 | o20/10 cm");
  EXPECT_TRUE(recorded_errors().empty());
}

// A wall in C 50/60 (beta_R = 58 / 1.75) and BSt 550 entered as 23 x 178
// cm, sk 3.54 x 3.25 = 11.505 m, Nk 2787.50, Mk 4226.70 kNm. Pass 1: lambda
// 22.39, e/d 0.852, f = 1.78 x 2.39 x 0.00625 = 0.0266 m; a_w,req would be
// 77.45, but from 69.09 on the ratio reaches the wall limit 4.5 (69.09 x
// 1.60 / 1.2 = 92.12 cm2, 92.12 / 4094 x 200 = 4.5002): the search stops
// there and the limit enlarges the wall to 24 x 180. Pass 2 (f 0.0241)
// stops at 72.00 (97.20 cm2, exactly 4.50 %; 72.10 would be needed): 25 x
// 182. Pass 3 (h 163, f 0.0216): a_w,req 67.04 (67.03 fails), member_as =
// 67.04 x 1.63 / 1.2 = 91.063, ratio 91.063 / 4550 x 200 = 4.0028 %.
TEST_F(member_design, a_wall_whose_raised_steel_reaches_the_ratio_limit_grows) {
  building_program p;
  set_wall_in_bst_550(p, 50);
  set_member(p, "WAENDE EG BIS 1.OG", 23, 178, stored(3.54 * 3.25), 2787.50049F, 4226.69678F,
             341.29F);
  const member_enlargement grow = design_vertical_member_pass(p);
  EXPECT_NEAR(p.building.member_f, 0.02659, 1e-5);
  EXPECT_NEAR(p.building.member_as, 92.12, 1e-4);
  EXPECT_GE(p.building.member_rho, p.building.member_rho_max);
  EXPECT_EQ(grow.b, 1);
  EXPECT_EQ(grow.d, 2);

  set_member(p, "WAENDE EG BIS 1.OG", 23, 178, stored(3.54 * 3.25), 2787.50049F, 4226.69678F,
             341.29F);
  const std::vector<std::string> lines = listing_of([&] { design_vertical_member(p); });
  EXPECT_EQ(p.building.member_b, 25);
  EXPECT_EQ(p.building.member_d, 182);
  EXPECT_NEAR(p.building.member_as, 91.0627, 1e-4);
  ASSERT_GE(lines.size(), 20u);
  EXPECT_EQ(lines[4], "Stuetzenbreite        0.250 m   Stuetzendicke    1.820 m ");
  EXPECT_EQ(lines[5], "        --> Beachte korrigierte Eingabewerte!");
  EXPECT_EQ(lines[18], "erf. as =  134.08 cm2/m     Gesamter Bewehrungsgehalt :   8.01 %");
  EXPECT_EQ(lines[19], "Vorschlaege Laengsbewehrung: beidseitig o40/15 | o32/10 cm");
}

TEST_F(member_design, bending_governs_from_e_over_d_3_5) {
  // 30 x 50 cm, N 100 kN, M 175 kNm: e 1.75 m, e/d 3.5 exactly: the
  // bending design caps the steel; the block notes it with E/D, no f.
  building_program p;
  set_member_materials(p);
  set_member(p, "RAND STUETZE EG BIS 1.OG", 30, 50, 3, 100, 175, 5);
  const std::vector<std::string> lines = listing_of([&] { design_vertical_member(p); });
  ASSERT_GE(lines.size(), 15u);
  EXPECT_EQ(lines[13], "Lastausmitte  1.750 m  ");
  EXPECT_EQ(lines[14], "Biegung mit Laengskraft wurde massgebend E/D =   3.50");
  EXPECT_EQ(p.building.member_f, 0);
  EXPECT_EQ(p.building.bending_governs, 0);  // cleared once printed
  // The bending design of the section with N as compression.
  EXPECT_EQ(p.section.n_design, -100);
  EXPECT_EQ(p.section.sec_bu, 30);
  const float bending_steel = p.section.as1_required + p.section.as2_required;
  EXPECT_LE(p.building.member_as, bending_steel + 1e-4F);
}

TEST_F(member_design, a_member_without_normal_force_is_designed_in_bending) {
  // N 0 (no storey loads), M 20 kNm: no eccentricity to print, the steel of
  // the bending design alone, no error screen.
  building_program p;
  set_member_materials(p);
  set_member(p, "RAND STUETZE EG BIS 1.OG", 30, 30, 3, 0, 20, 2);
  const std::vector<std::string> lines = listing_of([&] { design_vertical_member(p); });
  EXPECT_EQ(lines[13], "Lastausmitte  0.000 m  ");
  EXPECT_EQ(lines[14], "Biegung mit Laengskraft wurde massgebend E/D =   0.00");
  EXPECT_GT(p.building.member_as, 0);
  EXPECT_FLOAT_EQ(p.building.member_as, p.section.as1_required + p.section.as2_required);
  EXPECT_TRUE(recorded_errors().empty());
}

struct limit_case {
  const char* name;
  float concrete_class;
  float quake_zone;
  bool wall;
  float rho_max;
};

TEST_F(member_design, reinforcement_limit_by_class_zone_and_kind) {
  const limit_case cases[] = {
      {"column", 30, 0, false, 9},           {"column_class_12", 12, 0, false, 5},
      {"wall_class_12", 12, 0, true, 2.5F},  {"column_zone_1", 30, 1, false, 6},
      {"column_zone_2", 30, 2, false, 4.5F}, {"wall_zone_2", 30, 2, true, 4.5F},
  };
  for (const limit_case& c : cases) {
    building_program p;
    set_member_materials(p);
    p.building.concrete_class_work = c.concrete_class;
    p.section.quake_zone = c.quake_zone;
    p.section.member_kind = c.wall ? member_kind_wall : 0;
    set_member(p, "T", 25, 300, 3, 500, 10, 5);
    design_vertical_member_pass(p);
    EXPECT_FLOAT_EQ(p.building.member_rho_max, c.rho_max) << c.name;
  }
}

TEST_F(member_design, a_lightly_loaded_17_x_30_column_is_widened_to_18) {
  building_program p;
  set_member_materials(p);
  set_member(p, "RAND STUETZE EG BIS 1.OG", 17, 30, 3, 100, 1, 1);
  const std::vector<std::string> lines = listing_of([&] { design_vertical_member(p); });
  EXPECT_EQ(p.building.member_b, 18);
  EXPECT_EQ(p.building.member_d, 30);
  EXPECT_EQ(p.building.member_corrected, member_enlarged_code);
  EXPECT_EQ(lines[4], "Stuetzenbreite        0.180 m   Stuetzendicke    0.300 m ");
  EXPECT_EQ(lines[5], "        --> Beachte korrigierte Eingabewerte!");
}

TEST_F(member_design, a_column_entered_as_0_x_0_ends_at_18_x_18_or_more) {
  // b 0 and a static depth of -5 cannot be designed: b + 1, d + 2 until the
  // section has a depth; then the column limits take it to 18 x 18.
  building_program p;
  set_member_materials(p);
  set_member(p, "RAND STUETZE EG BIS 1.OG", 0, 0, 3, 50, 0.25F, 0.25F);
  const std::vector<std::string> lines = listing_of([&] { design_vertical_member(p); });
  EXPECT_GE(p.building.member_b, 18);
  EXPECT_GE(p.building.member_d, 18);
  EXPECT_EQ(lines[5], "        --> Beachte korrigierte Eingabewerte!");
  EXPECT_TRUE(recorded_errors().empty());
}

TEST_F(member_design, a_shear_above_tau_03_enlarges_the_section) {
  // 30 x 30, V 600 kN: tau = 6000 / 30 / 21.25 x 0.97 = 9.1 MN/m2 above
  // tau_03 = 3.47: b + 1, d + 2 until it holds.
  building_program p;
  set_member_materials(p);
  set_member(p, "RAND STUETZE EG BIS 1.OG", 30, 30, 3, 800, 16, 600);
  listing_of([&] { design_vertical_member(p); });
  EXPECT_EQ(p.building.member_corrected, member_enlarged_code);
  EXPECT_EQ(p.section.shear_above_tau_03, 0);
  EXPECT_LE(p.section.tau_0, p.working.tau_03);
  EXPECT_GT(p.building.member_b, 30);
}

TEST_F(member_design, the_restart_bound_ends_with_its_line) {
  // A buckling length of 10 km keeps lambda above 200 through 1000
  // enlargements (d 30 + 2000 cm: lambda 10000 / 20.3 x 3.46 = 1706).
  building_program p;
  set_member_materials(p);
  set_member(p, "RAND STUETZE EG BIS 1.OG", 30, 30, 10000, 800, 16, 4);
  const std::vector<std::string> lines = listing_of([&] { design_vertical_member(p); });
  EXPECT_EQ(p.building.member_b, 30 + member_restart_limit);
  EXPECT_EQ(p.building.member_d, 30 + 2 * member_restart_limit);
  ASSERT_GE(lines.size(), 7u);
  EXPECT_EQ(lines[5], "        --> Beachte korrigierte Eingabewerte!");
  EXPECT_EQ(lines[6], "*** Bemessung nicht erfuellt: Querschnitt 1000-mal vergroessert ***");
}

}  // namespace
