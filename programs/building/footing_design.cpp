#include "footing_design.h"

void footing_design(building_program& /*program*/) {
  // The footing design, its listing and its price come here.
}
