// Loads, support forces and span moment of a 1.00 m strip of the flight,
// simply supported on its two landing corbels; service loads throughout.
#pragma once

#include "staircase_values.h"

// Unit weight of reinforced concrete, kN/m3.
inline constexpr double reinforced_concrete_weight = 25;

// Sets the span, raises a thickness below the minimum L / 30 + 0.03 (unless
// d x 1.1 reaches it) and marks it, and computes self weight, area load,
// support forces and moment. Reads the completed profile; no corbel value.
void compute_flight_loads(staircase_values& stair);

// Whether every load, force and moment came out as a finite number (a
// tiny or huge length or huge loads overflow).
bool flight_loads_are_finite(const staircase_values& stair);
