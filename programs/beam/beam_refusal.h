// The refusal of a beam that cannot be designed: faulty or missing files,
// values that make the design meaningless, a system the analysis cannot
// carry, and a pass number lost between two passes.
#pragma once

#include "beam_program.h"
#include "input_faults.h"
#include "input_refusal.h"

// Depth (m) that a span must exceed: the deflection estimate takes
// h - 5 cm, which must stay above 0 also at 0.9 h.
inline constexpr double least_span_depth = 0.06;

// Refuses the run (exit status 2) when a line of "kv_dlt.inp" or a data file
// is faulty (not one number, missing, a material key without a row, a
// missing steel table), with every such fault. A span count that is not a
// whole number from 1 to 10 is named with them: it decided which lines were
// read as what.
void refuse_faulty_beam_lines(const beam_program& program);

// One fault per value that makes the design meaningless, each on the line
// of "kv_dlt.inp" whose value it refuses: a span count that is not a whole
// number from 1 to 10 (then no span was read, and only the system values are
// judged), an end support code other than 0, 1 or 2; a negative spacing,
// factor or area load of the transverse system (the span loads keep their
// sign: a negative one acts upward); per span a length or web width not
// above 0, a negative top-flange width (0: no flange), a total depth not
// above 0.06 m, a flange depth below 0 or not below the total depth, with or
// without a top flange (naming the depth's line), a point load placed
// before the span, or beyond it (a message about the length and the
// position: on the length's line, naming the other). A length or depth not
// above 0 bounds nothing: the values it would bound are judged by their
// sign alone.
// Empty when the input can be designed.
input_faults meaningless_beam_input_faults(const beam_program& program);

// The fault naming why the analysis could not carry the system: on the line
// of the value at fault (a cantilever without a fixed other end on the start
// support's line, naming the end support's), or about the whole file where
// no line is (a singular matrix, loads without finite results).
input_faults unstable_system_faults(const beam_program& program);

// How the beam refuses its input: "kv_dlt.inp", its closing line and the
// files a refusal removes: the cover, the listing, the sketch and the nine
// work files by their names (never "TQ-DLT.*", which would take a user's
// "TQ-DLT.txt" with them).
const input_refusal_values& beam_refusal();

// Refuses the run (exit status 2) when the input just read is meaningless,
// with every such fault in line order.
void refuse_meaningless_beam_input(const beam_program& program);

// Refuses the run (exit status 2) when the analysis found the system unable
// to carry load.
void refuse_unstable_system(const beam_program& program);

// A fault of a work file that carries values to the later passes or the
// final sequence shows no screen of its own: the stop below names the file
// and its cause, once. Called before the first pass.
void leave_work_value_faults_to_the_stop();

// Stops the run (exit status 2) when a work file that carries values to the
// later passes or the final sequence (value_work_file_names) could not be
// written whole: what follows would be computed from values that are lost.
// The screen names each such file and its cause under the head of a write
// fault, never as a fault of the input; the results and work files are
// removed as by a refusal.
void stop_if_work_values_lost();

// Stops the run the same way when the pass number read back at a restart
// is not that of a following pass (222 or 333).
void stop_on_lost_pass_number(float dlt_pass);
