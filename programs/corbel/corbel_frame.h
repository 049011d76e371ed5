// The frame steps of the corbel program before its own input: error
// handler, report texts, material file, project file; and the material
// values of the active standard after the input.
#pragma once

#include "corbel_program.h"

// Steps 2 to 5.
void start_up_frame(corbel_program& program);

// Step 7: the material values of the standard that the material file
// selects (DIN 1045-88: concrete class, betaR and shear limits of the B
// grade, steel strength = rebar key; otherwise those of DIN 1045-1 with
// f_yk). The material selection itself stays as read.
void select_corbel_material(const material_selection& materials, corbel_material_values& values);
