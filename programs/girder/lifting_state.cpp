#include "lifting_state.h"

#include "arithmetic.h"
#include "girder_arithmetic.h"

namespace {

// Lebelle's coefficients of the hanging girder: the threshold of the
// parameter and the coefficients of the reinforced and the prestressed
// girder. The row 0.35 stands where a step of 0.02 would give 0.34.
struct lebelle_row {
  double parameter_at_least;
  double k_reinforced;
  double k_prestressed;
};
constexpr lebelle_row lebelle_rows[] = {
    {0.04, 9.23, 0.0716}, {0.06, 19.4, 0.159}, {0.08, 31.8, 0.278}, {0.10, 45.1, 0.425},
    {0.12, 58.5, 0.597},  {0.14, 71.4, 0.791}, {0.16, 83.5, 1.0},   {0.18, 94.6, 1.22},
    {0.20, 104.8, 1.45},  {0.22, 114, 1.70},   {0.24, 122.3, 1.94}, {0.26, 129.8, 2.19},
    {0.28, 136.6, 2.44},  {0.30, 142.8, 2.68}, {0.32, 148.4, 2.93}, {0.35, 155.9, 3.22},
    {0.40, 166.5, 3.85},  {0.45, 175, 4.39},   {0.50, 182.1, 4.88}, {0.6, 193.1, 5.76},
    {0.7, 201.3, 6.51},   {0.8, 207.5, 7.14},  {0.9, 212.4, 7.68},  {1.0, 216, 8.14},
    {1.1, 219, 8.55},     {1.2, 222, 8.90},    {1.3, 224, 9.21},    {1.4, 226, 9.48},
    {1.5, 228, 9.73},     {1.6, 230, 9.95},    {1.7, 231, 10.1},    {1.8, 232, 10.3},
    {1.9, 233, 10.4},     {2.0, 234, 10.6},    {2.5, 238, 11.2},    {3, 241, 11.6},
    {3.5, 242, 11.9},     {4, 244, 12.1},      {5, 246, 12.5},      {6, 247, 12.7},
    {7, 248, 12.8},       {8, 249, 13.0},      {9, 249.3, 13.1},    {10, 250, 13.2},
    {20, 251, 13.5},      {30, 252, 13.6},     {40, 252.5, 13.7},   {50, 252.7, 13.8},
    {100, 253, 13.9},
};
static_assert(sizeof lebelle_rows / sizeof lebelle_rows[0] == 49);

// Below the first threshold (parameter under 0.04, zero or negative).
constexpr double lebelle_k_reinforced_default = 2.4;
constexpr double lebelle_k_prestressed_default = 0.018;

// Anchors closer to the girder end than 1 m are not placed.
constexpr double least_anchor_distance = 1.0;  // m
// The lifted girder is 20 cm longer at each end than the span.
constexpr double lifting_overhang = 0.40;  // m, both ends together
// Design load while lifting: dynamic factor 1.25 and the partial safety
// factor 1.35 of the self weight.
constexpr double lifting_dynamic_factor = 1.25;
constexpr double self_weight_safety = 1.35;

// Steps 10 and 11: sqrt(k) x 16 x lever factor x sqrt(stiffness) / l3.
float critical_lifting_load(float k, const lifting_values& s) {
  return stored(checked_pow(k, 0.5) * 16 * s.lebelle_lever_factor *
                checked_pow(s.lateral_torsion_stiffness, 0.5) / checked_pow(s.lifting_length, 3));
}

}  // namespace

void lebelle_coefficient_table(lifting_values& lifting) {
  lifting.lebelle_k_reinforced = static_cast<float>(lebelle_k_reinforced_default);
  lifting.lebelle_k_prestressed = static_cast<float>(lebelle_k_prestressed_default);
  for (const lebelle_row& row : lebelle_rows) {
    if (lifting.lebelle_parameter >= static_cast<float>(row.parameter_at_least)) {
      lifting.lebelle_k_reinforced = static_cast<float>(row.k_reinforced);
      lifting.lebelle_k_prestressed = static_cast<float>(row.k_prestressed);
    }
  }
}

void lifting_state_check(girder_program& program) {
  const girder_values& g = program.girder;
  const real e_modulus = program.working.e_modulus;
  const real g_modulus = program.working.g_modulus;
  const real It = program.buckling.It;
  lifting_values& s = program.lifting;
  s.lifting_length = stored(g.L + static_cast<real>(lifting_overhang));
  s.lift_anchor_reinforced = stored(static_cast<real>(s.lifting_length) / 5);
  if (s.lift_anchor_reinforced < least_anchor_distance) {
    s.lift_anchor_reinforced = static_cast<float>(least_anchor_distance);
  }
  s.lift_anchor_prestressed = stored(static_cast<real>(s.lifting_length) / 10);
  if (s.lift_anchor_prestressed < least_anchor_distance) {
    s.lift_anchor_prestressed = static_cast<float>(least_anchor_distance);
  }
  s.lift_lever_ratio = stored(
      (static_cast<real>(program.deflection.girder_depth_m) - g.centroid_z) * 4 / s.lifting_length);
  s.bending_torsion_ratio = stored(e_modulus * g.inertia_z / (g_modulus * It));
  s.lebelle_parameter = stored(s.lift_lever_ratio * checked_pow(s.bending_torsion_ratio, 0.5));
  s.lebelle_k_reinforced = static_cast<float>(lebelle_k_reinforced_default);
  s.lebelle_k_prestressed = static_cast<float>(lebelle_k_prestressed_default);
  lebelle_coefficient_table(s);
  const real parameter = s.lebelle_parameter;
  s.lebelle_lever_factor =
      stored(checked_pow(1 + 0.58 * checked_pow(parameter, 2), 0.5) - 0.72 * parameter);
  // Equal moments of inertia take the plain product: no division by zero.
  real stiffness = e_modulus * g.inertia_z * g_modulus * It;
  if (g.inertia_z < g.inertia_x) {
    stiffness *= static_cast<real>(g.inertia_x) / (static_cast<real>(g.inertia_x) - g.inertia_z);
  }
  s.lateral_torsion_stiffness = stored(stiffness);
  s.qk_kipp_reinforced = critical_lifting_load(s.lebelle_k_reinforced, s);
  s.qk_kipp_prestressed = critical_lifting_load(s.lebelle_k_prestressed, s);
  s.qk_max_vorh = stored(g.Eg * static_cast<real>(lifting_dynamic_factor) * self_weight_safety);
  s.lift_safety_reinforced = stored(static_cast<real>(s.qk_kipp_reinforced) / s.qk_max_vorh);
  s.lift_safety_prestressed = stored(static_cast<real>(s.qk_kipp_prestressed) / s.qk_max_vorh);
}
