#include "continuous_beam_analysis.h"

#include <cmath>

#include "beam_stability.h"
#include "beam_system_matrix.h"
#include "fixed_end_forces.h"
#include "live_load_pattern_table.h"
#include "span_moment.h"
#include "stored_value.h"

namespace {

void mark_unstable(beam_result& result, beam_instability cause, int span) {
  beam_result empty;
  empty.beam_supports = result.beam_supports;
  empty.beam_dofs = result.beam_dofs;
  empty.beam_cases = result.beam_cases;
  empty.work = result.work;
  empty.system_unstable = true;
  empty.unstable_cause = cause;
  empty.unstable_span = span;
  result = empty;
}

bool case_values_finite(const beam_analysis_work& work, int spans) {
  for (int i = 1; i <= spans; ++i) {
    if (!std::isfinite(work.case_v_left[i]) || !std::isfinite(work.case_v_right[i]) ||
        !std::isfinite(work.case_span_m[i]) || !std::isfinite(work.case_span_x[i])) {
      return false;
    }
  }
  for (int k = 1; k <= spans + 1; ++k) {
    if (!std::isfinite(work.case_sup_m[k]) || !std::isfinite(work.case_reaction[k])) return false;
  }
  return true;
}

struct shears_beside_support {
  float left = 0;
  float right = 0;
};

// Shear just left and just right of support k in the current case; an end
// support has none on its outer side.
shears_beside_support shears_at(const beam_analysis_work& work, int k, int spans) {
  if (k == 1) return {0, work.case_v_left[1]};
  if (k == spans + 1) return {work.case_v_right[spans], 0};
  return {work.case_v_right[k - 1], work.case_v_left[k]};
}

}  // namespace

void analyse_load_case(const beam_model& model, beam_analysis_work& work, int spans,
                       int load_case) {
  const int n = spans;
  const int dofs = 2 * (n + 1);
  work.load_case = static_cast<float>(load_case);

  // Equivalent nodal loads: the clamped-end forces turned onto the nodes.
  auto& load = work.load_vector;
  for (int r = 1; r <= dofs; ++r) load[r] = 0;
  for (int i = 1; i <= n; ++i) {
    fixed_end_forces(model, work, i, load_case);
    load[2 * i - 1] = stored(static_cast<real>(load[2 * i - 1]) + work.fixed_v_left);
    load[2 * i] = stored(static_cast<real>(load[2 * i]) - work.fixed_m_left);
    load[2 * i + 1] = stored(static_cast<real>(load[2 * i + 1]) + work.fixed_v_right);
    load[2 * i + 2] = stored(static_cast<real>(load[2 * i + 2]) + work.fixed_m_right);
  }
  const int restrained = static_cast<int>(work.restrained_count);
  for (int entry = 1; entry <= restrained; ++entry) load[work.restrained_dofs[entry]] = 0;

  // Displacements = inverse times loads, summed column by column.
  for (int r = 1; r <= dofs; ++r) {
    const dof_vector& row = work.system_matrix[r];
    float sum = 0;
    for (int c = 1; c <= dofs; ++c) sum = stored(sum + static_cast<real>(load[c]) * row[c]);
    work.displacement_vector[r] = sum;
  }

  for (int i = 1; i <= n; ++i) {
    fixed_end_forces(model, work, i, load_case);
    const real u1 = work.displacement_vector[2 * i - 1];
    const real u2 = work.displacement_vector[2 * i];
    const real u3 = work.displacement_vector[2 * i + 1];
    const real u4 = work.displacement_vector[2 * i + 2];
    const real c6 = stored(6.0 / work.span_length_2);
    const real c4 = stored(4.0 / work.span_length);
    const real c2 = stored(2.0 / work.span_length);
    const real c12 = stored(12.0 / work.span_length_3);
    const real iy = model.span_iy[i];

    work.end_m_left = stored(iy * (u1 * c6 - u2 * c4 - u3 * c6 - u4 * c2) - work.fixed_m_left);
    work.end_m_right = stored(iy * (-u1 * c6 + u2 * c2 + u3 * c6 + u4 * c4) - work.fixed_m_right);
    // The moment over an inner support is taken from the span to its right.
    work.case_sup_m[i] = work.end_m_left;
    if (i == n) work.case_sup_m[n + 1] = work.end_m_right;

    const real s = iy * (-u1 * c12 + u2 * c6 + u3 * c12 + u4 * c6);
    work.case_v_left[i] = stored(s + work.fixed_v_left);
    work.case_v_right[i] = stored(s - work.fixed_v_right);

    const span_moment_value moment =
        span_moment(work.case_v_left[i], work.case_line_load, work.case_point_load,
                    model.span_x_point[i], model.span_l[i], work.end_m_left, work.end_m_right);
    work.case_span_x[i] = moment.x;
    work.case_span_m[i] = moment.m;

    if (i >= 2) {
      work.case_reaction[i] =
          stored(static_cast<real>(work.case_v_left[i]) - work.case_v_right[i - 1]);
    }
  }
  work.case_reaction[1] = work.case_v_left[1];
  work.case_reaction[n + 1] = stored(-static_cast<real>(work.case_v_right[n]));
}

