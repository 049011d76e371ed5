// Working values of the stiffness analysis. They keep their content after an
// analysis (the inverse, the last load case) so that a test can look at them;
// no calling program reads them.
//
// Degrees of freedom: node k (support k) has the deflection 2k-1 (positive
// downwards) and the rotation 2k (positive anticlockwise, support 1 drawn on
// the left). Span i owns 2i-1, 2i, 2i+1, 2i+2, locally 1 to 4. Displacements
// come out multiplied by the modulus E, which the analysis leaves out.
#pragma once

#include <array>
#include <cstdint>

#include "beam_model.h"

inline constexpr int max_beam_dofs = 2 * max_beam_supports;  // 22
// Two at each fixed end and one at each of the 9 inner supports.
inline constexpr int max_restrained_dofs = 13;

// Vector and square matrix over the degrees of freedom, elements 1 to 22.
using dof_vector = std::array<float, max_beam_dofs + 1>;
using dof_matrix = std::array<dof_vector, max_beam_dofs + 1>;

// Clamped-end forces of one span with the live loads on or off.
struct span_end_forces {
  float span_length = 0;    // m, L
  float span_length_2 = 0;  // m2, L * L
  float span_length_3 = 0;  // m3, L2 * L
  float point_a = 0;        // m, a
  float point_b = 0;        // m, L - a
  float line_load = 0;      // kN/m, w
  float point_load = 0;     // kN, P
  float v_left = 0;         // kN
  float m_left = 0;         // kNm, magnitude of the clamped hogging moment
  float v_right = 0;        // kN
  float m_right = 0;        // kNm
};

// Element factors of a span's end forces: 6/L2, 4/L, 2/L, 12/L3.
struct span_factors {
  float c6 = 0;
  float c4 = 0;
  float c2 = 0;
  float c12 = 0;
};

struct beam_analysis_work {
  std::array<std::int16_t, max_restrained_dofs + 1> restrained_dofs{};  // in the order found
  float restrained_count = 0;
  std::array<std::array<float, 5>, 5> element_stiffness{};  // one span, without span_iy
  dof_matrix system_matrix{};        // assembled stiffness; after inversion its inverse
  dof_vector load_vector{};          // equivalent nodal loads of the current case
  dof_vector displacement_vector{};  // nodal deflections and rotations (times E)
  float load_case = 0;               // current case j, row j of the pattern table

  // Results of the current case.
  support_array case_sup_m{};     // kNm
  span_array case_v_left{};       // kN, shear at the span's left end
  span_array case_v_right{};      // kN, shear at the span's right end
  support_array case_reaction{};  // kN
  span_array case_span_m{};       // kNm
  span_array case_span_x{};       // m, from the span's left support

  // The span being treated, as fixed_end_forces leaves it.
  float span_length = 0;           // m, L
  float span_length_2 = 0;         // m2, L * L
  float span_length_3 = 0;         // m3, L2 * L
  float point_a = 0;               // m, point load position a from the left support
  float point_b = 0;               // m, L - a
  std::array<int, 5> span_dofs{};  // global numbers of local 1 to 4
  float case_line_load = 0;        // kN/m
  float case_point_load = 0;       // kN
  float fixed_v_left = 0;          // kN, clamped-end shear, left
  float fixed_m_left = 0;   // kNm, clamped-end moment, left (magnitude of the hogging moment)
  float fixed_v_right = 0;  // kN
  float fixed_m_right = 0;  // kNm
  float end_m_left = 0;     // kNm, span end moment, sagging positive
  float end_m_right = 0;    // kNm

  // Per span, computed once per analysis: the end forces with the live
  // loads off [0] and on [1], and the element factors. A load case only
  // selects among them.
  std::array<std::array<span_end_forces, 2>, max_beam_spans + 1> end_forces{};
  std::array<span_factors, max_beam_spans + 1> factors{};
  // Degrees of freedom that are not restrained, ascending: the only columns
  // of the inverse that meet a load.
  std::array<std::int16_t, max_beam_dofs + 1> free_dofs{};
  int free_count = 0;
};
