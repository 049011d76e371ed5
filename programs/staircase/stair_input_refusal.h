// Refusal of staircase input that makes the design meaningless, always
// before any result file is written: German messages naming the refused
// values with their listing labels, each on the line of the value it
// refuses.
#pragma once

#include "flight_geometry.h"
#include "input_faults.h"
#include "input_refusal.h"
#include "staircase_program.h"
#include "staircase_values.h"

// How the staircase refuses its input: "kv_trepp.inp", its closing line and
// the result files a refusal removes (cover, listing, sketch, CAD hand-over
// file).
const input_refusal_values& stair_refusal();

// Each check gathers its faults into `faults`, each naming the line whose
// value it refuses (the first of them where it names several, the others
// in its words), for one refusal in line order
// (refuse_input_if_faulty).

// After reading: a length or a rise of 0 or less (the even division would
// never give positive values; the loads divide by L), a riser count outside
// 3 to 100 (zero divisors of the completion, a profile without inner
// risers, endless resets), a count within the range that is not whole (the
// flight would be divided by 16.4 and listed with 16 risers), and a
// negative thickness, tread, riser, corbel height or length, finish or
// soffit load (the loads would raise a negative thickness to the minimum as
// if none was typed, the completion would take a negative tread or riser
// for an open one, a negative corbel length for none, and a negative load
// would lighten the flight).
void gather_meaningless_input(const staircase_program& program, input_faults& faults);

// After the first completion: a set that even division cannot complete, or
// a completed tread length or riser height below the smallest normal 32-bit
// number (on the length's or the rise's line).
void gather_incomplete_profile(const staircase_program& program,
                               const flight_completion& completion, input_faults& faults);

// After the first completion: a landing corbel whose depth h, as its design
// will take it (the smaller corbel height, else the mean landing
// thickness), leaves no h' = h - 5 cm above 0 (a/h' divides by it, and a
// negative h' would pass the corbel condition). A corbel line left 0
// takes its landing's thickness, so each height is named where it was
// typed: the message begins with the bottom height's line (its corbel's, or
// its landing's) and names the top height's line and each corbel line left
// 0. Where the landings give the depth, the message is on the bottom
// landing's line with the corbel heights as typed.
void gather_shallow_corbel(const staircase_program& program, input_faults& faults);

// After the first loads, when a load, force or moment is not finite: the
// length and the three loads, on the length's line.
void gather_infinite_loads(const staircase_program& program, input_faults& faults);
