// The entry of each pass's design and the restart point of the design
// cycle: the inputs brought into range, and the forces of the whole stud
// group from the loads and the plate height.
#pragma once

#include "contact_plate_values.h"

// Smallest section and plate side, mm.
inline constexpr float smallest_side = 100;

// A section side that the start of a pass would raise to 100 mm, so that the
// design covers a larger section than given: below 100 mm, a negative side
// too, but not 0, which leaves the side to that default.
inline bool is_raised_section_side(float side) { return side != 0 && side < smallest_side; }

// Start of a pass: the three codes cleared; section at least 100 x 100 mm;
// loads and distances as absolute values, the three loads 1 when all three
// are exactly 0 (a single zero load stays).
void normalise_design_inputs(contact_plate_values& plate);

// Divisor of the lever arm (plate_height - 50) by the rows, their magnitude
// compared exactly: 2 rows 1, 4 rows 1.5, 6 rows 1.7, 8 rows 1.8 (-2 rows as
// 2), every other value (1, 0, 2.5, 3, 5, 7, 9 and more) 2.
float lever_coefficient_of_rows(float stud_rows);

// The restart point. With plate_enlargement_code 222 the plate is enlarged
// with the saved studs restored and nothing is corrected; otherwise the
// plate height is made positive and at least 100 mm before the forces, the
// width positive, at least 100 mm and at most the section width after them,
// and auto_dimensioning_code becomes 111 for any positive auto_input.
void compute_stud_forces(contact_plate_values& plate);
