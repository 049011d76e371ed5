#include "load_balance.h"

#include <cmath>

#include "flange_depths.h"
#include "girder_arithmetic.h"
#include "written_decimal.h"

namespace {

// Rules 1 to 9: loads. True when rule 9 raised Vk and the rules start again.
bool balance_span_moment_and_support_load(girder_program& program) {
  girder_values& g = program.girder;
  const real span = g.L;
  g.Mk = std::fabs(g.Mk);  // rule 1
  if (g.Mk == 0) g.Mk = 1;
  g.axial_force = 0;       // rule 2
  g.Vk = std::fabs(g.Vk);  // rule 3
  if (g.Vk == 0) g.Vk = 1;
  g.vk_support_b = g.Vk;  // rule 4
  g.vk_torsion = g.Vk;
  g.fork_span = g.L;
  g.q_from_vk = stored((static_cast<real>(g.Vk) + g.vk_support_b) / span);   // rule 5
  g.m_from_vk = stored(static_cast<real>(g.q_from_vk) * (span * span) / 8);  // rule 6
  if (g.Mk < 0.75 * static_cast<real>(g.m_from_vk)) g.Mk = g.m_from_vk;      // rule 7
  g.q_from_mk = stored(8 * static_cast<real>(g.Mk) / (span * span));         // rule 8
  // Rule 9: the support load is raised to the load of the span moment.
  if (g.q_from_mk > 1.25 * static_cast<real>(g.q_from_vk) &&
      take_load_balance_return(program.balance)) {
    g.Vk = stored(static_cast<real>(g.q_from_mk) * span / 2);
    return true;
  }
  return false;
}

// Rules 10 to 17: dimensions and the compression flange width.
void correct_section_dimensions(girder_program& program) {
  section_design_data& s = program.section;
  girder_values& g = program.girder;
  float& Bo = s.sec_bo;
  float& Ho = s.sec_do_flange;
  float& HVo = s.sec_do_haunch;
  float& B = s.sec_bu;
  float& Bu = s.sec_b_override;
  float& H = s.sec_d;
  // Rule 10. A depth left 0 is derived from every flange and haunch depth as
  // entered. A typed depth was checked on input to hold the flanges that
  // have a width; the depths of a flange without width, cleared below, do
  // not deepen it. The sums are decided on the decimals typed (2.1 + 21.2 is
  // the 23.3 typed elsewhere, not the 32-bit value above it).
  if (H == 0) {
    H = stored_value(decimal(Ho) + decimal(HVo) + decimal(g.Hu) + decimal(g.HVu));
  } else {
    const written_decimal depths_with_width =
        flange_depth_with_width(Bo, Ho, HVo) + flange_depth_with_width(Bu, g.Hu, g.HVu);
    if (decimal(H) < depths_with_width) H = stored_value(depths_with_width);
  }
  if (H < least_girder_depth) H = least_girder_depth;  // rule 11
  if (B < least_web_width) B = least_web_width;        // rule 12
  if (Bo == 0) {                                       // rule 13
    Ho = 0;
    HVo = 0;
  }
  if (Bu == 0) {  // rule 14
    g.Hu = 0;
    g.HVu = 0;
  }
  if (Ho == 0) {  // rule 15
    Bo = 0;
    HVo = 0;
  }
  if (g.Hu == 0) {  // rule 16
    Bu = 0;
    g.HVu = 0;
  }
  g.top_width = Bo;  // rule 17
  if (Bo == 0) g.top_width = B;
}

// Self-weight check: true when Vk was raised to the self-weight load.
bool raise_support_load_to_self_weight(girder_program& program) {
  girder_values& g = program.girder;
  if (!(g.Eg > g.q_from_vk)) return false;
  // Vk was worked back into q_from_vk from its rounded value, which can
  // land one rounding step below Eg: a raise to the same Vk ends the loop.
  const float raised = stored(static_cast<real>(g.Eg) * g.L / 2);
  if (!(raised > g.Vk)) return false;
  if (!take_load_balance_return(program.balance)) return false;
  g.Vk = raised;
  return true;
}

}  // namespace

bool take_load_balance_return(load_balance_state& balance) {
  if (balance.returns >= load_balance_return_limit) {
    balance.bound_reached = true;
    return false;
  }
  ++balance.returns;
  return true;
}

void check_girder_plausibility(girder_program& program) {
  while (balance_span_moment_and_support_load(program)) {
  }
  correct_section_dimensions(program);
}

void balance_girder_loads(girder_program& program, girder_section_step section_step) {
  do {
    check_girder_plausibility(program);
    section_step(program);
  } while (raise_support_load_to_self_weight(program));
}
