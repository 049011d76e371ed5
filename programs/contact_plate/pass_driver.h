// The passes of a run: one design from "kv_konta.inp", or in input mode 1
// one pass per load hand-over file of the canopy program.
#pragma once

#include "contact_plate_program.h"

// One pass: its design, the listing opened or continued, its block of the
// listing, and the empty print that ends the block.
void run_pass_body(contact_plate_program& program);

// Input mode 1: pass 1 from "KP2max.wll", pass 2 from "KP2min.wll", and
// pass 3 from "KP1max.wll" only when the system type of pass 2 is a
// suspended canopy (4 or more), each from its record in program.handover,
// read and checked before the first pass (handover_file_check.h). Nothing
// is reset between passes but what a file replaces.
void pass_driver(contact_plate_program& program);

// The design of the run: the pass driver in input mode 1 (refused first
// when a load hand-over file it would read is missing, cannot be read or
// holds a fault), one pass body with pass_number 0 in input mode 0.
void run_design_passes(contact_plate_program& program);
