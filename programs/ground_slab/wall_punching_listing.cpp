// The punching lines of the listing (declared in wall_punching.h).
#include "number_text.h"
#include "text_files.h"
#include "thickness_iteration.h"
#include "wall_punching.h"

// Prints one of three outcomes: nothing at all when the stress falls in the no_steel range,
// otherwise the heading and stress followed by either the failure line or the required steel.
void write_wall_punching_result(const wall_punching_result& result) {
  // The range is derived again from the stress and both limits, so these three fields must belong
  // to the same design.
  if (classify_punching_stress(result.punching_stress, result.punch_limit_1,
                               result.punch_limit_2) == punching_range::no_steel)
    return;
  write_line(result_channel, "");
  write_line(result_channel, "Schubbewehrung");
  write_line(result_channel, "--------------");
  write_text(result_channel, "Schubspannung");
  write_line(result_channel, "   Tau =" + using_text("#####.## MN/m2", result.punching_stress));
  // A reached bound ends the block here, so punching_steel is not printed beside a failed check.
  if (result.bound_reached != thickness_bound::none) {
    write_line(result_channel, "*** Durchstanznachweis nicht erfuellt: " +
                                   thickness_bound_reason(result.bound_reached) + " ***");
    return;
  }
  write_text(result_channel, "Erf. Schubbewehrung =");
  write_line(result_channel, using_text("#####.## cm2/m", result.punching_steel));
}
