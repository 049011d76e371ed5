// Support for the tests of the canopy's design steps: a canopy from entered
// values through the input checks, and a recorder that stands in for the
// profile search and keeps the inputs of every call in order.
#pragma once

#include <string>
#include <vector>

#include "canopy_design_values.h"
#include "canopy_system.h"
#include "canopy_values.h"
#include "member_sizing.h"
#include "size_factors.h"

// The entered values of one canopy; the rest of the input is 0.
struct entered_canopy {
  float canopy_beam_length;  // m
  float suspension_height;   // m
  float bay_spacing;         // m
  float bay_count;
  float edge_purlin_flag;
  float middle_purlin_flag;
  float added_dead_load;  // kN/m2
  float live_snow_load;   // kN/m2
  float wind_suction;     // kN/m2
};

// The canopy as the input checks and the size factors leave it.
inline canopy_values checked_canopy(const entered_canopy& e) {
  canopy_values c;
  c.canopy_beam_length = e.canopy_beam_length;
  c.suspension_height = e.suspension_height;
  c.bay_spacing = e.bay_spacing;
  c.bay_count = e.bay_count;
  c.edge_purlin_flag = e.edge_purlin_flag;
  c.middle_purlin_flag = e.middle_purlin_flag;
  c.added_dead_load = e.added_dead_load;
  c.live_snow_load = e.live_snow_load;
  c.wind_suction = e.wind_suction;
  check_canopy_input(c);
  derive_size_factors(c);
  return c;
}

// The inputs of one search call as the member sizing set them.
struct recorded_search {
  float search_span;
  float search_shear;
  float search_moment;
  float search_deflection_moment;
  float search_deflection_class;
  float search_purlin_code;
  float search_normal_force;
};

// Stands in for the profile search: records the inputs, answers with one
// section per series named after the call (" HEA 1", " HEB 1", " IPE 1" for
// the first call), weighing 10, 20 and 30 kg/m times the call number, and
// sets the purlin code and the normal force back to 0 as the search does.
class search_recorder {
 public:
  member_search as_search() {
    return [this](profile_search_values& s) {
      calls.push_back({s.search_span, s.search_shear, s.search_moment, s.search_deflection_moment,
                       s.search_deflection_class, s.search_purlin_code, s.search_normal_force});
      const std::string n = std::to_string(calls.size());
      const auto call = static_cast<float>(calls.size());
      s.search_basis_text = "basis " + n;
      s.search_proposal_text = "proposal " + n;
      s.search_hea_name = " HEA " + n;
      s.search_heb_name = " HEB " + n;
      s.search_ipe_name = " IPE " + n;
      s.search_hea_weight = 10 * call;
      s.search_heb_weight = 20 * call;
      s.search_ipe_weight = 30 * call;
      s.search_hea_found = s.search_heb_found = s.search_ipe_found = true;
      s.search_purlin_code = 0;
      s.search_normal_force = 0;
    };
  }
  std::vector<recorded_search> calls;
};
