#include "vertical_member_design.h"

#include "arithmetic.h"
#include "bending_design.h"
#include "building_arithmetic.h"
#include "compression_member_steel.h"
#include "member_bar_proposals.h"
#include "shear_design.h"
#include "vertical_member_listing.h"
#include "wall_spread_steel.h"

namespace {

// Sizes a pass cannot design with, a stress above tau_03 and stirrups that
// find no layout count as the first limit: b + 1, d + 2.
constexpr member_enlargement grow_both = {1, 2};

// A wall's static depth as a share of its length: each longer band
// overrides the shorter one.
struct wall_depth_band {
  float longer_than;  // cm
  double share;
};
constexpr wall_depth_band wall_depth_bands[] = {{50, 0.9}, {250, 0.8}, {500, 0.7}, {1000, 0.6}};

bool is_wall(const building_program& p) { return p.section.member_kind == member_kind_wall; }

// The bending design of the whole section with N as a compressive force.
float bending_design_steel(building_program& p) {
  building_values& b = p.building;
  section_design_data& s = p.section;
  s.sec_ac = stored(wide(b.member_b) / 100 * (wide(b.member_d) / 100));
  s.sec_bo = 0;
  s.sec_do_flange = 0;
  s.sec_do_haunch = 0;
  s.as1_required = 0;
  s.as2_required = 0;
  s.sec_d = b.member_d;
  s.sec_bu = b.member_b;
  s.m_design = b.member_m;
  s.n_design = -b.member_n;
  compute_bending_reinforcement(s, p.working);
  const float steel = stored(wide(s.as1_required) + s.as2_required);
  return steel < 0 ? 0 : steel;
}

// Stirrups from the shear design; false when the section cannot take the
// shear or no stirrup layout exists.
bool design_stirrups(building_program& p) {
  building_values& b = p.building;
  section_design_data& s = p.section;
  const bool wall = is_wall(p);
  s.as_shear = 0;
  // A long wall shears over half its length.
  s.sec_d = wall && b.member_d > 10 * wide(b.member_b) ? stored(wide(b.member_d) / 2) : b.member_d;
  s.sec_bu = b.member_b;
  s.q_design = b.member_v;
  compute_shear_reinforcement(s, p.working);
  if (s.shear_above_tau_03 == tau_03_exceeded) return false;
  b.member_as_shear = s.as_shear;
  if (s.e_stirrup > s.e_max) s.e_stirrup = s.e_max;
  const stirrup_layout stirrups =
      choose_member_stirrups(b.member_as_shear, s.ds_stirrup, s.e_stirrup);
  if (!stirrups.found) return false;
  b.stirrup_text = stirrup_text_for(stirrups, wall, b.member_b, b.member_d, s.stirrup_spacing_cap);
  return true;
}

// The limits in their order; the first that fails names the enlargement.
member_enlargement first_failed_limit(building_program& p) {
  building_values& b = p.building;
  const float rho_max = member_reinforcement_limit(p);
  b.member_rho_max = rho_max;

  if (b.member_rho >= rho_max) return {1, 2};
  if (b.member_lambda > 200) return {1, 2};
  if (is_wall(p)) {
    if (b.member_b < 14) return {1, 0};
    if (b.member_d < 3 * wide(b.member_b)) return {0, 1};
    if (b.member_lambda > 25) return {0, 5};
    return {};
  }
  if (b.member_rho >= 0.7 * wide(rho_max) && b.member_b < 32) return {1, 1};
  if (b.member_rho >= 0.5 * wide(rho_max) && b.member_b < 27) return {1, 1};
  if (b.member_b < 18) return {1, 0};
  if (b.member_d < 18) return {0, 1};
  return {};
}

}  // namespace

float member_reinforcement_limit(const building_program& p) {
  const float quake_zone = p.section.quake_zone;
  float rho_max = 9;
  if (p.building.concrete_class_work <= 15) rho_max = 5;
  if (is_wall(p)) {
    rho_max = stored(wide(rho_max) / 2);
  } else if (quake_zone == 1) {
    rho_max = stored(wide(rho_max) / 1.5);
  } else if (quake_zone >= 2) {
    rho_max = stored(wide(rho_max) / 2);
  }
  return rho_max;
}

// Additional eccentricity f (m) for slenderness above 20, by e/d.
float additional_eccentricity(float lambda, float e_ratio, float d_m) {
  if (lambda <= 20) return 0;
  float factor = 0;
  if (e_ratio < 0.3) {
    factor = stored(checked_sqrt(wide(e_ratio) + 0.1) / 100);
  } else if (e_ratio < 2.5) {
    factor = stored(0.00625);
  } else {
    factor = stored((3.5 - wide(e_ratio)) / 160);
  }
  return stored(wide(d_m) * (wide(lambda) - 20) * factor);
}

