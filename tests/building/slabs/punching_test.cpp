// Punching of the flat slab: the check's own rules (edge distance, k,
// kappa's bands, the verdict), the stirrup choice, the first-row branch
// at d = 0.25 m and the earthquake caps, and whole punching blocks at an
// inner column, an edge column and a wall end worked by hand.
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "building_test_support.h"
#include "slabs/punching_check.h"
#include "slabs/punching_result.h"
#include "slabs/punching_stirrups.h"

namespace {

using punching = building_in_temporary_folder;

// C 30/37 and BSt 500 as the building designs them; the section values as
// the bending design of a 1 m strip leaves them.
std::unique_ptr<building_program> punching_program() {
  auto p = std::make_unique<building_program>();
  p->materials.norm_name = "DIN 1045-1 / DIN EN 1992";
  p->materials.concrete_name_c = "C 30/37";
  p->materials.rebar_name_c = "BSt 500S(B)";
  p->building.concrete_class_work = 30;
  p->working.beta_s = 500;
  p->section.work_bo = 0;
  p->section.work_do = 0;
  p->section.b_effective = 100;
  p->section.quake_zone = 1;
  return p;
}

void set_support(building_program& p, float load, double beta, float depth, float cx, float cy,
                 float as) {
  punching_values& c = p.punching;
  c.punch_load = load;
  c.punch_beta = static_cast<float>(beta);
  c.punch_depth = depth;
  c.punch_cx = cx;
  c.punch_cy = cy;
  c.punch_c_mean = static_cast<float>((static_cast<double>(cx) + cy) / 200);
  c.punch_as = as;
}

// The head of every block up to the critical perimeter.
std::vector<std::string> block_head(const std::string& section, const std::string& load,
                                    const std::string& v_ed, const std::string& v_rdct,
                                    const std::string& u1) {
  return {" ",
          "DURCHSTANZBEMESSUNG  DIN 1045-1 / DIN EN 1992",
          std::string(19, '='),
          "Material    :   Beton  C 30/37   Stahl  BSt 500S(B)",
          "Querschnitt : Bo/Ho/Bu/H/d' =" + section + " cm",
          "Belastung   :   vorh. Vd         =" + load + "  KN",
          "",
          "Einwirkende Querkraft      v Ed  =" + v_ed + " KN/m2",
          "Querkrafttragfaehigkeit    v Rdc =" + v_rdct + " KN/m2",
          "Rundschnitt Lasteinleitung u     =" + u1 + " m"};
}

std::vector<std::string> joined(std::vector<std::string> a, const std::vector<std::string>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

TEST(punching_edge_distance, own_rule_of_the_check) {
  EXPECT_EQ(punching_edge_distance(25), 4);    // 2.5 -> 2, raised to 5, then D <= 25
  EXPECT_EQ(punching_edge_distance(20), 3);    // then D <= 20
  EXPECT_EQ(punching_edge_distance(40), 5);    // 3.2 + 0.5 floored = 3, raised to 5
  EXPECT_EQ(punching_edge_distance(26), 5);    // 2.08 + 0.5 -> 2, raised to 5
  EXPECT_EQ(punching_edge_distance(200), 15);  // 16 capped
  // 68.75 x 0.08 + 0.5 = 6 exactly: 6; 68.7 gives 5.996 -> 5.
  EXPECT_EQ(punching_edge_distance(68.75F), 6);
  EXPECT_EQ(punching_edge_distance(68.7F), 5);
}

TEST(punching_coefficient_k, only_an_inner_column_below_four) {
  // u0 / d = 3.9: (0.39 + 0.6) x 0.12 = 0.1188; 4: 0.12; an edge column
  // always 0.12.
  EXPECT_FLOAT_EQ(punching_coefficient(39, 10, true), 0.1188F);
  EXPECT_FLOAT_EQ(punching_coefficient(40, 10, true), 0.12F);
  EXPECT_FLOAT_EQ(punching_coefficient(39, 10, false), 0.12F);
}

TEST(minimum_resistance_factor, bands_of_the_effective_depth) {
  EXPECT_EQ(minimum_resistance_factor(60), 0.0525 / 1.5);
  EXPECT_EQ(minimum_resistance_factor(60.1F), 0.0475 / 1.5);
  EXPECT_EQ(minimum_resistance_factor(80), 0.0425 / 1.5);
  EXPECT_EQ(minimum_resistance_factor(80.1F), 0.0375 / 1.5);
}

struct verdict_case {
  const char* name;
  float v_ed, v_rdct;
  float reinf_needed, failed;
};

void PrintTo(const verdict_case& c, std::ostream* os) { *os << c.name; }

class punching_verdict : public ::testing::TestWithParam<verdict_case> {};

TEST_P(punching_verdict, by_the_shear_stress) {
  const verdict_case& c = GetParam();
  punching_values v;
  v.punch_v_ed = c.v_ed;
  v.punch_v_rdct = c.v_rdct;
  v.punch_failed = punching_code_yes;  // left by an earlier failing check
  judge_punching_stress(v);
  EXPECT_EQ(v.punch_reinf_needed, c.reinf_needed);
  EXPECT_EQ(v.punch_failed, c.failed);
}

INSTANTIATE_TEST_SUITE_P(table, punching_verdict,
                         ::testing::Values(
                             // v_Rd,ct equal to v_Ed needs no reinforcement; guards the failure
                             // of an earlier check surviving a check that needs none.
                             verdict_case{"equal_needs_none", 500, 500, 0, 0},
                             // The limit is 1.4 x 1.05 = 1.47 v_Rd,ct = 1470.
                             verdict_case{"below_the_limit", 1469.9F, 1000, punching_code_yes, 0},
                             verdict_case{"above_the_limit", 1470.1F, 1000, punching_code_yes,
                                          punching_code_yes}));

TEST(stirrup_diameter, strictly_larger_than_needed) {
  EXPECT_EQ(stirrup_diameter_for(10), 12);  // a leg of exactly 10 mm
  EXPECT_EQ(stirrup_diameter_for(9.99F), 10);
  EXPECT_EQ(stirrup_diameter_for(5), 6);
  EXPECT_EQ(stirrup_diameter_for(39.9F), 40);
  EXPECT_EQ(stirrup_diameter_for(40), no_bar_fits);
  EXPECT_EQ(stirrup_diameter_text(12), "12");
  EXPECT_EQ(stirrup_diameter_text(no_bar_fits), "999");
}

TEST_F(punching, first_row_at_a_quarter_metre_depth) {
  // d = 0.25 m: n = INT(4 p) = 8, s = 0.25; a = 1 / 8 x 0.5 = 0.0625 cm2,
  // (4 a / pi)^0.5 x 10 = 2.82 mm: o6. Weight 8 x 6 / 1000 x 0.30 x 4 x
  // 78.5 = 4.5216 kg (head of 10 cm added at a column).
  auto p = punching_program();
  p->section.h_effective = 25;
  p->section.pi_value = 3.141593F;
  p->slab.slab_h = 20;
  p->slab.slab_hv = 10;
  p->punching.punch_beta = 1.1F;
  const auto lines = listing_of([&] { propose_first_row_stirrups(*p, 2.0F, 1.0F); });
  EXPECT_EQ(lines,
            std::vector<std::string>{" Vorschlag 8 Stueck 2-schnittige Buegel o6 alle 25 cm"});
  EXPECT_EQ(p->punching.stirrup_spacing, 0.25F);
  EXPECT_FLOAT_EQ(p->punching.punch_stirrup_kg, 4.5216F);
}

TEST_F(punching, earthquake_caps_of_the_outer_rows) {
  // d = 0.21 m, o8 from the first row (0.502655 cm2 a leg), zone 2.
  // Second row: p 2.906, A 6.27: n = INT(6.27 / 0.502655 x 0.5) + 1 = 7,
  // s = 0.4151 capped at 1.5 d = 0.315, INT(31.5) / 100 = 0.31, n =
  // INT(2.906 / 0.31) + 1 = 10.
  // Further row: p 3.8956, A 4.48: n = INT(4.456) + 1 = 5, s = 0.7791
  // capped at 2 d = 0.42 (a 32-bit 0.41999999: INT(41.999999) = 41), s =
  // 0.41, n = INT(9.5) + 1 = 10.
  auto p = punching_program();
  p->section.h_effective = 21;
  p->section.quake_zone = 2;
  p->section.pi_value = 3.141593F;
  p->slab.slab_h = 22;
  p->punching.punch_beta = 1.1F;
  p->punching.stirrup_ds = 8;
  p->punching.stirrup_ds_text = "8";
  const auto lines = listing_of([&] {
    propose_second_row_stirrups(*p, 2.906F, 6.27F);
    propose_further_row_stirrups(*p, 3.8956F, 4.48F);
  });
  EXPECT_EQ(lines, (std::vector<std::string>{
                       " Vorschlag 10 Stueck 2-schnittige Buegel o8 alle 31 cm",
                       " Vorschlag 10 Stueck 2-schnittige Buegel o8 alle 41 cm",
                   }));
}

// Inner column 40 x 40 cm, D = 15 + 10 = 25 cm under a head, As 10 cm2/m,
// Vk 430 kN, C 30/37, BSt 500:
// - d1 = 4 (D <= 25), d = 21; Ved = 1.42 x 430 = 610.60 kN;
// - u0 = 160, u1 = 160 + 14.3 x 21 = 460.3 cm; v Ed = 1.1 x 610.6 /
//   (4.603 x 0.21) = 694.85 kN/m2;
// - u0 / d = 7.6: k = 0.12; kappa = 1 + (200 / 210)^0.5 = 1.9759; rho =
//   (10/21/100 x 10/20/100)^0.5 = 0.0048795; v Rdc = (100 x 0.0048795 x
//   30)^0.3333 x 0.12 x 1.9759 = 0.57997 MN/m2 (v_min 0.53245 smaller):
//   579.97 kN/m2; 694.85 lies between it and 1.47 x 579.97 = 852.56;
// - u_a = 1.1 x 610.6 / (579.97 x 0.21) x 0.15 / 0.18 = 4.5956 m, r =
//   (4.5956 - 1.6) / (2 pi) = 0.47677 m, r_d = 0.47677 / 0.21 - 1.5 =
//   0.7703, rows floor(0.2703 / 0.75) + 2 = 2;
// - sigma = 0.21 x 250 + 250 = 302.5; A sw = (0.69485 - 0.75 x 0.57997) x
//   4.603 x 0.21 / 605 x 10^4 = 4.1577 below A1 = 10 x 0.44776 = 4.4776
//   (second bound 0.08 x 30^0.5 x 0.1575^2 / 750 x 10^4 = 0.1449);
// - row 1 at 10.5 cm, 2.5 A sw = 11.19, p = (0.2 + 0.105) x 2 pi = 1.9164
//   m: n = INT(1.9164 / 0.21) = 9, s = INT(20.99999) / 100 = 0.20; leg
//   11.19 / 9 / 2 = 0.6219 cm2 needs 8.90 mm: closer, s = 0.15, n =
//   INT(12.776) + 1 = 13, leg 0.4306 needs 7.40 mm: o8;
// - row 2 at 26.25 cm, 1.4 A sw = 6.2686, p = (0.2 + 0.2625) x 2 pi =
//   2.9060: two legs of o8 (pi x 0.8^2 / 4 = 0.502655 cm2 each), n =
//   INT(6.2686 / 0.502655 x 0.5) + 1 = INT(6.236) + 1 = 7, s = 0.4151
//   below 2.5 d = 0.525, INT(41.51) / 100 = 0.41, n = INT(7.09) + 1 = 8;
// - outer perimeter at a = 0.75 + 2 = 2.75: u = (0.2 + 0.5775) x 2 pi =
//   4.8852, v = 1.1 x 610.6 / (4.8852 x 0.21) = 654.71 > 0.8333 x 579.97 =
//   483.31: row 3 at 42 cm, p = (0.2 + 0.42) x 2 pi = 3.8956, n =
//   INT(4.4776 / 0.502655 x 0.5) + 1 = 5, s = 0.7791 capped 3 d = 0.63
//   (32-bit 0.62999999: 0.62), n = 7; a = 3.5: u = 5.8748, v = 544.43: row
//   4 at 57.75 cm, p = 4.8852, n = 5, s 0.62, n = 8; a = 4.25: u = 6.8644,
//   v = 465.94 below 483.31;
// - steel (13 + 8 + 7 + 8) x 8 / 1000 x 0.25 x 4 x 78.5 = 22.61 kg;
// - head width 2 x (0.4 + 4.25 x 0.21) = 2.585 m above 2.00 m: corrected,
//   259 cm in the line and 2.585 m kept.
TEST_F(punching, inner_column_block_by_hand) {
  auto p = punching_program();
  p->slab.slab_h = 15;
  p->slab.slab_hv = 10;
  p->slab.head_bv_min = 200;
  set_support(*p, 430, punch_beta_inner, 25, 40, 40, 10);
  check_punching(*p);
  const punching_values& c = p->punching;
  EXPECT_EQ(p->section.d1_edge, 4);
  EXPECT_EQ(p->section.h_effective, 21);
  EXPECT_EQ(p->section.pi_value, static_cast<float>(3.141593));
  EXPECT_NEAR(c.punch_v_ed, 694.847, 0.001);
  EXPECT_NEAR(c.punch_v_rdct, 579.971, 0.001);
  EXPECT_NEAR(c.punch_u_a, 4.5956, 0.0001);
  EXPECT_EQ(c.punch_rows, 2);
  EXPECT_NEAR(c.punch_asw, 4.4776, 0.0001);
  EXPECT_EQ(c.punch_failed, 0);

  const auto lines = listing_of([&] { write_punching_result(*p); });
  const auto expected = joined(
      block_head(" 0 / 0 / 100 / 25 / 21 ", "   610.60", "   694.85", "   579.97", "     4.60"),
      {
          "Grundbewehrungsmenge       A sw  =     4.48 cm2",
          "",
          "Es sind mindestens 2 Bewehrungsreihen erforderlich:",
          " 1. Bewehrungreihe",
          " bei    11 cm vom Stuetzenanschnitt mit    11.19 cm2",
          " Vorschlag 13 Stueck 2-schnittige Buegel o8 alle 15 cm",
          " 2. Bewehrungreihe",
          " bei    26 cm vom Stuetzenanschnitt mit     6.27 cm2",
          " Vorschlag 8 Stueck 2-schnittige Buegel o8 alle 41 cm",
          " 3. Bewehrungreihe",
          " bei    42 cm vom Stuetzenanschnitt mit     4.48 cm2",
          " Vorschlag 7 Stueck 2-schnittige Buegel o8 alle 62 cm",
          " 4. Bewehrungreihe",
          " bei    58 cm vom Stuetzenanschnitt mit     4.48 cm2",
          " Vorschlag 8 Stueck 2-schnittige Buegel o8 alle 62 cm",
          "Keine weitere Bewehrungreihe erforderlich.  ",
          "Benoetigt werden ca.   22.61 kg BSt fuer Schubbuegel.",
          "Korrektur: Pilzkopf Verstaerkung Hoehe   10 cm und Breite >  259 cm",
      });
  EXPECT_EQ(lines, expected);
  EXPECT_EQ(c.punch_rows, 4);
  EXPECT_NEAR(c.punch_stirrup_kg, 22.608, 0.001);
  EXPECT_NEAR(c.punch_head_bv, 2.585, 0.0001);
}

// Edge column 30 x 30 cm, D = 25, As 10, Vk 210 kN:
// - u0 = 30 + 60 = 90, u1 = 90 + 8.57828 x 21 = 270.14 cm; Ved = 298.20;
//   v Ed = 1.4 x 298.2 / (2.7014 x 0.21) = 735.90;
// - rho with As / 1.17: (8.547/21/100 x 8.547/20/100)^0.5 = 0.0041705,
//   v Rdc = (12.5115)^0.3333 x 0.12 x 1.9759 = 550.40;
// - u_a = 1.4 x 298.2 / (550.40 x 0.21) x 0.8333 = 3.0099, r = 0.33580,
//   r_d = 0.0991: 2 rows;
// - A sw = (0.73590 - 0.41280) x 2.7014 x 0.21 / 605 x 10^4 = 3.0297 above
//   A1 = 10 / 1.5 x 0.44776 = 2.9851;
// - row 1: p = (0.15 + 0.105) x 2 pi x 0.6 = 0.9613, 2.5 A sw = 7.57: n =
//   4, s 0.20, leg 0.946 needs 10.98 mm; s 0.15, n = 7, 8.30 mm; s 0.10, n
//   = 10, 6.94 mm: o8 every 10 cm;
// - row 2: p = (0.15 + 0.2625) x 2 pi x 0.65 = 1.6847, 1.4 A sw = 4.2416:
//   n = INT(4.2416 / 0.502655 x 0.5) + 1 = 5, s = 0.3369 -> 0.33, n =
//   INT(5.11) + 1 = 6;
// - outer perimeter a = 2.75: u = (0.15 + 0.5775) x 2 pi x 0.8 = 3.6568,
//   v = 543.64 > 458.67: row 3 added with 0.6 of the circle (not 0.7): p =
//   (0.15 + 0.42) x 2 pi x 0.6 = 2.1488, n = INT(3.014) + 1 = 4, s =
//   0.5372 -> 0.53, n = INT(4.05) + 1 = 5 (0.7 would give s = 0.62); a =
//   3.5: u = 4.4485, v = 446.89 below 458.67;
// - steel (10 + 6 + 5) x 8 / 1000 x 0.25 x 314 = 13.19 kg;
// - head width 2 x (0.3 + 3.5 x 0.21) = 2.07 m: 207 cm.
TEST_F(punching, edge_column_block_by_hand) {
  auto p = punching_program();
  p->slab.slab_h = 15;
  p->slab.slab_hv = 10;
  p->slab.head_bv_min = 200;
  set_support(*p, 210, punch_beta_edge, 25, 30, 30, 10);
  check_punching(*p);
  const punching_values& c = p->punching;
  EXPECT_NEAR(c.punch_u1, 270.144, 0.001);
  EXPECT_NEAR(c.punch_v_rdct, 550.402, 0.001);
  EXPECT_EQ(c.punch_rows, 2);
  EXPECT_NEAR(c.punch_asw, 3.0297, 0.0001);
  const auto lines = listing_of([&] { write_punching_result(*p); });
  const auto expected = joined(
      block_head(" 0 / 0 / 100 / 25 / 21 ", "   298.20", "   735.90", "   550.40", "     2.70"),
      {
          "Grundbewehrungsmenge       A sw  =     3.03 cm2",
          "",
          "Es sind mindestens 2 Bewehrungsreihen erforderlich:",
          " 1. Bewehrungreihe",
          " bei    11 cm vom Stuetzenanschnitt mit     7.57 cm2",
          " Vorschlag 10 Stueck 2-schnittige Buegel o8 alle 10 cm",
          " 2. Bewehrungreihe",
          " bei    26 cm vom Stuetzenanschnitt mit     4.24 cm2",
          " Vorschlag 6 Stueck 2-schnittige Buegel o8 alle 33 cm",
          " 3. Bewehrungreihe",
          " bei    42 cm vom Stuetzenanschnitt mit     3.03 cm2",
          " Vorschlag 5 Stueck 2-schnittige Buegel o8 alle 53 cm",
          "Keine weitere Bewehrungreihe erforderlich.  ",
          "Benoetigt werden ca.   13.19 kg BSt fuer Schubbuegel.",
          "Korrektur: Pilzkopf Verstaerkung Hoehe   10 cm und Breite >  207 cm",
      });
  EXPECT_EQ(lines, expected);
  EXPECT_NEAR(c.punch_head_bv, 2.07, 0.0001);
}

// Wall end 100 x 25 cm, D = slab_h = 22 under a slab with a 10 cm head, As
// 10, Vk 350 kN:
// - d = 18, u0 = 250, u1 = 250 + 14.3 x 18 = 507.4; Ved = 497; v Ed = 1.35
//   x 497 / (5.074 x 0.18) = 734.63; kappa 2 (capped), rho = 0.0057166,
//   v Rdc = 618.86;
// - u_a = 5.0193, r = 0.40096, r_d = 0.7276: 2 rows; A sw = A1 = 4.4776
//   (sigma 295);
// - rows at 9, 22.5 -> 23, 36, 49.5 -> 50 and 63 cm: p = (0.3125 + k d) x
//   2 pi; row 1: n = INT(2.529 / 0.18) = 14, s = 0.18, leg 0.3998 needs
//   7.13 mm: o8; row 2: n = INT(6.2686 / 0.502655 x 0.5) + 1 = 7, s =
//   0.4825 capped 2.5 d = 0.45 -> n = 8; rows 3 to 5: n = 5 from the
//   area, s capped 3 d = 0.54, n = 8, 10, 11; outer perimeter at a =
//   2.75, 3.5, 4.25: v = 734.67, 629.44, 550.58 above 0.8333 x 618.86 =
//   515.71; at a = 5: 489.28 below;
// - steel without the head at a wall end: (14 + 8 + 8 + 10 + 11) x 8 /
//   1000 x 0.22 x 314 = 28.18 kg (with the head, 0.32: 41.00);
// - head width 2 x (0.625 + 5 x 0.18) = 3.05 m within 3.20 m: no
//   correction, punch_head_bv 3.20 m.
TEST_F(punching, wall_end_block_by_hand) {
  auto p = punching_program();
  p->slab.slab_h = 22;
  p->slab.slab_hv = 10;
  p->slab.head_bv_min = 320;
  set_support(*p, 350, punch_beta_wall, 22, 100, 25, 10);
  check_punching(*p);
  const auto lines = listing_of([&] { write_punching_result(*p); });
  const auto expected = joined(
      block_head(" 0 / 0 / 100 / 22 / 18 ", "   497.00", "   734.63", "   618.86", "     5.07"),
      {
          "Grundbewehrungsmenge       A sw  =     4.48 cm2",
          "",
          "Es sind mindestens 2 Bewehrungsreihen erforderlich:",
          " 1. Bewehrungreihe",
          " bei     9 cm vom Stuetzenanschnitt mit    11.19 cm2",
          " Vorschlag 14 Stueck 2-schnittige Buegel o8 alle 18 cm",
          " 2. Bewehrungreihe",
          " bei    23 cm vom Stuetzenanschnitt mit     6.27 cm2",
          " Vorschlag 8 Stueck 2-schnittige Buegel o8 alle 45 cm",
          " 3. Bewehrungreihe",
          " bei    36 cm vom Stuetzenanschnitt mit     4.48 cm2",
          " Vorschlag 8 Stueck 2-schnittige Buegel o8 alle 54 cm",
          " 4. Bewehrungreihe",
          " bei    50 cm vom Stuetzenanschnitt mit     4.48 cm2",
          " Vorschlag 10 Stueck 2-schnittige Buegel o8 alle 54 cm",
          " 5. Bewehrungreihe",
          " bei    63 cm vom Stuetzenanschnitt mit     4.48 cm2",
          " Vorschlag 11 Stueck 2-schnittige Buegel o8 alle 54 cm",
          "Keine weitere Bewehrungreihe erforderlich.  ",
          "Benoetigt werden ca.   28.18 kg BSt fuer Schubbuegel.",
      });
  EXPECT_EQ(lines, expected);
  EXPECT_NEAR(p->punching.punch_stirrup_kg, 28.1846, 0.001);
  EXPECT_NEAR(p->punching.punch_head_bv, 3.2, 0.0001);
}

// Guards a failing check printing the rows of an earlier one: the inner
// column with Vk 600 kN gives v Ed = 969.55 above 1.47 x 579.97 = 852.56.
TEST_F(punching, failing_check_prints_no_rows) {
  auto p = punching_program();
  p->slab.slab_h = 25;
  set_support(*p, 430, punch_beta_inner, 25, 40, 40, 10);
  check_punching(*p);  // an earlier check with 4 rows
  p->punching.punch_stirrup_kg = 21;
  set_support(*p, 600, punch_beta_inner, 25, 40, 40, 10);
  check_punching(*p);
  EXPECT_EQ(p->punching.punch_failed, punching_code_yes);
  const auto lines = listing_of([&] { write_punching_result(*p); });
  const auto expected = joined(
      block_head(" 0 / 0 / 100 / 25 / 21 ", "   852.00", "   969.55", "   579.97", "     4.60"),
      {"*** Durchstanznachweis nicht erfuellt: Deckendicke zu gering ***"});
  EXPECT_EQ(lines, expected);
  EXPECT_EQ(p->punching.punch_stirrup_kg, 0);
}

// Vk 300 kN on D = 24.37 (d = 20.37): v Ed = 509.75 below v Rdc = 590.48. Guards a failure left by
// an earlier check raising the next slab: punch_failed ends 0.
TEST_F(punching, check_without_reinforcement) {
  auto p = punching_program();
  p->slab.slab_h = 25;
  p->punching.punch_failed = punching_code_yes;
  p->punching.punch_head_bv = 1.5F;
  set_support(*p, 300, punch_beta_inner, 24.37F, 40, 40, 10);
  check_punching(*p);
  EXPECT_EQ(p->punching.punch_reinf_needed, 0);
  EXPECT_EQ(p->punching.punch_failed, 0);
  const auto lines = listing_of([&] { write_punching_result(*p); });
  ASSERT_EQ(lines.size(), 11U);
  // D and d cut to one decimal in place: 24.37 -> 24.3, 20.37 -> 20.3.
  EXPECT_EQ(lines[4], "Querschnitt : Bo/Ho/Bu/H/d' = 0 / 0 / 100 / 24.3 / 20.3  cm");
  EXPECT_EQ(lines[10], "Keine Durchstanzbewehrung erforderlich.");
  EXPECT_EQ(p->punching.punch_depth, 24.3F);
  EXPECT_EQ(p->section.h_effective, 20.3F);
  EXPECT_EQ(p->punching.punch_stirrup_kg, 0);
  EXPECT_EQ(p->punching.punch_head_bv, 1.5F);  // unchanged without rows
}

// Guards the row count of an absurdly long wall end: u0 = 2 x (9000 +
// 450) = 18900 cm, Vk 85 600 kN, v Ed about 1.4 v Rdc; u_a = 1.35 x 121 552
// / (618.86 x 0.18) x 0.8333 = 1227.6 m, r = (1227.6 - 1050) / (2 pi) =
// 28.26 m, r_d = 28.26 / 0.18 - 1.5 = 155.5, floor(155.0 / 0.75) + 2 = 208
// rows: capped at 50.
TEST_F(punching, row_count_capped_at_fifty) {
  auto p = punching_program();
  p->slab.slab_h = 22;
  set_support(*p, 85600, punch_beta_wall, 22, 50000, 2500, 10);
  check_punching(*p);
  EXPECT_EQ(p->punching.punch_failed, 0);
  EXPECT_EQ(p->punching.punch_rows, 50);
}

// A wall end 30 x 3 m under Vk 5578 kN: 15 rows from u_a, and the outer
// perimeter still asks for more at row 50 (v_out 621.00 above 515.71): the
// rows stop there with the not-met line in place of the steel lines.
TEST_F(punching, rows_added_up_to_fifty) {
  auto p = punching_program();
  p->slab.slab_h = 22;
  set_support(*p, 5578, punch_beta_wall, 22, 3000, 300, 10);
  check_punching(*p);
  EXPECT_EQ(p->punching.punch_rows, 15);
  const auto lines = listing_of([&] { write_punching_result(*p); });
  ASSERT_GE(lines.size(), 4U);
  const std::vector<std::string> tail(lines.end() - 4, lines.end());
  EXPECT_EQ(tail[0], " 50. Bewehrungreihe");
  EXPECT_EQ(tail[1], " bei   671 cm vom Stuetzenanschnitt mit    84.13 cm2");
  EXPECT_EQ(tail[3], "*** Durchstanznachweis nicht erfuellt: mehr als 50 Bewehrungsreihen ***");
  EXPECT_EQ(p->punching.punch_rows, 50);
  EXPECT_EQ(occurrences(std::string(lines.back()), "Benoetigt"), 0);
}

}  // namespace
