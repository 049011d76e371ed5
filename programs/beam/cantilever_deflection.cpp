#include "cantilever_deflection.h"

#include <cmath>

namespace {

// A line load's fixed-end moment M = w L^2 / 2 gives w L^4 / (8 E I) as
// M L^2 / (4 E I).
constexpr double line_load_share = 0.25;
// A line-load moment below this is float noise of the analysis, not a load.
constexpr double least_line_load_moment = 0.005;  // kNm

}  // namespace

real cantilever_state1_deflection(const beam_model& model, int span, bool fixed_at_start,
                                  real fixed_end_moment, real e_modulus) {
  const real l = model.span_l[span];
  const real x = model.span_x_point[span];
  const real a = fixed_at_start ? x : l - x;  // m, from the fixed support
  const real dead_line = model.span_g_total[span];
  const real line = dead_line + model.span_q_total[span];
  const real dead_point = model.span_g_point[span];
  const real point = dead_point + model.span_q_point[span];

  // The fixed-end moments of the dead loads alone and of all loads (hogging
  // positive). The analysis holds the larger magnitude of the two. Where
  // that is the moment of all loads, the line-load part is taken from it:
  // w L^4 / (8 E I) formed anew from the loads would differ from it in the
  // last float place and could cross a whole millimetre, so line loads keep
  // the deflection of the moment the support table prints. Where a live
  // load pulls the other way, the part comes from the loads.
  const real dead_moment = dead_line * (l * l) / 2 + dead_point * a;
  const real all_moment = line * (l * l) / 2 + point * a;
  const real moment = std::fabs(all_moment) >= std::fabs(dead_moment)
                          ? std::copysign(fixed_end_moment, all_moment)
                          : all_moment;
  real line_moment = moment - point * a;
  if (std::fabs(line_moment) < least_line_load_moment) line_moment = 0;

  const real ei = e_modulus * model.span_iy[span];
  const real line_part = line_load_share * line_moment * (l * l) / ei;
  const real point_part = point * (a * a) * (3 * l - a) / (6 * ei);
  return std::fabs(line_part + point_part);
}
