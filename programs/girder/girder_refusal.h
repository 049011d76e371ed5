// The refusal of a girder that cannot be designed: a missing or unreadable
// "kv_kipps.inp", faulty lines of it or of "material.dat", or typed values
// the girder is not designed with.
#pragma once

#include "girder_program.h"
#include "input_faults.h"
#include "input_refusal.h"

// How the girder refuses its input: "kv_kipps.inp", its closing line and
// every result file a run rewrites (cover, listing, sketch, system picture).
const input_refusal_values& girder_refusal();

// Gathers into `faults` one fault per typed value that the girder is not
// designed with, on the line of that value: a negative flange or haunch
// dimension (no rule corrects it; the polygon would overlap itself), a
// flange width other than 0 below the web (B, or the 10 cm web where B is
// 0), a flange or haunch depth above 0 and below 1 cm (the listing prints
// whole cm), a web B below 10 cm, a total depth H below 20 cm or below the
// depths of the flanges that have a width (the plausibility step would
// design a wider or deeper girder than typed; B or H left 0 take the
// program's web and derived depth), and a span L not above 0 (every load
// and the deflection divide by it). Bounds formed from typed values are
// decided on the decimals typed.
void gather_meaningless_girder_input(const girder_typed_input& typed, input_faults& faults);

// Step 2 with its guards: a missing or unreadable input file is refused
// before it is opened, the faulty lines of the input file and
// "material.dat" right after reading, then the values the girder is not
// designed with, every one on its line.
void read_and_check_girder_input(girder_program& program);
