// The load hand-over files for the contact-plate program: the unfactored
// loads of one canopy beam on its lower contact plate KP2 (MAX and MIN
// loads) and, for a suspended canopy, on its upper plate KP1 (MAX loads),
// with the start values of the plate and its studs.
#pragma once

#include <string>

#include "canopy_design_values.h"
#include "canopy_values.h"
#include "wll_file.h"

// Lines 1 to 4 and 8 to 19, the same in all three files: the title with
// the position number, system type, precast section, and the start plate:
// width = section width - 100 mm within 100..150 mm, height 1.5 x width
// up to 200 mm, 2 x 2 studs of 12 mm, stud length = section depth - 100 mm
// (not clamped), plate 12 mm, angled stud ends, automatic dimensioning.
wll_record handover_start_record(const canopy_values& canopy, const std::string& position_number);

// Writes "KP2max.wll", "KP2min.wll" and, for types 4 to 6, "KP1max.wll",
// each closed before the next; loads as magnitudes. The horizontal force
// of both KP2 files is the sheet's thrust a x 0.5 x k x 0.65 kN.
void write_load_handover_files(const canopy_values& canopy, const canopy_design_values& design,
                               const std::string& position_number);
