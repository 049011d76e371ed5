// Live-load patterns of a continuous beam of up to ten spans.
//
// Row j is load case j, column i span i (both from 1 in the accessor): 1
// where the live loads of the span act in that case. Cases 1 and 2 load the
// odd and the even spans; for each pair of neighbouring spans s, s+1 one case
// loads both and every second span beyond them (cases 3, 4, 7, 9, ..., 19 for
// s = 1 to 9, the largest support moment) and one leaves both empty and loads
// every second span beyond them (cases 5, 6, 8, 10, ..., 20, the smallest
// span moments). A beam of n spans uses the first 2n rows, 3 for two spans.
#pragma once

#include <array>
#include <cstdint>

#include "beam_model.h"

inline constexpr int live_load_pattern_rows = 2 * max_beam_spans;

using live_load_pattern_row = std::array<std::uint8_t, max_beam_spans>;

extern const std::array<live_load_pattern_row, live_load_pattern_rows> live_load_pattern_table;

// Entry of load case j (1 to 20) and span i (1 to 10): 1 or 0.
inline int live_load_pattern(int load_case, int span) {
  return live_load_pattern_table[load_case - 1][span - 1];
}

// Number of load cases of a beam of n spans: 2n, but 3 for two spans.
inline int live_load_case_count(int spans) { return spans == 2 ? 3 : 2 * spans; }
