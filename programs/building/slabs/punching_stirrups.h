// The stirrup proposal of one row of punching reinforcement: 2-legged
// stirrups around the row's perimeter p (m) for its area A (cm2), the
// proposal line in the listing, and their steel added to
// punch_stirrup_kg. d (m) is h_effective / 100 stored as a 32-bit value.
#pragma once

#include <string>

#include "building_program.h"

// Stirrup diameters (mm) that may be proposed, from the smallest.
inline constexpr float stirrup_diameters[] = {6, 8, 10, 12, 14, 16, 20, 25, 28, 32, 40};

// The smallest listed diameter strictly larger than the one a leg needs,
// or 999 from 40 mm on; its text is "6" .. "40" or "999".
float stirrup_diameter_for(float required_mm);
std::string stirrup_diameter_text(float diameter);

// First row: stirrups every d (at most every 0.25 m), closer in steps of
// 5 cm while a leg needs more than 8 mm and the spacing is above 12.5 cm;
// the diameter from the area of one leg.
void propose_first_row_stirrups(building_program& program, float perimeter, float area);

// Second row: the first row's diameter, as many 2-legged stirrups as the
// area needs (INT(A / bar area x 0.5) + 1),
// the spacing along the perimeter at most 1.5 d in earthquake zones 2 and 3,
// else 2.5 d, and at most 0.5 m.
void propose_second_row_stirrups(building_program& program, float perimeter, float area);

// Further rows: as the second with at most 2 d or 3 d and at most 0.75 m.
void propose_further_row_stirrups(building_program& program, float perimeter, float area);
