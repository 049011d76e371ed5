#include "wall_cases.h"

#include <cmath>
#include <initializer_list>

namespace {

// Symbols: Vk wall load (kN/m), L elastic length (m), u overhang (m),
// sigma allowable ground pressure (kN/m2), d slab thickness (cm).
long double vk(const ground_slab_values& s) { return s.wall_load; }
long double length(const ground_slab_values& s) { return s.elastic_length; }
long double over(const ground_slab_values& s) { return s.overhang; }
long double sigma(const ground_slab_values& s) { return s.allowable_pressure; }

// The largest of the candidates in their order: a later one replaces the
// value kept so far only when it is strictly larger. Each kept value is
// stored as a 32-bit value; the comparison uses the unrounded candidate.
long double largest(std::initializer_list<long double> candidates) {
  float kept = 0;
  bool first = true;
  for (const long double candidate : candidates) {
    if (first || candidate > kept) kept = static_cast<float>(candidate);
    first = false;
  }
  return kept;
}

// Width of the slab under the wall that the laying length must cover, cm:
// d + 12 cm + 60 cm (plus the overhang), the width the allowable ground
// pressure needs, and at least 115 cm.
long double laying_width_cm(long double anchored_width_cm, long double pressure_width_cm) {
  return largest({anchored_width_cm, pressure_width_cm, 115});
}

// Type 1: middle wall, slab on both sides.
long double moment_1(const ground_slab_values& s) {
  return std::fabs(0.26 * vk(s) * length(s) - assumed_wall_thickness * vk(s) / 8);
}
long double laying_1(const ground_slab_values& s) {
  const long double lc = laying_width_cm(static_cast<long double>(s.slab_thickness) + 12 + 60,
                                         100 * vk(s) / (2 * sigma(s)));
  return 2 * lc / 100;
}

// Type 2: outer wall without overhang, with wall fixity.
long double moment_2(const ground_slab_values& s) {
  return std::fabs(vk(s) * 0.5 * length(s) / (1 + assumed_wall_thickness / (2 * length(s))));
}
long double laying_2(const ground_slab_values& s) {
  const long double lc = laying_width_cm(static_cast<long double>(s.slab_thickness) + 12 + 60,
                                         100 * vk(s) / sigma(s) - 12);
  return lc / 100;
}

// Type 3: outer wall without overhang, without wall fixity.
long double moment_3(const ground_slab_values& s) { return std::fabs(0.32 * vk(s) * length(s)); }
long double laying_3(const ground_slab_values& s) { return largest({0.8 * length(s), 2.30}); }

// Types 4 and 5: outer wall with overhang.
long double laying_width_overhang_cm(const ground_slab_values& s) {
  return laying_width_cm(static_cast<long double>(s.slab_thickness) + 12 + 60 + 100 * over(s),
                         100 * vk(s) / sigma(s));
}

// Type 4: with wall fixity.
long double moment_4(const ground_slab_values& s) {
  return largest({std::fabs(vk(s) * 0.5 * length(s) / (1 + over(s) / length(s))),
                  overhang_moment(s),
                  std::fabs((1 - over(s) / length(s)) * vk(s) * 0.5 * length(s))});
}
long double laying_4(const ground_slab_values& s) { return laying_width_overhang_cm(s) / 100; }

// Type 5: without wall fixity; the laying length covers at least 0.85 L.
long double moment_5(const ground_slab_values& s) {
  return largest({std::fabs((1 - 1.5 * over(s) / length(s)) * 0.32 * vk(s) * length(s)),
                  overhang_moment(s), std::fabs(0.08 * vk(s) * length(s))});
}
long double laying_5(const ground_slab_values& s) {
  return largest({laying_width_overhang_cm(s) / 100, 0.85 * length(s)});
}

}  // namespace

long double overhang_moment(const ground_slab_values& slab) {
  return std::fabs(0.3 * vk(slab) * over(slab));
}

const wall_case_row wall_case_table[5] = {
    {1, "middle wall, slab on both sides", moment_1, laying_1, 0.45},
    {2, "outer wall without overhang, with wall fixity", moment_2, laying_2, 0.85},
    {3, "outer wall without overhang, without wall fixity", moment_3, laying_3, 0.85},
    {4, "outer wall with overhang, with wall fixity", moment_4, laying_4, 0.85},
    {5, "outer wall with overhang, without wall fixity", moment_5, laying_5, 0.65},
};

const wall_case_row* find_wall_case(float wall_type) {
  for (const wall_case_row& row : wall_case_table) {
    if (wall_type == row.wall_type) return &row;
  }
  return nullptr;
}

void compute_wall_case(ground_slab_values& slab, float& q_design) {
  const wall_case_row* row = find_wall_case(slab.wall_type);
  if (row == nullptr) return;
  slab.wall_moment = static_cast<float>(row->moment(slab));
  slab.laying_length = static_cast<float>(row->laying_length(slab));
  q_design = static_cast<float>(row->shear_factor * static_cast<long double>(slab.wall_load));
}
