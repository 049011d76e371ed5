// The frame steps of the girder run: start-up and the working material
// values of the active design standard.
#pragma once

#include "girder_program.h"

// Step 1 after the program start: error handler, report texts, material
// file (its faults gathered for step 2), project file (which sets blank_pad
// for the input head).
void start_up_frame(girder_program& program);

// Step 3, once before the loop: under 111 beta_s = rebar_key_b; under any
// other code the DIN 1045-1 set with beta_s = f_yk.
void select_girder_material(girder_program& program);
