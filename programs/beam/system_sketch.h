// Step 3 of the final sequence: the beam system drawn on the sketch screen,
// saved as "ergebnis.bmp", followed by the key pause.
#pragma once

#include "beam_program.h"

void beam_system_sketch(beam_program& program);
