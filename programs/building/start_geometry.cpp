#include "start_geometry.h"

#include <cmath>

#include "arithmetic.h"
#include "building_arithmetic.h"
#include "working_material_set.h"

namespace {

// From C 30/37 on the slabs may be more slender.
constexpr float slender_class = 30;

long double diagonal(float a, float b) { return std::sqrt(wide(a) * a + wide(b) * b); }

}  // namespace

float slab_start_depth(float diagonal_m, double k) {
  // A depth whose exact decimal value is whole (a 7.25 m diagonal gives 18
  // cm) is that whole, although the double constants leave it just below.
  return stored(decimal_integer_part((wide(diagonal_m) * k / 35 + 0.035) * 100));
}

void derive_span_geometry(building_values& b) {
  b.axis_y_max = b.axis_a2 >= b.axis_a3 ? b.axis_a2 : b.axis_a3;
  b.axis_max = b.axis_y_max;
  if (b.axis_a1 > b.axis_max) b.axis_max = b.axis_a1;
  b.axis_end_max = b.axis_a1 >= b.axis_a2 ? b.axis_a1 : b.axis_a2;

  b.field_diagonal_max = stored(diagonal(b.axis_y_max, b.axis_a1));
  b.field_diagonal_end =
      b.axis_a2 == 0 ? b.field_diagonal_max : stored(diagonal(b.axis_a2, b.axis_a1));
  const bool slender = b.concrete_class_work >= slender_class;
  b.slab_h_start_field = slab_start_depth(b.field_diagonal_max, slender ? 0.6 : 0.7);
  b.slab_h_start_edge = slab_start_depth(b.field_diagonal_end, slender ? 0.8 : 0.9);
  b.slab_h_start =
      b.slab_h_start_field >= b.slab_h_start_edge ? b.slab_h_start_field : b.slab_h_start_edge;
  if (b.slab_h_start < 14) b.slab_h_start = 14;
}

void derive_support_moment_factor(building_values& b, float concrete_class_c) {
  if (wide(b.axis_max) > wide(b.axis_end_max) * 1.25) b.ms_reduction = static_cast<float>(0.95);
  if (b.axis_max > 12 || b.axis_end_max > 12) b.ms_reduction = 1;
  if (b.axis_max > stored(wide(b.axis_end_max) * 1.4)) b.ms_reduction = 1;
  if (concrete_class_c > 55) b.ms_reduction = 1;
}

void derive_start_geometry(building_program& program) {
  material_selection& materials = program.materials;
  // The building is designed by DIN 1045-1 whatever the file selects; the
  // headings of its design blocks name that standard too.
  materials.norm_code = norm_din_1045_1;
  materials.norm_name = "DIN 1045-1 / DIN EN 1992";
  take_active_material_values(materials, program.working);
  program.building.concrete_class_work = materials.concrete_class_c;
  derive_span_geometry(program.building);
  derive_support_moment_factor(program.building, materials.concrete_class_c);
}
