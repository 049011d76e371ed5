// The canopy's threshold and catalogue tables (sheet choice, bracing
// diagonal, tension rod, flat bars) are all read the same way: the start
// row stands first, then every row is tried in the table's order and each
// one that holds overwrites the result, so the last holding row wins.
#pragma once

template <typename Rows, typename Row, typename Holds>
const Row& last_holding_row(const Rows& rows, const Row& start, Holds holds) {
  const Row* result = &start;
  for (const Row& row : rows) {
    if (holds(row)) result = &row;
  }
  return *result;
}
