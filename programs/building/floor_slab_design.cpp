#include "floor_slab_design.h"

void design_floor_slab(building_program& /*program*/, building_floor /*floor*/) {
  // The depth iteration and the slab's result block come here.
}
