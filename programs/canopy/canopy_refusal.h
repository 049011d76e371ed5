// The refusal of a canopy that cannot be designed: the canopy program's
// result files and its closing line for the shared refusal screen.
#pragma once

#include <string>
#include <vector>

// The files a run writes, removed by a refusal: cover, listing, system
// picture "kv-vorda.jpg" and all three load hand-over files (also
// "KP1max.wll", which only a suspended canopy writes), so that the
// contact-plate program finds no loads of an earlier canopy after it.
std::vector<std::string> canopy_result_files();

// Removes the result files an earlier run left, shows the message lines,
// waits for a key and ends early (exit status 2).
[[noreturn]] void refuse_canopy_input(const std::vector<std::string>& message_lines);

// Registers the closing line and the result files above for the refusals
// of the shared input reading (input_lines.h).
void register_canopy_refusal();

// Refuses the run before any read when "kv_vorda.inp" is missing.
void refuse_missing_canopy_input();
