#include "beam_system_matrix.h"

#include <gtest/gtest.h>

#include "beam_test_support.h"

namespace {

TEST(beam_system_matrix, restrained_dofs_in_the_order_found) {
  // Fixed start (1, 2), inner supports 2 and 3 (3, 5), hinged end (7).
  const beam_model model = test_beam(support_fixed, support_hinged, {{.l = 1}, {.l = 1}, {.l = 1}});
  beam_analysis_work work;
  collect_restrained_dofs(model, work, 3);
  ASSERT_EQ(work.restrained_count, 5.0f);
  EXPECT_EQ(work.restrained_dofs[1], 1);
  EXPECT_EQ(work.restrained_dofs[2], 2);
  EXPECT_EQ(work.restrained_dofs[3], 3);
  EXPECT_EQ(work.restrained_dofs[4], 5);
  EXPECT_EQ(work.restrained_dofs[5], 7);
}

TEST(beam_system_matrix, the_shifted_gauss_jordan_elimination_gives_the_inverse) {
  // Ten spans of mixed lengths and stiffness, hinged ends: the assembled and
  // restrained matrix times its inverse is the unit matrix.
  beam_model model = test_beam(support_hinged, support_hinged, {});
  model.beam_spans = 10;
  for (int i = 1; i <= 10; ++i) {
    model.span_l[i] = static_cast<float>(3 + i % 4);
    model.span_iy[i] = static_cast<float>(0.004 + 0.001 * (i % 3));
  }
  beam_analysis_work work;
  collect_restrained_dofs(model, work, 10);
  assemble_system_matrix(model, work, 10);
  apply_boundary_conditions(work, 22);
  const dof_matrix original = work.system_matrix;
  ASSERT_TRUE(invert_system_matrix(work, 22));
  for (int r = 1; r <= 22; ++r) {
    for (int c = 1; c <= 22; ++c) {
      double sum = 0;
      for (int m = 1; m <= 22; ++m) {
        sum += static_cast<double>(original[r][m]) * work.system_matrix[m][c];
      }
      EXPECT_NEAR(sum, r == c ? 1.0 : 0.0, 1e-4) << r << ", " << c;
    }
  }
}

TEST(beam_system_matrix, a_singular_matrix_is_refused_at_its_zero_pivot) {
  // One free-free span: the element stiffness alone has two rigid-body modes.
  const beam_model model = test_beam(support_free_end, support_free_end, {{.l = 2}});
  beam_analysis_work work;
  collect_restrained_dofs(model, work, 1);
  assemble_system_matrix(model, work, 1);
  apply_boundary_conditions(work, 4);
  EXPECT_FALSE(invert_system_matrix(work, 4));
}

}  // namespace
