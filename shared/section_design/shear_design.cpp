#include "shear_design.h"

#include <cmath>

#include "section_geometry.h"
#include "shear_rules.h"

namespace {

using real = long double;

float single(real value) { return static_cast<float>(value); }

// Slab verdict: the first limit (times kappa) that tau does not exceed.
struct slab_verdict_row {
  float working_material_set::*limit;
  const char* text;
  float state;
};
const slab_verdict_row slab_verdict_table[] = {
    {&working_material_set::tau_011a, "Tau o11a. Keine Schubbewehrung erf.!)",
     slab_shear_not_needed},
    {&working_material_set::tau_011b, "Tau o11b. Keine Schubbewehrung erf.!)",
     slab_shear_not_needed},
    {&working_material_set::tau_02_slab, "Tau o2. Schubbewehrung erforderlich!)",
     slab_shear_needed},
};

}  // namespace

void compute_shear_reinforcement(section_design_data& section,
                                 const working_material_set& materials) {
  // Section; the shear width is the web, else the override, else the flange.
  section.work_bo = section.sec_bo;
  section.work_do = single(static_cast<real>(section.sec_do_flange) +
                           static_cast<real>(section.sec_do_haunch) / 2);
  section.work_d = section.sec_d;
  float b = section.sec_bu;
  if (section.sec_bu <= 0) b = section.sec_b_override;
  if (b <= 0) b = section.work_bo;
  section.b_effective = b;
  const float depth = section.work_d;

  section.slab_shear_state = 0;
  section.q_design = nudged_away_from_zero(section.q_design);
  const float q = section.q_design;
  // An upward shear force needs the same stirrups as a downward one.
  const real q_magnitude = std::fabs(static_cast<real>(q));
  const float k = shear_load_factor(q_magnitude, depth);

  const float d1 = edge_distance_for_depth(depth);
  section.d1_edge = d1;
  section.h_effective = single(static_cast<real>(depth) - d1);
  section.pi_value = pi_single;
  section.q_print = q;
  const real h = section.h_effective;

  // Lever arm: 0.85 h, or to the middle of the flange of a T section.
  float z = single(0.85 * h);
  if (section.work_bo > 0) z = single(h - static_cast<real>(section.work_do) / 2);

  // Nominal shear stress tau_0 = Q / (b z) (DIN 1045-88, 17.5.3), kN and cm to MN/m2.
  section.tau_0 = single(q_magnitude * 10 / b / z);
  section.tau_0 = single(static_cast<real>(section.tau_0) * k);
  const real tau = section.tau_0;

  const real kappa = slab_depth_factor(depth);
  section.slab_shear_text = slab_verdict_too_high;
  section.slab_shear_state = slab_shear_needed;
  for (const slab_verdict_row& row : slab_verdict_table) {
    if (tau <= kappa * (materials.*row.limit)) {
      section.slab_shear_text = row.text;
      section.slab_shear_state = row.state;
      break;
    }
  }

  const shear_zone_result zone = shear_zone_for(section.tau_0, materials);
  section.shear_zone = zone.zone;
  if (zone.zone == 3) section.zone3_invalid = depth >= 30 ? 0 : zone3_not_allowed;
  // Above tau_03 the web concrete fails in compression whatever the stirrups.
  section.shear_above_tau_03 = 0;
  if (materials.tau_03 > 0 && tau > materials.tau_03) section.shear_above_tau_03 = tau_03_exceeded;

  // Stirrup area per metre for the steel stress beta_S / 1.75.
  section.as_shear = single(static_cast<real>(zone.design_stress) * b / materials.beta_s * 175);

  const stirrup_spacing_limits limits =
      stirrup_spacing_limits_for(zone.zone, depth, section.quake_zone, section.member_kind);
  section.stirrup_spacing_cap = limits.cap;
  section.e_max = limits.e_max;
  const stirrup_choice stirrups =
      choose_stirrups(section.as_shear, section.e_max, section.quake_zone, section.pi_value);
  section.ds_stirrup = stirrups.diameter;
  section.e_stirrup = stirrups.spacing;
  section.stirrup_length = stirrup_length_for(depth, b, section.ds_stirrup);
  section.stirrup_weight = stirrup_weight_for(section.stirrup_length, section.ds_stirrup,
                                              section.e_stirrup, section.pi_value);

  if (section.as_shear < 0) section.as_shear = 0;
}

bool slab_shear_too_high(const section_design_data& section) {
  return section.slab_shear_text == slab_verdict_too_high;
}
