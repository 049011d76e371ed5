// The input listing: always 58 lines whatever groups are left out, the
// values it derives at their points (member counts, thickening widths,
// slab loads, wind pressure), and its lines byte for byte.
#include "input_listing.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "building_dimensions.h"
#include "building_test_support.h"

namespace {

class input_listing : public building_in_temporary_folder {
 protected:
  // The block: the listing less its opening line " ".
  std::vector<std::string> block_of(building_program& p) {
    write_input_listing(p);
    close_all_files();
    std::vector<std::string> lines = split_crlf_lines(read_bytes("ergebnis.003"));
    EXPECT_FALSE(lines.empty());
    if (!lines.empty()) {
      EXPECT_EQ(lines.front(), " ");
      lines.erase(lines.begin());
    }
    return lines;
  }
};

TEST_F(input_listing, all_groups_present_fill_one_line) {
  // Sample building with a thickening over DG too and earthquake zone 0:
  // lines 1 to 57 and one filler line. DG head width: 4 x 0.1 = 0.4, 5 x
  // 0.2 = 1.0, 4 x 0.2 + 0.4 = 1.2 -> 1.20.
  building_program p;
  set_sample_building(p);
  p.building.slab_hv_dg = 0.10F;
  p.section.quake_zone = 0;
  const std::vector<std::string> block = block_of(p);
  ASSERT_EQ(block.size(), 58u);
  EXPECT_EQ(p.building.listing_pad_count, 0);
  EXPECT_EQ(block[34], "Verstaerkung HV DG  0.10 m   Mind. Breite BV DG  1.20 m");
  EXPECT_EQ(block[55], filler);
  EXPECT_EQ(block[56], "Ersatzlasten nach DIN 4149 / DIN EN 1998 fuer ERDBEBENZONE 0 ");
  EXPECT_EQ(block[57], filler);
  EXPECT_TRUE(recorded_errors().empty());
}

TEST_F(input_listing, a_ground_floor_building_without_extras_fills_17_lines) {
  // No upper and no top floor, no thickening over EG, no additional loads,
  // zone -1: lines 31 to 35, 40, 41, 43 to 47, 52, 53, 56 and 57 left out,
  // pad 1 + 2 + 2 + 1 + 1 + 5 + 1 + 1 + 2 = 16, 17 filler lines.
  // The OG height entered with no upper floors prints 0 (set after line 14).
  // Height 3.50 m, volume 24 x 19.5 x 3.5 = 1638 m3; wind zone 2 up to
  // 10 m: 0.65 kN/m2. EG load 25 x 0.22 + 1.5 + 5 + 1.25 = 13.25 kN/m2.
  building_program p;
  set_sample_building(p);
  building_values& b = p.building;
  b.og_count = 0;
  b.storey_h_dg = 0;
  b.slab_hv_eg = 0;
  b.hload_eg = 0;
  p.section.quake_zone = -1;
  std::vector<std::string> expected = sample_block_top();
  expected.insert(expected.end(),
                  {
                      "Geschosshoehe der OG H2    0.00 m  Anzahl der Obergeschosse 0 ",
                      "Geschosshoehe im  DG H3    0.00 m",
                      filler,
                      "Gebaeudeabmessungen",
                      "Laenge   24.00 m   Breite   19.50 m   Flaeche    468.00 m2",
                      "Hoehe     3.50 m   Volumen   1638.00 m3",
                      filler,
                      "Eingabedaten FUNDAMENTE *",
                      "Hoehe der Fundamente aussen   0.60 m",
                      "Hoehe der Fundamente innen    0.80 m",
                      "Zul. Bodenpressung DIN 1054 / DIN EN 1997  250.00 kN/m2",
                      filler,
                      "Eingabedaten DECKEN (werden kontrolliert und ggf. korrigiert)*",
                      "Deckenhoehe  H  EG  0.22 m",
                      filler,
                      "Eingabedaten Decken LASTEN",
                      "               Eigengewicht      Ausbaulast        Nutzlast",
                      "Decke ueber EG   5.50 kN/m2      1.50 kN/m2      5.00 kN/m2",
                      filler,
                      "Der globale TRENNWANDZUSCHLAG fuer EG und OG betraegt  1.25 kN/m2",
                      filler,
                      "Zusammenfassung Deckenlasten aus Eingabedaten",
                      "Gesamtlast Decke ueber EG   13.25 kN/m2",
                      filler,
                      "Binnenland WINDLAST q k betraegt  0.65 kN/m2 fuer Windzone 2 ",
                  });
  expected.insert(expected.end(), 17, filler);
  ASSERT_EQ(expected.size(), 58u);
  EXPECT_EQ(block_of(p), expected);
  EXPECT_EQ(b.listing_pad_count, 16);
  EXPECT_EQ(b.storey_h_og, 0);
  // No thickening and no slab: the widths keep their 0; the OG and DG
  // self weights are not set.
  EXPECT_EQ(b.head_bv_min_eg, 0);
  EXPECT_EQ(b.head_bv_min_og, 0);
  EXPECT_EQ(b.slab_self_og, 0);
  EXPECT_EQ(b.slab_self_dg, 0);
  EXPECT_EQ(b.slab_total_og, static_cast<float>(1.5 + 2 + 1.25));
}

TEST_F(input_listing, sets_the_values_later_steps_read) {
  // Sample: 24 x 19.5 m, 468 m2, 3.5 + 2 x 3 + 3 = 12.5 m, 5850 m3; walls
  // (4 + 1) x 1 = 5, zone 1: INT(5 x 1.1) = 5; columns (1 + 3)(4 + 1) = 20.
  building_program p;
  set_sample_building(p);
  block_of(p);
  const building_values& b = p.building;
  EXPECT_EQ(b.ruler_67, std::string(67, '='));
  EXPECT_EQ(b.building_length, 24);
  EXPECT_EQ(b.building_width, 19.5F);
  EXPECT_EQ(b.building_area, 468);
  EXPECT_EQ(b.building_height, 12.5F);
  EXPECT_EQ(b.building_volume, 5850);
  EXPECT_EQ(b.wall_count, 5);
  EXPECT_EQ(b.column_count, 20);
  EXPECT_EQ(b.other_column_count, 15);
  // Heads: EG max(0.4, 1.1, 0.88 + 0.4, 0.1 x 2 x 7.5 = 1.5) = 1.5; OG
  // without the fifth candidate 1.28; DG without head 0.
  EXPECT_EQ(b.head_bv_min_eg, 1.5F);
  EXPECT_EQ(b.head_bv_min_og, 1.28F);
  EXPECT_EQ(b.head_bv_min_dg, 0);
  EXPECT_EQ(b.slab_total_eg, 13.25F);
  EXPECT_EQ(b.slab_total_og, 10.25F);
  EXPECT_EQ(b.slab_total_dg, 8.5F);
  EXPECT_EQ(b.wind_qk, 0.8F);  // zone 2, 10 < 12.5 <= 18
  EXPECT_EQ(b.listing_pad_count, 1);
}

struct count_case {
  const char* name;
  float axis_count, mid_axis_count, axis_a2, quake_zone;
  float walls, columns;
};

void PrintTo(const count_case& c, std::ostream* os) { *os << c.name; }

class member_counts : public ::testing::TestWithParam<count_case> {};

TEST_P(member_counts, walls_and_columns) {
  const count_case& c = GetParam();
  building_values b;
  b.axis_count = c.axis_count;
  b.mid_axis_count = c.mid_axis_count;
  b.axis_a2 = c.axis_a2;
  derive_member_counts(b, c.quake_zone);
  EXPECT_EQ(b.wall_count, c.walls);
  EXPECT_EQ(b.column_count, c.columns);
  EXPECT_EQ(b.other_column_count, c.columns - c.walls);
}

INSTANTIATE_TEST_SUITE_P(
    table, member_counts,
    ::testing::Values(
        // (axis_count + 1) x k walls; columns (mid + 3)(axis + 1) with outer
        // spacings, else (mid + 1)(axis + 1).
        count_case{"part_example", 4, 1, 6, 0, 5, 20},
        count_case{"mid_3_two_per_axis", 4, 3, 6, 0, 10, 30},
        count_case{"mid_6_three_per_axis", 4, 6, 6, 0, 15, 45},
        count_case{"mid_11_four_per_axis", 4, 11, 6, 0, 20, 70},
        count_case{"mid_21_five_per_axis", 4, 21, 6, 0, 25, 120},
        count_case{"no_outer_spacing", 4, 1, 0, 0, 5, 10},
        // Long buildings: INT(10 / 1.5) = 6, INT(16 / 1.75) = 9, INT(22 / 2) = 11.
        count_case{"axis_9_over_1_5", 9, 1, 6, 0, 6, 40},
        count_case{"axis_15_over_1_75", 15, 1, 6, 0, 9, 64},
        count_case{"axis_21_over_2", 21, 1, 6, 0, 11, 88},
        // Earthquake zones on 5 walls: INT(5.5) = 5; 5 x 1.2 = 6 and 5 x 1.4
        // = 7 exactly, although the doubles 1.2 and 1.4 lie just below (they
        // gave 5 and 6: a wall too few).
        count_case{"zone_1_on_5", 4, 1, 6, 1, 5, 20}, count_case{"zone_2_on_5", 4, 1, 6, 2, 6, 20},
        count_case{"zone_3_on_5", 4, 1, 6, 3, 7, 20},
        // 10 walls: 12 and 14 (not 11 and 13); 11 x 1.1 = 12.1 -> 12.
        count_case{"zone_2_on_10", 4, 3, 6, 2, 12, 30},
        count_case{"zone_3_on_10", 4, 3, 6, 3, 14, 30},
        count_case{"zone_1_on_10", 4, 3, 6, 1, 11, 30},
        count_case{"zone_minus_1_no_factor", 4, 1, 6, -1, 5, 20}));

struct width_case {
  const char* name;
  float h, hv, sx, sy, axis_max;
  bool slab_over_eg;
  float width;
};

void PrintTo(const width_case& c, std::ostream* os) { *os << c.name; }

class thickening_widths : public ::testing::TestWithParam<width_case> {};

TEST_P(thickening_widths, the_largest_candidate) {
  const width_case& c = GetParam();
  building_values b;
  b.col_inner_sx = c.sx;
  b.col_inner_sy = c.sy;
  b.axis_max = c.axis_max;
  EXPECT_EQ(thickening_width(c.h, c.hv, b, c.slab_over_eg), c.width);
}

INSTANTIATE_TEST_SUITE_P(
    table, thickening_widths,
    ::testing::Values(
        // 0.4, 1.25, 1.4, 1.4 and (EG only) 0.1 x 2 x 7.5 = 1.5.
        width_case{"eg_span_candidate", 0.25F, 0.1F, 0.4F, 0.4F, 7.5F, true, 1.5F},
        width_case{"og_four_candidates", 0.25F, 0.1F, 0.4F, 0.4F, 7.5F, false, 1.4F},
        // A deep head: 4 x 0.4 = 1.6 against 5 x 0.25 = 1.25.
        width_case{"deep_head", 0.25F, 0.4F, 0.4F, 0.4F, 6, false, 1.6F},
        // A wide column in Y: 4 x 0.25 + 0.9.
        width_case{"wide_column_y", 0.25F, 0.1F, 0.4F, 0.9F, 6, true, 1.9F},
        // A thin slab: 5 x 0.1 = 0.5 against 4 x 0.1 + 0.15 = 0.55.
        width_case{"least_column", 0.1F, 0.05F, 0.15F, 0.15F, 2, false, 0.55F}));

struct wind_case {
  const char* name;
  float zone, height;
  float base;     // the table's value
  double factor;  // the height factor, 1 for none
};

void PrintTo(const wind_case& c, std::ostream* os) { *os << c.name; }

class wind_pressure : public ::testing::TestWithParam<wind_case> {};

TEST_P(wind_pressure, base_value_stored_then_times_the_height_factor) {
  const wind_case& c = GetParam();
  building_values b;
  b.wind_zone = c.zone;
  b.building_height = c.height;
  derive_wind_pressure(b);
  // The stored base value times the factor, stored again: 0.9 x 1.2 is
  // 1.0799999 as a 32-bit value, printed 1.08.
  EXPECT_EQ(b.wind_qk, static_cast<float>(static_cast<long double>(c.base) * c.factor));
}

INSTANTIATE_TEST_SUITE_P(
    table, wind_pressure,
    ::testing::Values(wind_case{"zone_2_h_12", 2, 12, 0.8F, 1},
                      wind_case{"zone_2_h_10_is_the_low_band", 2, 10, 0.65F, 1},
                      wind_case{"zone_2_h_18_is_the_middle_band", 2, 18, 0.8F, 1},
                      wind_case{"zone_2_h_30", 2, 30, 0.9F, 1.2},
                      wind_case{"zone_2_h_60_is_not_above_60", 2, 60, 0.9F, 1.75},
                      wind_case{"zone_2_h_61", 2, 61, 0.9F, 2.0},
                      wind_case{"zone_1_h_5", 1, 5, 0.5F, 1},
                      wind_case{"zone_3_h_34", 3, 34, 1.1F, 1.35},
                      wind_case{"zone_4_h_45", 4, 45, 1.3F, 1.5},
                      wind_case{"zone_4_h_25_is_not_above_25", 4, 25, 1.3F, 1},
                      wind_case{"zone_5_none", 5, 12, 0, 1}));

}  // namespace
