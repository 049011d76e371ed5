// Step 1 of the final sequence: the concrete price comparison of the three
// passes (depths as entered, -10 %, +10 %) and of a precast solution, the
// report part "TQ-DLT.bke". It is the one place where the unit prices are
// loaded; the alternatives use the steel and timber prices loaded here.
#pragma once

#include <string>
#include <vector>

#include "beam_program.h"

inline constexpr char price_part_file_name[] = "TQ-DLT.bke";

// Clears the screen, installs the error handler again, reads the material
// file (refusing the run when it has become faulty), the project and price
// files and the 12 numbers of "TQ-DLT.bkb", writes "TQ-DLT.bke" and rewrites
// "TQ-DLT.bkb" with price_insitu_total as its thirteenth number.
void concrete_cost_comparison_or_refuse(beam_program& program);

// In-situ costs of the three passes (with price_insitu_total into `beam`)
// and the precast costs of the beam as entered.
void compute_concrete_costs(beam_values& beam, const unit_prices& prices, concrete_costs& costs);

// The 12 lines of the report part.
std::vector<std::string> price_comparison_lines(const beam_values& beam, const unit_prices& prices,
                                                const concrete_costs& costs,
                                                float beam_length_total);
