// The tie-loop search: candidates of n loops of ds mm (two legs, area
// 2n pi/4 (ds/10)^2) enumerated by count, then diameter, in the window
// [As, 2 As] at the top and [As, 5 As] at the bottom; from the third
// accepted candidate on 2 x (4 or 7) x ds/10 + 8 <= KB and n <= (h - 8)/2.
#include "tie_loop_search.h"

#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <string>
#include <vector>

#include "corbel_program.h"
#include "runtime_error.h"

namespace {

corbel_program searched(float as_tension, float tie_steel, float as_compression, float kb,
                        float h) {
  corbel_program p;
  p.section.rect_as_tension = as_tension;
  p.statics.tie_steel_required = tie_steel;
  p.section.rect_as_compression = as_compression;
  p.input.corbel_width_kb = kb;
  p.statics.corbel_depth_h = h;
  tie_loop_search(p);
  return p;
}

std::string candidate(int n, int ds, const char* area) {
  // GCC 12: a character before a text, not a literal (cmake/gcc12_work_arounds.md).
  return ' ' + std::to_string(n) + " Schlaufe(n) o " + std::to_string(ds) + ", n=2, = " + area +
         " cm2";
}

// The accepted candidates of a list: the entries up to the first empty one.
std::vector<std::string> accepted(const std::array<std::string, loop_text_entries>& texts) {
  std::vector<std::string> list;
  for (const std::string& text : texts) {
    if (text.empty()) break;
    list.push_back(text);
  }
  return list;
}

TEST(loop_candidate, area_and_text_cut_to_five_characters) {
  EXPECT_FLOAT_EQ(loop_area(1, 6), 0.5654867f);  // 2 x 0.7854 x 0.36
  EXPECT_FLOAT_EQ(loop_area(2, 28), 24.63009f);  // 4 x 0.7854 x 7.84
  EXPECT_FLOAT_EQ(loop_area(8, 28), 98.52035f);  // the largest candidate
  EXPECT_EQ(loop_candidate_text(2, 14, loop_area(2, 14)), candidate(2, 14, "6.15"));  // 6.157522
  EXPECT_EQ(loop_candidate_text(1, 14, loop_area(1, 14)), candidate(1, 14, "3.07"));  // 3.078761
  EXPECT_EQ(loop_candidate_text(1, 6, loop_area(1, 6)), candidate(1, 6, ".565"));     // .5654867
  EXPECT_EQ(loop_candidate_text(1, 28, loop_area(1, 28)), candidate(1, 28, "12.3"));  // 12.31504
}

TEST(tie_loop_search, five_square_centimetres_in_a_corbel_30_wide_40_deep) {
  // Top window [5, 10]; KB 30 rejects 20 mm and more from the third
  // candidate on (2 x 7 x 2 + 8 = 36), h 40 allows 16 loops.
  const corbel_program p = searched(5.0f, 2.0f, 0, 30, 40);
  const std::vector<std::string> top = {
      candidate(1, 20, "6.28"), candidate(1, 25, "9.81"), candidate(2, 14, "6.15"),
      candidate(2, 16, "8.04"), candidate(3, 12, "6.78"), candidate(3, 14, "9.23"),
      candidate(4, 10, "6.28"), candidate(4, 12, "9.04"), candidate(5, 8, "5.02"),
      candidate(5, 10, "7.85"), candidate(6, 8, "6.03"),  candidate(6, 10, "9.42"),
      candidate(7, 8, "7.03"),  candidate(8, 8, "8.04")};
  EXPECT_EQ(accepted(p.loops.top_loop_texts), top);
  // The CAD file gets the chosen loops, the first candidate (1 x 20), not
  // the second (1 x 25, which would need 2 x 7 x 2.5 + 8 = 43 > KB).
  EXPECT_EQ(p.loops.top_loop_n, 1);
  EXPECT_EQ(p.loops.top_loop_ds, 20);
  EXPECT_EQ(p.loops.top_loop_choice_1, top[0]);
  EXPECT_EQ(p.loops.top_loop_choice_4, top[3]);
  // Bottom: 0.25 x 5 = 1.25, window [1.25, 6.25].
  EXPECT_EQ(p.loops.bottom_steel_required, 1.25f);
  const std::vector<std::string> bottom = {candidate(1, 10, "1.57"), candidate(1, 12, "2.26"),
                                           candidate(1, 14, "3.07"), candidate(1, 16, "4.02"),
                                           candidate(2, 8, "2.01"),  candidate(2, 10, "3.14"),
                                           candidate(2, 12, "4.52"), candidate(2, 14, "6.15")};
  EXPECT_EQ(accepted(p.loops.bottom_loop_texts), bottom);
  EXPECT_EQ(p.loops.bottom_loop_n, 1);
  EXPECT_EQ(p.loops.bottom_loop_ds, 10);
  EXPECT_EQ(p.loops.loop_candidate_count, 8);  // of the bottom search
  // A run-time error from here on names the bottom search.
  EXPECT_EQ(runtime_errors().last_label_number, 10110);
}

struct search_case {
  const char* name;
  float as_tension, tie_steel, as_compression, kb, h;
  float loop_steel, bottom_steel;
  std::vector<std::string> top, bottom;
  float top_n, top_ds, bottom_n, bottom_ds;
};

void PrintTo(const search_case& c, std::ostream* os) { *os << c.name; }

class tie_loop_search_cases : public ::testing::TestWithParam<search_case> {};

TEST_P(tie_loop_search_cases, give_the_hand_enumerated_lists) {
  const search_case& c = GetParam();
  const corbel_program p = searched(c.as_tension, c.tie_steel, c.as_compression, c.kb, c.h);
  EXPECT_EQ(p.loops.loop_steel_required, c.loop_steel);
  EXPECT_EQ(p.loops.bottom_steel_required, c.bottom_steel);
  EXPECT_EQ(accepted(p.loops.top_loop_texts), c.top);
  EXPECT_EQ(accepted(p.loops.bottom_loop_texts), c.bottom);
  EXPECT_EQ(p.loops.top_loop_n, c.top_n);
  EXPECT_EQ(p.loops.top_loop_ds, c.top_ds);
  EXPECT_EQ(p.loops.bottom_loop_n, c.bottom_n);
  EXPECT_EQ(p.loops.bottom_loop_ds, c.bottom_ds);
}

const std::string manual = "Bitte manuell Bewehrung waehlen !";

// Bottom loops for 1.0 cm2 in a corbel 20 wide (window [1, 5]): 1 x 16
// is left out from the third candidate on (20.8 > 20), 2 x 14 (6.16) is
// too much.
const std::vector<std::string> bottom_for_1_in_kb_20 = {
    candidate(1, 8, "1.00"),  candidate(1, 10, "1.57"), candidate(1, 12, "2.26"),
    candidate(1, 14, "3.07"), candidate(2, 6, "1.13"),  candidate(2, 8, "2.01"),
    candidate(2, 10, "3.14"), candidate(2, 12, "4.52")};

// Window [10, 20] in a corbel 40 deep: 1 x 25 (9.82) is too little, 2 x 25
// (43 > KB) and 3 x 20 (36) must fit the width from the third candidate on.
std::vector<std::string> top_for_10(bool with_3_x_20) {
  std::vector<std::string> top = {
      candidate(1, 28, "12.3"), candidate(2, 20, "12.5"), candidate(3, 16, "12.0"),
      candidate(4, 14, "12.3"), candidate(4, 16, "16.0"), candidate(5, 12, "11.3"),
      candidate(5, 14, "15.3"), candidate(6, 12, "13.5"), candidate(6, 14, "18.4"),
      candidate(7, 10, "10.9"), candidate(7, 12, "15.8"), candidate(8, 10, "12.5"),
      candidate(8, 12, "18.0")};
  if (with_3_x_20) top.insert(top.begin() + 3, candidate(3, 20, "18.8"));
  return top;
}

// Bottom window [2.5, 12.5]: 1 x 20 from the third candidate on only in a
// width of 36; 2 x 20 (12.57) is too much.
std::vector<std::string> bottom_for_2_5(bool with_1_x_20) {
  std::vector<std::string> bottom = {candidate(1, 14, "3.07"), candidate(1, 16, "4.02"),
                                     candidate(2, 10, "3.14"), candidate(2, 12, "4.52"),
                                     candidate(2, 14, "6.15"), candidate(2, 16, "8.04")};
  if (with_1_x_20) bottom.insert(bottom.begin() + 2, candidate(1, 20, "6.28"));
  return bottom;
}

INSTANTIATE_TEST_SUITE_P(
    cases, tie_loop_search_cases,
    ::testing::Values(
        // 0.4 raised to 1.0: window [1, 2]; KB 20, h 25 (n <= 8.5): 1 x 8
        // (1.005), 1 x 10 (1.571), 2 x 6 (1.131, 12.8 <= 20), 3 x 6 (1.696).
        // Bottom 0.25 raised to 1.0.
        search_case{"raised to 1.0",
                    0.4f,
                    0.4f,
                    0,
                    20,
                    25,
                    1,
                    1,
                    {candidate(1, 8, "1.00"), candidate(1, 10, "1.57"), candidate(2, 6, "1.13"),
                     candidate(3, 6, "1.69")},
                    bottom_for_1_in_kb_20,
                    1,
                    8,
                    1,
                    8},
        // 120 is above 8 x 28 mm (98.52), the bottom's 30 above 2 x 28 mm
        // (24.63): no candidate, the proposal asks for a manual choice.
        search_case{
            "120 cm2: nothing fits", 120, 0, 0, 30, 40, 120, 30, {manual}, {manual}, 0, 0, 0, 0},
        // The tie steel 4 is larger than AS 2 = 2: window [4, 8]; KB 20
        // leaves 16 mm and more out from the third candidate on (20.8).
        // The compression steel 3.0 decides the bottom: window [3, 15], 1 x
        // 20 out (36 > 20).
        search_case{"compression steel 3.0",
                    2,
                    4,
                    3.0f,
                    20,
                    40,
                    4,
                    3,
                    {candidate(1, 16, "4.02"), candidate(1, 20, "6.28"), candidate(2, 12, "4.52"),
                     candidate(2, 14, "6.15"), candidate(3, 10, "4.71"), candidate(3, 12, "6.78"),
                     candidate(4, 8, "4.02"), candidate(4, 10, "6.28"), candidate(5, 8, "5.02"),
                     candidate(5, 10, "7.85"), candidate(6, 8, "6.03"), candidate(7, 8, "7.03"),
                     candidate(8, 6, "4.52")},
                    {candidate(1, 14, "3.07"), candidate(1, 16, "4.02"), candidate(2, 10, "3.14"),
                     candidate(2, 12, "4.52"), candidate(2, 14, "6.15")},
                    1,
                    16,
                    1,
                    14},
        // KB 35: 3 x 20 out (2 x 7 x 2.0 + 8 = 36), 16 mm in (20.8).
        search_case{"KB 35: 20 mm out, 16 mm in", 10, 0, 0, 35, 40, 10, 2.5f, top_for_10(false),
                    bottom_for_2_5(false), 1, 28, 1, 14},
        // KB 36 = 36: 3 x 20 and 1 x 20 pass at equality.
        search_case{"KB 36: 20 mm at equality", 10, 0, 0, 36, 40, 10, 2.5f, top_for_10(true),
                    bottom_for_2_5(true), 1, 28, 1, 14},
        // h 14: n <= (14 - 8) / 2 = 3 passes at equality; h 13.9 (2.95)
        // leaves 3 x 6 out.
        search_case{"h 14: three loops at equality",
                    1,
                    0,
                    0,
                    20,
                    14,
                    1,
                    1,
                    {candidate(1, 8, "1.00"), candidate(1, 10, "1.57"), candidate(2, 6, "1.13"),
                     candidate(3, 6, "1.69")},
                    bottom_for_1_in_kb_20,
                    1,
                    8,
                    1,
                    8},
        search_case{"h 13.9: three loops too many",
                    1,
                    0,
                    0,
                    20,
                    13.9f,
                    1,
                    1,
                    {candidate(1, 8, "1.00"), candidate(1, 10, "1.57"), candidate(2, 6, "1.13")},
                    bottom_for_1_in_kb_20,
                    1,
                    8,
                    1,
                    8}));

TEST(tie_loop_search, window_ends_are_accepted) {
  // Lower end: one loop of 16 mm for exactly its own area. Upper end: one
  // loop of 14 mm for half its area (window [1.54, 3.08], after 1 x 10 and
  // 1 x 12).
  const corbel_program lower = searched(loop_area(1, 16), 0, 0, 30, 40);
  EXPECT_EQ(lower.loops.top_loop_texts[0], candidate(1, 16, "4.02"));
  const corbel_program upper = searched(loop_area(1, 14) / 2, 0, 0, 30, 40);
  EXPECT_EQ(upper.loops.top_loop_texts[2], candidate(1, 14, "3.07"));
}

}  // namespace
