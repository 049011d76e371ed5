// Input of the retaining wall: the 39 lines of "kv_wst.inp", the design
// material, the edge distance, the corrections and the values refused.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>
#include <string>
#include <utility>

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
  lines.push_back("99");                   // line 40: not read, named as a line too many
  lines[25] = "Nutzlast unten p [kN/m2]";  // label of line 27
  write_lines("kv_wst.inp", lines);
  frame_line_texts texts;
  texts.blank_pad = std::string(62, ' ');
  input_file_head head;
  wall_values w;
  input_faults faults;
  const wall_typed_input typed = read_wall_input(head, texts, w, faults);
  EXPECT_TRUE(recorded_errors().empty());
  ASSERT_EQ(faults.found.size(), 1u);
  EXPECT_EQ(faults.found[0].line_number, 40);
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
  // Each value as typed, with its line and label, for the refusals.
  EXPECT_EQ(typed.height_h().line_number, 7);
  EXPECT_EQ(typed.height_h().value, entered(3.0));
  EXPECT_EQ(typed.live_load_bottom().line_number, 27);
  EXPECT_EQ(typed.live_load_bottom().label, "Nutzlast unten p [kN/m2]");
  EXPECT_EQ(typed.live_load_bottom().value, 4);
  EXPECT_EQ(typed.lines[16].line_number, 39);
  EXPECT_EQ(typed.lines[16].value, 23);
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
  EXPECT_TRUE(w.front_cover_corrected);
  EXPECT_EQ(w.heel_length_l2, entered(0.30));  // L2 = 0 becomes D
  EXPECT_TRUE(w.heel_corrected);
  EXPECT_FALSE(w.thickness_corrected);
}

TEST(wall_corrections, negative_heel_and_fitting_cover_stay) {
  wall_values w;
  w.height_h = entered(3.00);
  w.foot_height_h1 = entered(0.50);
  w.front_cover_h2 = entered(2.50);
  w.heel_length_l2 = entered(-0.10);
  correct_wall_input(w);
  EXPECT_EQ(w.front_cover_h2, entered(2.50));
  EXPECT_FALSE(w.front_cover_corrected);  // H2 = H - H1 exactly fits
  EXPECT_EQ(w.heel_length_l2, entered(-0.10));
  EXPECT_FALSE(w.heel_corrected);
}

struct cover_case {
  double h;
  double h1;
  float h2;       // typed
  double listed;  // H2 designed
  bool marked;
};

void PrintTo(const cover_case& c, std::ostream* os) {
  *os << c.h << " / " << c.h1 << " / " << c.h2;
}

class front_cover_bound : public ::testing::TestWithParam<cover_case> {};

TEST_P(front_cover_bound, is_h_less_h1_in_the_decimals_typed) {
  const cover_case& c = GetParam();
  wall_values w;
  w.height_h = entered(c.h);
  w.foot_height_h1 = entered(c.h1);
  w.front_cover_h2 = c.h2;
  w.heel_length_l2 = entered(1.5);
  correct_wall_input(w);
  EXPECT_EQ(w.front_cover_h2, entered(c.listed));
  EXPECT_EQ(w.front_cover_corrected, c.marked);
}

// H2 at H - H1 in decimals stays unmarked, although the binary sum H1 + H2
// lies above H for 2.50 / 0.30 / 2.20 (0.30000001 + 2.20000005 against
// 2.5) and 2.60 / 0.40 / 2.20 (against 2.59999990), and the binary 3.10 -
// 0.45 lies below the stored 2.65. One unit of the last place above the
// bound (2.2000003) is cut to the bound's 32-bit value and marked.
INSTANTIATE_TEST_SUITE_P(
    table, front_cover_bound,
    ::testing::Values(cover_case{2.50, 0.30, entered(2.20), 2.20, false},
                      cover_case{2.60, 0.40, entered(2.20), 2.20, false},
                      cover_case{3.10, 0.45, entered(2.65), 2.65, false},
                      cover_case{3.00, 0.50, entered(2.50), 2.50, false},
                      cover_case{2.60, 0.40, std::nextafter(entered(2.20), 3.0f), 2.20, true},
                      cover_case{2.60, 0.40, entered(2.21), 2.20, true},
                      cover_case{3.00, 0.40, entered(2.80), 2.60, true}));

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

// The value lines of the worked wall as typed: line 7 + 2 i, labelled "L<line>".
wall_typed_input typed_worked_wall() {
  const double values[17] = {3.0, 0.4, 0.5, 0.5, 0.3, 1.5, 18, 30, 20, 5, 5, 0, 0, 0, 0, 0, 0};
  wall_typed_input typed;
  for (int i = 0; i < 17; ++i) {
    labelled_number& line = typed.lines[static_cast<std::size_t>(i)];
    line.line_number = 7 + 2 * i;
    // GCC 12: a character before a text, not a literal (cmake/gcc12_work_arounds.md).
    line.label = 'L' + std::to_string(line.line_number);
    line.value = entered(values[i]);
  }
  return typed;
}

struct refused_case {
  const char* name;
  std::vector<std::pair<int, double>> typed;  // value line (7 to 39), value
  std::vector<std::string> faults;            // as the screen shows them, in this order
};

void PrintTo(const refused_case& c, std::ostream* os) { *os << c.name; }

class refused_wall_values : public ::testing::TestWithParam<refused_case> {};

