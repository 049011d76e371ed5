// Input of the retaining wall: the 39 lines of "kv_wst.inp", the design
// material, the edge distance, the corrections and the values refused.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>

#include "input_faults.h"
#include "material_selection.h"
#include "wall_refusal.h"
#include "wall_test_support.h"

namespace {

class wall_input : public wall_in_temporary_folder {};

TEST_F(wall_input, reads_the_head_and_seventeen_values_and_no_fortieth_line) {
  std::vector<std::string> lines = {"Kopf", "Position:", "Pos. 7", "Titel:", "Stuetzwand Hof"};
  const char* values[17] = {"3.00", "0.40", "0.50", "0.50", "0.30", "1.50", "18", "30", "20",
                            "5",    "4",    "11",   "12",   "13",   "21",   "22", "23"};
  for (const char* value : values) {
    lines.push_back("Bezeichnung");
    lines.push_back(value);
  }
  lines.push_back("99");  // line 40: not read
  write_lines("kv_wst.inp", lines);
  frame_line_texts texts;
  texts.blank_pad = std::string(62, ' ');
  input_file_head head;
  wall_values w;
  input_faults faults;
  read_wall_input(head, texts, w, faults);
  EXPECT_TRUE(recorded_errors().empty());
  EXPECT_TRUE(faults.found.empty());
  EXPECT_EQ(head.position_number, "Pos. 7" + std::string(14, ' '));
  EXPECT_EQ(head.title_line.substr(0, 15), "Stuetzwand Hof ");
  EXPECT_EQ(w.height_h, entered(3.0));
  EXPECT_EQ(w.foot_height_h1, entered(0.4));
  EXPECT_EQ(w.front_cover_h2, entered(0.5));
  EXPECT_EQ(w.toe_length_l1, entered(0.5));
  EXPECT_EQ(w.wall_thickness_d, entered(0.3));
  EXPECT_EQ(w.heel_length_l2, entered(1.5));
  EXPECT_EQ(w.soil_unit_weight, 18);
  EXPECT_EQ(w.friction_angle_phi, 30);
  EXPECT_EQ(w.wall_friction_delta, 20);
  EXPECT_EQ(w.live_load_top, 5);
  EXPECT_EQ(w.live_load_bottom, 4);
  EXPECT_EQ(w.line_loads[permanent_load][vertical_component], 11);
  EXPECT_EQ(w.line_loads[permanent_load][horizontal_component], 12);
  EXPECT_EQ(w.line_loads[permanent_load][moment_component], 13);
  EXPECT_EQ(w.line_loads[live_load][vertical_component], 21);
  EXPECT_EQ(w.line_loads[live_load][horizontal_component], 22);
  EXPECT_EQ(w.line_loads[live_load][moment_component], 23);
  EXPECT_FALSE(file_is_open(2));
}

TEST_F(wall_input, a_short_file_is_a_fault_naming_its_first_missing_line) {
  // Head and H only: the label line of H1, line 8, is not there. The reads
  // after it give 0 without a fault of their own.
  write_lines("kv_wst.inp", {"Kopf", "Position:", "Pos. 7", "Titel:", "Wand", "H", "3.0"});
  frame_line_texts texts;
  texts.blank_pad = std::string(62, ' ');
  input_file_head head;
  wall_values w = worked_wall();
  input_faults faults;
  read_wall_input(head, texts, w, faults);
  EXPECT_TRUE(recorded_errors().empty());
  ASSERT_EQ(faults.found.size(), 1u);
  EXPECT_EQ(faults.found[0].file_name, "kv_wst.inp");
  EXPECT_EQ(fault_text(faults.found[0]), "Zeile 8 fehlt: die Datei endet nach Zeile 7.");
  EXPECT_EQ(w.height_h, entered(3.0));
  EXPECT_EQ(w.foot_height_h1, 0);  // the worked wall's values are all overwritten
  EXPECT_EQ(w.live_load_bottom, 0);
  EXPECT_FALSE(file_is_open(2));
}

TEST(wall_material, active_standard_values_scaled_for_the_wall) {
  material_selection m;
  m.beta_r = 17.5f;
  m.rebar_key_b = 500;
  m.beta_r_c = 16;
  m.f_yk = 500;
  m.rebar_key_c = 503;
  wall_values w;
  m.norm_code = norm_din_1045_88;  // 100 x betaR, betaS = the DIN 488 key
  take_wall_material(m, w);
  EXPECT_EQ(w.beta_r, 1750);
  EXPECT_EQ(w.beta_s, 500);
  m.norm_code = norm_din_1045_1;  // 100 x betaR_c = (20 + 8) / 1.75 x 100, fyk
  m.f_yk = 420;
  take_wall_material(m, w);
  EXPECT_EQ(w.beta_r, 1600);
  EXPECT_EQ(w.beta_s, 420);
  EXPECT_EQ(m.beta_r, 17.5f);  // the selection stays as read
}

struct edge_case {
  double h1;
  double d;
  double edge;
};

void PrintTo(const edge_case& c, std::ostream* os) { *os << c.h1 << " / " << c.d; }

class edge_distance : public ::testing::TestWithParam<edge_case> {};

TEST_P(edge_distance, from_the_smaller_entered_thickness) {
  wall_values w;
  w.foot_height_h1 = entered(GetParam().h1);
  w.wall_thickness_d = entered(GetParam().d);
  set_rebar_edge_distance(w);
  EXPECT_EQ(w.rebar_edge_distance, static_cast<float>(GetParam().edge));
}

// Strict tests against the 32-bit 0.2, 0.3 and 0.4: an entered 0.20 is not
// above the 32-bit 0.2 and keeps 0.04 (a double 0.2 would give 0.05).
INSTANTIATE_TEST_SUITE_P(table, edge_distance,
                         ::testing::Values(edge_case{0.5, 0.20, 0.04}, edge_case{0.25, 0.5, 0.05},
                                           edge_case{0.30, 0.6, 0.05}, edge_case{0.5, 0.31, 0.06},
                                           edge_case{0.40, 0.40, 0.06},
                                           edge_case{0.41, 0.5, 0.07}));

TEST(wall_corrections, front_cover_clamped_and_zero_heel_replaced_both_marked) {
  wall_values w;
  w.height_h = entered(3.00);
  w.foot_height_h1 = entered(0.50);
  w.front_cover_h2 = entered(2.80);
  w.wall_thickness_d = entered(0.30);
  correct_wall_input(w);
  EXPECT_EQ(w.front_cover_h2, entered(2.50));  // 3.00 - 0.50
  EXPECT_EQ(w.front_cover_corrected, 111);
  EXPECT_EQ(w.heel_length_l2, entered(0.30));  // L2 = 0 becomes D
  EXPECT_EQ(w.heel_corrected, 111);
  EXPECT_EQ(w.thickness_corrected, 0);
}

TEST(wall_corrections, negative_heel_and_fitting_cover_stay) {
  wall_values w;
  w.height_h = entered(3.00);
  w.foot_height_h1 = entered(0.50);
  w.front_cover_h2 = entered(2.50);
  w.heel_length_l2 = entered(-0.10);
  correct_wall_input(w);
  EXPECT_EQ(w.front_cover_h2, entered(2.50));
  EXPECT_EQ(w.front_cover_corrected, 0);  // H2 = H - H1 exactly fits
  EXPECT_EQ(w.heel_length_l2, entered(-0.10));
  EXPECT_EQ(w.heel_corrected, 0);
}

TEST(wall_tables, names_with_their_trailing_blanks) {
  wall_values w;
  fill_wall_tables(w);
  EXPECT_EQ(w.pi_value, static_cast<float>(3.1415927));
  EXPECT_EQ(w.load_case_names[4], "Nutzlasten oben und unten        ");
  for (int n = 1; n <= 4; ++n) EXPECT_EQ(w.load_case_names[n].size(), 33u);
  for (int c = 1; c <= 3; ++c) EXPECT_EQ(w.line_load_component_names[c].size(), 12u);
  EXPECT_EQ(w.sliding_case_names[2], "Voll - Last    :  ");
  EXPECT_TRUE(w.load_case_names[0].empty());
}

struct refusal_case {
  const char* name;
  void (*change)(wall_values&);
  std::vector<std::string> lines;
};

void PrintTo(const refusal_case& c, std::ostream* os) { *os << c.name; }

class wall_refusal_lines : public ::testing::TestWithParam<refusal_case> {};

TEST_P(wall_refusal_lines, one_line_per_meaningless_value) {
  wall_values w = worked_wall();
  GetParam().change(w);
  EXPECT_EQ(meaningless_wall_input_lines(w), GetParam().lines);
}

INSTANTIATE_TEST_SUITE_P(
    table, wall_refusal_lines,
    ::testing::Values(
        refusal_case{"worked wall", [](wall_values&) {}, {}},
        refusal_case{"no base slab",
                     [](wall_values& w) { w.foot_height_h1 = 0; },
                     {"Hoehe Wandfuss H1 = 0 m ist unzulaessig: sie muss groesser als 0 sein."}},
        refusal_case{"negative stem",
                     [](wall_values& w) { w.wall_thickness_d = -0.3f; },
                     {"Wanddicke D = -0.3 m ist unzulaessig: sie muss groesser als 0 sein."}},
        refusal_case{
            "no stem above the base",
            [](wall_values& w) { w.height_h = w.foot_height_h1; },
            {"Gesamthoehe H = 0.4 m ist unzulaessig: muss groesser als H1 = 0.4 m sein."}},
        refusal_case{"no base length",
                     [](wall_values& w) {
                       w.toe_length_l1 = -1;
                       w.heel_length_l2 = entered(0.7);
                     },
                     {"Gesamtlaenge L1 + D + L2 = 0 m ist unzulaessig: sie muss groesser als 0 "
                      "sein."}},
        refusal_case{"friction 0",
                     [](wall_values& w) { w.friction_angle_phi = 0; },
                     {"Innerer Reibungswinkel = 0 Grad ist unzulaessig: er muss zwischen 0 und "
                      "90 Grad liegen."}},
        refusal_case{"friction 90 and no soil weight",
                     [](wall_values& w) {
                       w.friction_angle_phi = 90;
                       w.soil_unit_weight = 0;
                     },
                     {"Innerer Reibungswinkel = 90 Grad ist unzulaessig: er muss zwischen 0 und "
                      "90 Grad liegen.",
                      "Spezifisches Gewicht = 0 kN/m3 ist unzulaessig: es muss groesser als 0 "
                      "sein."}},
        refusal_case{
            "wall friction at +-phi", [](wall_values& w) { w.wall_friction_delta = -30; }, {}},
        refusal_case{
            "wall friction beyond phi",
            [](wall_values& w) { w.wall_friction_delta = 30.5f; },
            {"Wandreibungswinkel = 30.5 Grad ist unzulaessig: Betrag ueber phi = 30 Grad."}},
        refusal_case{
            "wall friction beyond -phi",
            [](wall_values& w) { w.wall_friction_delta = -45; },
            {"Wandreibungswinkel = -45 Grad ist unzulaessig: Betrag ueber phi = 30 Grad."}},
        refusal_case{
            "friction not a number",
            [](wall_values& w) { w.friction_angle_phi = std::numeric_limits<float>::quiet_NaN(); },
            {"Innerer Reibungswinkel = NAN Grad ist unzulaessig: er muss zwischen 0 "
             "und 90 Grad liegen."}}));

}  // namespace
