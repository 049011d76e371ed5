#include "live_load_pattern_table.h"

#include <gtest/gtest.h>

namespace {

// The patterns as the rule of the loading arrangement states them: for the
// pair of neighbouring spans s, s+1 either both loaded and every second span
// beyond them (the largest support moment over the pair's common support),
// or both empty and every second span beyond loaded (the least span moments).
int expected_entry(int load_case, int span) {
  if (load_case == 1) return span % 2 == 1 ? 1 : 0;
  if (load_case == 2) return span % 2 == 0 ? 1 : 0;
  // Cases of the pair s: loaded 3, 4, 7, 9, ..., 19; empty 5, 6, 8, 10, ..., 20.
  int s = 0;
  bool pair_loaded = false;
  if (load_case == 3 || load_case == 4) {
    s = load_case - 2;
    pair_loaded = true;
  } else if (load_case == 5 || load_case == 6) {
    s = load_case - 4;
  } else {
    s = (load_case - 1) / 2;
    pair_loaded = load_case % 2 == 1;
  }
  if (span == s || span == s + 1) return pair_loaded ? 1 : 0;
  const int distance = span < s ? s - span : span - (s + 1);
  const bool even_distance = distance % 2 == 0;
  return even_distance == pair_loaded ? 1 : 0;
}

TEST(live_load_pattern_table, follows_the_rule_of_the_loading_arrangement) {
  for (int j = 1; j <= 20; ++j) {
    for (int i = 1; i <= 10; ++i) {
      EXPECT_EQ(live_load_pattern(j, i), expected_entry(j, i)) << "case " << j << ", span " << i;
    }
  }
}

TEST(live_load_pattern_table, rows_of_the_table) {
  EXPECT_EQ(live_load_pattern_table[0], (live_load_pattern_row{1, 0, 1, 0, 1, 0, 1, 0, 1, 0}));
  EXPECT_EQ(live_load_pattern_table[3], (live_load_pattern_row{0, 1, 1, 0, 1, 0, 1, 0, 1, 0}));
  EXPECT_EQ(live_load_pattern_table[19], (live_load_pattern_row{0, 1, 0, 1, 0, 1, 0, 1, 0, 0}));
}

TEST(live_load_pattern_table, a_beam_of_n_spans_uses_2n_cases_but_3_for_two_spans) {
  // One span: live load on and off. Two spans: span 1, span 2, both.
  EXPECT_EQ(live_load_case_count(1), 2);
  EXPECT_EQ(live_load_case_count(2), 3);
  EXPECT_EQ(live_load_case_count(3), 6);
  EXPECT_EQ(live_load_case_count(10), 20);
}

}  // namespace