void update_envelopes(beam_result& result, int spans, int load_case) {
  const beam_analysis_work& work = result.work;
  const int n = spans;
  if (load_case == 1) {
    for (int k = 1; k <= n + 1; ++k) result.sup_m_max[k] = work.case_sup_m[k];
    for (int i = 1; i <= n; ++i) {
      result.span_m_min[i] = work.case_span_m[i];
      result.span_x_min[i] = work.case_span_x[i];
    }
  }
  for (int k = 1; k <= n + 1; ++k) {
    const float m = work.case_sup_m[k];
    const float r = work.case_reaction[k];
    if (m > result.sup_m_max[k]) result.sup_m_max[k] = m;
    if (m < result.sup_m_min[k]) result.sup_m_min[k] = m;
    if (r > result.sup_r_max[k]) {
      result.sup_r_max[k] = r;
      const shears_beside_support v = shears_at(work, k, n);
      result.sup_vl_max[k] = v.left;
      result.sup_vr_max[k] = v.right;
    }
    if (load_case == 1 || r < result.sup_r_min[k]) {
      result.sup_r_min[k] = r;
      const shears_beside_support v = shears_at(work, k, n);
      result.sup_vl_min[k] = v.left;
      result.sup_vr_min[k] = v.right;
    }
  }
  for (int i = 1; i <= n; ++i) {
    if (work.case_span_m[i] > result.span_m_max[i]) {
      result.span_m_max[i] = work.case_span_m[i];
      result.span_x_max[i] = work.case_span_x[i];
    }
    if (work.case_span_m[i] < result.span_m_min[i]) {
      result.span_m_min[i] = work.case_span_m[i];
      result.span_x_min[i] = work.case_span_x[i];
    }
  }
}

void analyse_continuous_beam(const beam_model& model, beam_result& result) {
  // A fresh start: no stiffness or extreme of an earlier analysis survives.
  result = beam_result{};

  const int n = valid_span_count(model);
  if (n == 0) {
    mark_unstable(result, beam_instability::invalid_span_count, 0);
    return;
  }
  const int dofs = 2 * (n + 1);
  const int cases = live_load_case_count(n);
  result.beam_supports = static_cast<float>(n + 1);
  result.beam_dofs = static_cast<float>(dofs);
  result.beam_cases = static_cast<float>(cases);

  const beam_stability stability = check_beam_stability(model, n);
  if (stability.cause != beam_instability::none) {
    mark_unstable(result, stability.cause, stability.span);
    return;
  }

  beam_analysis_work& work = result.work;
  collect_restrained_dofs(model, work, n);
  assemble_system_matrix(model, work, n);
  apply_boundary_conditions(work, dofs);
  if (!invert_system_matrix(work, dofs)) {
    mark_unstable(result, beam_instability::singular_matrix, 0);
    return;
  }

  for (int j = 1; j <= cases; ++j) {
    analyse_load_case(model, work, n, j);
    if (!case_values_finite(work, n)) {
      mark_unstable(result, beam_instability::non_finite_result, 0);
      return;
    }
    update_envelopes(result, n, j);
  }
}
