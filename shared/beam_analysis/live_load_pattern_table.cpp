#include "live_load_pattern_table.h"

// Columns: spans 1 to 10.
const std::array<live_load_pattern_row, live_load_pattern_rows> live_load_pattern_table = {{
    {1, 0, 1, 0, 1, 0, 1, 0, 1, 0},  // case 1: odd spans
    {0, 1, 0, 1, 0, 1, 0, 1, 0, 1},  // case 2: even spans
    {1, 1, 0, 1, 0, 1, 0, 1, 0, 1},  // case 3: spans 1, 2 loaded
    {0, 1, 1, 0, 1, 0, 1, 0, 1, 0},  // case 4: spans 2, 3 loaded
    {0, 0, 1, 0, 1, 0, 1, 0, 1, 0},  // case 5: spans 1, 2 empty
    {1, 0, 0, 1, 0, 1, 0, 1, 0, 1},  // case 6: spans 2, 3 empty
    {1, 0, 1, 1, 0, 1, 0, 1, 0, 1},  // case 7: spans 3, 4 loaded
    {0, 1, 0, 0, 1, 0, 1, 0, 1, 0},  // case 8: spans 3, 4 empty
    {0, 1, 0, 1, 1, 0, 1, 0, 1, 0},  // case 9: spans 4, 5 loaded
    {1, 0, 1, 0, 0, 1, 0, 1, 0, 1},  // case 10: spans 4, 5 empty
    {1, 0, 1, 0, 1, 1, 0, 1, 0, 1},  // case 11: spans 5, 6 loaded
    {0, 1, 0, 1, 0, 0, 1, 0, 1, 0},  // case 12: spans 5, 6 empty
    {0, 1, 0, 1, 0, 1, 1, 0, 1, 0},  // case 13: spans 6, 7 loaded
    {1, 0, 1, 0, 1, 0, 0, 1, 0, 1},  // case 14: spans 6, 7 empty
    {1, 0, 1, 0, 1, 0, 1, 1, 0, 1},  // case 15: spans 7, 8 loaded
    {0, 1, 0, 1, 0, 1, 0, 0, 1, 0},  // case 16: spans 7, 8 empty
    {0, 1, 0, 1, 0, 1, 0, 1, 1, 0},  // case 17: spans 8, 9 loaded
    {1, 0, 1, 0, 1, 0, 1, 0, 0, 1},  // case 18: spans 8, 9 empty
    {1, 0, 1, 0, 1, 0, 1, 0, 1, 1},  // case 19: spans 9, 10 loaded
    {0, 1, 0, 1, 0, 1, 0, 1, 0, 0},  // case 20: spans 9, 10 empty
}};
