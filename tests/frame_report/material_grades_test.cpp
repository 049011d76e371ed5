// Grade values of the material selection, group by group and through the
// whole file, with the clamps and the default rows.
#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "input_faults.h"
#include "input_refusal.h"
#include "material_file.h"
#include "material_selection.h"
#include "number_text.h"
#include "report_test_support.h"
#include "working_material_set.h"

namespace {

// ---------------------------------------------------------------------------
// DIN 1045-88 concrete: every grade. B15 to B55 are the betaR and tau values
// of DIN 1045 (1988), Tab. 12 and 13; B65 to B115 are hand calculations in
// the stated order, each product rounded to 32 bits, e.g. B65:
//   tau012 = 34 x 0.035 = 1.19, tau02 = 1.19 x 2.4 = 2.856,
//   tau03 = 2.856 x 1.666 = 4.758096, tau011a = 1.19 x 0.45 = 0.5355,
//   tau011b = 0.5355 x 1.4 = 0.7497 (0.7497001 as a 32-bit value).
// Texts are number_text forms (7 significant digits, no "0" before the point).
struct concrete_b_case {
  float key;
  const char* name;
  const char* beta_r;
  const char* tau_012;
  const char* tau_02;  // also tau_02_slab
  const char* tau_03;
  const char* tau_011a;
  const char* tau_011b;
  double e_modulus;  // kN/m2
  double g_modulus;  // kN/m2
};

void PrintTo(const concrete_b_case& c, std::ostream* out) { *out << c.name; }

class concrete_grade_b : public ::testing::TestWithParam<concrete_b_case> {};

TEST_P(concrete_grade_b, gives_the_row_values) {
  const concrete_b_case& c = GetParam();
  material_selection m;
  m.concrete_class_b = c.key;
  set_concrete_grade_b(m);
  EXPECT_EQ(m.concrete_class_b, c.key);
  EXPECT_EQ(m.concrete_name_b, c.name);
  EXPECT_EQ(number_text(m.beta_r), c.beta_r);
  EXPECT_EQ(number_text(m.tau_012), c.tau_012);
  EXPECT_EQ(number_text(m.tau_02), c.tau_02);
  EXPECT_EQ(number_text(m.tau_03), c.tau_03);
  EXPECT_EQ(number_text(m.tau_011a), c.tau_011a);
  EXPECT_EQ(number_text(m.tau_011b), c.tau_011b);
  EXPECT_EQ(m.tau_02_slab, m.tau_02);
  EXPECT_EQ(static_cast<double>(m.e_modulus), c.e_modulus);
  EXPECT_EQ(static_cast<double>(m.g_modulus), c.g_modulus);
}

// B85 and B95: 51 000 000 and 52 000 000 kN/m2, the grade data's 5 100 000 and
// 5 200 000 with the zero restored that their neighbours (45 000 000 for B75,
// 55 000 000 for B105) show.
INSTANTIATE_TEST_SUITE_P(
    every_grade, concrete_grade_b,
    ::testing::Values(
        concrete_b_case{15, "B15", " 10.5", " .5", " 1.2", " 2", " .25", " .35", 26e6, 7.2e6},
        concrete_b_case{25, "B25", " 17.5", " .75", " 1.8", " 3", " .35", " .5", 30e6, 7.8e6},
        concrete_b_case{35, "B35", " 23", " 1", " 2.4", " 4", " .4", " .6", 34e6, 8.4e6},
        concrete_b_case{45, "B45", " 27", " 1.1", " 2.7", " 4.5", " .5", " .7", 37e6, 9e6},
        concrete_b_case{55, "B55", " 30", " 1.25", " 3", " 5", " .55", " .8", 39e6, 9.6e6},
        concrete_b_case{65, "B65", " 34", " 1.19", " 2.856", " 4.758096", " .5355", " .7497001",
                        42e6, 10e6},
        concrete_b_case{75, "B75", " 38", " 1.292", " 3.1008", " 5.165933", " .5814", " .8139601",
                        45e6, 10.5e6},
        concrete_b_case{85, "B85", " 44", " 1.452", " 3.4848", " 5.805677", " .6534", " .91476",
                        51e6, 11e6},
        concrete_b_case{95, "B95", " 47", " 1.504", " 3.6096", " 6.013593", " .6768", " .94752",
                        52e6, 11.5e6},
        concrete_b_case{105, "B105", " 52", " 1.612", " 3.8688", " 6.445421", " .7254", " 1.01556",
                        55e6, 12e6},
        concrete_b_case{115, "B115", " 57", " 1.71", " 4.104", " 6.837264", " .7695", " 1.0773",
                        57e6, 12.5e6}),
    [](const auto& row) { return std::string(row.param.name); });

// ---------------------------------------------------------------------------
// DIN 1045-1 concrete: every class. beta_r_c = (fck + 8) / 1.75 (fcm of
// DIN 1045-1, Tab. 9, over the 1.75 of the DIN 1045-88 safety format);
// tau012 = (fck + 8) / 1.75 x k, e.g. C 30/37: 38 / 1.75 x 0.04 = 0.8685714;
// tau02 = x 2.4, tau03 = tau02 x 1.666, tau011a = tau012 x 0.45,
// tau011b = tau011a x 1.4, each rounded to 32 bits.
struct concrete_c_case {
  float key;
  const char* name;
  const char* beta_r_c;
  const char* tau_012_c;
  const char* tau_02_c;  // also tau_02_slab_c
  const char* tau_03_c;
  const char* tau_011a_c;
  const char* tau_011b_c;
  double e_cm;         // kN/m2
  double g_modulus_c;  // kN/m2
};

void PrintTo(const concrete_c_case& c, std::ostream* out) { *out << c.name; }

class concrete_grade_c : public ::testing::TestWithParam<concrete_c_case> {};

TEST_P(concrete_grade_c, gives_the_row_values) {
  const concrete_c_case& c = GetParam();
  material_selection m;
  m.concrete_class_c = c.key;
  set_concrete_grade_c(m);
  EXPECT_EQ(m.concrete_class_c, c.key);
  EXPECT_EQ(m.concrete_name_c, c.name);
  EXPECT_EQ(number_text(m.beta_r_c), c.beta_r_c);
  EXPECT_EQ(number_text(m.tau_012_c), c.tau_012_c);
  EXPECT_EQ(number_text(m.tau_02_c), c.tau_02_c);
  EXPECT_EQ(number_text(m.tau_03_c), c.tau_03_c);
  EXPECT_EQ(number_text(m.tau_011a_c), c.tau_011a_c);
  EXPECT_EQ(number_text(m.tau_011b_c), c.tau_011b_c);
  EXPECT_EQ(m.tau_02_slab_c, m.tau_02_c);
  EXPECT_EQ(static_cast<double>(m.e_cm), c.e_cm);
  EXPECT_EQ(static_cast<double>(m.g_modulus_c), c.g_modulus_c);
}

std::string test_name_of(const char* grade_name) {
  std::string name;
  for (const char* p = grade_name; *p != '\0'; ++p) {
    if ((*p >= '0' && *p <= '9') || (*p >= 'A' && *p <= 'Z')) name += *p;
  }
  return name;
}

INSTANTIATE_TEST_SUITE_P(
    every_class, concrete_grade_c,
    ::testing::Values(concrete_c_case{12, "C 12/15", " 11.42857", " .4571429", " 1.097143",
                                      " 1.82784", " .2057143", " .288", 27e6, 6.4e6},
                      concrete_c_case{16, "C 16/20", " 13.71429", " .5485714", " 1.316571",
                                      " 2.193408", " .2468571", " .3456", 29e6, 6.8e6},
                      concrete_c_case{20, "C 20/25", " 16", " .64", " 1.536", " 2.558976", " .288",
                                      " .4032", 30e6, 7.1e6},
                      concrete_c_case{25, "C 25/30", " 18.85714", " .7542857", " 1.810286",
                                      " 3.015936", " .3394286", " .4752", 31e6, 7.5e6},
                      concrete_c_case{30, "C 30/37", " 21.71428", " .8685714", " 2.084571",
                                      " 3.472896", " .3908571", " .5472", 33e6, 7.9e6},
                      concrete_c_case{35, "C 35/45", " 24.57143", " .9828572", " 2.358857",
                                      " 3.929856", " .4422857", " .6192", 34e6, 8.2e6},
                      concrete_c_case{40, "C 40/50", " 27.42857", " 1.097143", " 2.633143",
                                      " 4.386816", " .4937143", " .6912", 35e6, 8.5e6},
                      concrete_c_case{45, "C 45/55", " 30.28572", " 1.211429", " 2.907429",
                                      " 4.843776", " .5451428", " .7632", 36e6, 8.8e6},
                      concrete_c_case{50, "C 50/60", " 33.14286", " 1.193143", " 2.863543",
                                      " 4.770663", " .5369143", " .75168", 37e6, 9.1e6},
                      concrete_c_case{55, "C 55/67", " 36", " 1.26", " 3.024", " 5.037984", " .567",
                                      " .7937999", 38e6, 9.3e6},
                      concrete_c_case{60, "C 60/75", " 38.85714", " 1.321143", " 3.170743",
                                      " 5.282458", " .5945143", " .83232", 39e6, 9.6e6},
                      concrete_c_case{70, "C 70/85", " 44.57143", " 1.470857", " 3.530057",
                                      " 5.881075", " .6618857", " .92664", 41e6, 10e6},
                      concrete_c_case{80, "C 80/95", " 50.28571", " 1.609143", " 3.861943",
                                      " 6.433997", " .7241143", " 1.01376", 42e6, 10.5e6},
                      concrete_c_case{90, "C 90/105", " 56", " 1.736", " 4.1664", " 6.941222",
                                      " .7812", " 1.09368", 44e6, 10.8e6},
                      concrete_c_case{100, "C 100/115", " 61.71429", " 1.851429", " 4.443429",
                                      " 7.402752", " .8331429", " 1.1664", 45e6, 11e6}),
    [](const auto& row) { return test_name_of(row.param.name); });

// tau012 comes from the undivided strength in one rounding; computing it from
// the divided and rounded beta_r_c instead moves the last bit for these four
// classes. Expected bits: exact rational (fck + 8) / 1.75 x double(0.04),
// rounded once to 32 bits (worked with exact fractions).
TEST(concrete_grade_c_rounding, tau_012_c_is_formed_from_the_undivided_strength) {
  struct case_bits {
    float key;
    float tau_012_c;
  };
  const case_bits cases[] = {
      {25, 0x1.8231bcp-1f}, {35, 0x1.f7390ep-1f}, {45, 0x1.36202ep+0f}, {80, 0x1.9bf0cap+0f}};
  for (const case_bits& c : cases) {
    material_selection m;
    m.concrete_class_c = c.key;
    set_concrete_grade_c(m);
    EXPECT_EQ(m.tau_012_c, c.tau_012_c) << "class " << c.key;
  }
}

// ---------------------------------------------------------------------------
// The key rule of every group: strict clamp (the bounds pass), then the row
// of the key; a key inside the bounds without a row of its own becomes the
// key of the default row it falls back to. Expected keys and names from the
// groups' tables. Guards against a listing naming one grade while prices,
// formulas and the design read the key of another (such keys used to keep
// their number under the default row's name).
enum class grade_group { concrete_b, rebar_b, concrete_c, rebar_c, steel, timber };

struct key_case {
  grade_group group;
  float key;
  float expected_key;
  const char* expected_name;
  const char* why;
};

// Sets the group's key, runs its step and gives back key and name.
std::pair<float, std::string> run_group(grade_group group, float key) {
  material_selection m;
  switch (group) {
    case grade_group::concrete_b:
      m.concrete_class_b = key;
      set_concrete_grade_b(m);
      return {m.concrete_class_b, m.concrete_name_b};
    case grade_group::rebar_b:
      m.rebar_key_b = key;
      set_rebar_grade_b(m);
      return {m.rebar_key_b, m.rebar_name_b};
    case grade_group::concrete_c:
      m.concrete_class_c = key;
      set_concrete_grade_c(m);
      return {m.concrete_class_c, m.concrete_name_c};
    case grade_group::rebar_c:
      m.rebar_key_c = key;
      set_rebar_grade_c(m);
      return {m.rebar_key_c, m.rebar_name_c};
    case grade_group::steel:
      m.steel_key = key;
      set_steel_grade(m);
      return {m.steel_key, m.steel_name};
    case grade_group::timber:
      m.timber_key = key;
      set_timber_grade(m);
      return {m.timber_key, m.timber_name};
  }
  return {0, ""};
}

const char* group_name(grade_group group) {
  switch (group) {
    case grade_group::concrete_b:
      return "concrete_b";
    case grade_group::rebar_b:
      return "rebar_b";
    case grade_group::concrete_c:
      return "concrete_c";
    case grade_group::rebar_c:
      return "rebar_c";
    case grade_group::steel:
      return "steel";
    case grade_group::timber:
      return "timber";
  }
  return "";
}

void PrintTo(const key_case& c, std::ostream* out) {
  *out << group_name(c.group) << " " << c.key << " (" << c.why << ")";
}

class key_rule : public ::testing::TestWithParam<key_case> {};

TEST_P(key_rule, clamps_and_chooses_the_row) {
  const key_case& c = GetParam();
  const auto [key, name] = run_group(c.group, c.key);
  EXPECT_EQ(key, c.expected_key) << c.why;
  EXPECT_EQ(name, c.expected_name) << c.why;
}

using g = grade_group;
INSTANTIATE_TEST_SUITE_P(
    bounds_and_gaps, key_rule,
    ::testing::Values(
        key_case{g::concrete_b, 15, 15, "B15", "lower bound passes"},
        key_case{g::concrete_b, 115, 115, "B115", "upper bound passes"},
        key_case{g::concrete_b, 14.9f, 55, "B55", "below the bound"},
        key_case{g::concrete_b, 0, 55, "B55", "missing value reads 0"},
        key_case{g::concrete_b, -25, 55, "B55", "negative key"},
        key_case{g::concrete_b, 115.5f, 55, "B55", "above the bound"},
        key_case{g::concrete_b, 35, 35, "B35", "row"},
        key_case{g::concrete_b, 16, 55, "B55", "in range without a row (was 16, B55)"},
        key_case{g::concrete_b, 20, 55, "B55", "in range without a row (was 20, B55)"},
        key_case{g::concrete_b, 25.5f, 55, "B55", "fraction matches no row (was 25.5, B55)"},
        key_case{g::rebar_b, 220, 220, "BSt 220/340", "lower bound passes"},
        key_case{g::rebar_b, 420, 420, "BSt 420/500", "row"},
        key_case{g::rebar_b, 500, 500, "BSt 500/550", "upper bound passes"},
        key_case{g::rebar_b, 219, 500, "BSt 500/550", "below the bound"},
        key_case{g::rebar_b, 501, 500, "BSt 500/550", "above the bound"},
        key_case{g::rebar_b, 300, 500, "BSt 500/550", "in range without a row (was 300)"},
        key_case{g::rebar_b, 499.5f, 500, "BSt 500/550", "fraction matches no row"},
        key_case{g::concrete_c, 12, 12, "C 12/15", "lower bound passes"},
        key_case{g::concrete_c, 100, 100, "C 100/115", "upper bound passes"},
        key_case{g::concrete_c, 11.9f, 45, "C 45/55", "below the bound"},
        key_case{g::concrete_c, 100.5f, 45, "C 45/55", "above the bound"},
        key_case{g::concrete_c, 30, 30, "C 30/37", "row"},
        key_case{g::concrete_c, 13, 45, "C 45/55", "in range without a row (was 13)"},
        key_case{g::concrete_c, 12.5f, 45, "C 45/55", "fraction matches no row (was 12.5)"},
        key_case{g::rebar_c, 420, 420, "BSt 420S(A)", "lower bound passes"},
        key_case{g::rebar_c, 600, 600, "BSt 600 M/S", "upper bound passes"},
        key_case{g::rebar_c, 419, 503, "BSt 500S(B)", "below the bound"},
        key_case{g::rebar_c, 601, 503, "BSt 500S(B)", "above the bound"},
        key_case{g::rebar_c, 500, 503, "BSt 500S(B)", "500 has no row of its own (was 500)"},
        key_case{g::rebar_c, 501, 501, "BSt 500S(A)", "row"},
        key_case{g::rebar_c, 502, 502, "BSt 500M(A)", "row"},
        key_case{g::rebar_c, 503, 503, "BSt 500S(B)", "row"},
        key_case{g::rebar_c, 504, 504, "BSt 500M(B)", "row"},
        key_case{g::rebar_c, 450, 450, "BSt 450S(E)", "row"},
        key_case{g::rebar_c, 550, 550, "BSt 550 M/S", "row"},
        key_case{g::steel, 235, 235, "S 235", "lower bound passes"},
        key_case{g::steel, 355, 355, "S 355", "upper bound passes"},
        key_case{g::steel, 234, 355, "S 355", "below the bound"},
        key_case{g::steel, 356, 355, "S 355", "above the bound"},
        key_case{g::steel, 300, 355, "S 355", "in range without a row (was 300)"},
        key_case{g::timber, 107, 107, "NH S7  C16", "lower bound passes; two blanks"},
        key_case{g::timber, 503, 503, "LH C D60", "upper bound passes"},
        key_case{g::timber, 106, 113, "NH S13 C30", "below the bound"},
        key_case{g::timber, 504, 113, "NH S13 C30", "above the bound"},
        key_case{g::timber, 311, 311, "BS11 GL24", "row"},
        key_case{g::timber, 108, 113, "NH S13 C30", "in range without a row (was 108)"}));

// Every timber row by its key (the grade table of the material file).
TEST(timber_grades, every_row_by_its_key) {
  const std::pair<float, const char*> rows[] = {
      {107, "NH S7  C16"}, {110, "NH S10 C24"}, {113, "NH S13 C30"}, {114, "NH C35"},
      {115, "NH C40"},     {207, "NH MS 7"},    {210, "NH MS 10"},   {213, "NH MS 13"},
      {217, "NH MS 17"},   {311, "BS11 GL24"},  {314, "BS14 GL28"},  {316, "BS16 GL32"},
      {318, "BS18 GL36"},  {414, "BS 14e"},     {416, "BS 16e"},     {418, "BS 18e"},
      {501, "LH A D30"},   {502, "LH B D40"},   {503, "LH C D60"}};
  for (const auto& [key, name] : rows) {
    EXPECT_EQ(run_group(grade_group::timber, key).second, name) << key;
  }
}

// f_yk of the DIN 1045-1 reinforcing steels (DIN 488: the number of the name).
TEST(rebar_grades_c, yield_strength_follows_the_row) {
  const std::pair<float, float> rows[] = {{420, 420}, {501, 500}, {502, 500}, {503, 500},
                                          {504, 500}, {450, 450}, {550, 550}, {600, 600},
                                          {500, 500}, {419, 500}};
  for (const auto& [key, f_yk] : rows) {
    material_selection m;
    m.rebar_key_c = key;
    set_rebar_grade_c(m);
    EXPECT_EQ(m.f_yk, f_yk) << key;
  }
}

// A key in range without a row takes the default row entirely, key and
// values: concrete 20 becomes B55, class 13 becomes C 45/55.
TEST(default_rows, in_range_keys_without_a_row_take_every_value_of_the_default) {
  material_selection m;
  m.concrete_class_b = 20;
  set_concrete_grade_b(m);
  EXPECT_EQ(m.concrete_class_b, 55);
  EXPECT_EQ(number_text(m.beta_r), " 30");
  EXPECT_EQ(number_text(m.tau_012), " 1.25");
  EXPECT_EQ(static_cast<double>(m.e_modulus), 39e6);

  m.concrete_class_c = 13;
  set_concrete_grade_c(m);
  EXPECT_EQ(m.concrete_class_c, 45);
  EXPECT_EQ(number_text(m.beta_r_c), " 30.28572");  // 53 / 1.75
  EXPECT_EQ(number_text(m.tau_012_c), " 1.211429");
  EXPECT_EQ(static_cast<double>(m.e_cm), 36e6);
}

// ---------------------------------------------------------------------------
// Line 3 decides the standard: "-1" anywhere.
TEST(norm_choice, minus_one_anywhere_selects_din_1045_1) {
  const std::pair<const char*, float> lines[] = {{"DIN 1045-1 / DIN EN 1992", 112},
                                                 {"-1", 112},
                                                 {"Norm: DIN 1045-1", 112},
                                                 {"DIN 1045-88", 111},
                                                 {"1", 111},
                                                 {"- 1", 111},
                                                 {"", 111},
                                                 {"DIN EN 1992", 111}};
  for (const auto& [line, code] : lines) {
    material_selection m;
    choose_norm(m, line);
    EXPECT_EQ(m.norm_code, code) << '"' << line << '"';
    EXPECT_EQ(m.norm_name, code == 112 ? "DIN 1045-1 / DIN EN 1992" : "DIN 1045-88");
  }
}

// ---------------------------------------------------------------------------
// The whole file.
class material_file_test : public in_temporary_folder {
 protected:
  static std::vector<std::string> file_lines(const std::string& standard, const std::string& b,
                                             const std::string& sb, const std::string& c,
                                             const std::string& sc, const std::string& steel,
                                             const std::string& timber) {
    return {"Materialdatei",
            "Stand 2024",
            standard,
            "Beton DIN 1045-88:",
            b,
            "Betonstahl DIN 1045-88:",
            sb,
            "Beton DIN 1045-1:",
            c,
            "Betonstahl DIN 1045-1:",
            sc,
            "Baustahl:",
            steel,
            "Holz:",
            timber};
  }

