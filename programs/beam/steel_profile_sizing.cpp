#include "steel_profile_sizing.h"

#include <cmath>

#include "arithmetic.h"
#include "beam_arithmetic.h"
#include "girder_basis_text.h"
#include "material_grade_tables.h"
#include "number_text.h"
#include "read_section_table.h"
#include "section_table_check.h"

namespace {

// Allowable stresses in kN/cm2 of one grade, load case H.
struct steel_grade_stresses {
  double bending;     // sigma
  double shear;       // tau
  double comparison;  // sigma_v
};
constexpr steel_grade_stresses s235 = {16, 9.2, 17.6};
constexpr steel_grade_stresses s355 = {24, 13.9, 26.4};

// One step of the comparison check enlarges the section modulus a little
// and the area much: the bending part is close to its limit already.
constexpr double modulus_step = 1.001;
constexpr double area_step = 1.15;
// With forces other than 0 the check ends after six steps whatever their
// size; the bound only ends a check on values below the float range, where
// a step no longer changes the stored requirement.
constexpr int comparison_steps_max = 200;

constexpr double steel_e_modulus = 21000;         // kN/cm2
constexpr double deflection_coefficient = 0.104;  // simply supported span, close to 5/48
constexpr double load_case_hz_factor = 1.125;
constexpr double kg_per_m_and_cm2 = 0.78652;  // steel 7865 kg/m3

// Stress of a force on its requirement; a requirement of 0 (no force, or a
// force too small for a float requirement) takes no stress.
real stress(float force, float requirement) {
  return requirement == 0 ? 0 : static_cast<real>(force) / requirement;
}

// sigma_v = sqrt(sigma^2 + 3 tau^2) against the allowable value; while it
// is exceeded, enlarge both requirements.
void comparison_check(float m_design, float v_design, double allowable, float& w_req, float& a_req,
                      float& sigma_v) {
  for (int step = 0;; ++step) {
    const real sigma = stress(m_design, w_req);
    const real tau = stress(v_design, a_req);
    sigma_v = stored(checked_sqrt(sigma * sigma + 3 * tau * tau));
    if (!(sigma_v > allowable) || step == comparison_steps_max) return;
    w_req = stored(static_cast<real>(w_req) * modulus_step);
    a_req = stored(static_cast<real>(a_req) * area_step);
  }
}

// I = 0.104 M L^2 / (E f) for the limit f = L / n.
float inertia_requirement(const steel_sizing& s, double n) {
  const real span = s.steel_span_cm;
  return stored(deflection_coefficient * s.steel_m_span * span * span /
                (steel_e_modulus * (span / n)));
}

// "   HEA 200   B/H = 200 / 190 mm   ca. 42.3 kg/m": designation, flange
// width and depth in mm, the weight cut to one decimal.
std::string proposal_text(const section_table& table, int row) {
  const real width = std::fabs(table.edge_distance_1(row)) + std::fabs(table.edge_distance_2(row));
  const real depth =
      std::fabs(table.fibre_distance_1(row)) + std::fabs(table.fibre_distance_2(row));
  // 0.78652 is held just below its decimal value: a weight whose exact
  // value is a whole tenth keeps it.
  const real weight = decimal_integer_part(table.section_area(row) * kg_per_m_and_cm2 * 10) / 10;
  return std::string("   ") + table.file().series_letters +
         number_text(table.designation_number(row)) + "   B/H =" + number_text(stored(width * 10)) +
         " /" + number_text(stored(depth * 10)) + " mm   ca." + number_text(stored(weight)) +
         " kg/m";
}

std::string basis_text(const steel_sizing& s, const steel_requirements& req) {
  return "Lastfall " + load_case_text(s.steel_load_case) + "  Materialguete " +
         (req.steel_grade_index == 2 ? "S355" : "S235") + "  Durchbiegungsgrenze " +
         deflection_limit_text(s.steel_deflection_code);
}

}  // namespace

void read_steel_section_tables(steel_section_tables& tables) {
  for (int f = 0; f < steel_family_count; ++f) read_section_table(steel_families[f], tables[f]);
}

void gather_steel_table_faults(input_faults& faults) {
  static_assert(steel_family_count == 3);
  gather_section_table_faults({steel_families[0], steel_families[1], steel_families[2]}, faults);
}

bool sized_as_s355(float steel_key) {
  float key = clamp_key(steel_key, steel_bounds);
  return row_of_key(key, steel_grade_table, steel_default_row).key == 355;
}

steel_requirements steel_sizing_requirements(steel_sizing& s, float steel_key) {
  steel_requirements req;
  const real m = s.steel_m_design;
  const real v = s.steel_v_design;
  req.w_req_235 = stored(m / s235.bending);
  req.w_req_355 = stored(m / s355.bending);
  req.a_req_235 = stored(v / s235.shear);
  req.a_req_355 = stored(v / s355.shear);
  // Both grades are checked, whichever is used.
  comparison_check(s.steel_m_design, s.steel_v_design, s235.comparison, req.w_req_235,
                   req.a_req_235, req.sigma_v_235);
  comparison_check(s.steel_m_design, s.steel_v_design, s355.comparison, req.w_req_355,
                   req.a_req_355, req.sigma_v_355);
  req.i_req_500 = inertia_requirement(s, 500);
  req.i_req_300 = inertia_requirement(s, 300);
  req.i_req_200 = inertia_requirement(s, 200);
  req.i_req_150 = inertia_requirement(s, 150);

  if (s.steel_load_case < 1) s.steel_load_case = 1;
  if (s.steel_deflection_code < 1) s.steel_deflection_code = 1;
  req.steel_grade_index = sized_as_s355(steel_key) ? 2 : 1;
  req.load_case_factor = stored(s.steel_load_case == 2 ? load_case_hz_factor : 1.0);

  const bool s355_grade = req.steel_grade_index == 2;
  req.a_req =
      stored(static_cast<real>(s355_grade ? req.a_req_355 : req.a_req_235) / req.load_case_factor);
  req.w_req =
      stored(static_cast<real>(s355_grade ? req.w_req_355 : req.w_req_235) / req.load_case_factor);
  // The deflection does not depend on the load case.
  req.i_req = 0;
  if (s.steel_deflection_code == 1) req.i_req = req.i_req_300;
  if (s.steel_deflection_code == 2) req.i_req = req.i_req_200;
  if (s.steel_deflection_code == 3) req.i_req = req.i_req_150;
  if (s.steel_deflection_code == 4) req.i_req = req.i_req_500;
  return req;
}

int first_adequate_row(const section_table& table, const steel_requirements& req) {
  for (int row = 1; row <= table.file().record_count; ++row) {
    // A row that was not read has a NaN modulus and fails.
    if (table.section_area(row) >= req.a_req && table.modulus_y(row) >= req.w_req &&
        table.inertia_y(row) >= req.i_req) {
      return row;
    }
  }
  return no_profile_row;
}

void steel_profile_sizing(steel_sizing& s, float steel_key, const steel_section_tables& tables) {
  const steel_requirements req = steel_sizing_requirements(s, steel_key);
  for (int f = 0; f < steel_family_count; ++f) {
    s.profile_row[f] = first_adequate_row(tables[f], req);
  }
  s.steel_basis_text = basis_text(s, req);
  for (int f = 0; f < steel_family_count; ++f) {
    const int row = s.profile_row[f];
    if (row >= no_profile_row) continue;  // the family keeps its proposal
    s.proposal[f] = proposal_text(tables[f], row);
    s.kg_m[f] = stored(static_cast<real>(tables[f].section_area(row)) * kg_per_m_and_cm2);
  }
}
