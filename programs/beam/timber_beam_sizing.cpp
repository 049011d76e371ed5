#include "timber_beam_sizing.h"

#include <array>
#include <cmath>

#include "arithmetic.h"
#include "beam_arithmetic.h"
#include "girder_basis_text.h"
#include "number_text.h"
#include "timber_strength_table.h"

namespace {

constexpr double deflection_coefficient = 0.104;  // simply supported span, close to 5/48
constexpr double load_case_hz_factor = 1.25;
// 1.5 V / tau with tau turned from N/mm2 into kN/cm2.
constexpr double shear_area_factor = 15;
// Softwood and glued-laminated timber, hardwood (keys from 500 on), kN/m3.
constexpr double softwood_density = 6;
constexpr double hardwood_density = 8;
constexpr double hardwood_keys_from = 500;
// The cube root of the deflection height, with the exponent as the
// original tables used it (five threes).
constexpr double cube_root_exponent = 0.33333;
// Heights round up from a fractional part of 0.45 cm.
constexpr double height_rounding = 0.55;

// Widths tried in this order; 18 cm is not a stocked width here.
constexpr std::array<int, 5> candidate_widths = {20, 16, 14, 12, 10};
constexpr int widest_index = 25;
constexpr double no_area_yet = 1e9;  // m2

// Admissibility bands by the longest span (m): above `span_above`.
struct band_row {
  double span_above;
  timber_band band;
};
constexpr std::array<band_row, 3> band_rows = {{
    {20, {180, 9}},
    {10, {140, 7}},
    {7, {60, 3}},
}};
constexpr timber_band short_span_band = {46, 2.5};

// I_n = M 0.104 L^2 / (E (L / n)) for the limit L / n.
float inertia_requirement(const timber_sizing& t, double n) {
  const real span = t.timber_span_cm;
  return stored(static_cast<real>(t.timber_m_span) * deflection_coefficient *
                checked_pow(span, 2) / (static_cast<real>(t.timber_e_modulus) * (span / n)));
}

// One candidate of the working tables: width B, height H (cm), area A (m2).
struct timber_candidate {
  float width = 0;
  float height = 0;
  float area = 0;
};

std::string basis_text(const timber_sizing& t) {
  return "Lastfall " + load_case_text(t.timber_load_case) + "   Materialguete " + t.timber_name +
         "   Durchbiegungsgrenze " + deflection_limit_text(t.timber_deflection_code);
}

// "Querschnitt B/H = 16 / 37  Flaeche  .059 m2  35.5 kg/m": area cut to
// 0.001 m2, weight to 0.1 kg/m (1 kN counted as 100 kg).
std::string section_text(const timber_candidate& c, float density) {
  const real area = std::floor(stored(static_cast<real>(c.area) * 1000)) / 1000;
  const real weight = std::floor(stored(static_cast<real>(c.area) * density * 1000)) / 10;
  return "Querschnitt B/H =" + number_text(c.width) + " /" + number_text(c.height) +
         "  Flaeche " + number_text(stored(area)) + " m2 " + number_text(stored(weight)) +
         " kg/m";
}

}  // namespace

timber_requirements timber_sizing_requirements(timber_sizing& t) {
  const timber_strength_row& row = timber_strength_of(t.timber_key);
  t.timber_name = timber_grade_name(row);
  t.timber_e_modulus = stored(row.e_modulus);
  t.timber_f_bending = stored(row.f_bending);
  t.timber_f_shear = stored(row.f_shear);
  t.timber_density = stored(t.timber_key < hardwood_keys_from ? softwood_density : hardwood_density);

  const float w = stored(static_cast<real>(t.timber_m_design) / t.timber_f_bending);
  const float a_v = stored(static_cast<real>(t.timber_v_design) * shear_area_factor / t.timber_f_shear);
  const float i_500 = inertia_requirement(t, 500);
  const float i_300 = inertia_requirement(t, 300);
  const float i_200 = inertia_requirement(t, 200);
  const float i_150 = inertia_requirement(t, 150);

  if (t.timber_load_case < 1) t.timber_load_case = 1;
  if (t.timber_deflection_code < 1) t.timber_deflection_code = 1;
  const real k = t.timber_load_case == 2 ? load_case_hz_factor : 1.0;

  timber_requirements req;
  req.w_req = stored(w / k);
  req.a_req = stored(a_v / k);
  // The deflection does not depend on the load case.
  if (t.timber_deflection_code == 1) req.i_req = i_300;
  if (t.timber_deflection_code == 2) req.i_req = i_200;
  if (t.timber_deflection_code == 3) req.i_req = i_150;
  if (t.timber_deflection_code == 4) req.i_req = i_500;
  return req;
}

float timber_height_for_width(const timber_requirements& req, float width_cm) {
  const real b = width_cm;
  const float h_bending = stored(checked_pow(6 * static_cast<real>(req.w_req) / b, 0.5));
  const float h_shear = stored(req.a_req / b);
  const float h_deflection =
      stored(checked_pow(12 * static_cast<real>(req.i_req) / b, cube_root_exponent));
  float h = h_bending;
  if (h_shear > h) h = h_shear;
  if (h_deflection > h) h = h_deflection;
  return stored(std::floor(static_cast<double>(h) + height_rounding));
}

timber_band timber_band_of_span(float l_span_longest) {
  for (const band_row& row : band_rows) {
    if (l_span_longest > row.span_above) return row.band;
  }
  return short_span_band;
}

void timber_beam_sizing(timber_sizing& t) {
  t.timber_self_weight = 0;
  t.timber_area = 0;
  t.timber_chosen_width = 0;
  float smallest_area = stored(no_area_yet);
  int chosen = 0;
  std::array<timber_candidate, widest_index + 1> candidates{};  // index: width in cm

  const timber_requirements req = timber_sizing_requirements(t);
  const timber_band band = timber_band_of_span(t.l_span_longest);
  for (const int width : candidate_widths) {
    timber_candidate& c = candidates[width];
    c.width = static_cast<float>(width);
    c.height = timber_height_for_width(req, c.width);
    c.area = stored(static_cast<real>(c.width) / 100 * (static_cast<real>(c.height) / 100));
    const bool rejected = c.height > band.max_height ||
                          c.height > static_cast<real>(band.height_per_width) * c.width;
    if (rejected || c.area > smallest_area) continue;
    chosen = width;  // on equal areas the later, narrower width wins
    smallest_area = c.area;
  }

  const timber_candidate& section = candidates[chosen];  // index 0: all 0, no section
  t.timber_chosen_width = section.width;
  t.timber_basis_text = basis_text(t);
  t.timber_section_text = section_text(section, t.timber_density);
  t.timber_self_weight = stored(static_cast<real>(section.area) * t.timber_density);
  t.timber_area = section.area;
}
