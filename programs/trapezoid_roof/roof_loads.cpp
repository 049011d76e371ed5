/*
 * Computes the roof's loads in two steps around the choice of the sheet. The governing area load
 * uses an assumed sheet weight; the line loads use sheet_weight and support_coefficient, which
 * must be set by then. Sums run in long double and are rounded to float at each store.
 */
#include "roof_loads.h"

#include <cmath>

namespace {

bool designs_with_profile_table(const roof_values& roof) {
  return roof.calc_mode == calc_mode_design || roof.calc_mode == calc_mode_design_alternative;
}

}  // namespace

// A net uplift of -1.5 counts as 1.5 and governs over a downward load of 1.2. On a tie the
// downward load is taken, with the same value.
void compute_governing_load(roof_values& roof) {
  using ld = long double;
  roof.load_down =
      static_cast<float>(ld{roof.added_dead_load} + assumed_sheet_weight + roof.live_snow_load);
  // Net load under suction, whichever way it acts: the rounded value's
  // magnitude counts.
  const float net_uplift = static_cast<float>((ld{roof.added_dead_load} + assumed_sheet_weight) *
                                                  uplift_dead_load_factor -
                                              roof.wind_uplift);
  roof.load_up = std::fabs(net_uplift);
  roof.governing_area_load = roof.load_down >= roof.load_up ? roof.load_down : roof.load_up;
}

void compute_line_loads(roof_values& roof) {
  using ld = long double;
  if (designs_with_profile_table(roof)) {
    roof.area_load_dead = static_cast<float>(ld{roof.sheet_weight} + roof.added_dead_load);
    roof.roof_beam_load_dead =
        static_cast<float>(ld{roof.area_load_dead} * roof.support_coefficient * roof.beam_spacing);
    roof.area_load_max =
        static_cast<float>(ld{roof.sheet_weight} + roof.added_dead_load + roof.live_snow_load);
    roof.roof_beam_load_max =
        static_cast<float>(ld{roof.area_load_max} * roof.support_coefficient * roof.beam_spacing);
    // No absolute value here: a negative MIN load means the roof lifts.
    roof.area_load_min = static_cast<float>((ld{roof.sheet_weight} + roof.added_dead_load) *
                                                uplift_dead_load_factor -
                                            roof.wind_uplift);
    roof.roof_beam_load_min =
        static_cast<float>(ld{roof.area_load_min} * roof.support_coefficient * roof.beam_spacing);
  }
  // Outside the condition: in other modes the gable loads follow from the area loads already held
  // in roof.
  roof.gable_beam_load_dead =
      static_cast<float>(ld{roof.area_load_dead} * gable_beam_share * roof.beam_spacing);
  roof.gable_beam_load_max =
      static_cast<float>(ld{roof.area_load_max} * gable_beam_share * roof.beam_spacing);
  roof.gable_beam_load_min =
      static_cast<float>(ld{roof.area_load_min} * gable_beam_share * roof.beam_spacing);
}
