#include "wall_statics.h"

#include "earth_pressure.h"
#include "load_cases.h"

int wall_statics(wall_values& wall, statics_failures& failures) {
  for (int pass_number = 1;; ++pass_number) {
    const pass_kind pass =
        pass_number < statics_pass_bound ? pass_kind::may_enlarge : pass_kind::last_pass;
    compute_earth_pressure_and_weights(wall);
    const check_outcome sliding = check_sliding(wall, pass);
    if (sliding == check_outcome::restart) continue;
    failures.sliding = sliding == check_outcome::not_met;
    if (compute_load_cases_and_sections(wall, pass, failures) == check_outcome::restart) continue;
    return pass_number;
  }
}
