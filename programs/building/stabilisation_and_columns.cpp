#include "stabilisation_and_columns.h"

void stabilisation_and_columns(building_program& /*program*/) {
  // The stabilisation system, its loads and the member design runs come here.
}
