// The load hand-over files of the canopy that input mode 1 reads: all of
// them read and checked before the first pass, so that one refusal names
// every fault of every file and no pass designs from a file that is
// missing, cut short, or holds what the canopy never writes.
#pragma once

#include "contact_plate_program.h"

// Input mode 1 (typed on program.typed.input_mode's line), before the first
// pass: reads every file the passes need into program.handover ("KP2max.wll",
// "KP2min.wll", and "KP1max.wll" where line 2 of a "KP2min.wll" that reads
// cleanly is a suspended type, 4 to 6), and refuses the run in one refusal
// (exit 2, results removed) when any of them is missing or cannot be read,
// holds a faulty line (read_wll_file) or a refused value
// (handover_value_refusal.h). The messages of the files that cannot be
// read come first, as faults of "kv_konta.inp" on the input mode's line;
// then each file's in pass and line order ("Lastdatei KP2max.wll, Zeile 3:
// ..."), and, where a file's content was refused, that the canopy writes
// the files from "kv_vorda.inp": change it there and run the canopy again.
// Returns when every pass may be designed.
void read_and_check_handover_files(contact_plate_program& program);
