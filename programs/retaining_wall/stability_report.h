// Listing part 1 of the retaining wall: title, geometry with the marks of
// corrected values, loads, line loads, sliding safeties, the load cases
// with eccentricity and edge ground pressures, soil values with the
// governing and the required allowable ground pressure. Written once, after
// the statics; the listing stays open for part 2.
#pragma once

#include <string>

#include "retaining_wall_program.h"

// The line a check that failed in the last statics pass prints in place of
// its result, with the reason the statics ended: "*** <check> nicht
// erfuellt: Abbruch nach 1000 Durchlaeufen ***", or "... H1 wuerde
// Wandhoehe erreichen ***" when the base slab could not grow.
std::string not_met_line(const std::string& check, const statics_failures& failures);

// The body on result_channel (open): sets listed_total_length,
// governing_ground_pressure and largest_mean_pressure (from every
// arrangement of the load cases), required_allowable_pressure and leaves
// allowed_eccentricity at its value for load case 4.
void write_stability_body(wall_values& wall, const statics_failures& failures);

// Step 12: opens cover and listing file, then writes the body.
void write_stability_report(retaining_wall_program& program);
