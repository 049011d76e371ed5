// The 1 m slab strips of the flat slab on the continuous-beam analysis: the
// span counts, the support-width reduction, a two-span strip worked by hand
// with its tables, the capped strips, the sketch columns and the refusal of
// a strip the analysis cannot carry.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "building_test_support.h"
#include "console_display.h"
#include "screen_words.h"
#include "slabs/floor_slab_fields.h"
#include "slabs/slab_strip_analysis.h"
#include "slabs/strip_tables.h"

namespace {

using slab_strips = building_in_temporary_folder;
using slab_strips_death_test = building_in_temporary_folder;

// A slab of 20 cm with finish 1.5 and live load 2 kN/m2 and no partitions,
// on a grid of two 6 m spans in X and two outer 6 m spans in Y (a middle
// spacing of 0 with four middle spacings entered: no middle span).
std::unique_ptr<building_program> two_span_slab() {
  auto p = std::make_unique<building_program>();
  building_values& b = p->building;
  b.axis_a1 = 6;
  b.axis_count = 2;
  b.axis_a2 = 6;
  b.axis_a3 = 0;
  b.mid_axis_count = 4;
  b.partition_load = 0;
  b.ms_reduction = 0.9F;
  b.ruler_67 = std::string(67, '=');
  p->slab.slab_h = 20;
  p->slab.slab_finish = 1.5F;
  p->slab.slab_live = 2;
  return p;
}

// The lines of the tables of one direction: from the empty line before the
// heading that names it to the empty line after its span moments.
std::vector<std::string> table_of(const std::vector<std::string>& listing, const char* direction) {
  const std::string heading =
      std::string("DURCHLAUFTRAEGER STREIFEN IN ") + direction + " RICHTUNG";
  for (std::size_t i = 1; i < listing.size(); ++i) {
    if (listing[i].rfind(heading, 0) != 0) continue;
    std::size_t end = i;
    while (end < listing.size() && listing[end].rfind("FELDMOMENTE", 0) != 0) ++end;
    end += 2;  // the rule below the column heads
    while (end < listing.size() && !listing[end].empty()) ++end;
    return {listing.begin() + static_cast<long>(i - 1),
            listing.begin() + static_cast<long>(end + 1)};
  }
  return {};
}

struct span_count_case {
  const char* name;
  float axis_a2, axis_a3, mid_axis_count;
  float spans_y;
};

void PrintTo(const span_count_case& c, std::ostream* os) { *os << c.name; }

class strip_span_count : public ::testing::TestWithParam<span_count_case> {};

TEST_P(strip_span_count, of_the_y_strip) {
  const span_count_case& c = GetParam();
  building_values b;
  b.axis_a2 = c.axis_a2;
  b.axis_a3 = c.axis_a3;
  b.mid_axis_count = c.mid_axis_count;
  EXPECT_EQ(strip_spans_in_y(b), c.spans_y);
}

INSTANTIATE_TEST_SUITE_P(table, strip_span_count,
                         ::testing::Values(
                             // No outer spacing: the middle spacings alone.
                             span_count_case{"no_outer_spacing", 0, 7.5F, 3, 3},
                             // Outer spacings only.
                             span_count_case{"outer_spans_only", 6, 0, 0, 2},
                             // Guards a strip with spans of zero length: four middle spacings of
                             // 0 m add no span.
                             span_count_case{"zero_middle_spacing", 6, 0, 4, 2},
                             span_count_case{"outer_and_one_middle", 6, 7.5F, 1, 3},
                             span_count_case{"eleven_before_the_cap", 6, 7.5F, 9, 11}));

TEST(strip_spans_mean, rounds_the_half_up) {
  EXPECT_EQ(strip_spans_mean_of(3, 4), 4);  // 3.5 + 0.5 floored
  EXPECT_EQ(strip_spans_mean_of(2, 3), 3);
  EXPECT_EQ(strip_spans_mean_of(1, 1), 1);
  EXPECT_EQ(strip_spans_mean_of(12, 2), 7);
}

struct reduction_case {
  const char* name;
  float m_max, m_min, r_max;
  float reduced;
};

void PrintTo(const reduction_case& c, std::ostream* os) { *os << c.name; }

class support_reduction : public ::testing::TestWithParam<reduction_case> {};

TEST_P(support_reduction, by_the_support_width) {
  const reduction_case& c = GetParam();
  EXPECT_FLOAT_EQ(reduced_support_moment(c.m_max, c.m_min, c.r_max, 0.9F), c.reduced);
}

INSTANTIATE_TEST_SUITE_P(table, support_reduction,
                         ::testing::Values(
                             // r = 63.75 / 8 x 0.175 = 1.39453; 38.25 x 0.9 - r = 33.03047 wins
                             // over 33.75 x 0.9 - r = 28.98047.
                             reduction_case{"larger_magnitude_wins", -33.75F, -38.25F, 63.75F,
                                            33.030468F},
                             // r = 100 / 8 x 0.175 = 2.1875 is not smaller than 2 x 0.9 = 1.8:
                             // the moment stays unreduced.
                             reduction_case{"left_unreduced", -1, -2, 100, 1.8F},
                             // One magnitude reduced (3 x 0.9 - 2.1875 = 0.5125), the other not
                             // (0.5 x 0.9 = 0.45): the larger is 0.5125.
                             reduction_case{"one_reduced_one_not", 0.5F, -3, 100, 0.5125F},
                             // A hinged end support: no moment.
                             reduction_case{"end_support", 0, 0, 19.875F, 0}));

// The two-span strip by hand, g = 25 x 0.20 + 1.5 = 6.5, q = 2 kN/m, L = 6 m:
// - middle support, all spans loaded: (g + q) L^2 / 8 = 8.5 x 36 / 8 =
//   38.25 kNm (sup_m_min -38.25); live load on one span: (8.5 + 6.5) x 36 /
//   16 = 33.75 (sup_m_max -33.75); reaction 1.25 x 8.5 x 6 = 63.75 kN.
// - reduced: 38.25 x 0.9 = 34.425 less 63.75 / 8 x 0.175 = 1.39453 gives
//   33.03047 kNm.
// - span moment, live load on that span only: end reaction 8.5 x 3 - 33.75
//   / 6 = 19.875 kN, max 19.875^2 / (2 x 8.5) = 23.2362 kNm at 19.875 / 8.5
//   = 2.338 m; without live load on it: 13.875 kN (6.5 x 3 - 5.625),
//   13.875^2 / (2 x 6.5) = 14.8089 kNm, the smallest span moment.
// - the listing multiplies by 1.42 as a 32-bit value (1.41999996):
//   33.75 -> 47.92499 (47.92), 38.25 -> 54.31500 (54.31), 33.03047 ->
//   46.90326 (46.90), 23.2362 -> 32.9954 (33.00), 14.8089 -> 21.0286 (21.03).
TEST_F(slab_strips, two_span_strip_by_hand) {
  auto p = two_span_slab();
  p->strip.strip_direction = 0;
  p->strip.strip_print = strip_tables_wanted;
  const auto listing = listing_of([&] { analyse_slab_strips(*p, building_floor::eg); });
  const strip_values& s = p->strip;
  EXPECT_EQ(s.strip_spans_y, 2);
  EXPECT_EQ(s.strip_spans_x, 2);
  EXPECT_EQ(s.strip_spans_mean, 2);
  EXPECT_NEAR(s.strip_m_support_y, 33.0305, 0.0005);
  EXPECT_NEAR(s.strip_m_span_y, 23.2362, 0.0005);
  EXPECT_EQ(s.strip_m_support_x, s.strip_m_support_y);  // the same strip in X
  EXPECT_EQ(s.strip_m_span_x, s.strip_m_span_y);
  EXPECT_EQ(s.strip_m_support, s.strip_m_support_y);
  EXPECT_EQ(s.strip_m_span, s.strip_m_span_y);
  EXPECT_EQ(s.strip_direction, 2);
  EXPECT_EQ(s.design_load_factor, 1.42F);
  EXPECT_EQ(p->building.ms_reduction, 0.9F);
  EXPECT_LT(p->beam_results.sup_m_min[1], 0);
  EXPECT_GT(p->beam_results.sup_m_min[1], -1e-4);

  const std::string rule(66, '-');
  const std::vector<std::string> y_table = {
      "",
      "DURCHLAUFTRAEGER STREIFEN IN Y RICHTUNG",
      std::string(67, '='),
      "Anzahl der Felder   :   2   mit  12.00 m Gesamtlaenge",
      "Auf den DLT wirken staendige Lasten aus Quersystem    1.50 KN/m",
      "Auf den DLT wirken Nutzlasten aus Quersystem          2.00 KN/m",
      " ",
      // w = 28: span numbers at TAB(14) and TAB(42).
      blanks(13) + " 1 " + blanks(25) + " 2 Feld",
      " " + std::string(56, '=') + " ",
      // "^" in columns 2, 29 and 57.
      " ^" + blanks(26) + "^" + blanks(27) + "^ ",
      // support numbers at TAB(0) = column 1, TAB(28) and TAB(56).
      " 1 " + blanks(24) + " 2 " + blanks(25) + " 3 Stuetze",
      "",
      rule,
      "STUETZMOMENTE  Stuetze   max.MSd   min.MSd   bem.MSd abs",
      rule,
      // The hinged ends carry no moment; the smallest moment there is a
      // roundoff of the analysis just below 0 and keeps its minus.
      blanks(17) + " 1      0.00     -0.00      0.00",
      blanks(17) + " 2    -47.92    -54.31     46.90",
      blanks(17) + " 3      0.00     -0.00      0.00",
      "",
      rule,
      "FELDMOMENTE    Feld      max.MFd   x (m)     min.MFd",
      rule,
      blanks(17) + " 1     33.00      2.34     21.03",
      blanks(17) + " 2     33.00      3.66     21.03",
      "",
  };
  EXPECT_EQ(table_of(listing, "Y"), y_table);
  std::vector<std::string> x_table = y_table;
  x_table[1] = "DURCHLAUFTRAEGER STREIFEN IN X RICHTUNG";
  EXPECT_EQ(table_of(listing, "X"), x_table);
  EXPECT_EQ(listing.size(), 2 * y_table.size());

  const auto summary = listing_of([&] { write_strip_summary(*p); });
  const std::vector<std::string> expected_summary = {
      "",
      "Ersatz Durchlaufplatte 1m Streifen in beiden Richtungen:",
      rule,
      "Max M Stuetze Y Richtung     46.90 kNm  X Richtung     46.90 kNm",
      "Max M Feld    Y Richtung     33.00 kNm  X Richtung     33.00 kNm",
      rule,
      "Abs max Md Stuetze Y / X     46.90 kNm    Mk Y / X     33.03 kNm",
      "Abs max Md Feld    Y / X     33.00 kNm    Mk Y / X     23.24 kNm",
      rule,
  };
  EXPECT_EQ(summary, expected_summary);
}

TEST_F(slab_strips, no_tables_without_the_request_and_the_same_moments) {
  auto with_tables = two_span_slab();
  with_tables->strip.strip_print = strip_tables_wanted;
  listing_of([&] { analyse_slab_strips(*with_tables, building_floor::eg); });
  auto without = two_span_slab();
  without->strip.strip_print = 0;
  const auto listing = listing_of([&] { analyse_slab_strips(*without, building_floor::eg); });
  EXPECT_TRUE(listing.empty());
  EXPECT_EQ(without->strip.strip_m_support, with_tables->strip.strip_m_support);
  EXPECT_EQ(without->strip.strip_m_span, with_tables->strip.strip_m_span);
}

struct strip_grid_case {
  const char* name;
  float axis_count, axis_a2, axis_a3, mid_axis_count;
  const char* direction;
  std::string heading, span_line;
};

void PrintTo(const strip_grid_case& c, std::ostream* os) { *os << c.name; }

class strip_grid : public building_in_temporary_folder,
                   public ::testing::WithParamInterface<strip_grid_case> {};

// Lines 2 and 4 of the table: the note of a capped strip and the spans
// with their total length.
TEST_P(strip_grid, heading_and_spans) {
  const strip_grid_case& c = GetParam();
  auto p = two_span_slab();
  building_values& b = p->building;
  b.axis_count = c.axis_count;
  b.axis_a2 = c.axis_a2;
  b.axis_a3 = c.axis_a3;
  b.mid_axis_count = c.mid_axis_count;
  p->strip.strip_print = strip_tables_wanted;
  const auto table =
      table_of(listing_of([&] { analyse_slab_strips(*p, building_floor::eg); }), c.direction);
  ASSERT_GE(table.size(), 4U);
  EXPECT_EQ(table[1], c.heading);
  EXPECT_EQ(table[3], c.span_line);
}

INSTANTIATE_TEST_SUITE_P(
    table, strip_grid,
    ::testing::Values(
        // 12 spacings of 6 m: 10 spans of 6 m = 60 m, with the note.
        strip_grid_case{"x_capped", 12, 6, 0, 0, "X",
                        "DURCHLAUFTRAEGER STREIFEN IN X RICHTUNG Ersatzsystem mit 10 Feldern",
                        "Anzahl der Felder   :   10   mit  60.00 m Gesamtlaenge"},
        strip_grid_case{"x_ten_without_note", 10, 6, 0, 0, "X",
                        "DURCHLAUFTRAEGER STREIFEN IN X RICHTUNG",
                        "Anzahl der Felder   :   10   mit  60.00 m Gesamtlaenge"},
        // 9 middle spacings and the outer ones: 11 spans capped to 10, the
        // first and the tenth of 6 m: 2 x 6 + 8 x 7.5 = 72 m.
        strip_grid_case{"y_capped", 2, 6, 7.5F, 9, "Y",
                        "DURCHLAUFTRAEGER STREIFEN IN Y RICHTUNG Ersatzsystem mit 10 Feldern",
                        "Anzahl der Felder   :   10   mit  72.00 m Gesamtlaenge"},
        // No outer spacing: 3 middle spans of 7.5 m.
        strip_grid_case{"y_without_outer_spans", 2, 0, 7.5F, 3, "Y",
                        "DURCHLAUFTRAEGER STREIFEN IN Y RICHTUNG",
                        "Anzahl der Felder   :   3   mit  22.50 m Gesamtlaenge"},
        // Outer spans with a middle spacing of 0 and four middle spacings:
        // two spans of 6 m, no span of zero length.
        strip_grid_case{"y_zero_middle_spacing", 2, 6, 0, 4, "Y",
                        "DURCHLAUFTRAEGER STREIFEN IN Y RICHTUNG",
                        "Anzahl der Felder   :   2   mit  12.00 m Gesamtlaenge"}));

TEST_F(slab_strips, sketch_of_one_span) {
  // w = 56: the span number at TAB(28), 56 "=", "^" in columns 2 and 57,
  // the support numbers at columns 1 and 56.
  auto p = two_span_slab();
  p->building.axis_count = 1;
  p->strip.strip_print = strip_tables_wanted;
  const auto table =
      table_of(listing_of([&] { analyse_slab_strips(*p, building_floor::eg); }), "X");
  ASSERT_GE(table.size(), 11U);
  const std::vector<std::string> sketch = {table[7], table[8], table[9], table[10]};
  EXPECT_EQ(sketch, (std::vector<std::string>{
                        blanks(27) + " 1 Feld",
                        " " + std::string(56, '=') + " ",
                        " ^" + blanks(54) + "^ ",
                        " 1 " + blanks(52) + " 2 Stuetze",
                    }));
}

TEST_F(slab_strips, sketch_of_ten_spans) {
  // w = 5: span numbers at TAB(2.5), TAB(7.5), ... rounded ties to even:
  // columns 2, 8, 12, 18, 22, 28, 32, 38, 42, 48; 50 "="; "^" in columns
  // 2, 6, 11, ..., 51; support numbers at columns 1, 5, 10, ..., 50.
  auto p = two_span_slab();
  p->building.axis_count = 10;
  p->strip.strip_print = strip_tables_wanted;
  const auto table =
      table_of(listing_of([&] { analyse_slab_strips(*p, building_floor::eg); }), "X");
  ASSERT_GE(table.size(), 11U);
  // Each number item is its sign blank, digits and a trailing blank.
  const std::string spans = blanks(1) + " 1 " + blanks(3) + " 2 " + blanks(1) + " 3 " + blanks(3) +
                            " 4 " + blanks(1) + " 5 " + blanks(3) + " 6 " + blanks(1) + " 7 " +
                            blanks(3) + " 8 " + blanks(1) + " 9 " + blanks(3) + " 10 Feld";
  std::string supports = " ^" + blanks(3) + "^";
  for (int i = 2; i <= 10; ++i) supports += blanks(4) + "^";
  std::string numbers = " 1 " + blanks(1) + " 2 ";
  for (const char* i : {" 3 ", " 4 ", " 5 ", " 6 ", " 7 ", " 8 ", " 9 ", " 10 "}) {
    numbers += blanks(2) + i;
  }
  numbers += blanks(1) + " 11 Stuetze";
  const std::vector<std::string> sketch = {table[7], table[8], table[9], table[10]};
  EXPECT_EQ(sketch, (std::vector<std::string>{spans, " " + std::string(50, '=') + " ",
                                              supports + " ", numbers}));
}

// Guards against envelopes of a system the analysis refused being used: a
// spacing near the 32-bit limit gives no finite forces, and the run ends
// through the refusal, on the spacing's line, with the result files removed.
TEST_F(slab_strips_death_test, unanalysable_strip_ends_the_run) {
  auto p = two_span_slab();
  number_typed_values(*p);
  p->building.axis_a1 = 3e38F;
  EXPECT_EXIT(
      {
        std::freopen("/dev/null", "r", stdin);
        std::freopen("screen.txt", "w", stdout);
        ::unsetenv("DISPLAY");
        start_console_display();
        open_file("ergebnis.003", file_mode::writing, result_channel);
        p->strip.strip_print = strip_tables_wanted;
        analyse_slab_strips(*p, building_floor::eg);
      },
      ::testing::ExitedWithCode(2), "");
  EXPECT_FALSE(std::filesystem::exists("ergebnis.003"));
  const std::string screen = read_bytes("screen.txt");
  EXPECT_TRUE(words_in_order(screen, {"Zeile 7 (Wert 1): Der Deckenstreifen in X-Richtung ist "
                                      "nicht berechenbar: die Steifigkeitsmatrix ist singulaer.",
                                      "Das Gebaeude wird nicht berechnet."}));
}

struct strip_fault_case {
  const char* name;
  float direction;  // 1 Y, 2 X
  building_floor floor;
  float a2;  // typed and designed, m
  float a3;
  beam_instability cause;
  const char* text;
};

void PrintTo(const strip_fault_case& c, std::ostream* os) { *os << c.name; }

class unanalysable_strip : public ::testing::TestWithParam<strip_fault_case> {};

// Lines as "KV_Decke.inp" holds them: value p on line 2p + 5 (A1 7, A2 11,
// A3 13, count 9, middle count 15, slab depths 43 / 47 / 51, finish and live
// EG 55 / 57, OG 63 / 65, DG 71 / 73, partitions 79).
TEST_P(unanalysable_strip, is_named_on_the_line_of_its_first_value) {
  const strip_fault_case& c = GetParam();
  building_program p;
  number_typed_values(p);
  p.typed_input[2].value = p.building.axis_a2 = c.a2;
  p.typed_input[3].value = p.building.axis_a3 = c.a3;
  p.strip.strip_direction = c.direction;
  p.beam_results.system_unstable = true;
  p.beam_results.unstable_cause = c.cause;
  p.beam_results.unstable_span = 2;
  EXPECT_EQ(fault_text(unanalysable_strip_fault(p, floor_slab_fields_of(c.floor))), c.text);
}

INSTANTIATE_TEST_SUITE_P(
    table, unanalysable_strip,
    ::testing::Values(
        strip_fault_case{"y_outer_and_middle_spans", 1, building_floor::eg, 6, 7.5F,
                         beam_instability::span_length_not_positive,
                         "Zeile 11 (Wert 3): Der Deckenstreifen in Y-Richtung ist nicht "
                         "berechenbar: Feld 2 hat keine positive Stuetzweite (mit den Werten der "
                         "Zeile 13)."},
        strip_fault_case{"y_outer_spans_only", 1, building_floor::eg, 6, 0,
                         beam_instability::singular_matrix,
                         "Zeile 11 (Wert 3): Der Deckenstreifen in Y-Richtung ist nicht "
                         "berechenbar: die Steifigkeitsmatrix ist singulaer."},
        strip_fault_case{"y_middle_spans_only", 1, building_floor::eg, 0, 7.5F,
                         beam_instability::mechanism,
                         "Zeile 13 (Wert 4): Der Deckenstreifen in Y-Richtung ist nicht "
                         "berechenbar: die Steifigkeitsmatrix ist singulaer."},
        strip_fault_case{"x_loads_of_eg", 2, building_floor::eg, 6, 7.5F,
                         beam_instability::non_finite_result,
                         "Zeile 7 (Wert 1): Der Deckenstreifen in X-Richtung ist nicht "
                         "berechenbar: die Lasten ergeben keine endlichen Schnittgroessen (mit "
                         "den Werten der Zeilen 55, 57 und 79)."},
        // The slab over DG carries no partitions.
        strip_fault_case{"y_loads_of_dg", 1, building_floor::dg, 6, 0,
                         beam_instability::non_finite_result,
                         "Zeile 11 (Wert 3): Der Deckenstreifen in Y-Richtung ist nicht "
                         "berechenbar: die Lasten ergeben keine endlichen Schnittgroessen (mit "
                         "den Werten der Zeilen 71 und 73)."},
        // The depth is at least the start depth from the largest field.
        strip_fault_case{"x_stiffness_of_og", 2, building_floor::og, 6, 7.5F,
                         beam_instability::stiffness_not_positive,
                         "Zeile 7 (Wert 1): Der Deckenstreifen in X-Richtung ist nicht "
                         "berechenbar: Feld 2 hat keine positive Biegesteifigkeit (mit den "
                         "Werten der Zeilen 11, 13 und 47)."},
        strip_fault_case{"y_stiffness_without_outer_spacing", 1, building_floor::eg, 0, 7.5F,
                         beam_instability::stiffness_not_positive,
                         "Zeile 7 (Wert 1): Der Deckenstreifen in Y-Richtung ist nicht "
                         "berechenbar: Feld 2 hat keine positive Biegesteifigkeit (mit den "
                         "Werten der Zeilen 13 und 43)."},
        strip_fault_case{"y_span_count", 1, building_floor::eg, 6, 7.5F,
                         beam_instability::invalid_span_count,
                         "Zeile 15 (Wert 5): Der Deckenstreifen in Y-Richtung ist nicht "
                         "berechenbar: erlaubt sind 1 bis 10 Felder."}));

}  // namespace
