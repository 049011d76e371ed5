// The results summary and cost estimate of the sample building with its
// designed sizes, footings and slab results set by hand, byte for byte, and
// its variants: no soil pressure, no upper or top floor, no walls, no
// additional loads, no earthquake zone, the footing header of direction
// 222, the digit grouping and the key figures.
#include "results_summary.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "building_arithmetic.h"
#include "building_test_support.h"

namespace {

// Each test runs on a fresh sample program: SetUp fills p_ with the shared sample building and
// then sets by hand the results that the summary reads. A test changes p_ first and calls
// summary() afterwards, because the listing and the totals written back into p_.building both come
// from that one call.
class results_summary : public building_in_temporary_folder {
 protected:
  void SetUp() override {
    // The base fixture has to be set up first, and set_sample_building has to run before the
    // assignments below, so that the hand-set values are the ones that remain.
    building_in_temporary_folder::SetUp();
    set_sample_building(p_);
    building_values& b = p_.building;
    b.ruler_67 = std::string(67, '=');
    // 20 supports in all, split into 5 walls and 15 other columns. The sample prints the 5 and the
    // 15; the building without walls prints the 20, so the three values have to stay consistent.
    b.column_count = 20;
    b.wall_count = 5;
    b.other_column_count = 15;
    b.wind_qk = 0.8F;
    b.load_direction = load_direction_length;
    b.col_outer_sx_final = b.col_outer_sy_final = 0.3F;
    b.col_inner_sx_final = b.col_inner_sy_final = 0.4F;
    b.wall_sx_final = 3.0F;
    b.wall_sy_final = 0.25F;
    b.quake_force_total = 1234.5F;
    // Price and steel of the members count per metre of building height: at 12.5 m they give
    // 25,000 Euro and 1,250 kg, at 3.5 m the price is 7,000 Euro.
    b.members_price = 2000;
    b.members_steel_kg = 100;
    b.slab_h_result_eg = b.slab_h_result_og = 0.22F;
    b.slab_h_result_dg = 0.2F;
    b.head_bv_eg = 1.5F;
    b.head_bv_og = 1.28F;
    // Slab prices and steel are per square metre and are multiplied by the slab area, for OG also
    // by the number of upper floors: 90 x 468 x 2 = 84,240.
    b.slab_price_m2_eg = 100;
    b.slab_price_m2_og = 90;
    b.slab_price_m2_dg = 80;
    b.slab_steel_kg_m2_eg = 20;
    b.slab_steel_kg_m2_og = 18;
    b.slab_steel_kg_m2_dg = 16;
    b.soil_pressure_entered = 250;
    b.footing_outer_x = b.footing_outer_y = 1.7F;
    b.footing_outer_h = 0.6F;
    // The inner footing has unequal sides, so the check of its plot width can tell the larger
    // side, 2.45, from the smaller one, 1.96.
    b.footing_inner_x = 2.45F;
    b.footing_inner_y = 1.96F;
    b.footing_inner_h = 0.8F;
    b.footing_wall_x = 4.35F;
    b.footing_wall_y = 0.87F;
    b.footing_wall_h = 0.8F;
    // Unlike the slab and member values, the footing price and steel are totals for the whole
    // building and enter the sums without a factor.
    b.footings_price = 12123;
    b.footings_steel_kg = 1518;
  }
  std::vector<std::string> summary() {
    return listing_of([&] { write_results_summary(p_); });
  }
  // Compares whole lines, blanks at the end included. A check for a missing line also passes when
  // its text is merely misspelled, so texts used that way must follow each change of wording in
  // sample_summary().
  static bool has(const std::vector<std::string>& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
  }

