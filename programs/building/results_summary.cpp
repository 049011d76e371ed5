#include "results_summary.h"

void write_results_summary(building_program& /*program*/) {
  // The results summary and the cost estimate come here.
}