float member_static_depth(float d, bool wall) {
  float h = stored(wide(d) - 5);
  if (wall) {
    for (const wall_depth_band& band : wall_depth_bands) {
      // 0.7 x 600 is 420 exactly, although the double 0.7 lies just below.
      if (d > band.longer_than) h = stored(decimal_integer_part(band.share * wide(d)));
    }
  }
  return h;
}

member_enlargement design_vertical_member_pass(building_program& p) {
  building_values& b = p.building;
  const working_material_set& w = p.working;
  const bool wall = is_wall(p);
  b.bending_governs = 0;

  // 1. Static depth, edge distance of the steel and its ratio r1.
  b.member_h = member_static_depth(b.member_d, wall);
  if (!(b.member_b > 0) || !(b.member_h > 0)) return grow_both;
  const float h_m = stored(wide(b.member_h) / 100);
  const float b_m = stored(wide(b.member_b) / 100);
  const float d_m = stored(wide(b.member_d) / 100);
  const float d1 = stored(wide(d_m) - h_m);
  const float r1 = stored(wide(d1) / h_m);

  // 2. Eccentricity, slenderness, relative normal force. Without normal
  // force the member is in bending alone: no eccentricity to print, and the
  // bending design gives its steel.
  const bool bending_alone = b.member_n == 0 && b.member_m != 0;
  b.member_e = b.member_n == 0 ? 0 : stored(wide(b.member_m) / b.member_n);
  b.member_e_ratio = stored(wide(b.member_e) / d_m);
  const float area = stored(wide(b.member_b) * b.member_d);
  b.member_lambda = stored(wide(b.member_sk) / d_m * checked_sqrt(12));
  b.member_nu = stored(wide(b.member_n) / b_m / d_m / w.beta_r / 1000);

  // 3. Additional eccentricity; from e/d 3.5 on bending governs.
  b.member_f = 0;
  if (bending_alone || b.member_e_ratio >= 3.5) {
    b.bending_governs = bending_governs_code;
    b.bending_e_ratio = b.member_e_ratio;
  } else {
    b.member_f = additional_eccentricity(b.member_lambda, b.member_e_ratio, d_m);
  }
  // 4. to 8. Steel of one side.
  b.member_e_ratio = stored((wide(b.member_e) + b.member_f) / d_m);
  b.member_nu_limit = nu_limit_for(r1);
  b.member_k = k_factor_for(w.beta_s, b.member_e_ratio);
  b.member_omega = omega_for(b.member_nu, b.member_nu_limit, b.member_e_ratio, r1, b.member_k);
  const one_side_steel steel =
      one_side_steel_for(b.member_omega, b.member_nu, b.member_nu_limit, b.member_e_ratio, r1,
                         b.member_k, w.beta_r, w.beta_s, b_m, d_m);
  b.member_omega = steel.rho1;  // now the geometric ratio
  b.member_as = steel.as_cm2;
  b.member_rho = stored(wide(b.member_as) / b.member_b / b.member_d * 200);

  // 9. Surcharge for slenderness above 70.
  if (b.member_lambda > 70) {
    b.member_as =
        stored(wide(b.member_as) * (1 + (wide(b.member_lambda) - 70) * 0.007142857142857143));
  }
  // 10. Where bending governs the bending design caps the steel.
  if (b.bending_governs == bending_governs_code) {
    const float bending_steel = bending_design_steel(p);
    if (bending_alone || bending_steel < b.member_as) b.member_as = bending_steel;
  }
  b.member_rho = stored(wide(b.member_as) / area * 200);
  // A wall's steel is listed spread along its faces: enough of it to carry
  // the forces in that layout.
  if (wall) raise_wall_steel_to_spread_layout(p, h_m, area, member_reinforcement_limit(p));

  // 11. Bars; 12. stirrups.
  b.longitudinal_bar_text =
      wall ? wall_bar_text(b.member_as, h_m, p.section.pi_value) : column_bar_text(b.member_as);
  if (!design_stirrups(p)) return grow_both;

  // 13. Limits.
  return first_failed_limit(p);
}

void design_vertical_member(building_program& p) {
  building_values& b = p.building;
  bool bound_reached = false;
  for (int restarts = 0;; ++restarts) {
    const member_enlargement grow = design_vertical_member_pass(p);
    if (!grow.needed()) break;
    if (restarts == member_restart_limit) {
      bound_reached = true;
      break;
    }
    b.member_corrected = member_enlarged_code;
    b.member_b = stored(wide(b.member_b) + grow.b);
    b.member_d = stored(wide(b.member_d) + grow.d);
  }
  write_vertical_member_block(p, bound_reached);
  b.bending_governs = 0;
}
