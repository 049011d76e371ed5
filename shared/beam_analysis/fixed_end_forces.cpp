#include "fixed_end_forces.h"

#include "live_load_pattern_table.h"
#include "stored_value.h"

void fixed_end_forces(const beam_model& model, beam_analysis_work& work, int span,
                      int load_case) {
  const int i = span;
  work.span_length = model.span_l[i];
  work.span_length_2 = stored(static_cast<real>(work.span_length) * work.span_length);
  work.span_length_3 = stored(static_cast<real>(work.span_length_2) * work.span_length);
  work.point_a = model.span_x_point[i];
  work.point_b = stored(static_cast<real>(work.span_length) - work.point_a);
  for (int local = 1; local <= 4; ++local) work.span_dofs[local] = 2 * (i - 1) + local;

  const real p = live_load_pattern(load_case, i);
  work.case_line_load = stored(p * model.span_q_total[i] + model.span_g_total[i]);
  work.case_point_load = stored(p * model.span_q_point[i] + model.span_g_point[i]);

  const real l = work.span_length;
  const real l2 = work.span_length_2;
  const real l3 = work.span_length_3;
  const real a = work.point_a;
  const real b = work.point_b;
  const real w = work.case_line_load;
  const real point = work.case_point_load;
  // P b^2 (3a + b) / L^3 + w L / 2 and P a^2 (a + 3b) / L^3 + w L / 2, written
  // with L2 = (a + b)^2 as the clamped-end shear tables give them.
  work.fixed_v_left = stored((l2 - a * a + a * b) * (point * b) / l3 + w * l / 2.0);
  work.fixed_v_right = stored((l2 - b * b + a * b) * (point * a) / l3 + w * l / 2.0);
  // P a b^2 / L^2 + w L^2 / 12 and P a^2 b / L^2 + w L^2 / 12.
  work.fixed_m_left = stored(b * b * (point * a) / l2 + w * l2 / 12.0);
  work.fixed_m_right = stored(a * a * (point * b) / l2 + w * l2 / 12.0);
}
