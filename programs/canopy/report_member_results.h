// The canopy listing's member blocks: loads and forces of the members
// (unfactored), the dimensioning results (profiles with their search texts,
// tension rod, flat bars, bracing) and the support loads on the contact
// plates KP1 (top, suspended types) and KP2 (bottom). The quantities of the
// cost estimate are collected at the cost points on the way.
#pragma once

#include "canopy_program.h"

// Bays with a horizontal bracing when the canopy has three bays or more:
// one in every third bay, floor(n / 3.1) + 1 (3.1 held as a 32-bit value).
// Up to two bays the listing braces one bay.
float bracing_field_count_for(float bay_count);

// Continues the listing open on result_channel; sets the braced bays and
// the cost quantities in p.listing.
void report_member_results(canopy_program& p);
