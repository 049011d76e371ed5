// Step 3 of the final sequence: the statical system of the beam drawn on the
// sketch screen (beam line, support symbols, span lengths over a dimension
// line, line-load blocks and point-load arrows, title), saved as
// "ergebnis.bmp", followed by the key pause.
#pragma once

#include "beam_program.h"

// The symbols of the supports.
enum class support_symbol { clamp = 1, fixed_pin = 2, roller = 4, free_end = 5 };

// The whole step. It reads "projekt.dat" and "kv_dlt.inp" once more into a
// state of its own, with the depths as entered, and uses no result of the
// passes.
void beam_system_sketch(beam_program& program);

// The drawing alone, on a cleared sketch screen: every span, the last
// support and the title. The first hinged support is the fixed pin unless
// an end is clamped; every other hinged support is a roller.
void draw_beam_system(const beam_model& model, float beam_has_point_loads);

// The symbol at the support point (x, y); a clamp at the first support has
// its hatch on the left, at the last support on the right.
void draw_support_symbol(support_symbol symbol, long double x, long double y, bool first_support);
