// The single footings designed and listed: the worked inner-column footing
// byte for byte, the raised pressures and widenings of the footing design,
// the wall footing, the bounds of both loops, the silent punching stretch,
// the block's variants and the price block.
#include "footings/footing_design.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "footing_test_support.h"
#include "footings/footing_listing.h"
#include "footings/single_footing.h"
#include "runtime_error.h"

namespace {

class footings : public building_in_temporary_folder {
 protected:
  void SetUp() override {
    building_in_temporary_folder::SetUp();
    set_footing_materials(p_);
  }
  std::vector<std::string> design(single_footing_values& f) {
    return listing_of([&] { design_single_footing(p_, f); });
  }
  // The first line of a listing that starts with `start`.
  static std::string line_starting(const std::vector<std::string>& lines, const std::string& start,
                                   std::size_t from = 0) {
    for (std::size_t i = from; i < lines.size(); ++i) {
      if (lines[i].rfind(start, 0) == 0) return lines[i];
    }
    return "(missing) " + start;
  }
  static long count_starting(const std::vector<std::string>& lines, const std::string& start) {
    return std::count_if(lines.begin(), lines.end(),
                         [&](const std::string& l) { return l.rfind(start, 0) == 0; });
  }

  building_program p_;
};

// The inner-column footing worked by hand (walls present, allowable 250):
// column 0.4 x 0.3, start plan 0.5 x 0.4 (q = 1.25), h 0.6, Ng 600, Nq 400,
// Mq 100 kNm.
// - Plan: at 2.40 x 1.92, G = 69.12, et = 100 / 1069.12 = 0.0935, sigma =
//   1069.12 / 1.92 / 2.213 = 251.6 > 250; at 2.45 x 1.96: G = 72.03,
//   et = 0.0933, sigma = 1072.03 / 1.96 / 2.2634 = 241.65; sigma1 = (1 +
//   0.6 / 2.45) x 1000 / 2.45 / 1.96 = 259.25, sigma2 = 157.25.
// - c = 1.025, sigma_f = 259.25 - 102.0 x 1.025 / 2.45 = 216.57; Ma = 1.96
//   (108.29 + 14.22) 1.0506 = 252.28 (x 1.42 = 358.23); Mb = 1000 x 1.66 / 8
//   = 207.50 (294.65).
// - d = 53 cm: As_a = 17.44 (search, M' / K = 3.69); bars: n = INT(1.96 /
//   0.15 + 1.55) = 14, ds = sqrt(17.44 / 14 x 1.27324) = 1.26 -> 1.4,
//   n' = INT(11.33 + 1.55) = 12 -> 14: 14 x 1.5394 = 21.55. As_b = 14.21;
//   n = 17, ds = 1.03 -> 1.2, n' = 14 -> 17: 17 x 1.131 = 19.23.
// - Punching: Q = 655.44 (x 1.42 = 930.72), tau = 0.59809 (0.8493), mu =
//   43 %, limit 1 = 1.19854 x 0.5472 = 0.65584 (x 1.42 = 0.9313), limit 2 =
//   0.41488 x 2.08457 = 0.86485: tau below limit 1, no punching steel.
std::vector<std::string> worked_block() {
  return {" ",
          "EINZELFUNDAMENT UNTER INNEN STUETZEN",
          std::string(67, '='),
          "Systemabmessungen     in X - Richtung      in Y - Richtung",
          "-------------------------=--------------------=-----------",
          "Stuetzenbreite          0.40 m               0.30 m",
          "Fundamentlaenge         2.45 m               1.96 m",
          "Fundamentdicke          0.60 m ",
          "",
          "Lastfall               Vk               Hk               Mk",
          std::string(63, '-'),
          "Staendige Last     600.00 kN          0.00 kN          0.00 kNm",
          "Nutzlasten         400.00 kN          0.00 kN        100.00 kNm",
          "Gesamtlasten      1000.00 kN          0.00 kN        100.00 kNm",
          "Fundament EG        72.03 kN",
          " ",
          "Lastausmitten ",
          std::string(14, '-'),
          "Staendige Last   E  =    0.00 m  <  zul. E  =    0.41 m",
          "Gesamtlasten     E  =    0.09 m  <  zul. E  =    0.82 m",
          " ",
          "Spannungsverteilung DIN 1054 / DIN EN 1997",
          std::string(42, '-'),
          "Sohlpressung k =    241.65 kN/m2  <  zul. =   250.00 kN/m2",
          "Max. S k       =    259.25 kN/m2  <  zul. =   325.00 kN/m2",
          "Min. S k       =    157.25 kN/m2",
          " ",
          "Bemessungsmomente charakt. Werte - design Werte",
          std::string(47, '-'),
          "M-X  =           252.28 kNm          358.23 kNm",
          "M-Y  =           207.50 kNm          294.65 kNm",
          "",
          "Material  Beton C 30/37  Baustahl BSt 500S(B)",
          "--------",
          " ",
          "Erf. Gesamtbewehrung",
          std::string(20, '-'),
          "AS-X =  17.44 cm2  Vorschlag : AS-X = 14 o 14 / 15 =  21.55 cm2",
          "AS-Y =  14.21 cm2  Vorschlag : AS-Y = 17 o 12 / 15 =  19.23 cm2",
          "",
          "Durchstanznachweis",
          std::string(18, '-'),
          "Querkraft im Rundschnitt red. Vd =    930.72   kN",
          "Rechenwert der Schubspannung     =      0.8493 MN/m2",
          "Bewehrungsgehalt im Gurtstreifen =     43 %",
          "Schubspannungsgrenze             =      0.9313 MN/m2",
          "Keine Schubbewehrung erforderlich.",
          " "};
}

TEST_F(footings, worked_inner_column_footing_byte_for_byte) {
  p_.building.soil_pressure_allow = 250;
  single_footing_values f = column_footing(0.5F, 0.4F, 0.4F, 0.3F, 0.6F, 600, 400, 0, 100);
  EXPECT_EQ(design(f), worked_block());
  EXPECT_EQ(f.footing_corrected, 0);
  EXPECT_TRUE(recorded_errors().empty());
}

struct height_increase_case {
  float allow;          // kN/m2
  float a, b;           // m, the final plan
  const char* weight;   // "Fundament EG" line
  const char* sigma;    // "Sohlpressung" line
  const char* sigma_1;  // "Max. S k" line
};

TEST_F(footings, a_height_increase_forms_the_soil_checks_again) {
  // Guards the height increase: the design went on with G and the soil
  // pressures of the first thickness, so a raised footing could list a
  // pressure check as met that its own thickness breaks.
  // A wall 3.0 x 0.25 (slender: no punching check), start 3.1 x 0.85, q =
  // 3.65 / 2 -> 5; N = 600 + 400 kN without moment; h 0.15.
  // - Plan at 0.15: 4.50 x 0.90 gives 1000 / 4.05 + 25 x 0.15 = 250.66, so
  //   4.55 x 0.91: 1000 / 4.1405 + 3.75 = 245.27.
  // - Bending along a: c = (4.55 - 3.0) / 2 = 0.775, Ma = 0.91 x 241.52 /
  //   2 x 0.775^2 = 66.0 kNm, M' = 11.55e6 N cm against K = 0.91 d^2
  //   2171.4: d = 8 cm gives 91 K, 13 cm 34.6 K (both above 33.8 K: the
  //   thickness rises), 18 cm 18.0 K: h = 0.25.
  // - allowable 250: at 0.25, 241.52 + 6.25 = 247.77 <= 250, the plan
  //   holds; G = 4.55 x 0.91 x 0.25 x 25 = 25.88.
  // - allowable 247: 0.15 and 0.20 (246.52) hold the plan, 0.25 breaks it
  //   (247.77 > 247): 4.60 x 0.92, 1000 / 4.232 + 6.25 = 242.54, G = 4.6 x
  //   0.92 x 0.25 x 25 = 26.45; Ma = 0.92 x 236.29 / 2 x 0.8^2 = 69.57
  //   kNm, 18.8 K at d = 18 cm.
  const height_increase_case cases[] = {
      {250, 4.55F, 0.91F, "Fundament EG        25.88 kN",
       "Sohlpressung k =    247.77 kN/m2  <  zul. =   250.00 kN/m2",
       "Max. S k       =    241.52 kN/m2  <  zul. =   325.00 kN/m2"},
      {247, 4.6F, 0.92F, "Fundament EG        26.45 kN",
       "Sohlpressung k =    242.54 kN/m2  <  zul. =   247.00 kN/m2",
       "Max. S k       =    236.29 kN/m2  <  zul. =   321.10 kN/m2"},
  };
  for (const height_increase_case& c : cases) {
    p_.building.soil_pressure_allow = c.allow;
    single_footing_values f = column_footing(3.1F, 0.85F, 3.0F, 0.25F, 0.15F, 600, 400, 0, 0);
    f.footing_title = "WAENDE";
    const std::vector<std::string> lines = design(f);
    EXPECT_EQ(f.footing_slender, footing_slender_code);
    EXPECT_EQ(f.footing_corrected, footing_raised_code) << c.allow;
    EXPECT_NEAR(f.footing_h, 0.25, 1e-6) << c.allow;
    EXPECT_NEAR(f.footing_a, c.a, 1e-5) << c.allow;
    EXPECT_NEAR(f.footing_b, c.b, 1e-5) << c.allow;
    EXPECT_EQ(lines[7], "Fundamentdicke          0.25 m --> Korrigierter Eingabewert!");
    EXPECT_EQ(lines[14], c.weight) << c.allow;
    EXPECT_EQ(line_starting(lines, "Sohlpressung k = "), c.sigma);
    EXPECT_EQ(line_starting(lines, "Max. S k"), c.sigma_1);
  }
}

TEST_F(footings, the_plan_bound_prints_its_line) {
  p_.building.soil_pressure_allow = 10;  // below the footing's own weight
  single_footing_values f = column_footing(1.0F, 1.0F, 0.4F, 0.4F, 0.6F, 60, 40, 0, 0);
  const std::vector<std::string> lines = design(f);
  EXPECT_TRUE(f.plan_bound_reached);
  EXPECT_EQ(lines[8],
            "*** Sohldrucknachweis nicht erfuellt: Fundamentlaenge um 50 m vergroessert ***");
  EXPECT_EQ(line_starting(lines, "Sohlpressung k = ").substr(32, 11), "  >  zul. =");
}

TEST_F(footings, a_silent_punching_error_raises_the_thickness_up_to_its_bound) {
  // A negative concrete class makes 25 fck / beta_s negative: the root of
  // mu' fails in every punching check. Each error raises the thickness and
  // shows nothing; after 200 increases (10 m) the block states that the
  // check is not met, and the handler in force before is in force again.
  // The plan follows the thickness: at 10.60 m the footing weighs 265
  // kN/m2, so N = 1000 needs a b >= 1000 / 35 = 28.57 against 300:
  // 5.30 x 5.30 gives 35.60 + 265 = 300.60, 5.35 x 5.35 gives 34.94 + 265
  // = 299.94; G = 5.35 x 5.35 x 10.6 x 25 = 7584.96.
  p_.building.soil_pressure_allow = 300;
  p_.building.concrete_class_work = -12;
  const long reported_before = runtime_errors().reported_count;
  single_footing_values f = column_footing(2.0F, 2.0F, 0.4F, 0.4F, 0.6F, 600, 400, 0, 0);
  const std::vector<std::string> lines = design(f);
  EXPECT_TRUE(f.thickness_bound_reached);
  EXPECT_FALSE(f.plan_bound_reached);
  EXPECT_EQ(f.footing_corrected, footing_raised_code);
  EXPECT_NEAR(f.footing_h, 10.6, 0.001);
  EXPECT_NEAR(f.footing_a, 5.35, 1e-4);
  EXPECT_NEAR(f.footing_weight, 7584.96, 0.05);
  EXPECT_NEAR(f.footing_sigma, 299.94, 0.01);
  EXPECT_EQ(
      lines[8],
      "*** Biege- oder Durchstanznachweis nicht erfuellt: Fundamentdicke um 10 m erhoeht ***");
  EXPECT_EQ(runtime_errors().reported_count, reported_before);
  EXPECT_TRUE(recorded_errors().empty());
  EXPECT_EQ(runtime_errors().handler, &recording_handler);
  // A steel of 450 has factors between the rows: the footing passes.
  p_.building.concrete_class_work = 30;
  p_.working.beta_s = 450;
  single_footing_values g = column_footing(2.0F, 2.0F, 0.4F, 0.4F, 0.6F, 600, 400, 0, 0);
  design(g);
  EXPECT_FALSE(g.thickness_bound_reached);
  EXPECT_GT(g.footing_punch_limit_1, 0);
}

TEST_F(footings, block_variants) {
  // Direction 222 names Y first; a slender footing ends with the stirrup
  // line; sigma above the allowable value prints ">" (row 24 compares sigma
  // itself, row 25 the magnitude of sigma1).
  p_.building.load_direction = load_direction_width;
  single_footing_values f = column_footing(2.0F, 2.0F, 3.0F, 0.25F, 0.8F, 0, 0, 0, 0);
  f.footing_case_names = {"Staendige Last  ", "Nutzlasten      ", "Gesamtlasten    "};
  f.footing_slender = footing_slender_code;
  f.footing_allow = 200;
  f.footing_sigma = 250;
  f.footing_sigma_max = -270;  // |-270| > 260
  f.footing_bar_d_a = 1.2F;
  const std::vector<std::string> lines = listing_of([&] { write_footing_block(p_, f); });
  EXPECT_EQ(lines[3], "Systemabmessungen     in Y - Richtung      in X - Richtung");
  EXPECT_EQ(line_starting(lines, "Sohlpressung"),
            "Sohlpressung k =    250.00 kN/m2  >  zul. =   200.00 kN/m2");
  EXPECT_EQ(line_starting(lines, "Max. S k"),
            "Max. S k       =   -270.00 kN/m2  >  zul. =   260.00 kN/m2");
  EXPECT_EQ(line_starting(lines, "M-"), "M-Y  =             0.00 kNm            0.00 kNm");
  EXPECT_EQ(line_starting(lines, "AS-"),
            "AS-Y =   0.00 cm2  Vorschlag : AS-Y =  0 o 12 / 15 =   0.00 cm2");
  EXPECT_EQ(lines[lines.size() - 2],
            "Querbewehrung als Schubbuegel ausfuehren und oben Eisen zulegen.");
  EXPECT_EQ(count_starting(lines, "Durchstanznachweis"), 0);

  // Rows 48 and 49 are chosen on the characteristic values: tau 0.5 against
  // limit 0.5 needs punching steel although both print scaled alike.
  f.footing_slender = 0;
  f.footing_punch_tau = 0.5F;
  f.footing_punch_limit_1 = 0.5F;
  f.footing_punch_limit_2 = 0.9F;
  f.footing_punch_as = 3.25F;
  f.footing_punch_mu = 0.5F;
  const std::vector<std::string> punching = listing_of([&] { write_footing_block(p_, f); });
  EXPECT_EQ(line_starting(punching, "Bewehrungsgehalt"),
            "Bewehrungsgehalt im Gurtstreifen =     50 %");
  EXPECT_EQ(line_starting(punching, "Erf. Schub"),
            "Erf. Schubbewehrung              =      3.25 cm2");
  EXPECT_EQ(line_starting(punching, "Rechenwert"),
            "Rechenwert der Schubspannung     =      0.7100 MN/m2");
}

// A building set for the whole footing design: sample grid, member sizes
// as designed, ground-floor loads, unit prices 50 / 100 / 1000.
void set_design_building(building_program& p) {
  building_values& b = p.building;
  b.soil_pressure_allow = 200;
  b.found_h_outer = 0.6F;
  b.found_h_inner = 0.8F;
  b.col_inner_sx_final = b.col_inner_sy_final = 0.4F;
  b.col_outer_sx_final = b.col_outer_sy_final = 0.3F;
  b.wall_sx_final = 3.0F;
  b.wall_sy_final = 0.25F;
  b.n_inner_gk_eg = 600;
  b.n_inner_qk_eg = 400;
  b.n_edge_gk_eg = 300;
  b.n_edge_qk_eg = 200;
  b.col_outer_m_eg = 10;
  b.n_wall_gk_eg = 500;
  b.n_wall_qk_eg = 300;
  b.wall_m_eg = 40;
  b.wall_v_eg = 5;
  b.column_count = 20;
  b.wall_count = 5;
  b.other_column_count = 15;
  b.og_count = 2;
  p.prices.price_formwork_m2 = 50;
  p.prices.price_concrete_m3 = 100;
  p.prices.price_rebar_t = 1000;
  p.prices.price_db_title = "Musterpreise Rohbau 2024";
}

TEST_F(footings, raised_pressures_with_walls_in_zone_1) {
  // 200 entered: the column footings are sized for 200 (edge 260), the
  // wall footing for 240 (edge 312); 240 stays. The wall 3.0 x 0.25: k =
  // INT((12 + 7) / 10) = 1, widening 0.1 + 0.5 = 0.6: start 3.1 x 0.85.
  set_design_building(p_);
  p_.section.quake_zone = 1;
  const std::vector<std::string> lines = listing_of([&] { footing_design(p_); });
  const building_values& b = p_.building;
  EXPECT_EQ(b.soil_pressure_entered, 200);
  EXPECT_FLOAT_EQ(b.soil_pressure_allow, 240);
  EXPECT_EQ(count_starting(lines, "EINZELFUNDAMENT UNTER "), 3);
  EXPECT_EQ(count_starting(lines, "Sohlpressung k = "), 3);
  const auto allowed = [&](const std::string& title) {
    const auto at = std::find(lines.begin(), lines.end(), "EINZELFUNDAMENT UNTER " + title);
    return line_starting(lines, "Max. S k", static_cast<std::size_t>(at - lines.begin()))
        .substr(43);
  };
  EXPECT_EQ(allowed("INNEN STUETZEN"), "   260.00 kN/m2");
  EXPECT_EQ(allowed("RAND STUETZEN"), "   260.00 kN/m2");
  EXPECT_EQ(allowed("WAENDE"), "   312.00 kN/m2");
  // Edge column 0.3 x 0.3 + 0.1, N 500, M 10: the plan grows with q = 1 to
  // 1.70 x 1.70 (sigma = 543.35 / 1.7 / 1.6632 = 192.17 <= 200).
  EXPECT_FLOAT_EQ(b.footing_outer_x, 1.6999995F);
  EXPECT_EQ(b.footing_outer_x, b.footing_outer_y);
  EXPECT_FLOAT_EQ(b.footing_outer_h, 0.6F);
  // The wall: q = 3.1 / 0.85 / 2 = 1.82 -> 5; N 800, M + H h = 44 against
  // 240: 25 steps to 4.35 x 0.87.
  EXPECT_NEAR(b.footing_wall_x, 4.35, 1e-5);
  EXPECT_NEAR(b.footing_wall_y, 0.87, 1e-5);
  EXPECT_GT(b.footing_inner_x, 0);
  EXPECT_FLOAT_EQ(p_.working.beta_r, stored(100 * wide(stored(38 / 1.75))));
}

TEST_F(footings, columns_stabilising_in_zone_2) {
  // No walls, zone 2, 200: both column footings sized for 300; add_b = 2 /
  // 10 + 0.3 = 0.5, add_a = 1.0; og 3 gives 0.6 and 1.2: the inner column
  // 0.5 x 0.4 starts at 1.7 x 1.0 and passes at once with N 100, M 12 x
  // 0.833333 = 10.00, H 2 (sigma = 134 / 1.0 / 1.527 = 87.76).
  set_design_building(p_);
  building_values& b = p_.building;
  b.walls_none = building_without_walls;
  b.og_count = 3;
  b.col_inner_sx_final = 0.5F;
  b.n_inner_gk_eg = 60;
  b.n_inner_qk_eg = 40;
  b.col_inner_m_eg = 12;
  b.col_inner_v_eg = 2;
  p_.section.quake_zone = 2;
  const std::vector<std::string> lines = listing_of([&] { footing_design(p_); });
  EXPECT_FLOAT_EQ(b.soil_pressure_allow, 300);
  EXPECT_FLOAT_EQ(b.footing_add_b, 0.6F);
  EXPECT_FLOAT_EQ(b.footing_add_a, 1.2F);
  EXPECT_FLOAT_EQ(b.footing_inner_x, 1.7F);
  EXPECT_FLOAT_EQ(b.footing_inner_y, 1.0F);
  EXPECT_EQ(line_starting(lines, "Nutzlasten"),
            "Nutzlasten          40.00 kN          2.00 kN         10.00 kNm");
  EXPECT_EQ(line_starting(lines, "Sohlpressung k = "),
            "Sohlpressung k =     87.76 kN/m2  <  zul. =   300.00 kN/m2");
  EXPECT_EQ(count_starting(lines, "EINZELFUNDAMENT UNTER WAENDE"), 0);
  EXPECT_EQ(b.footing_wall_x, 0);
}

TEST_F(footings, no_inner_footing_for_one_row_of_fields) {
  set_design_building(p_);
  p_.strip.strip_spans_y = 1;
  const std::vector<std::string> lines = listing_of([&] { footing_design(p_); });
  EXPECT_EQ(count_starting(lines, "EINZELFUNDAMENT UNTER INNEN"), 0);
  EXPECT_EQ(p_.building.footing_inner_x, 0);
  EXPECT_EQ(p_.building.footing_steel_inner, 0);
  EXPECT_EQ(count_starting(lines, "EINZELFUNDAMENT UNTER RAND"), 1);
}

TEST_F(footings, without_soil_pressure_only_the_price_block_of_zeros) {
  set_design_building(p_);
  p_.building.soil_pressure_allow = 0;
  const std::vector<std::string> lines = listing_of([&] { footing_design(p_); });
  EXPECT_EQ(lines, (std::vector<std::string>{
                       " ", "RICHTPREIS ORTBETON Preisdatenbank Musterpreise Rohbau 2024",
                       std::string(66, '-'),
                       "Querschnitt     Schalung-  Beton-  BSt- Gesamtpreis je 1 Fundament",
                       std::string(66, '-'), "     Material     0.00 m2     0.00 m3     0.00 kg",
                       "je Funda i.M.     0.00        0.00        0.00         0.00 Euro", " "}));
  EXPECT_EQ(p_.working.beta_r,
            stored(100 * wide(stored(38 / 1.75))));  // untouched: set by the test
}

TEST_F(footings, quantities_and_price) {
  // Edge 1.0 x 1.0 x 0.6, inner 2.0 x 2.0 x 0.8, walls 3.0 x 1.0 x 0.8; 15
  // other columns (5 edge, 10 inner), 5 walls:
  // formwork 2 x 2 / 3 x 15 x 0.6 + 2 x 4 x 2 / 3 x 15 x 0.8 + 2 x 4 x 5 x
  // 0.8 = 12 + 64 + 32 = 108 -> 113.4 m2; concrete 1 / 3 x 15 x 0.6 + 4 x
  // 2 / 3 x 15 x 0.8 + 3 x 5 x 0.8 = 3 + 32 + 12 = 47 -> 49.35 m3; steel
  // 30 / 3 x 15 + 60 x 2 / 3 x 15 + 90 x 5 = 150 + 600 + 450 = 1200 kg,
  // x 1.1 x 1.15 = 1518 kg. Price 50 x 113.4 + 100 x 49.35 + 1000 x 1.518
  // = 5670 + 4935 + 1518 = 12123; per position / 20.
  set_design_building(p_);
  building_values& b = p_.building;
  b.footing_outer_x = b.footing_outer_y = 1;
  b.footing_outer_h = 0.6F;
  b.footing_inner_x = b.footing_inner_y = 2;
  b.footing_inner_h = 0.8F;
  b.footing_wall_x = 3;
  b.footing_wall_y = 1;
  b.footing_wall_h = 0.8F;
  b.footing_steel_outer = 30;
  b.footing_steel_inner = 60;
  b.footing_steel_wall = 90;
  price_footings(p_);
  EXPECT_NEAR(p_.price_work.price_qty_formwork, 113.4, 0.0001);
  EXPECT_NEAR(p_.price_work.price_qty_concrete, 49.35, 0.0001);
  EXPECT_NEAR(b.footings_steel_kg, 1518, 0.001);
  EXPECT_NEAR(b.footings_price, 12123, 0.01);
  const std::vector<std::string> lines = listing_of([&] { write_footing_price(p_); });
  EXPECT_EQ(lines[5], "     Material     5.67 m2     2.47 m3    75.90 kg");
  EXPECT_EQ(lines[6], "je Funda i.M.   283.50      246.75       75.90       606.15 Euro");
}

}  // namespace
