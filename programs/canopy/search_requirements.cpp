#include "search_requirements.h"

#include "arithmetic.h"
#include "canopy_arithmetic.h"

namespace {

// Allowable stresses of load case H, kN/cm2.
struct grade_stresses {
  float grade_code;
  double bending;     // allowable bending stress
  double shear;       // allowable shear stress
  double comparison;  // allowable comparison stress
};
constexpr grade_stresses s235 = {1, 16, 9.2, 17.6};
constexpr grade_stresses s355 = {2, 24, 13.9, 26.4};

// sigma_v = ((M / W)^2 + 3 (V / A)^2)^0.5. A zero moment or shear gives
// 0 / 0, a quiet NaN that ends the loop at once.
float comparison_stress(float moment, float shear, float w_req, float a_req) {
  const long double bending = static_cast<long double>(moment) / w_req;
  const long double shearing = static_cast<long double>(shear) / a_req;
  return stored(checked_pow(bending * bending + 3 * (shearing * shearing), 0.5));
}

// Required second moment of area for a deflection limit of span / limit,
// cm4: Md x 0.104 x l^2 / (E x l / limit).
float required_inertia(const profile_search_values& s, double limit) {
  const long double span = s.search_span;
  return stored(static_cast<long double>(s.search_deflection_moment) * 0.104 * (span * span) /
                (static_cast<long double>(s.e_steel) * (span / limit)));
}

}  // namespace

double allowable_bending_stress(float grade_code) {
  return grade_code == s235.grade_code ? s235.bending : s355.bending;
}

bool enlarge_until_allowed(float moment, float shear, double allowed, int round_limit, float& w_req,
                           float& a_req, float& sigma_v) {
  sigma_v = comparison_stress(moment, shear, w_req, a_req);
  for (int round = 0; sigma_v > allowed; ++round) {
    if (round == round_limit) return false;
    w_req = stored(static_cast<long double>(w_req) * 1.001);
    a_req = stored(static_cast<long double>(a_req) * 1.15);
    sigma_v = comparison_stress(moment, shear, w_req, a_req);
  }
  return true;
}

void compute_search_requirements(float steel_key, profile_search_values& s) {
  s.e_steel = 21000;
  const long double moment = s.search_moment;
  const long double shear = s.search_shear;
  s.w_req_s235 = stored(moment / s235.bending);
  s.w_req_s355 = stored(moment / s355.bending);
  s.a_req_s235 = stored(shear / s235.shear);
  s.a_req_s355 = stored(shear / s355.shear);
  const bool s235_met =
      enlarge_until_allowed(s.search_moment, s.search_shear, s235.comparison,
                            check_loop_round_limit, s.w_req_s235, s.a_req_s235, s.sigma_v_s235);
  const bool s355_met =
      enlarge_until_allowed(s.search_moment, s.search_shear, s355.comparison,
                            check_loop_round_limit, s.w_req_s355, s.a_req_s355, s.sigma_v_s355);
  s.check_loop_limit_reached = !s235_met || !s355_met;

  s.i_req_l300 = required_inertia(s, 300);
  s.i_req_l200 = required_inertia(s, 200);
  s.i_req_l150 = required_inertia(s, 150);

  // A key other than 235 is S 355: the material file's fallback row.
  s.grade_code = steel_key == 235 ? s235.grade_code : s355.grade_code;
  const bool is_s235 = s.grade_code == s235.grade_code;
  s.a_req = is_s235 ? s.a_req_s235 : s.a_req_s355;
  s.w_req = is_s235 ? s.w_req_s235 : s.w_req_s355;

  if (s.search_deflection_class == deflection_l300) s.i_req = s.i_req_l300;
  if (s.search_deflection_class == deflection_l200) s.i_req = s.i_req_l200;
  if (s.search_deflection_class == deflection_l150) s.i_req = s.i_req_l150;
}
