#include "deflection.h"

#include <cmath>

#include "arithmetic.h"
#include "bending_design.h"
#include "girder_arithmetic.h"

namespace {

constexpr real degrees_per_radian = 57.29578;  // not 180 / pi in full
constexpr real unit_weight = 25;               // kN/m3, reinforced concrete
constexpr real steel_modulus = 210;            // GN/m2, reinforcing steel

}  // namespace

void compute_bending_and_deflection(girder_program& program) {
  girder_values& g = program.girder;
  section_design_data& section = program.section;
  deflection_values& d = program.deflection;
  d.self_weight_total = stored(static_cast<real>(g.Eg) * g.L);
  d.girder_depth = section.sec_d;
  d.girder_depth_m = stored(static_cast<real>(section.sec_d) / 100);
  section.m_design = g.Mk;
  section.n_design = g.axial_force;
  compute_bending_reinforcement(section, program.working);
  compute_deflection_and_camber(g, section.as2_required, program.working.e_modulus, d);
}

void compute_deflection_and_camber(const girder_values& g, float as2_required, float e_modulus,
                                   deflection_values& d) {
  const real span = g.L;
  const real depth = d.girder_depth;
  d.as_tension = as2_required;
  d.mean_width =
      stored(static_cast<real>(d.self_weight_total) / unit_weight / (depth / 100) / span * 100);
  // State I: 5/48 L2 M / EI, the midspan deflection of a uniformly loaded
  // single span written with its maximum moment.
  d.deflection_w = stored(span * span * g.Mk / (static_cast<real>(e_modulus) * g.inertia_x) *
                          0.10416666666666667);
  d.deflection_state_1_cm = stored(static_cast<real>(d.deflection_w) * 100);
  d.deflection_state_1 = stored(integer_part(static_cast<real>(d.deflection_w) * 1000));
  // The tangent of millimetres / 100 over the half span, as the system
  // prints it: not an arc tangent, and not metres.
  d.support_rotation = stored(std::tan(static_cast<real>(d.deflection_state_1) / 100 / (span / 2)));
  d.support_rotation_deg = stored(static_cast<real>(d.support_rotation) * degrees_per_radian);
  d.modular_ratio = stored(steel_modulus / (static_cast<real>(e_modulus) / 1000000));
  d.reinforcement_ratio = stored(static_cast<real>(d.as_tension) * 1.25 /
                                 (static_cast<real>(d.mean_width) * (depth - 5)));
  d.n_rho = stored(static_cast<real>(d.modular_ratio) * d.reinforcement_ratio);
  d.cracked_deflection_base = stored(static_cast<real>(d.deflection_state_1_cm) / d.n_rho);
  d.deflection_state_2_max = stored(static_cast<real>(d.cracked_deflection_base) * 0.19);
  d.deflection_state_2_final = stored(static_cast<real>(d.cracked_deflection_base) * 0.37 +
                                      0.000037 * ((span * 100) * (span * 100)) / depth);
  d.deflection_state_2_max = stored(integer_part(static_cast<real>(d.deflection_state_2_max) * 10));
  // The factors 0.9 and 1.2 are decimal: where the exact product is whole,
  // their binary noise must not cut it one millimetre too low.
  d.deflection_state_2_final =
      stored(decimal_integer_part(static_cast<real>(d.deflection_state_2_final) * 10 * 0.9));
  // Mean of the three deflections weighted 3 : 2 : 1, increased by a fifth.
  d.camber_recommended = stored(decimal_integer_part(
      (3 * static_cast<real>(d.deflection_state_1) +
       2 * static_cast<real>(d.deflection_state_2_max) + d.deflection_state_2_final) /
      6 * 1.2));
}

bool camber_block_needed(const deflection_values& d) {
  return d.deflection_state_1 > 5 && d.camber_recommended > 10;
}
