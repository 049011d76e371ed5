// The three passes of the beam program: 111 with the depths as entered,
// 222 with every depth x 0.9, 333 with every depth x 1.1. Each pass runs on a
// fresh state; the pass number and the results of earlier passes travel
// through the work files.
#pragma once

#include "beam_program.h"

enum class pass_end { restart, final_sequence };

// The listings of the passes with the depths x 0.9 and x 1.1.
inline constexpr char shallower_listing_name[] = "TQ-DLT.222";
inline constexpr char deeper_listing_name[] = "TQ-DLT.333";

// Start of a pass. A fresh run takes pass 111 and never reads an old
// "tq-dlt.123"; a restart closes every file, removes the error handler and
// reads the pass number back (an error there reaches the default report),
// refusing the run when it is not 222 or 333. Then the screen is cleared,
// the handler installed, and the report texts, the material file and the
// project file read. The faults of the material file are refused with those
// of the input file in pass 111, at once in a later pass.
void begin_pass_or_refuse(beam_program& program, bool restarted);

// "material.dat" read again after pass 111 found it sound: a file that has
// changed since and is faulty now is refused at once.
void reread_material_file_or_refuse(beam_program& program);

// Step 2 with its guards: refuses a missing or unreadable input file before
// reading; after reading, the faulty lines of the input file and
// "material.dat" together with (in pass 111) the steel section tables that
// are missing or cannot be read; then meaningless values.
void read_and_check_beam_input(beam_program& program);

// The listing of the pass on result_channel: pass 111 writes the cover file
// and opens "ergebnis.003" with its first line " "; passes 222 and 333 open
// "TQ-DLT.222" and "TQ-DLT.333" (no cover, no first line).
void open_pass_listing(beam_program& program);

// End of a pass: the listing closed without footer, the values of the pass
// stored in the work files, the next pass number saved. Pass 333 (and any
// pass that does not restart) counts the precast pieces and writes the
// 12-number record for the final sequence.
pass_end finish_pass(beam_program& program);

// Precast pieces of the beam: one per span, less one for each free end
// (a cantilever is cast with its neighbour), at least 1.
float precast_pieces(const beam_model& model);

// One whole pass: begin_pass_or_refuse, then its ten steps in order, up to
// finish_pass; its checks refuse the run (exit status 2) where they fail.
pass_end run_beam_pass(beam_program& program, bool restarted);
