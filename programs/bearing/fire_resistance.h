// The fire-resistance class that a proposed bearing reaches, by its type,
// thickness and plan size.
#pragma once

#include "bearing_values.h"

// Sets fire_resistance_class (0, 30, 60 or 90 minutes) and appends its text
// to the open length line of the proposal, ending that line.
void print_fire_resistance(bearing_values& bearing);