TEST_P(refused_wall_values, each_on_its_line_in_line_order) {
  wall_typed_input typed = typed_worked_wall();
  for (const auto& [line, value] : GetParam().typed) {
    typed.lines[static_cast<std::size_t>((line - 7) / 2)].value = entered(value);
  }
  input_faults faults;
  gather_refused_wall_values(typed, faults);
  std::vector<std::string> texts;
  for (const input_fault& fault : faults.found) {
    EXPECT_EQ(fault.file_name, "kv_wst.inp");
    texts.push_back(fault_text(fault));
  }
  EXPECT_EQ(texts, GetParam().faults);
}

const char negative_load[] =
    " - mindestens 0 kN/m2: eine negative Nutzlast wuerde die Wand entlasten (0 ohne Nutzlast)";

// Values that make the statics meaningless, and negative values that the
// corrections would design as something else than typed. 0 keeps its
// meaning for H2, L1, L2 and the live loads (no cover, no toe, L2 = D, no
// live load); the line loads and moments keep their sign.
INSTANTIATE_TEST_SUITE_P(
    table, refused_wall_values,
    ::testing::Values(
        refused_case{"worked wall", {}, {}},
        refused_case{"zeros", {{11, 0}, {13, 0}, {17, 0}, {25, 0}, {27, 0}}, {}},
        refused_case{"negative line loads and moments",
                     {{29, -10}, {31, -2}, {33, -40}, {35, -10}, {37, -2}, {39, -40}},
                     {}},
        refused_case{"no base slab",
                     {{9, 0}},
                     {"Zeile 9 (L9): Hoehe Wandfuss H1 = 0 m ist unzulaessig: sie muss groesser "
                      "als 0 sein."}},
        refused_case{
            "negative stem",
            {{15, -0.3}},
            {"Zeile 15 (L15): Wanddicke D = -0.3 m ist unzulaessig: sie muss groesser als 0 "
             "sein."}},
        refused_case{"no stem above the base",
                     {{7, 0.4}},
                     {"Zeile 7 (L7): Gesamthoehe H = 0.4 m ist unzulaessig: muss groesser als H1 "
                      "= 0.4 m sein."}},
        refused_case{"negative cover",
                     {{11, -0.5}},
                     {"Zeile 11 (L11): -0.5 - mindestens 0 m: eine negative Ueberdeckung gibt "
                      "es nicht (0 ohne Ueberdeckung)"}},
        // A base of L1 + D + L2 = 0 (-1 + 0.3 + 0.7) is no longer possible:
        // the negative toe is refused as typed.
        refused_case{"negative toe",
                     {{13, -1}, {17, 0.7}},
                     {"Zeile 13 (L13): -1 - mindestens 0 m: ein negativer Sporn wuerde die "
                      "Sohle verkuerzen (0 ohne Sporn vorn)"}},
        refused_case{"negative heel",
                     {{17, -0.01}},
                     {"Zeile 17 (L17): -0.01 - mindestens 0 m: ein negativer Sporn wuerde die "
                      "Sohle verkuerzen (0 fuer L2 = D)"}},
        refused_case{"both live loads",
                     {{27, -0.01}, {25, -5}},
                     {std::string("Zeile 25 (L25): -5") + negative_load,
                      std::string("Zeile 27 (L27): -0.01") + negative_load}},
        refused_case{"friction 0",
                     {{21, 0}},
                     {"Zeile 21 (L21): Innerer Reibungswinkel = 0 Grad ist unzulaessig: er muss "
                      "zwischen 0 und 90 Grad liegen."}},
        refused_case{"friction 90 and no soil weight",
                     {{21, 90}, {19, 0}},
                     {"Zeile 19 (L19): Spezifisches Gewicht = 0 kN/m3 ist unzulaessig: es muss "
                      "groesser als 0 sein.",
                      "Zeile 21 (L21): Innerer Reibungswinkel = 90 Grad ist unzulaessig: er muss "
                      "zwischen 0 und 90 Grad liegen."}},
        // The checks in the order of the file's lines, not of the statics.
        refused_case{"height, soil weight and friction",
                     {{21, 95}, {19, -18}, {7, -3}},
                     {"Zeile 7 (L7): Gesamthoehe H = -3 m ist unzulaessig: muss groesser als H1 "
                      "= 0.4 m sein.",
                      "Zeile 19 (L19): Spezifisches Gewicht = -18 kN/m3 ist unzulaessig: es muss "
                      "groesser als 0 sein.",
                      "Zeile 21 (L21): Innerer Reibungswinkel = 95 Grad ist unzulaessig: er muss "
                      "zwischen 0 und 90 Grad liegen."}},
        refused_case{"wall friction at +-phi", {{23, -30}}, {}},
        refused_case{"wall friction beyond phi",
                     {{23, 30.5}},
                     {"Zeile 23 (L23): Wandreibungswinkel = 30.5 Grad ist unzulaessig: Betrag "
                      "ueber phi = 30 Grad."}},
        refused_case{"wall friction beyond -phi",
                     {{23, -45}},
                     {"Zeile 23 (L23): Wandreibungswinkel = -45 Grad ist unzulaessig: Betrag "
                      "ueber phi = 30 Grad."}},
        refused_case{"friction not a number",
                     {{21, std::numeric_limits<double>::quiet_NaN()}},
                     {"Zeile 21 (L21): Innerer Reibungswinkel = NAN Grad ist unzulaessig: er "
                      "muss zwischen 0 und 90 Grad liegen."}}));

}  // namespace
