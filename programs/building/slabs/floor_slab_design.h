// Steps 7 to 9 of the building program: the flat slab over one floor. A
// storey that does not exist is noted; a slab identical to one designed
// before takes over its results; any other is sized by the depth iteration
// and listed.
#pragma once

#include "building_program.h"

// Which slab designed before an upper or top floor's slab is identical to
// (its inputs compared exactly; the slab over DG carries no partitions, so
// its live load matches the other's live load plus partitions).
enum class identical_slab { none, eg, og };
identical_slab identical_slab_of(const building_values& building, building_floor floor);

void design_floor_slab(building_program& program, building_floor floor);
