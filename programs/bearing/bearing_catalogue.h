// The catalogue of bearing types in the order of the trials, and the
// thickness of each thickness variant.
#pragma once

#include <cstddef>

struct bearing_type {
  float code;        // bearing_type_code
  const char* name;  // bearing_type_name
};

inline constexpr std::size_t bearing_type_count = 9;
inline constexpr std::size_t thickness_variant_count = 4;

// The nine types in the order in which every thickness variant tries them.
extern const bearing_type trial_type_sequence[bearing_type_count];

// Bearing thickness (mm) of the variants 1 to 4.
extern const float variant_thickness[thickness_variant_count];

// The catalogue row of a type code; nullptr for a code not in it.
const bearing_type* find_bearing_type(float code);
