#include "tie_loop_search.h"

#include <array>

#include "corbel_arithmetic.h"
#include "number_text.h"
#include "runtime_error.h"

namespace {

// Bar diameters tried, in this order (mm); 18, 22, 24 and 27 are not used.
constexpr std::array<float, 9> loop_diameters = {6, 8, 10, 12, 14, 16, 20, 25, 28};

// The two searches differ in the most loops and the width of the window.
struct loop_search_kind {
  int most_loops;
  double window_factor;  // accepted up to this multiple of the required area
};
constexpr loop_search_kind top_loops = {8, 2};
constexpr loop_search_kind bottom_loops = {2, 5};

constexpr double top_search_label = 10100;
constexpr double bottom_search_label = 10110;

// The loops bend around a mandrel of 4 ds (7 ds from 20 mm on) and keep
// 4 cm cover on each side; each loop needs 2 cm of depth besides 8 cm.
bool loops_fit(int n, float ds, float kb, float h) {
  const real bend_factor = ds < 20 ? 4 : 7;
  const bool too_wide = 2 * bend_factor * (static_cast<real>(ds) / 10) + 8 > kb;
  const bool too_high = n > (static_cast<real>(h) - 8) / 2;
  return !too_wide && !too_high;
}

struct loop_list {
  std::array<std::string, loop_text_entries>& texts;
  float& kept_n;
  float& kept_ds;
};

// Fills the list in the order of the enumeration and returns the count of
// accepted candidates. `required` is raised to 1 cm2 first.
float search_loops(float& required, const loop_search_kind& kind, float kb, float h,
                   loop_list list) {
  if (required < 1) required = 1;
  const real upper = kind.window_factor * static_cast<real>(required);
  list.texts.fill("");
  int count = 0;
  for (int n = 1; n <= kind.most_loops; ++n) {
    for (const float ds : loop_diameters) {
      const float area = loop_area(static_cast<float>(n), ds);
      if (area < required || area > upper) continue;
      if (count > 1 && !loops_fit(n, ds, kb, h)) continue;
      list.texts[static_cast<std::size_t>(count)] =
          loop_candidate_text(static_cast<float>(n), ds, area);
      ++count;
      // The CAD file takes the loops the proposal lists as chosen: the first.
      if (count == 1) {
        list.kept_n = static_cast<float>(n);
        list.kept_ds = ds;
      }
    }
  }
  // Without a candidate the proposal must not read as if nothing were needed.
  if (count == 0) list.texts[0] = manual_choice_text;
  return static_cast<float>(count);
}

// The proposal shows the first four entries of a list.
void take_choices(const std::array<std::string, loop_text_entries>& texts, std::string& choice_1,
                  std::string& choice_2, std::string& choice_3, std::string& choice_4) {
  choice_1 = texts[0];
  choice_2 = texts[1];
  choice_3 = texts[2];
  choice_4 = texts[3];
}

}  // namespace

float loop_area(float loop_count, float loop_diameter) {
  const real ds_cm = static_cast<real>(loop_diameter) / 10;
  return stored(2 * static_cast<real>(loop_count) * static_cast<real>(corbel_pi) / 4 * ds_cm *
                ds_cm);
}

std::string loop_candidate_text(float loop_count, float loop_diameter, float area) {
  return number_text(loop_count) + " Schlaufe(n) o" + number_text(loop_diameter) +
         ", n=2, =" + number_text(area).substr(0, 5) + " cm2";
}

void tie_loop_search(corbel_program& p) {
  corbel_loop_values& l = p.loops;
  const float kb = p.input.corbel_width_kb;
  const float h = p.statics.corbel_depth_h;

  set_label(top_search_label);
  l.loop_steel_required = p.section.rect_as_tension > p.statics.tie_steel_required
                              ? p.section.rect_as_tension
                              : p.statics.tie_steel_required;
  l.loop_candidate_count = search_loops(l.loop_steel_required, top_loops, kb, h,
                                        {l.top_loop_texts, l.top_loop_n, l.top_loop_ds});
  take_choices(l.top_loop_texts, l.top_loop_choice_1, l.top_loop_choice_2, l.top_loop_choice_3,
               l.top_loop_choice_4);

  set_label(bottom_search_label);
  l.bottom_steel_required = p.section.rect_as_compression > 0
                                ? p.section.rect_as_compression
                                : stored(0.25 * static_cast<real>(l.loop_steel_required));
  l.loop_candidate_count = search_loops(l.bottom_steel_required, bottom_loops, kb, h,
                                        {l.bottom_loop_texts, l.bottom_loop_n, l.bottom_loop_ds});
  take_choices(l.bottom_loop_texts, l.bottom_loop_choice_1, l.bottom_loop_choice_2,
               l.bottom_loop_choice_3, l.bottom_loop_choice_4);
}
