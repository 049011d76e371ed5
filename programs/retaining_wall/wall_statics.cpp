/*
 * Repeats the statics from the first step until a pass ends without enlarging the wall.
 */
#include "wall_statics.h"

#include "earth_pressure.h"
#include "load_cases.h"

check_outcome statics_pass(wall_values& wall, pass_kind pass, statics_failures& failures) {
  compute_earth_pressure_and_weights(wall);
  const check_outcome sliding = check_sliding(wall, pass);
  if (sliding == check_outcome::restart) return sliding;
  // An unmet check does not end the pass; a later pass overwrites the flag.
  failures.sliding = sliding == check_outcome::not_met;
  return compute_load_cases_and_sections(wall, pass, failures);
}

int wall_statics(wall_values& wall, statics_failures& failures) {
  for (int pass_number = 1;; ++pass_number) {
    const pass_kind pass =
        pass_number < statics_pass_bound && failures.stop != statics_stop::wall_height
            ? pass_kind::may_enlarge
            : pass_kind::last_pass;
    const check_outcome outcome = statics_pass(wall, pass, failures);
    if (outcome == check_outcome::wall_height_reached) {
      // The loop goes round once more: this stop makes the next pass the last, where thicken_wall
      // returns not_met before testing the height.
      failures.stop = statics_stop::wall_height;
    } else if (outcome != check_outcome::restart) {
      return pass_number;
    }
  }
}
