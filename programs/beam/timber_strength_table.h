// Young's modulus and allowable stresses of the timber grades of the
// material file, load case H, for the permissible-stress method of
// DIN 1052 (1988); the names carry the EN 338 / EN 1194 classes beside the
// old sorting classes. The names themselves are the frame's
// timber_grade_table.
#pragma once

#include <array>

// The strengths as written; the sizing stores them as 32-bit values.
struct timber_strength_row {
  float key;         // timber_key of the material file
  double e_modulus;  // kN/cm2
  double f_bending;  // kN/cm2, allowable bending stress
  double f_shear;    // N/mm2, allowable shear stress (note the unit)
};

inline constexpr std::array<timber_strength_row, 19> timber_strength_table = {{
    // Sawn softwood.
    {107, 800, 0.76, 0.8},
    {110, 1100, 1.1, 1.0},
    {113, 1200, 1.4, 1.1},
    {114, 1300, 1.6, 1.2},
    {115, 1400, 1.9, 1.2},
    // Machine-graded softwood.
    {207, 800, 0.7, 0.6},
    {210, 1000, 1.0, 0.85},
    {213, 1150, 1.5, 1.1},
    {217, 1250, 1.7, 1.2},
    // Glued-laminated timber.
    {311, 1160, 1.1, 1.0},
    {314, 1260, 1.4, 1.1},
    {316, 1370, 1.6, 1.2},
    {318, 1470, 1.8, 1.3},
    {414, 1200, 1.4, 1.1},
    {416, 1300, 1.6, 1.15},
    {418, 1400, 1.8, 1.3},
    // Hardwood.
    {501, 1000, 1.4, 1.1},
    {502, 1100, 1.9, 1.2},
    {503, 1700, 2.8, 1.5},
}};

// The row of a key, compared exactly in table order. A key without a row
// of its own is sized with the row of the material reader's fallback grade
// (113, "NH S13 C30"), the grade whose name the reader gives it.
const timber_strength_row& timber_strength_of(float timber_key);

// The frame's name of the row's grade.
const char* timber_grade_name(const timber_strength_row& row);
