#include "bar_mat_table.h"

namespace {

struct bar_mat_row {
  double threshold;  // cm2/m; compared as its 32-bit value, the need must be greater
  const char* text;
};

// Each threshold lies just below the area of the layout before it, so a
// need that passes it takes the next layout; tested in this order, the
// last passed wins.
constexpr char first_mat[] = "  o6/15 = 1.88 cm2/m";
constexpr bar_mat_row bar_mat_rows[] = {
    {1.8, "  o8/15 = 3.35 cm2/m"},  {3.3, "  o8/10 = 5.03 cm2/m"},  {5.0, " o10/10 = 7.85 cm2/m"},
    {7.8, " o12/10 = 11.3 cm2/m"},  {11.0, " o14/10 = 15.4 cm2/m"}, {15.0, " o16/10 = 20.1 cm2/m"},
    {20.0, " o20/10 = 31.4 cm2/m"}, {31.0, " Manuell waehlen !  "},
};

}  // namespace

std::string bar_mat_table(float bar_mat_need) {
  std::string text = first_mat;
  for (const bar_mat_row& row : bar_mat_rows) {
    if (bar_mat_need > static_cast<float>(row.threshold)) text = row.text;
  }
  return text;
}
