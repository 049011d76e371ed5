/*
 * Solves a continuous beam and gathers the extremes of all its load cases. After the checks,
 * analyse_continuous_beam inverts the system matrix once; then each load case runs through
 * analyse_load_case, which overwrites the case values in the shared working values, and
 * update_envelopes, which folds them into the result. The order matters: the list of restrained
 * degrees of freedom feeds both the boundary conditions and the free list, and the inverse must
 * stand before a case is solved. Every failure leaves through mark_unstable, so no partly filled
 * envelope reaches the caller.
 */
#include "continuous_beam_analysis.h"

#include <cmath>

#include "beam_arithmetic.h"
#include "beam_span_moment.h"
#include "beam_stability.h"
#include "beam_system_matrix.h"
#include "fixed_end_forces.h"
#include "live_load_pattern_table.h"

namespace {

// Copies only the counts and the working values into a fresh result, so envelopes already gathered
// from earlier load cases are dropped when a later case fails.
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

// Runs before the envelopes are touched: a NaN fails every comparison there and would be passed
// over silently, while an infinity would stay as an extreme.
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
  // Support k stands between spans k - 1 and k: at support 3 the left shear is the right-end shear
  // of span 2, the right one the left-end shear of span 3.
  return {work.case_v_right[k - 1], work.case_v_left[k]};
}

}  // namespace

void prepare_span_constants(const beam_model& model, beam_analysis_work& work, int spans) {
  for (int i = 1; i <= spans; ++i) {
    // The second index is the pattern entry itself, 0 or 1, so a load case selects its set
    // directly with live_load_pattern.
    work.end_forces[i][0] = clamped_end_forces(model, i, 0);
    work.end_forces[i][1] = clamped_end_forces(model, i, 1);
    const span_end_forces& f = work.end_forces[i][0];
    // The same terms as in the element stiffness, without span_iy, which analyse_load_case
    // multiplies in. For a length of 2 they are c6 = 1.5, c4 = 2, c2 = 1 and c12 = 1.5.
    work.factors[i].c6 = stored(6.0 / f.span_length_2);
    work.factors[i].c4 = stored(4.0 / f.span_length);
    work.factors[i].c2 = stored(2.0 / f.span_length);
    work.factors[i].c12 = stored(12.0 / f.span_length_3);
  }
  const int dofs = 2 * (spans + 1);
  const int restrained = static_cast<int>(work.restrained_count);
  // Lists the complement of the restrained degrees of freedom in ascending order. Two spans on
  // three hinged supports restrain 1, 3 and 5, which leaves 2, 4 and 6 free.
  work.free_count = 0;
  for (int d = 1; d <= dofs; ++d) {
    bool is_restrained = false;
    for (int entry = 1; entry <= restrained; ++entry) {
      if (work.restrained_dofs[entry] == d) is_restrained = true;
    }
    if (!is_restrained) work.free_dofs[++work.free_count] = static_cast<std::int16_t>(d);
  }
}

