// Trapezoidal sheet pre-design: the sheet proposed for the roof from the
// governing roof load and the sheet's span, then the area loads of the
// roof and the line loads on the members that carry the sheet (canopy
// beams of types 1 and 4, edge purlins of types 2 and 5; types 3 and 6 get
// theirs with the member forces). No strength check of the sheet is made.
#pragma once

#include "canopy_design_values.h"
#include "canopy_values.h"

// Self weight taken for the governing load before a sheet is chosen.
inline constexpr double provisional_sheet_weight = 0.15;  // kN/m2

// Support factor of a member running continuously over `bay_count` bays:
// 0.5 for one span, 1.25 for two, 1.1 for three or more.
double support_factor_for_bays(float bay_count);

// Sets the sheet values and, for types 1, 2, 4 and 5, the area loads and
// the line loads of the members carrying the sheet.
void trapezoidal_sheet_pre_design(const canopy_values& canopy, canopy_design_values& design);
