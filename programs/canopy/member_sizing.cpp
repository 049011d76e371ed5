#include "member_sizing.h"

#include <cmath>
#include <initializer_list>

#include "canopy_arithmetic.h"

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

// A purlin spans one bay; its stiffness is asked for its own moment.
void set_purlin_inputs(const canopy_values& canopy, float av_max, float av_min, float moment_max,
                       float moment_min, profile_search_values& s) {
  s.search_span = stored(static_cast<long double>(canopy.bay_spacing) * 100);
  s.search_shear = stored(largest_magnitude({av_max, av_min}));
  s.search_moment = moment_in_kncm(moment_max, moment_min);
  s.search_deflection_moment = s.search_moment;
  s.search_deflection_class = deflection_l300;
  s.search_purlin_code = purlin_search;
}

member_profile profile_of(const profile_search_values& s, const std::string& name, float weight,
                          bool found) {
  return {s.search_basis_text, s.search_proposal_text, name, weight, found};
}

}  // namespace

void size_edge_purlin(const canopy_values& canopy, canopy_design_values& design,
                      profile_search_values& search, const member_search& run_search) {
  const member_force_values& f = design.forces;
  set_purlin_inputs(canopy, f.edge_purlin_av_max, f.edge_purlin_av_min, f.edge_purlin_moment_max,
                    f.edge_purlin_moment_min, search);
  run_search(search);
  design.edge_purlin =
      profile_of(search, search.search_ipe_name, search.search_ipe_weight, search.search_ipe_found);
}

void size_middle_purlin(const canopy_values& canopy, canopy_design_values& design,
                        profile_search_values& search, const member_search& run_search) {
  const member_force_values& f = design.forces;
  set_purlin_inputs(canopy, f.middle_purlin_av_max, f.middle_purlin_av_min,
                    f.middle_purlin_moment_max, f.middle_purlin_moment_min, search);
  run_search(search);
  design.middle_purlin =
      profile_of(search, search.search_hea_name, search.search_hea_weight, search.search_hea_found);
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
  design.cantilever =
      profile_of(search, search.search_heb_name, search.search_heb_weight, search.search_heb_found);
}

void size_suspended_canopy_beam(const canopy_values& canopy, canopy_design_values& design,
                                profile_search_values& search, const member_search& run_search) {
  const member_force_values& f = design.forces;
  search.search_span = stored(2 * static_cast<long double>(canopy.canopy_beam_length) * 100 / 3);
  search.search_shear = stored(largest_magnitude({f.av2_max, f.av2_min, f.av1_max}));
  search.search_moment = moment_in_kncm(f.am2_max, f.am2_min);
  search.search_deflection_moment = search.search_moment;
  search.search_deflection_class = deflection_l300;
  run_search(search);
  design.cantilever =
      profile_of(search, search.search_heb_name, search.search_heb_weight, search.search_heb_found);
}
