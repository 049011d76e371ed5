#include "beam_system_matrix.h"

#include <cmath>

#include "beam_arithmetic.h"

namespace {

void add_restrained(beam_analysis_work& work, int dof) {
  const int count = static_cast<int>(work.restrained_count) + 1;
  work.restrained_dofs[count] = static_cast<std::int16_t>(dof);
  work.restrained_count = static_cast<float>(count);
}

// Deflection dof, and the rotation dof for a fixed end, of an end node.
void restrain_end(beam_analysis_work& work, float code, int node) {
  if (code == support_hinged || code == support_fixed) add_restrained(work, 2 * node - 1);
  if (code == support_fixed) add_restrained(work, 2 * node);
}

}  // namespace

void collect_restrained_dofs(const beam_model& model, beam_analysis_work& work, int spans) {
  const int supports = spans + 1;
  work.restrained_count = 0;
  restrain_end(work, model.beam_support_start, 1);
  for (int k = 2; k <= supports - 1; ++k) add_restrained(work, 2 * k - 1);
  restrain_end(work, model.beam_support_end, supports);
}

void assemble_system_matrix(const beam_model& model, beam_analysis_work& work, int spans) {
  auto& k = work.element_stiffness;
  for (int i = 1; i <= spans; ++i) {
    const real l = model.span_l[i];
    const float l2 = stored(l * l);
    const float l3 = stored(static_cast<real>(l2) * l);
    // Bending element with deflections positive downwards and rotations
    // positive anticlockwise: upper triangle, then the mirror.
    k[1][1] = stored(12.0 / l3);
    k[1][2] = stored(-6.0 / l2);
    k[1][3] = stored(-12.0 / l3);
    k[1][4] = stored(-6.0 / l2);
    k[2][2] = stored(4.0 / l);
    k[2][3] = stored(6.0 / l2);
    k[2][4] = stored(2.0 / l);
    k[3][3] = stored(12.0 / l3);
    k[3][4] = stored(6.0 / l2);
    k[4][4] = stored(4.0 / l);
    for (int r = 2; r <= 4; ++r) {
      for (int c = 1; c < r; ++c) k[r][c] = k[c][r];
    }
    const real iy = model.span_iy[i];
    const int offset = 2 * (i - 1);
    for (int r = 1; r <= 4; ++r) {
      for (int c = 1; c <= 4; ++c) {
        float& element = work.system_matrix[r + offset][c + offset];
        element = stored(element + iy * k[r][c]);
      }
    }
  }
}

void apply_boundary_conditions(beam_analysis_work& work, int dofs) {
  const int count = static_cast<int>(work.restrained_count);
  for (int entry = 1; entry <= count; ++entry) {
    const int d = work.restrained_dofs[entry];
    for (int m = 1; m <= dofs; ++m) {
      work.system_matrix[d][m] = 0;
      work.system_matrix[m][d] = 0;
    }
    work.system_matrix[d][d] = 1;
  }
}

bool invert_system_matrix(beam_analysis_work& work, int dofs) {
  auto& a = work.system_matrix;
  const int n = dofs;
  for (int i = 1; i <= n; ++i) {
    // After i-1 shifts the pivot, element (i, 1), is the diagonal element.
    const real pivot = a[i][1];
    if (!(pivot > 0 && std::isfinite(pivot))) return false;
    for (int m = 1; m <= n - 1; ++m) a[i][m] = stored(a[i][m + 1] / pivot);
    a[i][n] = stored(1.0 / pivot);
    for (int k = 1; k <= n; ++k) {
      if (k == i) continue;
      const real f = a[k][1];
      if (f == 0) {
        // Subtracting 0 times the pivot row changes no element but the sign
        // of a zero, which no product with the inverse can tell: only shift.
        // (The banded stiffness matrix and its restrained rows give many.)
        for (int m = 1; m <= n - 1; ++m) a[k][m] = a[k][m + 1];
      } else {
        for (int m = 1; m <= n - 1; ++m) a[k][m] = stored(a[k][m + 1] - a[i][m] * f);
      }
      a[k][n] = stored(-(a[i][n] * f));
    }
  }
  // Pivots near the float limits can still overflow an element.
  for (int r = 1; r <= n; ++r) {
    for (int c = 1; c <= n; ++c) {
      if (!std::isfinite(a[r][c])) return false;
    }
  }
  return true;
}
