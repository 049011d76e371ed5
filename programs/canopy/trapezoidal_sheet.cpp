#include "trapezoidal_sheet.h"

#include <cmath>

#include "canopy_arithmetic.h"
#include "catalogue_choice.h"
#include "sheet_choice_table.h"

namespace {

// Clearance between the sheet's span in canopy direction and the beam length.
constexpr double sheet_end_clearance = 0.25;  // m

bool carries_sheet_directly(float type) { return type == 1 || type == 4; }
bool has_edge_purlins_only(float type) { return type == 2 || type == 5; }

// Step 1: the larger of the downward and the uplift load, with the
// provisional weight; equal loads count as downward.
void governing_roof_load(const canopy_values& c, sheet_values& s) {
  const long double permanent =
      static_cast<long double>(c.added_dead_load) + provisional_sheet_weight;
  s.sheet_load_down = stored(permanent + c.live_snow_load);
  s.sheet_load_uplift = stored(std::fabs(permanent * 0.9 - c.wind_suction));
  s.sheet_design_load =
      s.sheet_load_down >= s.sheet_load_uplift ? s.sheet_load_down : s.sheet_load_uplift;
}

// Step 3: how the sheet spans; sets the span in canopy direction of the
// purlin types and the sheet's support factor, and gives the grid and the
// span its rows test.
sheet_grid span_case(const canopy_values& c, sheet_values& s, float& tested_span) {
  const long double length = c.canopy_beam_length;
  if (carries_sheet_directly(c.canopy_system_type)) {
    tested_span = c.bay_spacing;
    s.sheet_span_factor = static_cast<float>(support_factor_for_bays(c.bay_count));
    if (c.bay_count == 1) return sheet_grid::a;
    if (c.bay_count == 2) return sheet_grid::b;
    return sheet_grid::c;
  }
  if (has_edge_purlins_only(c.canopy_system_type)) {
    s.sheet_span_along = stored(length - sheet_end_clearance);
    s.sheet_span_factor = static_cast<float>(0.5);
    tested_span = s.sheet_span_along;
    return sheet_grid::a;
  }
  s.sheet_span_along_half = stored((length - sheet_end_clearance) / 2);
  s.sheet_span_factor = static_cast<float>(1.25);
  tested_span = s.sheet_span_along_half;
  return sheet_grid::d;
}

// Step 4: the last holding row of the grid, or the default.
void choose_sheet(sheet_grid grid, float tested_span, sheet_values& s) {
  const sheet_choice_row start = {grid, 0, 0, default_sheet_profile.name};
  const sheet_choice_row& row =
      last_holding_row(sheet_choice_table, start, [&](const sheet_choice_row& r) {
        return r.grid == grid && s.sheet_design_load < r.band_limit && tested_span < r.span_limit;
      });
  const sheet_profile& profile = sheet_profile_named(row.profile_name);
  s.sheet_profile_name = profile.name;
  s.sheet_weight = static_cast<float>(profile.weight);
}

// Line load on a member carrying the sheet over `width`, plus the member's
// own share in kN/m.
float line_load(float area_load, float span_factor, float width, double added) {
  return stored(static_cast<long double>(area_load) * span_factor * width + added);
}

// Step 5 for the types whose sheet lies on the canopy beams or on the edge
// purlins: each area load, then its line load.
void hand_on_loads(const canopy_values& c, const sheet_values& s, roof_load_values& l) {
  const long double permanent = static_cast<long double>(s.sheet_weight) + c.added_dead_load;
  const bool beams = carries_sheet_directly(c.canopy_system_type);
  // Width of roof carried: the bay spacing by a beam, the sheet span by an
  // edge purlin.
  const float width = beams ? c.bay_spacing : s.sheet_span_along;
  float& eg = beams ? l.cantilever_line_load_eg : l.edge_purlin_line_load_eg;
  float& max = beams ? l.cantilever_line_load_max : l.edge_purlin_line_load_max;
  float& min = beams ? l.cantilever_line_load_min : l.edge_purlin_line_load_min;
  l.roof_area_load_eg = stored(permanent);
  eg = line_load(l.roof_area_load_eg, s.sheet_span_factor, width, beams ? 0.3 : 0.25);
  l.roof_area_load_max = stored(permanent + c.live_snow_load);
  max = line_load(l.roof_area_load_max, s.sheet_span_factor, width, beams ? 0.5 : 0.4);
  l.roof_area_load_min = stored(permanent * 0.9 - c.wind_suction);
  min = line_load(l.roof_area_load_min, s.sheet_span_factor, width, beams ? 0.2 : 0.1);
}

}  // namespace

double support_factor_for_bays(float bay_count) {
  if (bay_count == 1) return 0.5;
  if (bay_count == 2) return 1.25;
  return 1.1;
}

void trapezoidal_sheet_pre_design(const canopy_values& canopy, canopy_design_values& design) {
  sheet_values& sheet = design.sheet;
  governing_roof_load(canopy, sheet);
  sheet.sheet_profile_name = default_sheet_profile.name;
  sheet.sheet_weight = static_cast<float>(default_sheet_profile.weight);
  float tested_span = 0;
  const sheet_grid grid = span_case(canopy, sheet, tested_span);
  choose_sheet(grid, tested_span, sheet);
  if (carries_sheet_directly(canopy.canopy_system_type) ||
      has_edge_purlins_only(canopy.canopy_system_type)) {
    hand_on_loads(canopy, sheet, design.loads);
  }
}
