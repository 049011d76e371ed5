/*
 * Maps a required steel area to a ready-made bar arrangement by scanning a constant table from its
 * largest to its smallest area. Both lookups share that scan and differ only in the table they
 * pass. The returned pointer refers to a row in static storage, so callers never free it.
 */
#include "bar_proposals.h"

namespace {

// The areas are 32-bit constants.
constexpr float stored(double value) { return static_cast<float>(value); }

}  // namespace

const bar_proposal_row loop_proposal_rows[loop_proposal_row_count] = {
    {stored(48.24), "6 Schlaufen o16 4-schnittig", 52, 6, 16, 4},
    {stored(32.16), "4 Schlaufen o16 4-schnittig", 52, 4, 16, 4},
    {stored(16.08), "2 Schlaufen o16 4-schnittig", 52, 2, 16, 4},
    {stored(12.32), "2 Schlaufen o14 4-schnittig", 45, 2, 14, 4},
    {stored(8.04), "2 Schlaufen o16 2-schnittig", 52, 2, 16, 2},
    {stored(6.16), "2 Schlaufen o14 2-schnittig", 45, 2, 14, 2},
    {stored(4.52), "2 Schlaufen o12 2-schnittig", 39, 2, 12, 2},
    {stored(3.14), "2 Schlaufen o10 2-schnittig", 32, 2, 10, 2},
};

// The number after the slash stands only in the text; no field carries it.
const bar_proposal_row stirrup_proposal_rows[stirrup_proposal_row_count] = {
    {stored(40.2), "5 Buegel o16/8 4-schnittig", 0, 5, 16, 4},
    {stored(30.8), "5 Buegel o14/7 4-schnittig", 0, 5, 14, 4},
    {stored(22.6), "5 Buegel o12/6 4-schnittig", 0, 5, 12, 4},
    {stored(15.39), "5 Buegel o14/7 2-schnittig", 0, 5, 14, 2},
    {stored(11.31), "5 Buegel o12/6 2-schnittig", 0, 5, 12, 2},
    {stored(7.85), "5 Buegel o10/6 2-schnittig", 0, 5, 10, 2},
    {stored(5.03), "5 Buegel o8/5 2-schnittig", 0, 5, 8, 2},
};

namespace {

// The areas are 32-bit constants compared with the 32-bit required area:
// an area equal to a row's does not take that row.
template <std::size_t n>
const bar_proposal_row* last_row_below(float required_area, const bar_proposal_row (&rows)[n]) {
  const bar_proposal_row* chosen = nullptr;
  for (const bar_proposal_row& row : rows) {
    // No early exit: a later match is a smaller area, so the tightest fit remains as long as the
    // rows descend. A loop area of 10 matches 48.24 down to 12.32 and keeps 12.32; 0 ends at the
    // last row.
    if (required_area < row.area_below) chosen = &row;
  }
  return chosen;
}

}  // namespace

const bar_proposal_row* loop_proposal_for(float loop_area) {
  return last_row_below(loop_area, loop_proposal_rows);
}

const bar_proposal_row* stirrup_proposal_for(float stirrup_area) {
  return last_row_below(stirrup_area, stirrup_proposal_rows);
}
