// The loads and start values of one hand-over pass, read from a load
// hand-over file of the canopy program through the shared reader.
#pragma once

#include "contact_plate_program.h"
#include "wll_file.h"

// This program's values from a read record: the title and system type, and
// the 17 input values other than input_mode (the thickness from line 17,
// the stud end type from line 18).
void take_handover_values(const wll_record& record, contact_plate_values& plate);

// Reads the named file into the run's one record and takes its values.
// The record first gets the current wll_title and stud_end_type (which the
// design changes in place), so that a missing file keeps the texts the
// previous pass left while its numbers become 0.
void read_pass_loads(contact_plate_program& program, const char* file_name);
