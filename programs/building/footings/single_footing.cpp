#include "single_footing.h"

#include "building_arithmetic.h"
#include "footing_bars.h"
#include "footing_bending.h"
#include "footing_listing.h"
#include "footing_plan.h"
#include "footing_punching.h"
#include "runtime_error.h"

namespace {

// The handler of the punching stretch: it shows nothing and records the
// error; the error is no error screen, so it leaves the count that decides
// the exit status.
bool punching_error_recorded = false;

void record_punching_error() {
  punching_error_recorded = true;
  --runtime_errors().reported_count;
}

enum class pass_result { passed, too_thin };

// Steps 8 and 9: bending in both directions and the bar proposals.
pass_result design_reinforcement(const building_program& p, single_footing_values& f, float d) {
  const float beta_r = p.working.beta_r;
  const float beta_s = p.working.beta_s;
  const footing_bending_result along_a =
      footing_bending_design(f.footing_m_a, d, f.footing_b, beta_r, beta_s);
  f.footing_as_a = along_a.as;
  if (along_a.failed) return pass_result::too_thin;
  const footing_bending_result along_b =
      footing_bending_design(f.footing_m_b, d, f.footing_a, beta_r, beta_s);
  f.footing_as_b = along_b.as;
  if (along_b.failed) return pass_result::too_thin;
  const footing_bar_proposal bars_a = propose_footing_bars(f.footing_as_a, f.footing_b);
  f.footing_bar_n_a = bars_a.count;
  f.footing_bar_d_a = bars_a.diameter;
  f.footing_as_prov_a = bars_a.area;
  const footing_bar_proposal bars_b = propose_footing_bars(f.footing_as_b, f.footing_a);
  f.footing_bar_n_b = bars_b.count;
  f.footing_bar_d_b = bars_b.diameter;
  f.footing_as_prov_b = bars_b.area;
  f.bars_bound_reached = bars_a.bound_reached || bars_b.bound_reached;
  return pass_result::passed;
}

footing_punching_materials punching_materials(const building_program& p) {
  return {p.working.tau_011b, p.working.tau_02, p.working.beta_s, p.building.concrete_class_work,
          p.section.pi_value};
}

// Steps 8 to 11 once, with the thickness as it stands.
pass_result run_design_steps(const building_program& p, single_footing_values& f) {
  const float d = stored(wide(f.footing_h) - 0.07);  // effective depth of both layers
  if (design_reinforcement(p, f, d) == pass_result::too_thin) return pass_result::too_thin;
  if (f.footing_slender == footing_slender_code) return pass_result::passed;
  // The punching stretch: silent from here until the block.
  install_error_handler(record_punching_error);
  const punching_range range = check_footing_punching(f, d, punching_materials(p));
  return range == punching_range::too_thin ? pass_result::too_thin : pass_result::passed;
}

// A pass in which the silent handler recorded an error fails, whatever it
// computed after the error.
pass_result design_pass(const building_program& p, single_footing_values& f) {
  const pass_result result = run_design_steps(p, f);
  const bool error = punching_error_recorded;
  punching_error_recorded = false;
  return error ? pass_result::too_thin : result;
}

}  // namespace

void design_single_footing(building_program& p, single_footing_values& f) {
  const runtime_error_handler handler_before = runtime_errors().handler;
  punching_error_recorded = false;
  f.footing_slender = 0;
  const long double ca = f.footing_col_a;
  const long double cb = f.footing_col_b;
  if (ca > 5 * cb || cb > 5 * ca) f.footing_slender = footing_slender_code;
  f.footing_case_names = {"Staendige Last  ", "Nutzlasten      ", "Gesamtlasten    "};
  f.footing_allow = p.building.soil_pressure_allow;
  f.footing_nsum = stored(wide(f.footing_ng) + f.footing_nq);
  f.footing_hsum = stored(wide(f.footing_hg) + f.footing_hq);
  f.footing_msum = stored(wide(f.footing_mg) + f.footing_mq);
  footing_plan_loop plan = start_footing_plan(f);
  size_footing_plan(f, plan);

  // A thicker footing is heavier: after each height increase the weight,
  // the eccentricities and the pressures are formed again from the plan as
  // it stands, which grows further where a check now fails.
  for (int increases = 0;; ++increases) {
    if (design_pass(p, f) == pass_result::passed) break;
    if (increases == footing_thickness_bound) {
      f.thickness_bound_reached = true;
      break;
    }
    f.footing_h = stored(wide(f.footing_h) + 0.05);
    f.footing_corrected = footing_raised_code;
    size_footing_plan(f, plan);
  }
  install_error_handler(handler_before);
  write_footing_block(p, f);
}
