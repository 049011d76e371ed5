// The loads and start values of one hand-over pass, taken from the record
// of its load hand-over file.
#pragma once

#include "contact_plate_program.h"
#include "wll_file.h"

// This program's values from a read record: the title and system type, and
// the 17 input values other than input_mode (the thickness from line 17,
// the stud end type from line 18).
void take_handover_values(const wll_record& record, contact_plate_values& plate);
