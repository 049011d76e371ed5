/*
 * Computes the end shears and moments of a span clamped at both ends and places them in the
 * working values. clamped_end_forces only reads the model and returns a set, so a set can be kept
 * and reused; take_end_forces copies one over the fields of the span being treated, replacing
 * those of the span before.
 */
#include "fixed_end_forces.h"

#include "beam_arithmetic.h"
#include "live_load_pattern_table.h"

span_end_forces clamped_end_forces(const beam_model& model, int span, int pattern_entry) {
  const int i = span;
  span_end_forces f;
  f.span_length = model.span_l[i];
  f.span_length_2 = stored(static_cast<real>(f.span_length) * f.span_length);
  f.span_length_3 = stored(static_cast<real>(f.span_length_2) * f.span_length);
  f.point_a = model.span_x_point[i];
  f.point_b = stored(static_cast<real>(f.span_length) - f.point_a);

  const real p = pattern_entry;
  // The permanent loads always count; entry 1 adds the live loads to them.
  f.line_load = stored(p * model.span_q_total[i] + model.span_g_total[i]);
  f.point_load = stored(p * model.span_q_point[i] + model.span_g_point[i]);

  // Downward loads within the span give positive values at both ends; the caller applies the
  // signs. A point load of 8 at the middle of a span of 4 gives shears of 4 and moments of 4.
  const real l = f.span_length;
  const real l2 = f.span_length_2;
  const real l3 = f.span_length_3;
  const real a = f.point_a;
  const real b = f.point_b;
  const real w = f.line_load;
  const real point = f.point_load;
  // P b^2 (3a + b) / L^3 + w L / 2 and P a^2 (a + 3b) / L^3 + w L / 2, written
  // with L2 = (a + b)^2.
  f.v_left = stored((l2 - a * a + a * b) * (point * b) / l3 + w * l / 2.0);
  f.v_right = stored((l2 - b * b + a * b) * (point * a) / l3 + w * l / 2.0);
  // P a b^2 / L^2 + w L^2 / 12 and P a^2 b / L^2 + w L^2 / 12.
  f.m_left = stored(b * b * (point * a) / l2 + w * l2 / 12.0);
  f.m_right = stored(a * a * (point * b) / l2 + w * l2 / 12.0);
  return f;
}

void take_end_forces(beam_analysis_work& work, int span, const span_end_forces& forces) {
  work.span_length = forces.span_length;
  work.span_length_2 = forces.span_length_2;
  work.span_length_3 = forces.span_length_3;
  work.point_a = forces.point_a;
  work.point_b = forces.point_b;
  // Neighbouring spans share two numbers: span 2 gets 3 to 6, span 3 gets 5 to 8.
  for (int local = 1; local <= 4; ++local) work.span_dofs[local] = 2 * (span - 1) + local;
  work.case_line_load = forces.line_load;
  work.case_point_load = forces.point_load;
  work.fixed_v_left = forces.v_left;
  work.fixed_m_left = forces.m_left;
  work.fixed_v_right = forces.v_right;
  work.fixed_m_right = forces.m_right;
}

void fixed_end_forces(const beam_model& model, beam_analysis_work& work, int span, int load_case) {
  take_end_forces(work, span, clamped_end_forces(model, span, live_load_pattern(load_case, span)));
}
