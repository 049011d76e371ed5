#include "punching_check.h"

#include "arithmetic.h"
#include "building_arithmetic.h"

namespace {

// pi as the punching check stores it: one 32-bit step above 3.1415927.
constexpr double punching_pi = 3.141593;

// Growth of the critical perimeter per cm of effective depth, around an
// inner area (all four sides) and around an edge column (three sides).
constexpr double inner_perimeter_factor = 14.3;
constexpr double edge_perimeter_factor = 8.578284343131374;

// The shear stress may exceed the resistance without reinforcement by 40 %
// with reinforcement, and by 5 % more as tolerance.
constexpr double reinforced_limit = 1.4;
constexpr double reinforced_tolerance = 1.05;

// Row spacing 0.75 d beyond the first row at 0.5 d (DIN 1045-1, 13.3.3).
constexpr double row_spacing = 0.75;

void set_materials(building_program& p) {
  punching_values& c = p.punching;
  const long double fck = p.building.concrete_class_work;
  const long double fyk = p.working.beta_s;
  c.punch_fcd = stored(fck * 0.85 / 1.5);
  c.punch_fck = stored(fck);
  c.punch_fyd = stored(fyk / 1.15);
  c.punch_fyk = stored(fyk);
  c.punch_ved = stored(wide(c.punch_load) * 1.42);
  if (c.punch_beta < stored(punch_beta_inner)) c.punch_beta = stored(punch_beta_inner);
}

void set_perimeters(punching_values& c, float d) {
  if (is_edge_column(c)) {
    c.punch_u0 = stored(wide(c.punch_cx) + 2 * wide(c.punch_cy));
    c.punch_u1 = stored(wide(c.punch_cx) + 2 * wide(c.punch_cy) + edge_perimeter_factor * wide(d));
  } else {
    c.punch_u0 = stored(2 * wide(c.punch_cx) + 2 * wide(c.punch_cy));
    c.punch_u1 =
        stored(2 * wide(c.punch_cx) + 2 * wide(c.punch_cy) + inner_perimeter_factor * wide(d));
  }
}

// Steps 6 to 9: v_Rd,ct (kN/m2) after DIN 1045-1, (105) and (105a).
void set_resistance(punching_values& c, float d) {
  const long double fck = c.punch_fck;
  c.punch_k = punching_coefficient(c.punch_u0, d, c.punch_beta == stored(punch_beta_inner));
  c.punch_kappa = stored(1 + checked_sqrt(200 / (10 * wide(d))));
  if (c.punch_kappa > 2) c.punch_kappa = 2;
  c.punch_v_min =
      stored(checked_pow(c.punch_kappa, 1.5) * minimum_resistance_factor(d) * checked_sqrt(fck));
  const long double as = is_edge_column(c) ? wide(c.punch_as) / 1.17 : wide(c.punch_as);
  c.punch_rho_x = stored(as / d / 100);
  c.punch_rho_y = stored(as / (wide(d) - 1) / 100);
  c.punch_rho = stored(checked_sqrt(wide(c.punch_rho_x) * c.punch_rho_y));
  if (c.punch_rho > 0.02) c.punch_rho = stored(0.02);
  c.punch_rho_max = stored(0.5 * wide(c.punch_fcd) / c.punch_fyd);
  if (c.punch_rho > c.punch_rho_max) c.punch_rho = c.punch_rho_max;
  float v = stored(checked_pow(100 * wide(c.punch_rho) * fck, 0.3333) * c.punch_k * c.punch_kappa);
  if (c.punch_v_min > v) v = c.punch_v_min;
  c.punch_v_rdct = stored(wide(v) * 1000);
}

// Step 12: the rows out to the perimeter u_a beyond which v_Ed stays below
// the outer resistance (DIN EN 1992-1-1, 6.4.5 (4)), counted from the
// column face in rows 0.75 d apart after the first at 0.5 d.
void set_rows(punching_values& c, float d, float pi) {
  c.punch_u_a = stored(wide(c.punch_beta) * c.punch_ved / (wide(c.punch_v_rdct) * d / 100) *
                       0.15 / 0.18);
  const float r = stored((wide(c.punch_u_a) - wide(c.punch_u0) / 100) / (2 * wide(pi)));
  const float r_d = stored(wide(r) / (wide(d) / 100) - 1.5);
  long double rows = integer_part((wide(r_d) - 0.5) / row_spacing) + 2;
  if (rows < 2) rows = 2;
  if (rows > punch_rows_limit) rows = punch_rows_limit;
  c.punch_rows = stored(rows);
}

// Steps 13 to 15: the basic amount A sw (cm2), DIN 1045-1, (107), with its
// two lower bounds.
void set_reinforcement(punching_values& c, float d) {
  c.punch_sigma_sd = stored(wide(d) / 100 * 0.25 * 1000 + 250);
  if (c.punch_sigma_sd > c.punch_fyd) c.punch_sigma_sd = c.punch_fyd;
  const float a1 = is_edge_column(c) ? stored(wide(c.punch_as) / 1.5 * 0.44776)
                                     : stored(wide(c.punch_as) * 0.44776);
  // Minimum leg area of DIN EN 1992-1-1, 9.4.3 (9.11) at radial and
  // tangential spacings of 0.75 d, m2, in cm2.
  const long double spacing = 0.75 * wide(d) / 100;
  const float a2 = stored(0.08 * checked_sqrt(c.punch_fck) * spacing * spacing /
                          (wide(c.punch_fyk) * 1.5) * 10000);
  c.punch_asw_min = a1 >= a2 ? a1 : a2;
  c.punch_asw =
      stored((wide(c.punch_v_ed) / 1000 - 0.75 * wide(c.punch_v_rdct) / 1000) *
             (wide(c.punch_u1) / 100) * (wide(d) / 100) / (2 * wide(c.punch_sigma_sd)) * 10000);
  if (c.punch_asw_min > c.punch_asw) c.punch_asw = c.punch_asw_min;
}

}  // namespace

