// The text sketch that ends a pass's listing block: the front view of the
// plate with its stud rows, width and height, the loop note of angled
// studs, the side view across one stud row with the stud description and
// the weld, and the plate in section with its thickness.
#pragma once

#include "block_lines.h"
#include "contact_plate_values.h"

// Below this thickness the weld label under the plate is left out and the
// last line stays open for the pass end to close.
inline constexpr float weld_label_thickness = 20;  // mm

// The middle stud row, counted from the top: INT(rows / 2 + 0.5).
float sketch_middle_row(float stud_rows);

// The lines of the sketch; the last is left open when the plate is
// thinner than weld_label_thickness.
block_lines plate_sketch_lines(const contact_plate_values& plate);

void write_plate_sketch(const contact_plate_values& plate);
