// The enlargement point of the design cycle: after a failed stud proof with
// automatic dimensioning on, the stud group grows by one step (studs per
// row, rows, diameter) or the plate grows with the entered group; at any
// other arrival the entered studs are saved for the plate enlargements.
#pragma once

#include "contact_plate_values.h"

// The steps of the enlargement point, in the order they are tried.
enum class escalation_step {
  save_entered_studs,  // no failed proof to act on (or automatic dimensioning off)
  studs_per_row,       // + studs_per_row_step, if more still fit (strictly)
  stud_rows,           // + 1, if more still fit (strictly)
  stud_diameter,       // next diameter, back to 2 x 2 studs
  plate,               // 28 mm reached: a larger plate with the entered group
};

// Which step the enlargement point takes, judged with the fit counts of
// the last layout; changes nothing.
escalation_step choose_escalation_step(const contact_plate_values& plate);

// Carries out a step: the stud steps change the group (the design goes on
// with the layout); the plate step sets plate_enlargement_code 222 (the
// design restarts at compute_stud_forces, which enlarges the plate).
void take_escalation_step(contact_plate_values& plate, escalation_step step);

// The next diameter of a diameter step: + 2 mm, then 18 -> 20, 22 or 24 -> 25,
// 27 -> 28. (The layout makes any other non-standard result 12 mm.)
float next_stud_diameter(float stud_diameter);

// The plate enlargement of a restart with code 222: the saved studs put
// back, the height + 10 mm, the width + 5 mm while it stays within the
// section width.
void enlarge_plate(contact_plate_values& plate);
