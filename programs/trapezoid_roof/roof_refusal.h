// The refusal of a roof that cannot be designed: the roof program's result
// files and its closing line for the shared refusal screen.
#pragma once

#include <string>
#include <vector>

// The files a run writes ("ergebnis.001", "ergebnis.003", "kv-trape.jpg"),
// removed by a refusal.
std::vector<std::string> roof_result_files();

// Removes the result files an earlier run left, shows the message lines,
// waits for a key and ends early (exit status 2).
[[noreturn]] void refuse_roof_input(const std::vector<std::string>& message_lines);

// Registers the closing line and the result files above for the refusals
// of the shared input reading (input_lines.h).
void register_roof_refusal();

// Refuses the run before any read when "kv_trape.inp" is missing.
void refuse_missing_roof_input();