void analyse_load_case(const beam_model& model, beam_analysis_work& work, int spans,
                       int load_case) {
  const int n = spans;
  const int dofs = 2 * (n + 1);
  work.load_case = static_cast<float>(load_case);

  // Equivalent nodal loads: the clamped-end forces turned onto the nodes.
  auto& load = work.load_vector;
  for (int r = 1; r <= dofs; ++r) load[r] = 0;
  for (int i = 1; i <= n; ++i) {
    // Sets span_dofs and the fixed forces for span i, so it must come before they are read below.
    take_end_forces(work, i, work.end_forces[i][live_load_pattern(load_case, i)]);
    const auto& d = work.span_dofs;
    // Loads are added because an inner node collects from the spans on both sides. The left moment
    // is subtracted since a downward load turns the left node clockwise, against the positive
    // rotation.
    load[d[1]] = stored(static_cast<real>(load[d[1]]) + work.fixed_v_left);
    load[d[2]] = stored(static_cast<real>(load[d[2]]) - work.fixed_m_left);
    load[d[3]] = stored(static_cast<real>(load[d[3]]) + work.fixed_v_right);
    load[d[4]] = stored(static_cast<real>(load[d[4]]) + work.fixed_m_right);
  }
  const int restrained = static_cast<int>(work.restrained_count);
  // Must follow the summation, which also writes to restrained entries. The forces cleared here
  // are not lost: the clamped-end shears and moments enter again when the end forces are formed.
  for (int entry = 1; entry <= restrained; ++entry) load[work.restrained_dofs[entry]] = 0;

  // Displacements = inverse times loads, summed in column order. A
  // restrained degree of freedom keeps a unit row and column in the inverse:
  // its displacement is its load, 0, and in every other row its column meets
  // that load of 0 and adds nothing to the sum (which starts at +0; the
  // inverse is finite). So only free rows and columns are taken, two rows at
  // a time to keep two independent sums going.
  auto& displacement = work.displacement_vector;
  for (int r = 1; r <= dofs; ++r) displacement[r] = 0;
  const auto& free_dofs = work.free_dofs;
  const int free_count = work.free_count;
  int entry_r = 1;
  for (; entry_r + 1 <= free_count; entry_r += 2) {
    const dof_vector& row_1 = work.system_matrix[free_dofs[entry_r]];
    const dof_vector& row_2 = work.system_matrix[free_dofs[entry_r + 1]];
    float sum_1 = 0;
    float sum_2 = 0;
    for (int entry = 1; entry <= free_count; ++entry) {
      const int c = free_dofs[entry];
      const real f = load[c];
      sum_1 = stored(sum_1 + f * row_1[c]);
      sum_2 = stored(sum_2 + f * row_2[c]);
    }
    displacement[free_dofs[entry_r]] = sum_1;
    displacement[free_dofs[entry_r + 1]] = sum_2;
  }
  // An odd free count leaves one row without a partner: with three free entries the loop takes the
  // first two and this branch the third.
  if (entry_r <= free_count) {
    const dof_vector& row = work.system_matrix[free_dofs[entry_r]];
    float sum = 0;
    for (int entry = 1; entry <= free_count; ++entry) {
      const int c = free_dofs[entry];
      sum = stored(sum + static_cast<real>(load[c]) * row[c]);
    }
    displacement[free_dofs[entry_r]] = sum;
  }

  for (int i = 1; i <= n; ++i) {
    // Taken again because the working values hold one span at a time and the first loop left the
    // last span in them.
    take_end_forces(work, i, work.end_forces[i][live_load_pattern(load_case, i)]);
    const auto& d = work.span_dofs;
    const real u1 = displacement[d[1]];
    const real u2 = displacement[d[2]];
    const real u3 = displacement[d[3]];
    const real u4 = displacement[d[4]];
    const real c6 = work.factors[i].c6;
    const real c4 = work.factors[i].c4;
    const real c2 = work.factors[i].c2;
    const real c12 = work.factors[i].c12;
    const real iy = model.span_iy[i];

    // Rows 2 and 4 of the element stiffness times the displacements, the left row negated so that
    // sagging is positive at both ends. With no displacement only the negative, hogging
    // clamped-end moments remain.
    work.end_m_left = stored(iy * (u1 * c6 - u2 * c4 - u3 * c6 - u4 * c2) - work.fixed_m_left);
    work.end_m_right = stored(iy * (-u1 * c6 + u2 * c2 + u3 * c6 + u4 * c4) - work.fixed_m_right);
    // The moment over an inner support is taken from the span to its right.
    work.case_sup_m[i] = work.end_m_left;
    if (i == n) work.case_sup_m[n + 1] = work.end_m_right;

    // The end displacements give a shear that is constant along the span; the loads make the
    // difference between the ends. A single hinged span with w = 10 and L = 4 has s = 0 by
    // symmetry, so the shears are 20 and -20 and both reactions 20.
    const real s = iy * (-u1 * c12 + u2 * c6 + u3 * c12 + u4 * c6);
    work.case_v_left[i] = stored(s + work.fixed_v_left);
    work.case_v_right[i] = stored(s - work.fixed_v_right);

    const span_moment_value moment =
        span_moment(work.case_v_left[i], work.case_line_load, work.case_point_load, work.point_a,
                    work.span_length, work.end_m_left, work.end_m_right);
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
  // These two extremes need a first value from case 1: starting at 0, a support moment that is
  // negative in every case or a span moment that is positive in every case would never be
  // recorded.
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
    // Not seeded from case 1, unlike sup_r_largest: reactions of -5 and -3 leave this maximum at 0
    // but give a largest value of -3.
    if (r > result.sup_r_max[k]) {
      result.sup_r_max[k] = r;
      const shears_beside_support v = shears_at(work, k, n);
      // The shears belong to the case that set the reaction and are not extremes of their own, so
      // right minus left equals the stored reaction.
      result.sup_vl_max[k] = v.left;
      result.sup_vr_max[k] = v.right;
    }
    if (load_case == 1 || r > result.sup_r_largest[k]) {
      result.sup_r_largest[k] = r;
      const shears_beside_support v = shears_at(work, k, n);
      result.sup_vl_largest[k] = v.left;
      result.sup_vr_largest[k] = v.right;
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
  // Set before the stability check so that mark_unstable can carry the counts into an unstable
  // result.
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
  // From here on system_matrix holds the inverse, which the load cases only read.
  if (!invert_system_matrix(work, dofs)) {
    mark_unstable(result, beam_instability::singular_matrix, 0);
    return;
  }
  prepare_span_constants(model, work, n);

  for (int j = 1; j <= cases; ++j) {
    analyse_load_case(model, work, n, j);
    if (!case_values_finite(work, n)) {
      mark_unstable(result, beam_instability::non_finite_result, 0);
      return;
    }
    update_envelopes(result, n, j);
  }
}
