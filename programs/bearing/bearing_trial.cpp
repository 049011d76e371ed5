#include "bearing_trial.h"

#include "allowable_stress.h"
#include "bearing_force_check.h"
#include "trial_geometry.h"

trial_outcome compute_trial(bearing_values& bearing) {
  if (prepare_trial_geometry(bearing) == geometry_step::dropped) return trial_outcome::dropped;
  // Every enlargement grows a side until it stands at its largest size (or
  // fails when it cannot grow), so the passes end.
  for (;;) {
    if (compute_allowable_stress(bearing) == stress_step::rotation_failed) {
      return trial_outcome::failed;
    }
    switch (check_bearing_force(bearing)) {
      case force_check::accepted:
        return trial_outcome::accepted;
      case force_check::failed:
        return trial_outcome::failed;
      case force_check::enlarged:
        break;
    }
  }
}
