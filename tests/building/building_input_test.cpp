// Reading "KV_Decke.inp": the corrections right after each value, the grid
// and storey rules, the corrected typed values the listing marks, each value
// taken from its own file line, and the values refused after reading.
#include "building_input.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "building_input_refusal.h"
#include "building_test_support.h"

namespace {

struct correction_case {
  const char* name;
  input_correction correction;
  float read;
  float expected;
};

void PrintTo(const correction_case& c, std::ostream* os) { *os << c.name; }

class input_corrections : public ::testing::TestWithParam<correction_case> {};

TEST_P(input_corrections, give_the_value_the_design_uses) {
  const correction_case& c = GetParam();
  EXPECT_EQ(corrected_input(c.read, c.correction), c.expected);
}

using ic = input_correction;
INSTANTIATE_TEST_SUITE_P(
    table, input_corrections,
    ::testing::Values(
        // Axis spacing A1, counts of A1 and storey height EG: at least 1.
        correction_case{"a1_half_becomes_1", ic::at_least_one, 0.5F, 1},
        correction_case{"a1_6_stays", ic::at_least_one, 6, 6},
        // Outer columns and walls: only a negative size becomes 0.15.
        correction_case{"outer_minus_0_3_becomes_0_15", ic::negative_to_least_size, -0.3F, 0.15F},
        correction_case{"outer_0_stays_0", ic::negative_to_least_size, 0, 0},
        correction_case{"outer_0_10_stays", ic::negative_to_least_size, 0.10F, 0.10F},
        // Inner columns and footing heights: at least 0.15.
        correction_case{"inner_0_10_becomes_0_15", ic::at_least_least_size, 0.10F, 0.15F},
        correction_case{"inner_0_15_stays", ic::at_least_least_size, 0.15F, 0.15F},
        // Top storey: 0 is no top floor; a little height is at least 1 m.
        correction_case{"dg_0_4_becomes_1", ic::top_storey_height, 0.4F, 1},
        correction_case{"dg_0_stays_0", ic::top_storey_height, 0, 0},
        correction_case{"dg_minus_2_becomes_0", ic::top_storey_height, -2, 0},
        // Soil pressure: below 0 no footings, like 0 (below 50 and below 0
        // are refused after reading).
        correction_case{"soil_minus_20_becomes_0", ic::not_negative, -20, 0},
        // Loads: their magnitude; the partition load has no correction (a
        // negative one is refused after reading).
        correction_case{"finish_minus_1_5_becomes_1_5", ic::absolute_value, -1.5F, 1.5F},
        correction_case{"partition_minus_1_stays", ic::none, -1, -1},
        correction_case{"slab_depth_minus_0_2_becomes_0", ic::not_negative, -0.2F, 0}));

struct grid_case {
  const char* name;
  float a2, a3, mid;  // as read and corrected
  float a2_after, a3_after, mid_after;
};

void PrintTo(const grid_case& c, std::ostream* os) { *os << c.name; }

class grid_rules : public ::testing::TestWithParam<grid_case> {};

TEST_P(grid_rules, give_outer_and_middle_spacings) {
  const grid_case& c = GetParam();
  building_values b;
  b.axis_a2 = c.a2;
  b.axis_a3 = c.a3;
  b.mid_axis_count = c.mid;
  apply_grid_rules(b);
  EXPECT_EQ(b.axis_a2, c.a2_after);
  EXPECT_EQ(b.axis_a3, c.a3_after);
  EXPECT_EQ(b.mid_axis_count, c.mid_after);
}

INSTANTIATE_TEST_SUITE_P(table, grid_rules,
                         ::testing::Values(
                             // G3: two of three middle spacings become the outer ones.
                             grid_case{"two_middle_become_outer", 0, 6, 3, 6, 6, 1},
                             grid_case{"one_middle_stays", 0, 6, 1, 0, 6, 1},
                             // G2: a middle spacing needs a count.
                             grid_case{"middle_without_count_gets_one", 0, 6, 0, 0, 6, 1},
                             // G1: no spacing at all: one middle spacing of 1 m.
                             grid_case{"no_spacing_gets_1_m", 0, 0, 0, 0, 1, 1},
                             grid_case{"outer_only_stays", 5, 0, 4, 5, 0, 4},
                             grid_case{"sample_stays", 6, 7.5F, 1, 6, 7.5F, 1}));

TEST(storey_rules, no_upper_floors_have_no_height_and_no_height_no_floors) {
  building_values b;
  b.og_count = 0;
  b.storey_h_og = 3;
  apply_storey_rules(b);
  EXPECT_EQ(b.storey_h_og, 0);

  b.og_count = 2;
  b.storey_h_og = 0;
  apply_storey_rules(b);
  EXPECT_EQ(b.og_count, 0);

  b.og_count = 2;
  b.storey_h_og = 3;
  apply_storey_rules(b);
  EXPECT_EQ(b.og_count, 2);
  EXPECT_EQ(b.storey_h_og, 3);
}

class building_input_file : public building_in_temporary_folder {
 protected:
  building_program read(const building_input_texts& values) {
    write_lines("KV_Decke.inp", input_file_lines(values));
    building_program p;
    p.lines.blank_pad = std::string(62, ' ');
    read_input_values(p);
    return p;
  }
};

TEST_F(building_input_file, each_value_comes_from_its_own_line) {
  // Value p stands on file line 2p + 5: give every value a different number
  // (p + 0.25; counts whole, zones valid) that no correction changes.
  building_input_texts texts;
  for (std::size_t i = 0; i < texts.size(); ++i) texts[i] = std::to_string(i + 1) + ".25";
  set_input(texts, at_axis_count, "2");
  set_input(texts, at_mid_axis_count, "5");
  set_input(texts, at_soil_pressure, "318.25");  // 18.25 is refused after reading
  set_input(texts, at_og_count, "14");
  set_input(texts, at_wind_zone, "2");
  set_input(texts, at_quake_zone, "1");
  const building_program p = read(texts);
  EXPECT_TRUE(recorded_errors().empty());
  EXPECT_EQ(p.head.position_number, "Pos. 1" + std::string(14, ' '));
  EXPECT_EQ(p.head.title_line, "Buerogebaeude mit Flachdecken" + std::string(37, ' '));
  const building_values& b = p.building;
  const std::vector<float> read_values = {b.axis_a1,        b.axis_count,     b.axis_a2,
                                          b.axis_a3,        b.mid_axis_count, b.col_outer_sx,
                                          b.col_outer_sy,   b.col_inner_sx,   b.col_inner_sy,
                                          b.wall_sx,        b.wall_sy,        b.storey_h_eg,
                                          b.storey_h_og,    b.og_count,       b.storey_h_dg,
                                          b.found_h_outer,  b.found_h_inner,  b.soil_pressure_allow,
                                          b.slab_h_eg,      b.slab_hv_eg,     b.slab_h_og,
                                          b.slab_hv_og,     b.slab_h_dg,      b.slab_hv_dg,
                                          b.finish_eg,      b.live_eg,        b.hload_eg,
                                          b.mload_eg,       b.finish_og,      b.live_og,
                                          b.hload_og,       b.mload_og,       b.finish_dg,
                                          b.live_dg,        b.hload_dg,       b.mload_dg,
                                          b.partition_load, b.wind_zone,      p.section.quake_zone};
  ASSERT_EQ(read_values.size(), texts.size());
  for (std::size_t i = 0; i < texts.size(); ++i) {
    EXPECT_EQ(read_values[i], std::stof(texts[i])) << "value " << i + 1;
  }
}

struct typed_setting {
  input_position at;
  const char* value;
};

struct mark_case {
  const char* name;
  std::vector<typed_setting> typed;  // changed from the sample
  std::vector<input_position> marked;
};

void PrintTo(const mark_case& c, std::ostream* os) { *os << c.name; }

class corrected_input_marks : public building_input_file,
                              public ::testing::WithParamInterface<mark_case> {};

TEST_P(corrected_input_marks, note_typed_values_that_were_changed) {
  const mark_case& c = GetParam();
  building_input_texts texts = sample_input_texts();
  for (const typed_setting& t : c.typed) set_input(texts, t.at, t.value);
  const building_program p = read(texts);
  std::vector<input_position> marked;
  for (int at = 1; at <= building_input_count; ++at) {
    if (p.building.corrected.any({static_cast<input_at>(at)})) {
      marked.push_back(static_cast<input_position>(at));
    }
  }
  EXPECT_EQ(marked, c.marked);
}

INSTANTIATE_TEST_SUITE_P(
    table, corrected_input_marks,
    ::testing::Values(
        mark_case{"sample_has_none", {}, {}},
        mark_case{"a1_half_raised_to_1", {{at_axis_a1, "0.5"}}, {at_axis_a1}},
        // A value left out takes the program's value unmarked.
        mark_case{"a1_left_out", {{at_axis_a1, "0"}}, {}},
        mark_case{"axis_count_minus_3", {{at_axis_count, "-3"}}, {at_axis_count}},
        mark_case{"axis_count_left_out", {{at_axis_count, ""}}, {}},
        mark_case{"a2_minus_2", {{at_axis_a2, "-2"}}, {at_axis_a2}},
        // G3: the typed three middle spacings become one; A2 was left out.
        mark_case{"two_middle_spacings_become_outer",
                  {{at_axis_a2, "0"}, {at_axis_a3, "6"}, {at_mid_axis_count, "3"}},
                  {at_mid_axis_count}},
        // G2: a middle spacing left without its count gets one, unmarked.
        mark_case{"middle_count_left_out", {{at_mid_axis_count, "0"}}, {}},
        mark_case{"middle_count_minus_1", {{at_mid_axis_count, "-1"}}, {at_mid_axis_count}},
        mark_case{"outer_column_minus_0_3", {{at_col_outer_sx, "-0.3"}}, {at_col_outer_sx}},
        mark_case{"outer_column_0_10_stays", {{at_col_outer_sx, "0.10"}}, {}},
        mark_case{"inner_column_0_10_raised", {{at_col_inner_sy, "0.10"}}, {at_col_inner_sy}},
        mark_case{"inner_column_left_out", {{at_col_inner_sy, "0"}}, {}},
        mark_case{"wall_minus_3", {{at_wall_sx, "-3"}}, {at_wall_sx}},
        mark_case{"ground_storey_0_5", {{at_storey_h_eg, "0.5"}}, {at_storey_h_eg}},
        // Without upper floors their height is cleared unmarked; a negative
        // count is made 0 and marked (and refused after reading, as every
        // negative size, count or height is).
        mark_case{"og_count_left_out", {{at_og_count, "0"}}, {}},
        mark_case{"og_count_minus_2", {{at_og_count, "-2"}}, {at_og_count}},
        mark_case{"og_height_minus_3_without_og", {{at_og_count, "0"}, {at_storey_h_og, "-3"}}, {}},
        mark_case{"top_storey_0_4", {{at_storey_h_dg, "0.4"}}, {at_storey_h_dg}},
        mark_case{"top_storey_minus_2", {{at_storey_h_dg, "-2"}}, {at_storey_h_dg}},
        mark_case{"footing_0_10", {{at_found_h_inner, "0.10"}}, {at_found_h_inner}},
        mark_case{"soil_minus_20", {{at_soil_pressure, "-20"}}, {at_soil_pressure}},
        mark_case{"slab_depth_minus_0_2", {{at_slab_h_og, "-0.2"}}, {at_slab_h_og}},
        mark_case{"finish_and_moment_negative",
                  {{at_finish_eg, "-1.5"}, {at_mload_dg, "-20"}},
                  {at_finish_eg, at_mload_dg}},
        // The partition load is not corrected: a negative one is refused.
        mark_case{"partition_minus_1", {{at_partition_load, "-1"}}, {}}));

TEST_F(building_input_file, grid_rules_run_right_after_the_middle_count) {
  // A2 0, A3 6 with three middle spacings: A2 becomes 6 and one middle
  // spacing is left.
  building_input_texts texts = sample_input_texts();
  set_input(texts, at_axis_a2, "0");
  set_input(texts, at_axis_a3, "6");
  set_input(texts, at_mid_axis_count, "3");
  const building_program p = read(texts);
  EXPECT_EQ(p.building.axis_a2, 6);
  EXPECT_EQ(p.building.axis_a3, 6);
  EXPECT_EQ(p.building.mid_axis_count, 1);
}

TEST_F(building_input_file, faulty_lines_are_gathered_and_later_values_keep_their_lines) {
  // A mistyped middle count (value 5, line 15) and a file that ends after
  // value 17 (line 39): the label line of value 18, line 40, is the first
  // line that is not there, named once for the 22 values it takes along.
  building_input_texts texts = sample_input_texts();
  set_input(texts, at_mid_axis_count, "1,0");
  std::vector<std::string> lines = input_file_lines(texts);
  lines.resize(5 + 2 * 17);
  write_lines("KV_Decke.inp", lines);
  building_program p;
  p.lines.blank_pad = std::string(62, ' ');
  read_input_values(p);
  std::vector<std::string> messages;
  for (const input_fault& fault : p.faults.found) messages.push_back(fault_text(fault));
  EXPECT_EQ(messages, (std::vector<std::string>{
                          "Zeile 15 (Wert 5): \"1,0\" ist keine Zahl - Dezimalpunkt verwenden, "
                          "nur die Zahl in die Zeile",
                          "Zeile 40 fehlt: die Datei endet nach Zeile 39."}));
  // The faulty count reads 0 and the grid rules give the middle spacing its
  // one; the next value still comes from its own line.
  EXPECT_EQ(p.building.mid_axis_count, 1);
  EXPECT_EQ(p.building.col_outer_sx, 0.30F);
}

// The plausibility faults of a program as the refusal shows them, in the
// order found.
std::vector<std::string> refused_texts(const building_program& p) {
  std::vector<std::string> texts;
  for (const input_fault& fault : meaningless_input_faults(p).found) {
    texts.push_back(fault_text(fault));
  }
  return texts;
}

struct refusal_case {
  const char* name;
  input_position at;
  const char* value;
  const char* line;  // the message line naming the value; empty: no refusal
};

void PrintTo(const refusal_case& c, std::ostream* os) { *os << c.name; }

class input_refusals : public building_input_file,
                       public ::testing::WithParamInterface<refusal_case> {};

TEST_P(input_refusals, name_the_value_that_cannot_be_designed) {
  const refusal_case& c = GetParam();
  building_input_texts texts = sample_input_texts();
  set_input(texts, c.at, c.value);
  const building_program p = read(texts);
  const std::vector<std::string> lines = refused_texts(p);
  if (std::string(c.line).empty()) {
    EXPECT_TRUE(lines.empty());
  } else {
    EXPECT_EQ(lines, std::vector<std::string>{c.line});
  }
}

INSTANTIATE_TEST_SUITE_P(
    table, input_refusals,
    ::testing::Values(
        refusal_case{"axis_count_1001", at_axis_count, "1001",
                     "Zeile 9 (Wert 2): Anzahl Achsen 1001 ist unzulaessig: hoechstens 1000."},
        // Counts are whole: "2.0" is 2; neither rounded nor cut.
        refusal_case{"axis_count_1000_5", at_axis_count, "1000.5",
                     "Zeile 9 (Wert 2): 1000.5 - eine Anzahl ist eine ganze Zahl"},
        refusal_case{"axis_count_2_5", at_axis_count, "2.5",
                     "Zeile 9 (Wert 2): 2.5 - eine Anzahl ist eine ganze Zahl"},
        refusal_case{"axis_count_2_0_runs", at_axis_count, "2.0", ""},
        refusal_case{"mid_axis_count_0_5", at_mid_axis_count, "0.5",
                     "Zeile 15 (Wert 5): 0.5 - eine Anzahl ist eine ganze Zahl"},
        refusal_case{"og_count_2_5", at_og_count, "2.5",
                     "Zeile 33 (Wert 14): 2.5 - eine Anzahl ist eine ganze Zahl"},
        refusal_case{"og_count_minus_1_5", at_og_count, "-1.5",
                     "Zeile 33 (Wert 14): -1.5 - eine Anzahl ist eine ganze Zahl"},
        // Two upper floors need their height; without upper floors it goes.
        refusal_case{"og_height_0", at_storey_h_og, "0",
                     "Zeile 31 (Wert 13): 0 - mit Obergeschossen (Zeile 33: 2) muss H2 "
                     "groesser als 0 m sein: ohne Hoehe entfielen die Obergeschosse"},
        refusal_case{"og_height_minus_3", at_storey_h_og, "-3",
                     "Zeile 31 (Wert 13): -3 - mit Obergeschossen (Zeile 33: 2) muss H2 "
                     "groesser als 0 m sein: ohne Hoehe entfielen die Obergeschosse"},
        refusal_case{"og_height_0_01_runs", at_storey_h_og, "0.01", ""},
        // Single footings from 50 kN/m2 on; 0 (or below) is none at all.
        refusal_case{"soil_30", at_soil_pressure, "30",
                     "Zeile 41 (Wert 18): 30 - unter 50 kN/m2 bemisst das Programm keine "
                     "Einzelfundamente"},
        refusal_case{"soil_49_99", at_soil_pressure, "49.99",
                     "Zeile 41 (Wert 18): 49.99 - unter 50 kN/m2 bemisst das Programm keine "
                     "Einzelfundamente"},
        refusal_case{"soil_50_runs", at_soil_pressure, "50", ""},
        refusal_case{"soil_left_out_runs", at_soil_pressure, "", ""},
        // A negative pressure is not none: it is refused, naming what 0 is.
        refusal_case{"soil_minus_20", at_soil_pressure, "-20",
                     "Zeile 41 (Wert 18): -20 - darf nicht negativ sein (0 = ohne Fundamente)"},
        refusal_case{
            "mid_axis_count_2000", at_mid_axis_count, "2000",
            "Zeile 15 (Wert 5): Anzahl Mittel Achsen 2000 ist unzulaessig: hoechstens 1000."},
        refusal_case{
            "og_count_1e9", at_og_count, "1E9",
            "Zeile 33 (Wert 14): Anzahl der Obergeschosse 1E+09 ist unzulaessig: hoechstens "
            "1000."},
        refusal_case{"quake_zone_4", at_quake_zone, "4",
                     "Zeile 83 (Wert 39): ERDBEBENZONE 4 ist unzulaessig: erlaubt ist eine "
                     "ganze Zahl von 0 bis 3, -1 ohne Erdbeben."},
        refusal_case{"quake_zone_1_5", at_quake_zone, "1.5",
                     "Zeile 83 (Wert 39): ERDBEBENZONE 1.5 ist unzulaessig: erlaubt ist eine "
                     "ganze Zahl von 0 bis 3, -1 ohne Erdbeben."},
        // -1 alone means no earthquake: any other negative is refused, not
        // designed without earthquake (-3 for zone 3 with a slipped sign;
        // -0.5 as 0.5 is).
        refusal_case{"quake_zone_minus_1_runs", at_quake_zone, "-1", ""},
        refusal_case{"quake_zone_minus_1_0_runs", at_quake_zone, "-1.0", ""},
        refusal_case{"quake_zone_minus_3", at_quake_zone, "-3",
                     "Zeile 83 (Wert 39): -3 - nur -1 (ohne Erdbeben) oder 0 bis 3"},
        refusal_case{"quake_zone_minus_0_5", at_quake_zone, "-0.5",
                     "Zeile 83 (Wert 39): -0.5 - nur -1 (ohne Erdbeben) oder 0 bis 3"},
        refusal_case{"quake_zone_minus_1_01", at_quake_zone, "-1.01",
                     "Zeile 83 (Wert 39): -1.01 - nur -1 (ohne Erdbeben) oder 0 bis 3"},
        refusal_case{"quake_zone_minus_0_runs", at_quake_zone, "-0", ""},
        refusal_case{"quake_zone_0_runs", at_quake_zone, "0", ""},
        refusal_case{"wind_zone_0", at_wind_zone, "0",
                     "Zeile 81 (Wert 38): Windzone 0 ist unzulaessig: erlaubt ist eine ganze "
                     "Zahl von 1 bis 4."},
        refusal_case{"wind_zone_5", at_wind_zone, "5",
                     "Zeile 81 (Wert 38): Windzone 5 ist unzulaessig: erlaubt ist eine ganze "
                     "Zahl von 1 bis 4."},
        refusal_case{"wind_zone_2_5", at_wind_zone, "2.5",
                     "Zeile 81 (Wert 38): Windzone 2.5 ist unzulaessig: erlaubt ist eine ganze "
                     "Zahl von 1 bis 4."},
        // A partition surcharge from 0 on (line 79); a negative one would
        // lower the slab loads (the sample's EG 13.25 to 10.75 at -2.5).
        refusal_case{"partition_minus_2_5", at_partition_load, "-2.5",
                     "Zeile 79 (Wert 37): -2.5 - mindestens 0 kN/m2: ein negativer Zuschlag "
                     "minderte die Deckenlasten"},
        refusal_case{"partition_minus_0_01", at_partition_load, "-0.01",
                     "Zeile 79 (Wert 37): -0.01 - mindestens 0 kN/m2: ein negativer Zuschlag "
                     "minderte die Deckenlasten"},
        refusal_case{"partition_left_out_runs", at_partition_load, "", ""},
        refusal_case{"partition_minus_0_runs", at_partition_load, "-0", ""},
        refusal_case{"partition_0_01_runs", at_partition_load, "0.01", ""},
        refusal_case{"live_eg_0_with_partitions_runs", at_live_eg, "0", ""},
        // Sizes, counts and heights have no direction: a negative one is
        // refused on its line, not set to a least value far below the size
        // typed; where 0 means something, the message says what.
        refusal_case{"a1_minus_6", at_axis_a1, "-6.0",
                     "Zeile 7 (Wert 1): -6 - darf nicht negativ sein"},
        refusal_case{"axis_count_minus_4", at_axis_count, "-4",
                     "Zeile 9 (Wert 2): -4 - darf nicht negativ sein"},
        refusal_case{"mid_axis_count_minus_3", at_mid_axis_count, "-3",
                     "Zeile 15 (Wert 5): -3 - darf nicht negativ sein"},
        // A count that is not whole keeps its own message.
        refusal_case{"mid_axis_count_minus_1_5", at_mid_axis_count, "-1.5",
                     "Zeile 15 (Wert 5): -1.5 - eine Anzahl ist eine ganze Zahl"},
        refusal_case{"outer_column_minus_0_3", at_col_outer_sy, "-0.30",
                     "Zeile 19 (Wert 7): -0.3 - darf nicht negativ sein"},
        refusal_case{"wall_minus_0_25", at_wall_sy, "-0.25",
                     "Zeile 27 (Wert 11): -0.25 - darf nicht negativ sein"},
        refusal_case{"ground_storey_minus_3_5", at_storey_h_eg, "-3.50",
                     "Zeile 29 (Wert 12): -3.5 - darf nicht negativ sein"},
        refusal_case{"og_count_minus_2", at_og_count, "-2",
                     "Zeile 33 (Wert 14): -2 - darf nicht negativ sein (0 = keine "
                     "Obergeschosse)"},
        refusal_case{"top_storey_minus_3", at_storey_h_dg, "-3.00",
                     "Zeile 35 (Wert 15): -3 - darf nicht negativ sein (0 = kein DG)"},
        refusal_case{"outer_footing_minus_0_6", at_found_h_outer, "-0.60",
                     "Zeile 37 (Wert 16): -0.6 - darf nicht negativ sein"},
        refusal_case{"slab_eg_minus_0_22", at_slab_h_eg, "-0.22",
                     "Zeile 43 (Wert 19): -0.22 - darf nicht negativ sein"},
        refusal_case{"head_eg_minus_0_1", at_slab_hv_eg, "-0.10",
                     "Zeile 45 (Wert 20): -0.1 - darf nicht negativ sein (0 = keine)"},
        // The least negative is refused as well; an exact -0 is 0.
        refusal_case{"head_dg_minus_0_001", at_slab_hv_dg, "-0.001",
                     "Zeile 53 (Wert 24): -0.001 - darf nicht negativ sein (0 = keine)"},
        refusal_case{"head_dg_minus_0_runs", at_slab_hv_dg, "-0", ""},
        refusal_case{"a2_minus_0_runs", at_axis_a2, "-0", ""}));

struct settings_refusal_case {
  const char* name;
  std::vector<typed_setting> typed;  // changed from the sample
  std::vector<std::string> lines;    // the messages in file order; empty: no refusal
};

void PrintTo(const settings_refusal_case& c, std::ostream* os) { *os << c.name; }

class refusals_of_two_lines : public building_input_file,
                              public ::testing::WithParamInterface<settings_refusal_case> {};

TEST_P(refusals_of_two_lines, name_each_refused_value_on_its_line) {
  const settings_refusal_case& c = GetParam();
  building_input_texts texts = sample_input_texts();
  for (const typed_setting& t : c.typed) set_input(texts, t.at, t.value);
  EXPECT_EQ(refused_texts(read(texts)), c.lines);
}

INSTANTIATE_TEST_SUITE_P(
    table, refusals_of_two_lines,
    ::testing::Values(
        // Without upper floors H2 is cleared, but a negative one is still
        // refused; with a negative count both lines are named.
        settings_refusal_case{"og_height_minus_3_without_og",
                              {{at_og_count, "0"}, {at_storey_h_og, "-3"}},
                              {"Zeile 31 (Wert 13): -3 - darf nicht negativ sein"}},
        settings_refusal_case{
            "og_height_0_without_og_runs", {{at_og_count, "0"}, {at_storey_h_og, "0"}}, {}},
        settings_refusal_case{
            "og_height_and_count_negative",
            {{at_og_count, "-2"}, {at_storey_h_og, "-3"}},
            {"Zeile 31 (Wert 13): -3 - darf nicht negativ sein",
             "Zeile 33 (Wert 14): -2 - darf nicht negativ sein (0 = keine Obergeschosse)"}},
        // Without A2 two middle spacings become the outer ones: 1003 typed
        // leaves 1001 middle spacings, above the 1000 allowed; the message
        // quotes the count typed and what the rule made of it.
        settings_refusal_case{"mid_axis_count_1003_without_a2",
                              {{at_axis_a2, "0"}, {at_mid_axis_count, "1003"}},
                              {"Zeile 15 (Wert 5): Anzahl Mittel Achsen 1003 (mit A2 = 0 "
                               "(Zeile 11): 1001) ist unzulaessig: hoechstens 1000."}},
        // A2 left out and no A3 either: A3 becomes 1 m, then the same rule.
        settings_refusal_case{"mid_axis_count_1003_without_a2_and_a3",
                              {{at_axis_a2, ""}, {at_axis_a3, "0"}, {at_mid_axis_count, "1003"}},
                              {"Zeile 15 (Wert 5): Anzahl Mittel Achsen 1003 (mit A2 = 0 "
                               "(Zeile 11): 1001) ist unzulaessig: hoechstens 1000."}},
        // 1002 typed leaves 1000: at the bound, designed.
        settings_refusal_case{"mid_axis_count_1002_without_a2_runs",
                              {{at_axis_a2, "0"}, {at_mid_axis_count, "1002"}},
                              {}},
        // With A2 the count is taken as typed and quoted alone.
        settings_refusal_case{"mid_axis_count_1001_with_a2",
                              {{at_axis_a2, "6"}, {at_mid_axis_count, "1001"}},
                              {"Zeile 15 (Wert 5): Anzahl Mittel Achsen 1001 ist unzulaessig: "
                               "hoechstens 1000."}}));

TEST_F(building_input_file, every_refused_value_is_named_in_file_order) {
  building_input_texts texts = sample_input_texts();
  set_input(texts, at_quake_zone, "4");
  set_input(texts, at_soil_pressure, "20");
  set_input(texts, at_og_count, "3");
  set_input(texts, at_storey_h_og, "0");
  set_input(texts, at_axis_count, "1500");
  set_input(texts, at_mid_axis_count, "1.5");
  set_input(texts, at_partition_load, "-1");
  const building_program p = read(texts);
  EXPECT_EQ(refused_texts(p),
            (std::vector<std::string>{
                "Zeile 9 (Wert 2): Anzahl Achsen 1500 ist unzulaessig: hoechstens 1000.",
                "Zeile 15 (Wert 5): 1.5 - eine Anzahl ist eine ganze Zahl",
                "Zeile 31 (Wert 13): 0 - mit Obergeschossen (Zeile 33: 3) muss H2 groesser als "
                "0 m sein: ohne Hoehe entfielen die Obergeschosse",
                "Zeile 41 (Wert 18): 20 - unter 50 kN/m2 bemisst das Programm keine "
                "Einzelfundamente",
                "Zeile 79 (Wert 37): -1 - mindestens 0 kN/m2: ein negativer Zuschlag minderte "
                "die Deckenlasten",
                "Zeile 83 (Wert 39): ERDBEBENZONE 4 ist unzulaessig: erlaubt ist eine ganze Zahl "
                "von 0 bis 3, -1 ohne Erdbeben."}));
}

TEST_F(building_input_file, a_negative_partition_load_is_named_once_on_its_line) {
  // Negative live loads count by their magnitude and are not refused; the
  // negative partition load is refused on its own line, whether or not
  // upper floors carry it.
  building_input_texts texts = sample_input_texts();
  set_input(texts, at_live_eg, "-5");
  set_input(texts, at_live_og, "-2");
  const building_program loads = read(texts);
  EXPECT_TRUE(refused_texts(loads).empty());
  const std::vector<std::string> refused = {
      "Zeile 79 (Wert 37): -6 - mindestens 0 kN/m2: ein negativer Zuschlag minderte die "
      "Deckenlasten"};
  set_input(texts, at_partition_load, "-6");
  const building_program p = read(texts);
  EXPECT_EQ(refused_texts(p), refused);
  set_input(texts, at_og_count, "0");
  const building_program q = read(texts);
  EXPECT_EQ(refused_texts(q), refused);
}

}  // namespace