  // The faults that reading "material.dat" as it stands gathers, for a run
  // that uses every key of the standard in force, structural steel and
  // timber (unless `used` says otherwise).
  static input_faults material_file_faults(const material_keys_used& used = {
                                               .structural_steel = true, .timber = true}) {
    material_selection m;
    frame_line_texts lines;
    input_faults faults;
    read_material_file(m, lines, faults, used);
    return faults;
  }

  // The faults of "material.dat" as it stands end the run with the refusal
  // screen that holds `message`.
  static void expect_material_file_refused(const char* message) {
    const input_faults faults = material_file_faults();
    EXPECT_EXIT(
        {
          refusal_screen_on_standard_error();
          refuse_input_if_faulty({"kv_test.inp", "Das Bauteil wird nicht berechnet.", {}}, faults);
        },
        ::testing::ExitedWithCode(2),
        screen_pattern("Eingabe-Fehler in material.dat") + ".*" + screen_pattern(message));
  }
};

// Every group at its default row, key included: B55, BSt 500/550, C 45/55,
// BSt 500S(B), S 355, NH S13 C30.
void expect_default_rows(const material_selection& m) {
  EXPECT_EQ(m.concrete_class_b, 55);
  EXPECT_EQ(m.concrete_name_b, "B55");
  EXPECT_EQ(number_text(m.beta_r), " 30");
  EXPECT_EQ(m.rebar_key_b, 500);
  EXPECT_EQ(m.rebar_name_b, "BSt 500/550");
  EXPECT_EQ(m.concrete_class_c, 45);
  EXPECT_EQ(m.concrete_name_c, "C 45/55");
  EXPECT_EQ(number_text(m.beta_r_c), " 30.28572");  // 53 / 1.75
  EXPECT_EQ(m.rebar_key_c, 503);
  EXPECT_EQ(m.rebar_name_c, "BSt 500S(B)");
  EXPECT_EQ(m.f_yk, 500);
  EXPECT_EQ(m.steel_key, 355);
  EXPECT_EQ(m.steel_name, "S 355");
  EXPECT_EQ(m.timber_key, 113);
  EXPECT_EQ(m.timber_name, "NH S13 C30");
}

TEST_F(material_file_test, reads_all_fifteen_lines) {
  write_lines("material.dat",
              file_lines("DIN 1045-1 / DIN EN 1992", "35", "420", "30", "450", "235", "311"));
  material_selection m;
  frame_line_texts lines{"vorher", ""};
  input_faults faults;
  read_material_file(m, lines, faults, concrete_and_rebar_keys);
  EXPECT_TRUE(faults.found.empty());
  EXPECT_TRUE(recorded_errors().empty());
  EXPECT_EQ(lines.line_buffer, "DIN 1045-1 / DIN EN 1992");
  EXPECT_EQ(m.norm_code, 112);
  EXPECT_EQ(m.concrete_name_b, "B35");
  EXPECT_EQ(m.rebar_key_b, 420);
  EXPECT_EQ(m.rebar_name_b, "BSt 420/500");
  EXPECT_EQ(m.concrete_name_c, "C 30/37");
  EXPECT_EQ(number_text(m.beta_r_c), " 21.71428");
  EXPECT_EQ(m.rebar_name_c, "BSt 450S(E)");
  EXPECT_EQ(m.f_yk, 450);
  EXPECT_EQ(m.steel_name, "S 235");
  EXPECT_EQ(m.timber_key, 311);
  EXPECT_EQ(m.timber_name, "BS11 GL24");
  EXPECT_FALSE(file_is_open(data_file_number));
}

TEST_F(material_file_test, lines_after_line_fifteen_change_nothing) {
  std::vector<std::string> content =
      file_lines("DIN 1045-88", "25", "500", "20", "503", "355", "107");
  content.insert(content.end(), {"Zusatz", "105", "-1"});
  write_lines("material.dat", content);
  material_selection m;
  frame_line_texts lines;
  input_faults faults;
  read_material_file(m, lines, faults, concrete_and_rebar_keys);
  EXPECT_TRUE(faults.found.empty());
  EXPECT_TRUE(recorded_errors().empty());
  EXPECT_EQ(m.norm_code, 111);
  EXPECT_EQ(m.timber_name, "NH S7  C16");
  EXPECT_EQ(m.concrete_name_b, "B25");
}

// The lenient read (the roof program's, which uses no material value) keeps
// the reading of the material file with its error screens and default rows.
// Keys without a row of their own, read from the file: each becomes the key
// of the row the reader fell back to, so the price surcharges and formulas
// that read the keys meet the grade the listing names.
TEST_F(material_file_test, lenient_keys_without_a_row_become_the_fallback_keys) {
  write_lines("material.dat", file_lines("DIN 1045-88", "16", "300", "13", "500", "300", "108"));
  material_selection m;
  frame_line_texts lines;
  read_material_file_leniently(m, lines);
  EXPECT_TRUE(recorded_errors().empty());
  expect_default_rows(m);
}

// Without the file: one report for the open (53) and one for each of the
// fifteen reads (52); the values end at the clamp defaults of every group.
TEST_F(material_file_test, lenient_missing_file_reports_sixteen_errors_and_leaves_the_defaults) {
  material_selection m;
  frame_line_texts lines;
  read_material_file_leniently(m, lines);
  ASSERT_EQ(recorded_errors().size(), 16u);
  EXPECT_EQ(recorded_errors().front(), 53);
  EXPECT_EQ(count_of(52), 15);
  EXPECT_EQ(lines.line_buffer, "");
  EXPECT_EQ(m.norm_code, 111);
  EXPECT_EQ(m.norm_name, "DIN 1045-88");
  expect_default_rows(m);
}

// A failed open leaves the line buffer as the previous reader left it, so
// the standard comes from that text.
TEST_F(material_file_test, lenient_missing_file_keeps_the_line_buffer_of_the_previous_reader) {
  material_selection m;
  frame_line_texts lines{"Vorlauf DIN 1045-1", ""};
  read_material_file_leniently(m, lines);
  EXPECT_EQ(lines.line_buffer, "Vorlauf DIN 1045-1");
  EXPECT_EQ(m.norm_code, 112);
}

// A file of two lines: the thirteen reads from line 3 on run past the end
// (62 each); line 3 empties the buffer, so DIN 1045-88.
TEST_F(material_file_test, lenient_short_file_reports_each_read_past_the_end) {
  write_lines("material.dat", {"Materialdatei", "DIN 1045-1"});
  material_selection m;
  frame_line_texts lines{"DIN 1045-1", ""};
  read_material_file_leniently(m, lines);
  EXPECT_EQ(recorded_errors().size(), 13u);
  EXPECT_EQ(count_of(62), 13);
  EXPECT_EQ(lines.line_buffer, "");
  EXPECT_EQ(m.norm_code, 111);
  EXPECT_EQ(m.concrete_class_b, 55);
  EXPECT_EQ(m.timber_key, 113);
}

// A file that ends after the DIN 1045-1 concrete key keeps the keys read
// and gives the defaults to the rest (lines 10 to 15: six reports).
TEST_F(material_file_test, lenient_keys_before_the_end_keep_their_values) {
  std::vector<std::string> content =
      file_lines("DIN 1045-1", "15", "220", "100", "600", "235", "503");
  content.resize(9);
  write_lines("material.dat", content);
  material_selection m;
  frame_line_texts lines;
  read_material_file_leniently(m, lines);
  EXPECT_EQ(count_of(62), 6);
  EXPECT_EQ(m.concrete_name_b, "B15");
  EXPECT_EQ(m.rebar_name_b, "BSt 220/340");
  EXPECT_EQ(m.concrete_name_c, "C 100/115");
  EXPECT_EQ(m.rebar_key_c, 503);
  EXPECT_EQ(m.steel_key, 355);
  EXPECT_EQ(m.timber_key, 113);
}

// The refusing read of every program that uses a material value: a key
// without a row of its own, inside or outside its range, is refused naming
// its line, its label, the key and the keys of its table; every such key of
// the file on one screen.
TEST_F(material_file_test, keys_without_a_row_are_refused_with_the_keys_of_their_table) {
  struct refused_key_case {
    const char* what;
    std::vector<std::string> lines;
    const char* message;  // the start of a message, as it stands on the screen
  };
  const std::vector<refused_key_case> cases = {
      {"B 16", file_lines("DIN 1045-88", "16", "500", "20", "503", "235", "113"),
       "Zeile 5 (Beton DIN 1045-88): Schluessel 16 gibt es nicht - zulaessig sind 15, 25,"},
      {"B 0, below the range", file_lines("DIN 1045-88", "0", "500", "20", "503", "235", "113"),
       "Zeile 5 (Beton DIN 1045-88): Schluessel 0 gibt es nicht"},
      {"BSt 300", file_lines("DIN 1045-88", "25", "300", "20", "503", "235", "113"),
       "Zeile 7 (Betonstahl DIN 1045-88): Schluessel 300 gibt es nicht - zulaessig sind "
       "220, 420, 500."},
      {"C 29", file_lines("DIN 1045-1", "25", "500", "29", "503", "235", "113"),
       "Zeile 9 (Beton DIN 1045-1): Schluessel 29 gibt es nicht - zulaessig sind 12, 16,"},
      {"DIN 1045-1 steel 500", file_lines("DIN 1045-1", "25", "500", "30", "500", "235", "113"),
       "Zeile 11 (Betonstahl DIN 1045-1): Schluessel 500 gibt es nicht - zulaessig sind "
       "420, 450, 501,"},
      {"steel 300", file_lines("DIN 1045-88", "25", "500", "20", "503", "300", "113"),
       "Zeile 13 (Baustahl): Schluessel 300 gibt es nicht - zulaessig sind 235, 355."},
      {"C 30.5 and timber 108, both on one screen",
       file_lines("DIN 1045-1", "25", "500", "30.5", "503", "235", "108"),
       "Schluessel 30.5 gibt es nicht - zulaessig sind 12, 16, 20, 25, 30, 35, 40, 45, 50, 55, "
       "60, 70, 80, 90, 100. Zeile 15 (Holz): Schluessel 108 gibt es nicht"},
      {"timber above the range", file_lines("DIN 1045-88", "25", "500", "20", "503", "235", "600"),
       "Zeile 15 (Holz): Schluessel 600 gibt es nicht"},
  };
  for (const refused_key_case& c : cases) {
    SCOPED_TRACE(c.what);
    write_lines("material.dat", c.lines);
    expect_material_file_refused(c.message);
  }
}

// The whole message for a DIN 1045-1 concrete key of 29 and its lines on the screen.
TEST(material_key_message, names_line_label_key_and_the_keys_of_the_table) {
  const std::string message = fault_text(
      {"material.dat", 9, "Betonfestigkeitsklasse DIN 1045-1, fck:",
       material_key_fault(29, {12, 16, 20, 25, 30, 35, 40, 45, 50, 55, 60, 70, 80, 90, 100})});
  EXPECT_EQ(message,
            "Zeile 9 (Betonfestigkeitsklasse DIN 1045-1, fck): Schluessel 29 gibt es nicht - "
            "zulaessig sind 12, 16, 20, 25, 30, 35, 40, 45, 50, 55, 60, 70, 80, 90, 100.");
  EXPECT_EQ(screen_message_lines(message),
            (std::vector<std::string>{
                "Zeile 9 (Betonfestigkeitsklasse DIN 1045-1, fck): Schluessel 29 gibt es",
                "nicht - zulaessig sind 12, 16, 20, 25, 30, 35, 40, 45, 50, 55, 60, 70, 80,",
                "90, 100."}));
}

// A key is looked up where the run uses it: the concrete and reinforcing
// steel of the standard in force (DIN 1045-1 for the building, whatever line
// 3 says), structural steel and timber only for the programs that design
// with them. Every other key line is still checked as a number.
TEST_F(material_file_test, only_the_keys_a_run_uses_must_have_a_row) {
  struct use_case {
    const char* what;
    std::vector<std::string> lines;
    material_keys_used used;
    std::vector<std::string> messages;  // the starts of the faults, in line order
  };
  const std::vector<use_case> cases = {
      {"DIN 1045-88 with the DIN 1045-1 steel 500 on line 11",
       file_lines("DIN 1045-88", "25", "500", "30", "500", "235", "113"),
       {},
       {}},
      {"DIN 1045-1 with B 16 and BSt 300 of the standard not in force",
       file_lines("DIN 1045-1", "16", "300", "30", "503", "235", "113"),
       {},
       {}},
      {"steel and timber without a row where the run uses neither",
       file_lines("DIN 1045-88", "25", "500", "30", "503", "300", "999"),
       {},
       {}},
      {"steel without a row in a steel program",
       file_lines("DIN 1045-88", "25", "500", "30", "503", "300", "999"),
       {.structural_steel = true},
       {"Zeile 13 (Baustahl): Schluessel 300 gibt es nicht"}},
      {"the building: DIN 1045-1 keys whatever line 3 says",
       file_lines("DIN 1045-88", "16", "300", "29", "500", "235", "113"),
       {.din_1045_1_always = true},
       {"Zeile 9 (Beton DIN 1045-1): Schluessel 29 gibt es nicht",
        "Zeile 11 (Betonstahl DIN 1045-1): Schluessel 500 gibt es nicht"}},
      {"an unused key line that is no number",
       file_lines("DIN 1045-88", "25", "500", "30", "503", "235", "1,5"),
       {},
       {"Zeile 15 (Holz): \"1,5\" ist keine Zahl"}},
  };
  for (const use_case& c : cases) {
    SCOPED_TRACE(c.what);
    write_lines("material.dat", c.lines);
    const input_faults faults = material_file_faults(c.used);
    ASSERT_EQ(faults.found.size(), c.messages.size());
    for (std::size_t i = 0; i < c.messages.size(); ++i) {
      EXPECT_EQ(fault_text(faults.found[i]).rfind(c.messages[i], 0), 0u)
          << fault_text(faults.found[i]);
    }
  }
}

// Line 3 must name a standard: "-1" DIN 1045-1 / DIN EN 1992 (it wins where
// both stand), "88" DIN 1045-88. Any other text, an empty line too, is
// refused naming both, and then no concrete key is looked up.
TEST_F(material_file_test, a_standard_line_that_names_no_standard_is_refused) {
  const std::pair<const char*, float> named[] = {{"DIN 1045-1 / DIN EN 1992", 112},
                                                 {"DIN 1045-88", 111},
                                                 {"DIN 1045-88 und DIN 1045-1", 112},
                                                 {"88", 111}};
  for (const auto& [line, code] : named) {
    SCOPED_TRACE(line);
    EXPECT_EQ(norm_of_standard_line(line), code);
    write_lines("material.dat", file_lines(line, "25", "500", "30", "503", "235", "113"));
    EXPECT_TRUE(material_file_faults().found.empty());
  }
  for (const char* line : {"DIN EN 1992", "Eurocode 2", "DIN 1045 - 1", ""}) {
    SCOPED_TRACE(line);
    EXPECT_EQ(norm_of_standard_line(line), 0);
    write_lines("material.dat", file_lines(line, "16", "300", "29", "500", "235", "113"));
    const input_faults faults = material_file_faults();
    ASSERT_EQ(faults.found.size(), 1u);
    EXPECT_EQ(faults.found[0].line_number, 3);
    EXPECT_EQ(faults.found[0].message, standard_line_fault(line));
  }
  EXPECT_EQ(fault_text({"material.dat", 3, "", standard_line_fault("Eurocode 2")}),
            "Zeile 3: \"Eurocode 2\" waehlt keine der beiden Normen - zulaessig sind \"DIN 1045-1 "
            "/ DIN EN "
            "1992\" (ein Text mit \"-1\") und \"DIN 1045-88\" (ein Text mit \"88\")");
}

// A missing file, a file that ends early and a key line that is not one
// number are refused before any value is used.
TEST_F(material_file_test, a_missing_short_or_mistyped_file_is_refused) {
  struct file_case {
    const char* what;
    std::vector<std::string> lines;  // empty: no file
    const char* message;
  };
  std::vector<std::string> short_file =
      file_lines("DIN 1045-1", "15", "220", "100", "600", "235", "503");
  short_file.resize(9);
  const std::vector<file_case> cases = {
      {"no file", {}, "Die Materialdatei material.dat fehlt im Programmordner."},
      {"nine lines", short_file, "Zeile 10 fehlt: die Datei endet nach Zeile 9."},
      {"decimal comma", file_lines("DIN 1045-1", "25", "500", "30,0", "503", "235", "113"),
       "Zeile 9 (Beton DIN 1045-1): \"30,0\" ist keine Zahl"},
  };
  for (const file_case& c : cases) {
    SCOPED_TRACE(c.what);
    std::filesystem::remove("material.dat");
    if (!c.lines.empty()) write_lines("material.dat", c.lines);
    // One fault each: no key of a line past the end, and no key of a line
    // that is not a number, is named as a key without a row.
    EXPECT_EQ(material_file_faults().found.size(), 1u);
    expect_material_file_refused(c.message);
  }
  EXPECT_TRUE(recorded_errors().empty());
}

// A file that cannot be read leaves every group at its default row, so that
// the run can go on to gather the faults of its input file.
TEST_F(material_file_test, a_missing_file_leaves_the_default_rows_for_the_rest_of_the_reading) {
  material_selection m;
  frame_line_texts lines;
  input_faults faults;
  read_material_file(m, lines, faults, concrete_and_rebar_keys);
  ASSERT_EQ(faults.found.size(), 1u);
  EXPECT_EQ(fault_text(faults.found[0]), "Die Materialdatei material.dat fehlt im Programmordner.");
  expect_default_rows(m);
  EXPECT_TRUE(recorded_errors().empty());
}

// A second call reads the file anew and replaces every value.
TEST_F(material_file_test, second_call_replaces_every_value) {
  write_lines("material.dat", file_lines("DIN 1045-1", "115", "220", "12", "420", "235", "107"));
  material_selection m;
  frame_line_texts lines;
  input_faults faults;
  read_material_file(m, lines, faults, concrete_and_rebar_keys);
  write_lines("material.dat", file_lines("DIN 1045-88", "15", "500", "100", "600", "355", "503"));
  read_material_file(m, lines, faults, concrete_and_rebar_keys);
  EXPECT_TRUE(faults.found.empty());
  EXPECT_EQ(m.norm_code, 111);
  EXPECT_EQ(m.concrete_name_b, "B15");
  EXPECT_EQ(number_text(m.tau_03), " 2");
  EXPECT_EQ(m.rebar_name_b, "BSt 500/550");
  EXPECT_EQ(m.concrete_name_c, "C 100/115");
  EXPECT_EQ(m.f_yk, 600);
  EXPECT_EQ(m.steel_name, "S 355");
  EXPECT_EQ(m.timber_name, "LH C D60");
}

// ---------------------------------------------------------------------------
// The working material set takes the values of the active standard.
TEST(working_material_set_copy, din_1045_88_keeps_its_values_and_the_key_as_yield_strength) {
  material_selection m;
  choose_norm(m, "DIN 1045-88");
  m.concrete_class_b = 65;
  set_concrete_grade_b(m);
  m.rebar_key_b = 420;
  set_rebar_grade_b(m);
  m.concrete_class_c = 30;
  set_concrete_grade_c(m);
  m.rebar_key_c = 600;
  set_rebar_grade_c(m);
  working_material_set w;
  take_active_material_values(m, w);
  EXPECT_EQ(w.beta_r, m.beta_r);
  EXPECT_EQ(w.beta_s, 420);
  EXPECT_EQ(w.tau_012, m.tau_012);
  EXPECT_EQ(w.tau_02, m.tau_02);
  EXPECT_EQ(w.tau_03, m.tau_03);
  EXPECT_EQ(w.tau_011a, m.tau_011a);
  EXPECT_EQ(w.tau_011b, m.tau_011b);
  EXPECT_EQ(w.tau_02_slab, m.tau_02_slab);
  EXPECT_EQ(w.e_modulus, m.e_modulus);
  EXPECT_EQ(w.g_modulus, m.g_modulus);
}

// The DIN 1045-88 steel key is the yield strength itself; a key without a
// row of its own (300) becomes 500, so the design uses the strength of the
// "BSt 500/550" that the listing names (it used to design with 300).
TEST(working_material_set_copy, din_1045_88_key_without_row_designs_with_the_named_steel) {
  material_selection m;
  choose_norm(m, "DIN 1045-88");
  m.rebar_key_b = 300;
  set_rebar_grade_b(m);
  working_material_set w;
  take_active_material_values(m, w);
  EXPECT_EQ(m.rebar_key_b, 500);
  EXPECT_EQ(m.rebar_name_b, "BSt 500/550");
  EXPECT_EQ(w.beta_s, 500);
}

TEST(working_material_set_copy, din_1045_1_copies_the_counterparts_and_f_yk) {
  material_selection m;
  choose_norm(m, "DIN 1045-1");
  m.concrete_class_b = 65;
  set_concrete_grade_b(m);
  m.rebar_key_b = 420;
  set_rebar_grade_b(m);
  m.concrete_class_c = 30;
  set_concrete_grade_c(m);
  m.rebar_key_c = 600;
  set_rebar_grade_c(m);
  working_material_set w;
  take_active_material_values(m, w);
  EXPECT_EQ(number_text(w.beta_r), " 21.71428");
  EXPECT_EQ(w.beta_s, 600);
  EXPECT_EQ(number_text(w.tau_012), " .8685714");
  EXPECT_EQ(w.tau_02, m.tau_02_c);
  EXPECT_EQ(w.tau_03, m.tau_03_c);
  EXPECT_EQ(w.tau_011a, m.tau_011a_c);
  EXPECT_EQ(w.tau_011b, m.tau_011b_c);
  EXPECT_EQ(w.tau_02_slab, m.tau_02_slab_c);
  EXPECT_EQ(static_cast<double>(w.e_modulus), 33e6);
  EXPECT_EQ(static_cast<double>(w.g_modulus), 7.9e6);
}

}  // namespace
