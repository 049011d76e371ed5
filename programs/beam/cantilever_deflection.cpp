#include "cantilever_deflection.h"

#include <cmath>

namespace {

// A line load's fixed-end moment M = w L^2 / 2 gives w L^4 / (8 E I) as
// M L^2 / (4 E I).
constexpr double line_load_share = 0.25;
// A line-load moment below this is float noise of the analysis, not a load.
constexpr double least_line_load_moment = 0.005;  // kNm

// One set of loads on the cantilever: the live loads absent or present.
struct cantilever_loads {
  real line = 0;   // kN/m
  real point = 0;  // kN, at a from the fixed support
};

struct cantilever_geometry {
  real l = 0;   // m
  real a = 0;   // m, of the point load from the fixed support
  real ei = 0;  // kNm2
};

real fixed_end_moment_of(const cantilever_loads& loads, const cantilever_geometry& g) {
  return loads.line * (g.l * g.l) / 2 + loads.point * g.a;
}

// Signed deflection of a load set whose line loads give `line_moment` at the root.
real deflection_of(const cantilever_loads& loads, const cantilever_geometry& g, real line_moment) {
  if (std::fabs(line_moment) < least_line_load_moment) line_moment = 0;
  const real line_part = line_load_share * line_moment * (g.l * g.l) / g.ei;
  const real point_part = loads.point * (g.a * g.a) * (3 * g.l - g.a) / (6 * g.ei);
  return line_part + point_part;
}

}  // namespace

real cantilever_state1_deflection(const beam_model& model, int span, bool fixed_at_start,
                                  real fixed_end_moment, real e_modulus) {
  cantilever_geometry g;
  g.l = model.span_l[span];
  const real x = model.span_x_point[span];
  g.a = fixed_at_start ? x : g.l - x;
  g.ei = e_modulus * model.span_iy[span];
  const cantilever_loads dead{model.span_g_total[span], model.span_g_point[span]};
  const cantilever_loads all{dead.line + model.span_q_total[span],
                             dead.point + model.span_q_point[span]};

  // The live loads may be present or absent: the larger deflection of the
  // two sets governs (ties to the set whose moment the analysis holds).
  const real dead_moment = fixed_end_moment_of(dead, g);
  const real all_moment = fixed_end_moment_of(all, g);
  const bool moment_of_all = std::fabs(all_moment) >= std::fabs(dead_moment);
  const real f_dead = std::fabs(deflection_of(dead, g, dead.line * (g.l * g.l) / 2));
  const real f_all = std::fabs(deflection_of(all, g, all.line * (g.l * g.l) / 2));
  const bool all_governs = moment_of_all ? f_all >= f_dead : f_all > f_dead;
  const cantilever_loads& governing = all_governs ? all : dead;
  if (all_governs != moment_of_all) {
    return std::fabs(deflection_of(governing, g, governing.line * (g.l * g.l) / 2));
  }
  // The set whose moment the support table prints: its line loads keep the
  // deflection of that moment. w L^4 / (8 E I) formed anew from the loads
  // would differ from it in the last float place and could cross a whole
  // millimetre of the listing.
  const real moment = std::copysign(fixed_end_moment, all_governs ? all_moment : dead_moment);
  return std::fabs(deflection_of(governing, g, moment - governing.point * g.a));
}
