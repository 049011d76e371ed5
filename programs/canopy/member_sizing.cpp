#include "member_sizing.h"

#include <cmath>
#include <initializer_list>

#include "canopy_arithmetic.h"
#include "canopy_system.h"

namespace {

// The largest of the magnitudes, taken in order: the first, replaced only
// by a strictly larger one.
long double largest_magnitude(std::initializer_list<float> values) {
  long double largest = std::fabs(static_cast<long double>(*values.begin()));
  for (const float value : values) {
    const long double magnitude = std::fabs(static_cast<long double>(value));
    if (magnitude > largest) largest = magnitude;
  }
  return largest;
}

// Moments in kNm go to the search in kNcm.
float moment_in_kncm(float max, float min) { return stored(100 * largest_magnitude({max, min})); }

// The outputs of the series whose section a member takes.
struct series_outputs {
  std::string profile_search_values::*name;
  float profile_search_values::*weight;
  bool profile_search_values::*found;
};

constexpr series_outputs hea_series = {&profile_search_values::search_hea_name,
                                       &profile_search_values::search_hea_weight,
                                       &profile_search_values::search_hea_found};
constexpr series_outputs heb_series = {&profile_search_values::search_heb_name,
                                       &profile_search_values::search_heb_weight,
                                       &profile_search_values::search_heb_found};
constexpr series_outputs ipe_series = {&profile_search_values::search_ipe_name,
                                       &profile_search_values::search_ipe_weight,
                                       &profile_search_values::search_ipe_found};

// What the member keeps of the call just made.
member_profile profile_of(const profile_search_values& s, const series_outputs& series) {
  return {s.search_basis_text, s.search_proposal_text, s.*series.name, s.*series.weight,
          s.*series.found};
}

// A purlin spans one bay; its stiffness is asked for its own moment. Forces
// in kN, moments in kNm, MAX and MIN.
member_profile size_purlin(const canopy_values& canopy, float av_max, float av_min,
                           float moment_max, float moment_min, const series_outputs& series,
                           profile_search_values& s, const member_search& run_search) {
  s.search_span = stored(static_cast<long double>(canopy.bay_spacing) * 100);
  s.search_shear = stored(largest_magnitude({av_max, av_min}));
  s.search_moment = moment_in_kncm(moment_max, moment_min);
  s.search_deflection_moment = s.search_moment;
  s.search_deflection_class = deflection_l300;
  s.search_purlin_code = purlin_search;
  run_search(s);
  return profile_of(s, series);
}

}  // namespace

void size_edge_purlin(const canopy_values& canopy, canopy_design_values& design,
                      profile_search_values& search, const member_search& run_search) {
  const member_force_values& f = design.forces;
  design.edge_purlin =
      size_purlin(canopy, f.edge_purlin_av_max, f.edge_purlin_av_min, f.edge_purlin_moment_max,
                  f.edge_purlin_moment_min, ipe_series, search, run_search);
}

void size_middle_purlin(const canopy_values& canopy, canopy_design_values& design,
                        profile_search_values& search, const member_search& run_search) {
  const member_force_values& f = design.forces;
  design.middle_purlin = size_purlin(canopy, f.middle_purlin_av_max, f.middle_purlin_av_min,
                                     f.middle_purlin_moment_max, f.middle_purlin_moment_min,
                                     hea_series, search, run_search);
}

// The canopy beam's searches leave search_purlin_code as the search left it
// (0): a beam is any call without 111.
void size_free_canopy_beam(const canopy_values& canopy, canopy_design_values& design,
                           profile_search_values& search, const member_search& run_search) {
  const member_force_values& f = design.forces;
  search.search_span = stored(static_cast<long double>(canopy.canopy_beam_length) * 100);
  search.search_shear = stored(largest_magnitude({f.av2_max, f.av2_min}));
  search.search_moment = moment_in_kncm(f.am2_max, f.am2_min);
  search.search_deflection_moment = stored(3 * static_cast<long double>(search.search_moment));
  search.search_deflection_class = deflection_l150;
  run_search(search);
  design.cantilever = profile_of(search, heb_series);
}

float moment_at_rod(const canopy_values& canopy, const canopy_design_values& design) {
  const float type = canopy.canopy_system_type;
  const long double length = canopy.canopy_beam_length;
  const long double beyond = length / 3;  // m, from the rod to the tip
  if (!has_edge_purlins(type)) {
    return stored(static_cast<long double>(design.loads.cantilever_line_load_max) * beyond *
                  beyond / 2);
  }
  const member_force_values& f = design.forces;
  long double moment = static_cast<long double>(f.edge_purlin_av_max) * beyond;
  if (has_middle_purlin(type)) {
    // Lever of the middle purlin at L - s past the rod at 2/3 L.
    const long double lever = length - design.sheet.sheet_span_along_half - 2 * length / 3;
    if (lever > 0) moment += static_cast<long double>(f.middle_purlin_av_max) * lever;
  }
  return stored(moment);
}

void size_suspended_canopy_beam(const canopy_values& canopy, canopy_design_values& design,
                                profile_search_values& search, const member_search& run_search) {
  const member_force_values& f = design.forces;
  search.search_span = stored(2 * static_cast<long double>(canopy.canopy_beam_length) * 100 / 3);
  search.search_shear = stored(largest_magnitude({f.av2_max, f.av2_min, f.av1_max}));
  // The uplift case is a free cantilever whose clamping moment already
  // exceeds its moment at the rod; only MAX has a rod moment of its own.
  search.search_moment =
      stored(100 * largest_magnitude({f.am2_max, f.am2_min, moment_at_rod(canopy, design)}));
  search.search_deflection_moment = moment_in_kncm(f.am2_max, f.am2_min);
  search.search_deflection_class = deflection_l300;
  // The rod's horizontal force presses the beam against the wall.
  search.search_normal_force = stored(largest_magnitude({f.ah1_max, f.ah1_eg}));
  run_search(search);
  design.cantilever = profile_of(search, heb_series);
}
