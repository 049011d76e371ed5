// Connection hardware of a suspended canopy (types 4 to 6), from two
// catalogue tables: the tension rod (DT1) by its length and force, and the
// flat bars (FL1/2), welded to the upper contact plate KP1 and onto the
// canopy beam, by the largest force at KP1. Forces beyond the largest limit
// keep the start row, which the listing then marks as not carrying them.
#pragma once

#include <array>

#include "canopy_design_values.h"
#include "canopy_values.h"

struct tension_rod_row {
  double length_below;  // m, strict
  double force_below;   // kN, strict; both must hold
  double diameter;      // mm
  double weight;        // kg/m
};

inline constexpr tension_rod_row tension_rod_start = {0, 0, 60, 22.2};
inline constexpr std::array<tension_rod_row, 5> tension_rod_table = {{
    {12, 486, 48, 14.23},
    {12, 299, 36, 8.0},
    {12, 207, 30, 5.56},
    {9, 131, 24, 3.56},
    {7, 90, 20, 2.47},
}};

struct flat_bar_row {
  double force_below;  // kN, strict
  const char* size;    // width*thickness, throat a of the fillet weld
  double weight;       // kg, flat bars of one canopy beam
};

inline constexpr flat_bar_row flat_bar_start = {0, "400*25 mm, mit a=10 mm", 80};
inline constexpr std::array<flat_bar_row, 9> flat_bar_table = {{
    {106, "350*25 mm, mit a=10 mm", 70},
    {83, "300*25 mm, mit a=10 mm", 60},
    {66, "300*20 mm, mit a=8 mm", 48},
    {46, "250*20 mm, mit a=8 mm", 40},
    {31, "200*20 mm, mit a=8 mm", 32},
    {24, "200*20 mm, mit a=6 mm", 32},
    {22, "200*15 mm, mit a=6 mm", 24},
    {13, "150*15 mm, mit a=6 mm", 18},
    {8, "150*15 mm, mit a=4 mm", 18},
}};

// Safety of the rod choice on the larger rod force.
inline constexpr double rod_check_factor = 2.5;

// Types 4 to 6: rod and flat bars, each flagged where no catalogue row
// holds; types 1 to 3 leave everything 0, unflagged, and the size text
// empty.
void select_rod_and_flat_bars(const canopy_values& canopy, canopy_design_values& design);
