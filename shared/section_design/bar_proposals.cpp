#include "bar_proposals.h"

#include <array>
#include <string>
#include <utility>

#include "console_screen.h"
#include "number_text.h"
#include "section_geometry.h"

namespace {

using real = long double;

float single(real value) { return static_cast<float>(value); }

// Bar diameters in mm, tried from the thickest down.
constexpr std::array<int, 9> bar_diameters = {28, 25, 20, 16, 14, 12, 10, 8, 6};

constexpr int fewest_bars = 2;
constexpr int most_bars = 99;
constexpr int candidate_limit = 12;  // candidates collected; the first six are kept

// Least number of tension bars for a web width (cm), so that the bars are
// spread over the width: the first row whose width bound the web does not
// exceed; wider webs take five.
struct minimum_count_row {
  double width_at_most;  // cm
  int bars;
};
constexpr minimum_count_row minimum_count_table[] = {{15, 2}, {20, 3}, {25, 4}};
constexpr int minimum_count_wide = 5;

int minimum_tension_bars(float width) {
  for (const minimum_count_row& row : minimum_count_table) {
    if (width <= row.width_at_most) return row.bars;
  }
  return minimum_count_wide;
}

// Smallest area a proposal is sized for: two bars of 6 mm.
constexpr double smallest_proposal_area = 0.56;  // cm2

// Area of n bars of ds mm in cm2, a 32-bit value.
float bar_area(int count, int diameter, float pi_value) {
  const real ds_cm = static_cast<real>(diameter) / 10;
  return single(static_cast<real>(count) * (ds_cm * ds_cm) * pi_value / 4);
}

// "<n> Eisen o<ds> =<area> cm2": number texts of the count and the
// diameter, the first five characters of the area's number text.
std::string bar_choice_text(int count, int diameter, float area) {
  return number_text(static_cast<float>(count)) + " Eisen o" +
         number_text(static_cast<float>(diameter)) + " =" + number_text(area).substr(0, 5) + " cm2";
}

// Working list of candidates, places 1 to 12; places 1 to 6 become the choices.
struct candidate_list {
  std::array<std::string, candidate_limit + 1> place{};
  int count = 0;

  void add(std::string text) { place[static_cast<std::size_t>(++count)] = std::move(text); }
  bool full() const { return count >= candidate_limit; }
  void copy_first_six(bar_choice_texts& choices) const {
    for (int i = 0; i < bar_choice_count; ++i) {
      choices[static_cast<std::size_t>(i)] = place[static_cast<std::size_t>(i + 1)];
    }
  }
};

}  // namespace

void propose_tension_bars(section_design_data& section) {
  clear_screen();
  // 0.14 % of the gross area in cm2, halved: 0.07 %, at least 1 cm2.
  section.as_min = single(static_cast<real>(section.sec_ac) * 100 * 100 * 0.14 / 100);
  section.as_min = single(static_cast<real>(section.as_min) / 2);
  if (section.as_min < 1) section.as_min = 1;
  section.as_need_tension =
      section.as2_required > section.as_min ? section.as2_required : section.as_min;

  candidate_list list;
  const int least = minimum_tension_bars(section.b_effective);
  for (int n = fewest_bars; n <= most_bars && !list.full(); ++n) {
    if (n < least) continue;
    for (const int ds : bar_diameters) {
      const float area = bar_area(n, ds, section.pi_value);
      if (section.as_need_tension < smallest_proposal_area) {
        section.as_need_tension = static_cast<float>(smallest_proposal_area);
      }
      if (section.as_need_tension <= area &&
          area <= 1.5 * static_cast<real>(section.as_need_tension)) {
        list.add(bar_choice_text(n, ds, area));
      }
      if (list.full()) break;
    }
  }
  list.copy_first_six(section.tension_choices);
}

void propose_compression_bars(section_design_data& section) {
  clear_screen();
  if (section.as1_required > section.as_min) {
    section.as_need_compression = section.as1_required;
  } else {
    // A fifth of the tension side as constructive top steel, at least as_min.
    section.as_need_compression =
        single(0.2 * static_cast<real>(section.as_need_tension) - section.as_min);
    if (section.as_need_compression < section.as_min) section.as_need_compression = section.as_min;
  }

  candidate_list list;
  for (int n = fewest_bars; n <= most_bars && !list.full(); ++n) {
    for (const int ds : bar_diameters) {
      const float area = bar_area(n, ds, section.pi_value);
      if (section.as_need_compression < smallest_proposal_area) {
        section.as_need_compression = static_cast<float>(smallest_proposal_area);
      }
      const float upper = single(1.9 * static_cast<real>(section.as_need_compression));
      if (section.as_need_compression <= area && area <= upper) {
        list.add(bar_choice_text(n, ds, area));
      }
      if (list.full()) break;
    }
  }
  list.copy_first_six(section.compression_choices);
}
