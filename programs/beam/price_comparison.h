// Step 1 of the final sequence: the concrete price comparison of the three
// passes and a precast solution, the report part "TQ-DLT.bke".
#pragma once

#include "beam_program.h"

inline constexpr char price_part_file_name[] = "TQ-DLT.bke";

void concrete_cost_comparison(beam_program& program);