bool is_edge_column(const punching_values& c) { return c.punch_beta == stored(punch_beta_edge); }

bool is_wall_end(const punching_values& c) { return c.punch_beta == stored(punch_beta_wall); }

float punching_edge_distance(float depth) {
  float d1 = stored(decimal_integer_part(wide(depth) * 0.08 + 0.5));
  if (d1 > 15) d1 = 15;
  if (d1 < 5) d1 = 5;
  if (depth <= 25) d1 = 4;
  if (depth <= 20) d1 = 3;
  return d1;
}

float punching_coefficient(float u0, float d, bool inner_column) {
  const long double ratio = wide(u0) / d;
  if (ratio < 4 && inner_column) return stored((0.1 * ratio + 0.6) * 0.12);
  return stored(0.12);
}

double minimum_resistance_factor(float d) {
  if (d <= 60) return 0.0525 / 1.5;
  if (d <= 70) return 0.0475 / 1.5;
  if (d <= 80) return 0.0425 / 1.5;
  return 0.0375 / 1.5;
}

void judge_punching_stress(punching_values& c) {
  // Every outcome but a failure clears punch_failed, so that a failure
  // left from an earlier check cannot pass for this one.
  c.punch_failed = 0;
  if (c.punch_v_rdct >= c.punch_v_ed) {
    c.punch_reinf_needed = 0;
    return;
  }
  c.punch_reinf_needed = punching_code_yes;
  if (c.punch_v_ed > wide(c.punch_v_rdct) * reinforced_limit * reinforced_tolerance) {
    c.punch_failed = punching_code_yes;
  }
}

void check_punching(building_program& p) {
  punching_values& c = p.punching;
  section_design_data& section = p.section;
  set_materials(p);
  section.d1_edge = punching_edge_distance(c.punch_depth);
  section.h_effective = stored(wide(c.punch_depth) - section.d1_edge);
  section.pi_value = stored(punching_pi);
  const float d = section.h_effective;
  set_perimeters(c, d);
  c.punch_v_ed =
      stored(wide(c.punch_beta) * c.punch_ved / ((wide(c.punch_u1) / 100) * (wide(d) / 100)));
  set_resistance(c, d);
  judge_punching_stress(c);
  if (c.punch_reinf_needed == 0 || c.punch_failed == punching_code_yes) return;
  set_rows(c, d, section.pi_value);
  set_reinforcement(c, d);
}
