// Steps 4 to 6 of the girder run: the plausibility rules for loads and
// dimensions, the section values and the self-weight check, repeated while
// the support load Vk is raised.
#pragma once

#include "girder_program.h"

// At most this many returns to rule 1 (by rule 9 or by the self-weight
// check together); the listing says when the bound stopped the loop.
inline constexpr int load_balance_return_limit = 20;

// Counts one return to rule 1; false (and the bound marked as reached)
// when the limit has been used up, so the caller goes on instead.
bool take_load_balance_return(load_balance_state& balance);

// Step 4, rules 1 to 17 in order on the stored values. Rule 9 raises Vk to
// the load of the span moment and goes back to rule 1 (Mk kept), counted
// in `balance`. Rule 10 derives a depth H left 0 from the flange and
// haunch depths as entered, before rules 13 to 16 clear those of a missing
// flange; a typed H is raised only to the depths of the flanges that have a
// width (refused on input, so never for a checked input). The listing head
// marks the corrected values against program.typed.
void check_girder_plausibility(girder_program& program);

// The section step of the loop: the real one computes the polygon values;
// tests put a stand-in here.
using girder_section_step = void (*)(girder_program&);

// Steps 4 to 6: plausibility, section values and the self-weight check.
// The self weight raises Vk to Eg x L / 2 and sends the run back to rule 1
// when Eg exceeds the line load of the support loads and the raised value
// (32 bits) is greater than the current Vk; a raise to the value Vk
// already has ends the loop, as does the bound.
void balance_girder_loads(girder_program& program, girder_section_step section_step);
