// The checks of an elastomeric bearing analog DIN EN 1337-3: compression
// against the shape-factor and the modulus limit, buckling by the
// thickness, and (without dowel) sliding under permanent load.
#pragma once

#include "bearing_values.h"

// For types 1, 11, 12, 31, 40 and 41: sets the pressure, the shape factor,
// G and both limits; writes the lines E1 to E5 when every check is met,
// nothing otherwise.
void check_en1337(bearing_values& bearing);
