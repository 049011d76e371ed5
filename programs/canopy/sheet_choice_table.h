// The trapezoidal sheets the canopy proposes: seventeen profiles, each with
// its own weight, and the choice table of four grids by span case, load
// band and span. A profile name is the profile height in mm, a hyphen and
// the sheet thickness in mm ("160-1.25").
#pragma once

#include <array>

// The grids of the span cases.
enum class sheet_grid {
  a,  // single span: across the canopy with one bay, or purlin to purlin
  b,  // two spans across the canopy (two bays)
  c,  // three or more spans across the canopy
  d,  // two spans in canopy direction, over the middle purlin
};

struct sheet_profile {
  const char* name;
  double weight;  // kN/m2
};

inline constexpr std::array<sheet_profile, 17> sheet_profile_table = {{
    {"160-1.50", 0.25},
    {"160-1.25", 0.21},
    {"160-1.00", 0.17},
    {"150-1.25", 0.18},
    {"150-1.00", 0.15},
    {"150-0.88", 0.13},
    {"135-1.00", 0.13},
    {"135-0.88", 0.12},
    {"106-1.00", 0.14},
    {"106-0.88", 0.12},
    {"100-1.00", 0.13},
    {"100-0.88", 0.11},
    {"85-1.00", 0.11},
    {"85-0.88", 0.10},
    {"50-1.00", 0.10},
    {"50-0.88", 0.10},
    {"40-0.88", 0.10},
}};

// Proposal when no row holds: according to the manufacturer.
inline constexpr sheet_profile default_sheet_profile = {"lt.Hersteller", 0.25};

// One cell of a grid: it holds when the governing roof load is below the
// band limit and the tested span below the span limit (both strict).
struct sheet_choice_row {
  sheet_grid grid;
  double band_limit;  // kN/m2
  double span_limit;  // m
  const char* profile_name;
};

// Grid by grid; within a grid band by band from the top (below 3, 2, 1.5,
// 1 kN/m2), within a band from the largest span limit down. Grid A 12
// rows, B 20, C 18, D 25.
extern const std::array<sheet_choice_row, 75> sheet_choice_table;

// The profile of a name of the choice table.
const sheet_profile& sheet_profile_named(const char* name);
