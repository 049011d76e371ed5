// Properties of generated beams: equilibrium of every load case, support
// moments against Clapeyron's three-moment equation, and mirror symmetry.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "beam_test_support.h"
#include "generated_beams.h"
#include "live_load_pattern_table.h"

namespace {

constexpr int generated_beam_count = 300;

struct span_loads {
  double w;      // kN/m
  double point;  // kN
};

span_loads loads_of_case(const beam_model& model, int span, int load_case) {
  const double p = live_load_pattern(load_case, span);
  return {p * model.span_q_total[span] + model.span_g_total[span],
          p * model.span_q_point[span] + model.span_g_point[span]};
}

// Size of the moments of a case: the largest simple-span moment of its spans.
double moment_scale(const beam_model& model, int load_case) {
  double scale = 1;
  for (int i = 1; i <= static_cast<int>(model.beam_spans); ++i) {
    const span_loads s = loads_of_case(model, i, load_case);
    const double l = model.span_l[i];
    scale = std::max(scale, s.w * l * l / 8 + s.point * l / 4);
  }
  return scale;
}

// Solves A x = b by Gaussian elimination with partial pivoting.
std::vector<double> solve(std::vector<std::vector<double>> a, std::vector<double> b) {
  const std::size_t n = b.size();
  for (std::size_t c = 0; c < n; ++c) {
    std::size_t best = c;
    for (std::size_t r = c + 1; r < n; ++r) {
      if (std::abs(a[r][c]) > std::abs(a[best][c])) best = r;
    }
    std::swap(a[c], a[best]);
    std::swap(b[c], b[best]);
    for (std::size_t r = c + 1; r < n; ++r) {
      const double f = a[r][c] / a[c][c];
      for (std::size_t m = c; m < n; ++m) a[r][m] -= f * a[c][m];
      b[r] -= f * b[c];
    }
  }
  std::vector<double> x(n);
  for (std::size_t r = n; r-- > 0;) {
    double sum = b[r];
    for (std::size_t m = r + 1; m < n; ++m) sum -= a[r][m] * x[m];
    x[r] = sum / a[r][r];
  }
  return x;
}

// Support moments of one load case by Clapeyron's three-moment equation
// (sagging positive), independent of the stiffness method. At an inner
// support k between spans k-1 and k, with flexibilities f = L / I:
//   f(k-1) M(k-1) + 2 (f(k-1) + f(k)) M(k) + f(k) M(k+1)
//     = -T_right(k-1) / I(k-1) - T_left(k) / I(k),
// with the load terms of a span (w, P at a, b = L - a)
//   T_left = w L^3 / 4 + P b (L^2 - b^2) / L (the equation at its left end),
//   T_right = w L^3 / 4 + P a (L^2 - a^2) / L (at its right end).
// A fixed end adds the equation of a span of zero length beyond it; a
// hinged or free end has M = 0, and the support beside a cantilever has the
// cantilever's static moment -(w L^2 / 2 + P * lever arm).
std::vector<double> three_moment_support_moments(const beam_model& model, int load_case) {
  const int n = static_cast<int>(model.beam_spans);
  const int nodes = n + 1;
  const bool start_free = model.beam_support_start == support_free_end;
  const bool end_free = model.beam_support_end == support_free_end;

  std::vector<double> moment(nodes + 1, 0.0);
  std::vector<bool> known(nodes + 1, false);
  known[1] = model.beam_support_start != support_fixed;
  known[nodes] = model.beam_support_end != support_fixed;
  if (start_free) {
    const span_loads s = loads_of_case(model, 1, load_case);
    const double l = model.span_l[1];
    moment[2] = -(s.w * l * l / 2 + s.point * (l - model.span_x_point[1]));
    known[2] = true;
  }
  if (end_free) {
    const span_loads s = loads_of_case(model, n, load_case);
    const double l = model.span_l[n];
    moment[n] = -(s.w * l * l / 2 + s.point * model.span_x_point[n]);
    known[n] = true;
  }

  const auto flexibility = [&](int i) {
    return static_cast<double>(model.span_l[i]) / model.span_iy[i];
  };
  const auto term = [&](int i, bool left_end) {
    const span_loads s = loads_of_case(model, i, load_case);
    const double l = model.span_l[i];
    const double a = model.span_x_point[i];
    const double b = l - a;
    const double c = left_end ? b : a;
    return (s.w * l * l * l / 4 + s.point * c * (l * l - c * c) / l) / model.span_iy[i];
  };

  std::vector<int> unknown;  // node numbers
  for (int k = 1; k <= nodes; ++k) {
    if (!known[k]) unknown.push_back(k);
  }
  const std::size_t count = unknown.size();
  std::vector<std::vector<double>> a(count, std::vector<double>(count, 0.0));
  std::vector<double> b(count, 0.0);
  const auto add = [&](std::size_t row, int node, double coefficient) {
    if (known[node]) {
      b[row] -= coefficient * moment[node];
      return;
    }
    const auto at = std::find(unknown.begin(), unknown.end(), node) - unknown.begin();
    a[row][static_cast<std::size_t>(at)] += coefficient;
  };
  for (std::size_t row = 0; row < count; ++row) {
    const int k = unknown[row];
    if (k > 1) {  // span k-1 on the left
      add(row, k - 1, flexibility(k - 1));
      add(row, k, 2 * flexibility(k - 1));
      b[row] -= term(k - 1, false);
    }
    if (k < nodes) {  // span k on the right
      add(row, k, 2 * flexibility(k));
      add(row, k + 1, flexibility(k));
      b[row] -= term(k, true);
    }
  }
  const std::vector<double> solved = solve(a, b);
  for (std::size_t row = 0; row < count; ++row) moment[unknown[row]] = solved[row];
  return moment;
}

TEST(generated_continuous_beams, reactions_of_every_load_case_sum_to_the_applied_load) {
  beam_generator generator(20240611);
  for (int beam = 0; beam < generated_beam_count; ++beam) {
    const beam_model model = generator.beam();
    beam_result result = analysed(model);
    ASSERT_FALSE(result.system_unstable) << "beam " << beam;
    const int n = static_cast<int>(model.beam_spans);
    for (int j = 1; j <= static_cast<int>(result.beam_cases); ++j) {
      analyse_load_case(model, result.work, n, j);
      double applied = 0;
      for (int i = 1; i <= n; ++i) {
        const span_loads s = loads_of_case(model, i, j);
        applied += s.w * model.span_l[i] + s.point;
      }
      double reactions = 0;
      for (int k = 1; k <= n + 1; ++k) reactions += result.work.case_reaction[k];
      EXPECT_NEAR(reactions, applied, 1e-5 * applied + 1e-3) << "beam " << beam << ", case " << j;
    }
  }
}

TEST(generated_continuous_beams, support_moments_agree_with_the_three_moment_equation) {
  beam_generator generator(77);
  for (int beam = 0; beam < generated_beam_count; ++beam) {
    const beam_model model = generator.beam();
    beam_result result = analysed(model);
    ASSERT_FALSE(result.system_unstable) << "beam " << beam;
    const int n = static_cast<int>(model.beam_spans);
    for (int j = 1; j <= static_cast<int>(result.beam_cases); ++j) {
      analyse_load_case(model, result.work, n, j);
      const std::vector<double> expected = three_moment_support_moments(model, j);
      const double tolerance = 1e-4 * moment_scale(model, j);
      for (int k = 1; k <= n + 1; ++k) {
        EXPECT_NEAR(result.work.case_sup_m[k], expected[k], tolerance)
            << "beam " << beam << ", case " << j << ", support " << k;
      }
    }
  }
}

TEST(generated_continuous_beams, the_largest_reaction_is_the_extreme_of_every_case) {
  // Guards the largest reaction of a support that never pushes up: it is
  // the largest case reaction (the first case on ties) with that case's
  // shears, and it is sup_r_max with its shears wherever that is above 0.
  beam_generator generator(531);
  for (int beam = 0; beam < generated_beam_count; ++beam) {
    const beam_model model = generator.beam();
    beam_result result = analysed(model);
    ASSERT_FALSE(result.system_unstable) << "beam " << beam;
    const beam_result envelope = result;
    const int n = static_cast<int>(model.beam_spans);
    for (int k = 1; k <= n + 1; ++k) {
      SCOPED_TRACE(testing::Message() << "beam " << beam << ", support " << k);
      float largest = 0;
      float left = 0;
      float right = 0;
      for (int j = 1; j <= static_cast<int>(result.beam_cases); ++j) {
        analyse_load_case(model, result.work, n, j);
        const float r = result.work.case_reaction[k];
        if (j > 1 && !(r > largest)) continue;
        largest = r;
        left = k == 1 ? 0 : result.work.case_v_right[k - 1];
        right = k == n + 1 ? 0 : result.work.case_v_left[k];
      }
      EXPECT_EQ(envelope.sup_r_largest[k], largest);
      EXPECT_EQ(envelope.sup_vl_largest[k], left);
      EXPECT_EQ(envelope.sup_vr_largest[k], right);
      if (envelope.sup_r_max[k] > 0) {
        EXPECT_EQ(envelope.sup_r_largest[k], envelope.sup_r_max[k]);
        EXPECT_EQ(envelope.sup_vl_largest[k], envelope.sup_vl_max[k]);
        EXPECT_EQ(envelope.sup_vr_largest[k], envelope.sup_vr_max[k]);
      }
    }
  }
}

TEST(generated_continuous_beams, a_symmetric_beam_has_a_mirrored_envelope) {
  beam_generator generator(4242);
  for (int beam = 0; beam < generated_beam_count; ++beam) {
    const beam_model model = generator.symmetric_beam();
    const beam_result r = analysed(model);
    ASSERT_FALSE(r.system_unstable) << "beam " << beam;
    const int n = static_cast<int>(model.beam_spans);
    double scale = 1;
    for (int j = 1; j <= static_cast<int>(r.beam_cases); ++j)
      scale = std::max(scale, moment_scale(model, j));
    const double tolerance = 1e-4 * scale;
    SCOPED_TRACE(testing::Message() << "beam " << beam << " of " << n << " spans");
    for (int k = 1; k <= n + 1; ++k) {
      const int m = n + 2 - k;
      EXPECT_NEAR(r.sup_m_max[k], r.sup_m_max[m], tolerance) << "support " << k;
      EXPECT_NEAR(r.sup_m_min[k], r.sup_m_min[m], tolerance) << "support " << k;
      EXPECT_NEAR(r.sup_r_max[k], r.sup_r_max[m], tolerance) << "support " << k;
      EXPECT_NEAR(r.sup_r_min[k], r.sup_r_min[m], tolerance) << "support " << k;
    }
    for (int i = 1; i <= n; ++i) {
      const int m = n + 1 - i;
      const double l = model.span_l[i];
      EXPECT_NEAR(r.span_m_max[i], r.span_m_max[m], tolerance) << "span " << i;
      EXPECT_NEAR(r.span_m_min[i], r.span_m_min[m], tolerance) << "span " << i;
      // Positions mirror (L - x) where a span moment exists; the middle span
      // is its own mirror, where two mirrored cases may tie.
      if (m == i) continue;
      if (std::abs(r.span_m_max[i]) > tolerance) {
        EXPECT_NEAR(r.span_x_max[i], l - r.span_x_max[m], 1e-3 * l) << "span " << i;
      }
      if (std::abs(r.span_m_min[i]) > tolerance) {
        EXPECT_NEAR(r.span_x_min[i], l - r.span_x_min[m], 1e-3 * l) << "span " << i;
      }
    }
  }
}

}  // namespace
