// Step 2 of the final sequence: the steel and timber alternatives, the
// report part "TQ-DLT.she", which ends with the footer of the final listing.
#pragma once

#include "beam_program.h"

inline constexpr char alternatives_part_file_name[] = "TQ-DLT.she";

void alternative_materials_estimate(beam_program& program);
