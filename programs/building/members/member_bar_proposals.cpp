/*
 * Turns required steel areas into the bar and stirrup proposals of the listing. The column and
 * wall functions each compute the diameter a given number of bars needs and look up a stock size,
 * and leave out a variant that no size covers. bar_text_is_empty recognises the result when no
 * variant was left. Stirrups are found by stepwise search, and stirrup_text_for formats the layout
 * that search returns.
 */
#include "member_bar_proposals.h"

#include <array>
#include <cmath>

#include "arithmetic.h"
#include "building_arithmetic.h"
#include "building_listing.h"
#include "number_text.h"

namespace {

// Diameters (mm) of the column bars; 99 when none is large enough.
constexpr std::array<float, 8> column_bar_diameters = {12, 14, 16, 20, 25, 28, 32, 40};
constexpr float no_column_bar = 99;
constexpr int column_bar_entries = 3;

// Wall bars: the diameter text falls through these while the needed
// diameter is below each; "999" when it is 40 mm or more.
constexpr std::array<float, 10> wall_bar_diameters = {40, 32, 28, 25, 20, 16, 14, 12, 10, 8};

// Wall bar spacings: bars per metre and the text after the diameter.
struct wall_spacing {
  double bars_per_m;
  const char* text;
};
constexpr std::array<wall_spacing, 3> wall_spacings = {
    {{4, "/25 |"}, {6.6667, "/15 |"}, {10, "/10 cm"}}};

constexpr float member_stirrup_max_diameter = 40;  // mm

constexpr const char* wall_bar_text_start = " beidseitig";

}  // namespace

std::string column_bar_text(float as_one_side) {
  std::string text;
  float last_taken = 0;
  int entries = 0;
  // The steel of both sides is shared by n bars. For 10 cm2 per side, 4, 8 and 12 bars need 5, 2.5
  // and 1.67 cm2 each, which leads to 28, 20 and 16 mm and fills the three entries.
  for (int n = 4; n <= 40 && entries < column_bar_entries; n += 4) {
    const float bar_area = stored(2 * wide(as_one_side) / n);
    // Rounds up to whole millimetres but forgives an excess below 0.1 mm: 25.23 becomes 26, while
    // 25.05 becomes 25.
    const float needed =
        stored(integer_part(checked_sqrt(wide(bar_area) * 4 / 3.1415927) * 10 + 0.9));
    float chosen = no_column_bar;
    for (const float diameter : column_bar_diameters) {
      if (needed <= diameter) {
        chosen = diameter;
        break;
      }
    }
    // A further count with the same diameter would only add bars, so it is skipped without using
    // up an entry.
    if (chosen == no_column_bar || chosen == last_taken) continue;
    text += number_text(static_cast<float>(n)) + "o" + digits_of(chosen) + "mm |";
    last_taken = chosen;
    ++entries;
  }
  return text;
}

std::string wall_bar_text(float as_one_side, float h_m, float pi_value) {
  const float per_m_and_face = stored(wide(as_one_side) * 2.4 / 2 / h_m);
  std::string text = wall_bar_text_start;
  for (const wall_spacing& spacing : wall_spacings) {
    const float bar_area = stored(wide(per_m_and_face) / spacing.bars_per_m);
    const float needed = stored(checked_sqrt(wide(bar_area) * 4 / pi_value) * 10);
    std::string diameter = "999";
    for (const float candidate : wall_bar_diameters) {
      // The list falls, so the last match is the smallest diameter above the need: 12.4 mm gives
      // 14. The order of the list must be kept. The comparison is strict, so exactly 12 also gives
      // 14.
      if (needed < candidate) diameter = digits_of(candidate);
    }
    // Drops the spacing when no bar is large enough, which keeps "999" out of the text.
    if (needed < 40) text += " o" + diameter + spacing.text;
  }
  return text;
}

bool bar_text_is_empty(const std::string& text) {
  return text.empty() || text == wall_bar_text_start;
}

stirrup_layout choose_member_stirrups(float required, float start_diameter, float start_spacing) {
  stirrup_layout s;
  // Returns with found still unset. Such a spacing would make the division and the stepping below
  // meaningless.
  if (!std::isfinite(start_spacing) || start_spacing <= 0) return s;
  float ds = start_diameter;
  float e = start_spacing;
  for (;;) {
    // Area of two legs per metre, in cm2: 8 mm at 20 cm gives 5.03. If 6 is required, the spacing
    // shrinks in steps of 0.1 to about 16.7 cm.
    const long double provided =
        (wide(ds) / 10) * (wide(ds) / 10) * 3.1415927 / 4 * (2 * 100 / wide(e));
    if (!(required > provided)) break;
    if (e > 10) {
      e = stored(wide(e) - 0.1);
      continue;
    }
    // Once the spacing is down to 10 cm the next diameter starts again from the widest spacing. 18
    // mm is passed over in favour of 20, and beyond 40 mm the search ends without a result.
    ds = stored(wide(ds) + 2);
    if (ds > 16 && ds < 20) ds = 20;
    if (ds > member_stirrup_max_diameter) return s;
    e = start_spacing;
  }
  s.found = true;
  s.diameter = ds;
  s.spacing = e;
  return s;
}

std::string stirrup_text_for(const stirrup_layout& stirrups, bool wall, float b, float d,
                             float spacing_cap) {
  const std::string ds = digits_of(stirrups.diameter);
  // Cutting to whole centimetres never shows a wider spacing than the one computed: 16.7 becomes
  // 16.
  const float spacing = stored(integer_part(stirrups.spacing));
  if (wall) {
    // Four legs in place of two allow twice the spacing, limited by the cap: 16.7 gives 33, or 30
    // with a cap of 30.
    const long double double_spacing = 2 * wide(stirrups.spacing);
    const float shown = double_spacing > spacing_cap ? stored(integer_part(spacing_cap))
                                                     : stored(integer_part(double_spacing));
    return "4-schnittig Bueg. o" + ds + "/" + number_text(shown);
  }
  if (d > 45 || b > 45) return "Bueg. o" + ds + "/" + number_text(spacing) + " + Zw.-Bueg.";
  return "Buegel o" + ds + "mm, alle" + number_text(spacing) + "cm";
}
