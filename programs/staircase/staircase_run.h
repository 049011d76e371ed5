// The run of the staircase program: start-up and input once, then design
// passes from the geometry completion on (a pass may end early and ask for
// another), then the end of the listing and of the program.
#pragma once

#include "staircase_program.h"

// How a design pass ended: as the last one, or early for another pass
// that starts again at the geometry completion with the state as left.
enum class pass_end { last_pass, restart };

// Steps 1 to 9: program folder and console, error handler, report texts,
// material, project and price files, pi, the input (refused when it makes
// the design meaningless), the material set and the live load.
void start_staircase(int argc, char** argv, staircase_program& program);

// Steps 10 to 17 of one pass: completion (refused on the first pass when
// it fails or leaves a corbel of 5 cm or less), loads (refused when not
// finite), slab design, flight listing, section sketch with its key wait,
// design results, landing corbel design and its block.
pass_end staircase_pass(staircase_program& program);

// The whole run; ends the program.
[[noreturn]] void staircase_run(int argc, char** argv, staircase_program& program);