  building_program p_;
};

// Worked by hand: length 24, width 19.5, area 468, height 12.5, volume
// 5850, floor area 468 x 3 = 1404 (without the DG slab). Slabs: self
// weights 25 x 0.22 = 5.5 and 25 x 0.2 = 5.0; totals 5.5 + 1.5 + 5 + 1.25 =
// 13.25, 10.25 and 5 + 1.5 + 2 = 8.5. Prices: EG 100 x 468 = 46,800, OG 90 x
// 468 x 2 = 84,240, DG 80 x 468 = 37,440, all 168,480; steel 20 x 468 +
// 18 x 936 + 16 x 468 = 33,696 kg = 34 t. Members 2000 x 12.5 = 25,000 and
// 1,250 kg = 1 t. Footings 12,123 and 1.518 t = 2 t. Building 205,603 and
// 36,464 kg = 36 t; key figures 205603 / 1404 = 146.44 -> "146.4" "0",
// / 5850 = 35.15 -> "35.1" "0"; 36464 / 1404 = 25.97 -> "26.0" "0",
// / 5850 = 6.23 -> "6.2" "0". Footings: 1.7 x 1.7 = 2.89, 2.45 x 1.96 =
// 4.80, 4.35 x 0.87 = 3.78 m2.
std::vector<std::string> sample_summary() {
  // Tonnes are rounded from the kilograms of each row, the building's from its own sum: 33,696,
  // 1,250 and 1,518 kg print as 34, 1 and 2 t, yet the total of 36,464 kg prints as 36 t, not 37.
  return {
      "   ",
      "GEBAEUDEMODELL  MIT  FLACHDECKEN   E R G E B N I S S E",
      std::string(67, '='),
      "   ",
      "Eingabedaten ACHSEN",
      "Allgemeiner Achsabstand   A1   6.00 m  Anzahl Achsen        4 ",
      "Achsabstand Aussen Achsen A2   6.00 m",
      "Achsabstand Mittel Achsen A3   7.50 m  Anzahl Mittel Achsen 1 ",
      "   ",
      "Ergebnissdaten STUETZEN Querschnitte",
      "Aussen Stuetzen Sx 1  0.30 m  Sy 1  0.30 m  Flaeche 1  0.090 m2",
      "Innen Stuetzen  Sx 2  0.40 m  Sy 2  0.40 m  Flaeche 2  0.160 m2",
      "Innen Waende    Sx 3  3.00 m  Sy 3  0.25 m  Flaeche 3  0.750 m2",
      std::string(66, '-'),
      "Stabilisierung des Gebaeudes erfolgt ueber      5 WAENDE",
      "Vertikaler Lastabtrag erfolgt ueber weitere ca. 15 STUETZEN",
      "   ",
      "Eingabedaten HOEHEN",
      "Geschosshoehe im  EG H1    3.50 m",
      "Geschosshoehe der OG H2    3.00 m  Anzahl der Obergeschosse 2 ",
      "Geschosshoehe im  DG H3    3.00 m",
      "   ",
      "Gebaeudeabmessungen",
      "Laenge   24.00 m   Breite   19.50 m   Flaeche    468.00 m2",
      "Hoehe    12.50 m   Volumen   5850.00 m3",
      "   ",
      "Ergebnissdaten FUNDAMENTE",
      "Zul. Bodenpressung DIN 1054 / DIN EN 1997  250.00 kN/m2",
      "Fundamente   in X - Richtung   in Y - Richtung   Flaeche    Hoehe",
      "----------------=-----------------=-------------------------------",
      "Aussen       1.70 m            1.70 m            2.89 m2    0.60 m",
      "Innen        2.45 m            1.96 m            4.80 m2    0.80 m",
      "Waende       4.35 m            0.87 m            3.78 m2    0.80 m",
      "   ",
      "Ergebnissdaten DECKEN",
      "Deckenhoehe  H  EG  0.22 m",
      "Verstaerkung HV EG  0.10 m   Mind. Breite BV EG  1.50 m",
      "Deckenhoehe  H  OG  0.22 m",
      "Verstaerkung HV OG  0.10 m   Mind. Breite BV OG  1.28 m",
      "Deckenhoehe  H  DG  0.20 m",
      "   ",
      "Ergebniss Decken LASTEN",
      "               Eigengewicht      Ausbaulast        Nutzlast",
      "Decke ueber EG   5.50 kN/m2      1.50 kN/m2      5.00 kN/m2",
      "Decke ueber OG   5.50 kN/m2      1.50 kN/m2      2.00 kN/m2",
      "Decke ueber DG   5.00 kN/m2      1.50 kN/m2      2.00 kN/m2",
      "   ",
      "Eingabedaten zusaetzliche Gebaeude Lasten",
      "Decke ueber EG horizontale Last    10.00 kN   Moment     0.00 kNm",
      "Decke ueber OG horizontale Last     0.00 kN   Moment     0.00 kNm",
      "Decke ueber DG horizontale Last     0.00 kN   Moment     0.00 kNm",
      "   ",
      "Der globale TRENNWANDZUSCHLAG fuer EG und OG betraegt  1.25 kN/m2",
      "   ",
      "Zusammenfassung Deckenlasten aus Ergebnissdaten",
      "Gesamtlast Decke ueber EG   13.25 kN/m2",
      "Gesamtlast Decke ueber OG   10.25 kN/m2",
      "Gesamtlast Decke ueber DG    8.50 kN/m2",
      "   ",
      "Binnenland WINDLAST q betraegt  0.80 kN/m2 fuer Windzone 2 ",
      "   ",
      "Ersatzlasten nach DIN 4149 / DIN EN 1998 fuer ERDBEBENZONE 1 ",
      "Gesamterdbeben Ersatzkraft     1234.50 kN in jeder Richtung",
      "   ",
      "   ",
      "RICHWERT KALKULATION ROHBAU TRAGWERK",
      std::string(67, '='),
      "   ",
      "Richtwert Kalkulationsdaten DECKEN",
      "----------------------------------",
      "Komplettpreis der Decke ueber EG         46,800 Euro",
      "Komplettpreis der Decken ueber OG        84,240 Euro",
      "Komplettpreis der Decke ueber DG         37,440 Euro",
      "----------------------------------------------------",
      "Komplettpreis aller Decken              168,480 Euro",
      "dabei BSt Bedarf aller Decken                34 t",
      "   ",
      "Richtwert Kalkulationsdaten STUETZEN und WAENDE",
      "-----------------------------------------------",
      "Komplettpreis aller Stuetzungen          25,000 Euro",
      "dabei BSt Bedarf aller Stuetzen               1 t",
      "   ",
      "Richtwert Kalkulationsdaten FUNDAMENTE",
      "--------------------------------------",
      "Komplettpreis aller Fundamente           12,123 Euro",
      "dabei BSt Bedarf aller Fundamente             2 t",
      "   ",
      "   ",
      "Summe Kalkulationsdaten komplettes GEBAEUDE",
      "-------------------------------------------",
      "Komplettpreis Rohbau                    205,603 Euro",
      "beruecksichtigt dabei BSt                    36 t",
      "   ",
      "Kenndaten Preis    146.40 Euro je m2    35.10 Euro je m3",
      "Kenndaten BSt       26.00 kg   je m2     6.20 kg   je m3",
      "   ",
  };
}

TEST_F(results_summary, sample_byte_for_byte) {
  // Compares the vectors as a whole, so the order and number of lines and each blank count. The
  // call also has to come before the checks below, which read what the summary stored.
  EXPECT_EQ(summary(), sample_summary());
  const building_values& b = p_.building;
  // The floor area counts the EG slab and two OG slabs, 3 x 468; the DG slab is left out of it,
  // although its price is in the building total.
  EXPECT_FLOAT_EQ(b.floor_area_total, 1404);
  EXPECT_FLOAT_EQ(b.building_price_total, 205603);
  EXPECT_FLOAT_EQ(b.building_steel_total, 36464);
  // The plot's footing widths: the larger side.
  EXPECT_FLOAT_EQ(b.footing_outer_max, 1.7F);
  EXPECT_FLOAT_EQ(b.footing_inner_max, 2.45F);
  EXPECT_TRUE(recorded_errors().empty());
}

TEST_F(results_summary, without_soil_pressure) {
  // No footing rows, no footing price, the closing line; the totals hold no
  // footing share and the plot widths stay 0.
  p_.building.soil_pressure_allow = 0;
  // The entered pressure of 250 and the footing sizes keep their sample values; only the allowed
  // pressure and the footing totals are cleared.
  p_.building.footings_price = 0;
  p_.building.footings_steel_kg = 0;
  const std::vector<std::string> lines = summary();
  EXPECT_FALSE(has(lines, "Ergebnissdaten FUNDAMENTE"));
  EXPECT_FALSE(has(lines, "Richtwert Kalkulationsdaten FUNDAMENTE"));
  EXPECT_EQ(lines.back(), "Richtpreis OHNE Fundamentierung!");
  // The 8 are the footing results from heading to closing blank line, the 5 are heading, rule,
  // price, steel and one blank line of the footing costs; the 1 is the closing line added at the
  // end.
  EXPECT_EQ(lines.size(), sample_summary().size() - 8 - 5 + 1);  // rows 28-36, 88-92, 102
  // 205,603 less the 12,123 of the footings.
  EXPECT_FLOAT_EQ(p_.building.building_price_total, 193480);
  // The footing sides are still 1.7 and 2.45 here, so a width of 0 shows that the larger side was
  // not taken over.
  EXPECT_EQ(p_.building.footing_outer_max, 0);
  EXPECT_EQ(p_.building.footing_inner_max, 0);
}

TEST_F(results_summary, ground_floor_only_without_walls_loads_or_earthquake) {
  // No OG, no DG: only the EG rows; floor area = building area; height 3.5,
  // volume 1638. No walls: the column line and headings. No extra loads,
  // zone -1. Prices 46,800 + 2000 x 3.5 = 7,000 + 12,123 = 65,923; per m2
  // 65923 / 468 = 140.86 -> "140.9" "0".
  building_values& b = p_.building;
  b.og_count = 0;
  b.storey_h_og = 0;
  b.storey_h_dg = 0;
  b.walls_none = building_without_walls;
  // The 10 kN at EG is the sample's only additional load, so clearing it alone removes the whole
  // block.
  b.hload_eg = 0;
  p_.section.quake_zone = -1;
  // Turning the load direction swaps the X and Y headings of the footing table.
  b.load_direction = load_direction_width;
  const std::vector<std::string> lines = summary();
  EXPECT_FLOAT_EQ(b.floor_area_total, 468);
  EXPECT_TRUE(has(lines, "Stabilisierung des Gebaeudes erfolgt ueber 20 STUETZEN"));
  EXPECT_TRUE(has(lines, "Fundamente   in Y - Richtung   in X - Richtung   Flaeche    Hoehe"));
  EXPECT_TRUE(has(lines, "Richtwert Kalkulationsdaten STUETZEN"));
  // Per cubic metre: 65923 / 1638 = 40.25, printed as "40.2" and "0".
  EXPECT_TRUE(has(lines, "Kenndaten Preis    140.90 Euro je m2    40.20 Euro je m3"));
  for (const char* missing :
       {"Innen Waende    Sx 3  3.00 m  Sy 3  0.25 m  Flaeche 3  0.750 m2",
        "Waende       4.35 m            0.87 m            3.78 m2    0.80 m",
        "Deckenhoehe  H  OG  0.22 m", "Deckenhoehe  H  DG  0.20 m",
        "Gesamtlast Decke ueber OG   10.25 kN/m2", "Eingabedaten zusaetzliche Gebaeude Lasten",
        "Ersatzlasten nach DIN 4149 / DIN EN 1998 fuer ERDBEBENZONE-1 ",
        "Komplettpreis der Decken ueber OG        84,240 Euro",
        "Richtwert Kalkulationsdaten STUETZEN und WAENDE"}) {
    EXPECT_FALSE(has(lines, missing)) << missing;
  }
  // Counts lines that begin with "Decke ueber". The full sample has six, three slab loads and
  // three additional loads; here just the slab load of EG may remain. Lines such as "Gesamtlast
  // Decke ueber EG" begin differently and are not counted.
  EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                          [](const std::string& l) { return l.rfind("Decke ueber", 0) == 0; }),
            1);
}

TEST_F(results_summary, grouping_of_a_million) {
  // 1,234,567.4 in "############,": the digits 1,234,567 right-aligned in 13
  // columns (four blanks before them).
  p_.building.slab_price_m2_eg = stored(1234567.4 / 468);
  const std::vector<std::string> lines = summary();
  EXPECT_TRUE(has(lines, "Komplettpreis der Decke ueber EG      1,234,567 Euro"));
}

}  // namespace
