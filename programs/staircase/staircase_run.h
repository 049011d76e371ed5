// The run of the staircase program: start-up and input once, then design
// passes from the geometry completion on (a pass may end early and ask for
// another), then the end of the listing and of the program.
#pragma once

#include "bearing_strip.h"
#include "stair_pass_end.h"
#include "staircase_program.h"

// A short landing corbel is lengthened once: the lengthened corbel
// carries the same strip in the next pass, unless the completion resets
// it (no corbel and no landing at one end).
inline constexpr int max_corbel_restarts = 1;

// Steps 1 to 9: program folder and console, error handler, report texts,
// material, project and price files, pi, the input (refused when it is
// missing, unreadable or faulty, with the faults of "material.dat", or makes
// the design meaningless), the material set and the live load.
void start_staircase(int argc, char** argv, staircase_program& program);

// Step 17, the support listing: the corbel block, the bearing strip on
// the corbels as listed (which may end the pass for a restart when
// `restart_allowed`) and the prices.
pass_end write_support_listing(staircase_program& program, const corbel_lengths& listed,
                               bool restart_allowed);

// Steps 10 to 17 of one pass: completion (refused on the first pass when
// it fails or leaves a corbel of 5 cm or less), loads (refused when not
// finite), slab design, flight listing, section sketch with its key wait,
// design results, landing corbel design and the support listing.
pass_end staircase_pass(staircase_program& program, bool restart_allowed);

// The whole run: start, the passes (at most max_corbel_restarts + 1),
// the end of the listing, the CAD hand-over file; ends the program.
[[noreturn]] void staircase_run(int argc, char** argv, staircase_program& program);
