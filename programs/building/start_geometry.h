// Step 5 of the building program: DIN 1045-1 forced, the working material
// set, the span geometry, the start depth of the slabs and the
// support-moment factor.
#pragma once

#include "building_program.h"

// Start depth (cm, whole) of a slab for a field diagonal (m):
// INT((diagonal x k / 35 + 0.035) x 100), the slenderness rule l / 35 with
// the reduction factor k of the field and 3.5 cm for cover and steel.
float slab_start_depth(float diagonal, double k);

// The span geometry and the start depths from the corrected grid and the
// concrete class: k1 0.7 and k2 0.9 for the inner and the end field, 0.6
// and 0.8 from C 30/37 on; at least 14 cm.
void derive_span_geometry(building_values& building);

// The support-moment factor from its start value 0.9: 0.95 for a largest
// spacing above 1.25 times the larger end spacing; 1.0 for spacings above
// 12 m, above 1.4 times the end spacing, or a concrete above C 55/67.
void derive_support_moment_factor(building_values& building, float concrete_class_c);

// Steps B to F in their order.
void derive_start_geometry(building_program& program);
