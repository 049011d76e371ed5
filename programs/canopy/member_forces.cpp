#include "member_forces.h"

#include <cmath>

#include "arithmetic.h"
#include "bracing_diagonal.h"
#include "canopy_arithmetic.h"
#include "canopy_system.h"
#include "trapezoidal_sheet.h"

namespace {

// The values of one load case.
struct load_case {
  float roof_load_values::*roof_area_load;
  float roof_load_values::*cantilever_line_load;
  float roof_load_values::*edge_purlin_line_load;
  float roof_load_values::*middle_purlin_line_load;
  float member_force_values::*edge_purlin_av;
  float member_force_values::*edge_purlin_moment;
  float member_force_values::*middle_purlin_av;
  float member_force_values::*middle_purlin_moment;
  float member_force_values::*av2;
  float member_force_values::*am2;
};

constexpr load_case eg_case = {&roof_load_values::roof_area_load_eg,
                               &roof_load_values::cantilever_line_load_eg,
                               &roof_load_values::edge_purlin_line_load_eg,
                               &roof_load_values::middle_purlin_line_load_eg,
                               &member_force_values::edge_purlin_av_eg,
                               &member_force_values::edge_purlin_moment_eg,
                               &member_force_values::middle_purlin_av_eg,
                               &member_force_values::middle_purlin_moment_eg,
                               &member_force_values::av2_eg,
                               &member_force_values::am2_eg};
constexpr load_case max_case = {&roof_load_values::roof_area_load_max,
                                &roof_load_values::cantilever_line_load_max,
                                &roof_load_values::edge_purlin_line_load_max,
                                &roof_load_values::middle_purlin_line_load_max,
                                &member_force_values::edge_purlin_av_max,
                                &member_force_values::edge_purlin_moment_max,
                                &member_force_values::middle_purlin_av_max,
                                &member_force_values::middle_purlin_moment_max,
                                &member_force_values::av2_max,
                                &member_force_values::am2_max};
constexpr load_case min_case = {&roof_load_values::roof_area_load_min,
                                &roof_load_values::cantilever_line_load_min,
                                &roof_load_values::edge_purlin_line_load_min,
                                &roof_load_values::middle_purlin_line_load_min,
                                &member_force_values::edge_purlin_av_min,
                                &member_force_values::edge_purlin_moment_min,
                                &member_force_values::middle_purlin_av_min,
                                &member_force_values::middle_purlin_moment_min,
                                &member_force_values::av2_min,
                                &member_force_values::am2_min};

constexpr const load_case* all_load_cases[] = {&eg_case, &max_case, &min_case};

// Step 1, types 3 and 6: the sheet spans twice s in canopy direction over
// the middle purlin (support factor k); an edge purlin takes 0.44 s of the
// roof under EG and MIN, 0.5 s under MAX. Constants: own weight of the
// purlins in kN/m.
struct purlin_load_constants {
  double edge_share;    // of s
  double middle_added;  // kN/m
  double edge_added;    // kN/m
};

void purlin_line_loads(const canopy_values& c, canopy_design_values& d) {
  roof_load_values& l = d.loads;
  const long double permanent = static_cast<long double>(d.sheet.sheet_weight) + c.added_dead_load;
  const float area_loads[] = {stored(permanent), stored(permanent + c.live_snow_load),
                              stored(permanent * 0.9 - c.wind_suction)};
  const purlin_load_constants constants[] = {{0.44, 0.3, 0.2}, {0.5, 0.4, 0.3}, {0.44, 0.15, 0.1}};
  const long double k = d.sheet.sheet_span_factor;
  const long double s = d.sheet.sheet_span_along_half;
  for (int i = 0; i < 3; ++i) {
    const load_case& lc = *all_load_cases[i];
    l.*lc.roof_area_load = area_loads[i];
    const long double q = l.*lc.roof_area_load;
    l.*lc.middle_purlin_line_load = stored(q * k * s + constants[i].middle_added);
    l.*lc.edge_purlin_line_load = stored(q * constants[i].edge_share * s + constants[i].edge_added);
  }
}

// A purlin over the bays: support force q a k on a canopy beam, design
// moment a^2 q / 8.
void purlin_forces(float line_load, const canopy_values& c, float k, float& av, float& moment) {
  const long double a = c.bay_spacing;
  av = stored(static_cast<long double>(line_load) * a * k);
  moment = stored(a * a * line_load / 8);
}

// Shear and moment at the clamped end of a free canopy beam under one load
// case: with the sheet on it (types 1, 4) a line load; with edge purlins
// their forces at the levers L and 0.5 m; with a middle purlin also its
// force at L - s.
void free_beam_end_forces(const canopy_values& c, const canopy_design_values& d,
                          const load_case& lc, member_force_values& f) {
  const long double length = c.canopy_beam_length;
  const float type = c.canopy_system_type;
  if (!has_edge_purlins(type)) {
    const long double q = d.loads.*lc.cantilever_line_load;
    f.*lc.av2 = stored(q * length);
    f.*lc.am2 = stored(length * length * q / 2);
    return;
  }
  const long double edge = f.*lc.edge_purlin_av;
  if (!has_middle_purlin(type)) {
    f.*lc.av2 = stored(2 * edge);
    f.*lc.am2 = stored(edge * length + edge * 0.5);
    return;
  }
  const long double middle = f.*lc.middle_purlin_av;
  const long double s = d.sheet.sheet_span_along_half;
  f.*lc.av2 = stored(2 * edge + middle);
  f.*lc.am2 = stored(edge * length + edge * 0.5 + middle * (length - s));
}

// Step 9: the rod from 0.4 m above the beam at the wall to 0.4 m in from
// two thirds of the beam, for the final height.
void rod_geometry(canopy_values& c, member_force_values& f) {
  compute_rod_angle(c);
  f.rod_angle_secant = stored(1 / std::cos(static_cast<long double>(c.rod_angle_radians)));
  const long double run = static_cast<long double>(c.canopy_beam_length) * 2 / 3 - 0.4;
  const long double rise = static_cast<long double>(c.suspension_height) - 0.4;
  f.rod_length = stored(checked_pow(run * run + rise * rise, 0.5));
}

// Step 11: how a suspended canopy beam shares its load P between the rod
// (r) and the clamped end (w), and the lever e of the clamping moment.
struct suspension_share {
  double rod_share;     // r
  double clamp_share;   // w
  double moment_lever;  // e, m
};

suspension_share suspension_share_of(float type) {
  if (type == 4) return {0.65, 0.35, 0.6};
  if (type == 5) return {0.8, 0.2, 0.6};
  return {0.67, 0.33, 0.5};
}

// P: the whole vertical load of one canopy beam under a load case.
long double beam_load(const canopy_values& c, const canopy_design_values& d, const load_case& lc) {
  const float type = c.canopy_system_type;
  if (type == 4) {
    return static_cast<long double>(d.loads.*lc.cantilever_line_load) * c.canopy_beam_length;
  }
  const long double edges = 2 * static_cast<long double>(d.forces.*lc.edge_purlin_av);
  if (type == 5) return edges;
  return edges + d.forces.*lc.middle_purlin_av;
}

// The rod is taken at twice the secant of its angle times its vertical
// share, its horizontal component (the force at KP1) from that. A flat rod
// must pull harder: equilibrium at the rod end needs AV1 / sin(alpha) along
// the rod and AV1 / tan(alpha) across, and the larger value of each stands.
// A rod that does not rise (alpha not above 0) has no such equilibrium and
// keeps the doubled-secant values.
void rod_forces(float av1, float secant, float angle, float& rod_force, float& ah1) {
  rod_force = stored(2 * static_cast<long double>(secant) * av1);
  const long double force = rod_force;
  const long double vertical = av1;
  ah1 = stored(checked_pow(force * force - vertical * vertical, 0.5));
  const long double sine = std::sin(static_cast<long double>(angle));
  if (!(sine > 0)) return;
  const float static_force = stored(vertical / sine);
  const float static_horizontal = stored(vertical / std::tan(static_cast<long double>(angle)));
  if (static_force > rod_force) rod_force = static_force;
  if (static_horizontal > ah1) ah1 = static_horizontal;
}

void suspended_beam_forces(const canopy_values& c, canopy_design_values& d) {
  member_force_values& f = d.forces;
  const suspension_share share = suspension_share_of(c.canopy_system_type);
  const long double p_eg = beam_load(c, d, eg_case);
  const long double p_max = beam_load(c, d, max_case);
  f.av1_eg = stored(p_eg * share.rod_share);
  f.av2_eg = stored(p_eg * share.clamp_share);
  rod_forces(f.av1_eg, f.rod_angle_secant, c.rod_angle_radians, f.rod_force_eg, f.ah1_eg);
  f.am2_eg = stored(static_cast<long double>(f.av2_eg) * share.moment_lever);
  f.av1_max = stored(p_max * share.rod_share * f.suspended_force_factor);
  f.av2_max = stored(p_max * share.clamp_share * f.suspended_force_factor);
  rod_forces(f.av1_max, f.rod_angle_secant, c.rod_angle_radians, f.rod_force_max, f.ah1_max);
  f.am2_max =
      stored(static_cast<long double>(f.av2_max) * share.moment_lever * f.suspended_moment_factor);
  // The uplift case takes no rod: the beam acts as a free cantilever.
  free_beam_end_forces(c, d, min_case, f);
}

}  // namespace

void compute_member_forces(canopy_values& canopy, canopy_design_values& design,
                           profile_search_values& search, const member_search& run_search) {
  const float type = canopy.canopy_system_type;
  member_force_values& f = design.forces;
  // 1. Roof and purlin line loads of types 3 and 6.
  if (has_middle_purlin(type)) purlin_line_loads(canopy, design);
  // 2. The purlins run over all bays: their support factor.
  design.sheet.sheet_span_factor = static_cast<float>(support_factor_for_bays(canopy.bay_count));
  const float k = design.sheet.sheet_span_factor;
  // 3. Bracing diagonal.
  size_bracing_diagonal(canopy, f);
  // 4. Free canopy beam carrying the sheet.
  if (type == 1) {
    for (const load_case* lc : all_load_cases) free_beam_end_forces(canopy, design, *lc, f);
    size_free_canopy_beam(canopy, design, search, run_search);
  }
  // 5. Edge purlins.
  if (has_edge_purlins(type)) {
    for (const load_case* lc : all_load_cases) {
      purlin_forces(design.loads.*lc->edge_purlin_line_load, canopy, k, f.*lc->edge_purlin_av,
                    f.*lc->edge_purlin_moment);
    }
    size_edge_purlin(canopy, design, search, run_search);
  }
  // 6. Middle purlin.
  if (has_middle_purlin(type)) {
    for (const load_case* lc : all_load_cases) {
      purlin_forces(design.loads.*lc->middle_purlin_line_load, canopy, k, f.*lc->middle_purlin_av,
                    f.*lc->middle_purlin_moment);
    }
    size_middle_purlin(canopy, design, search, run_search);
  }
  // 7. and 8. Free canopy beam on the purlins.
  if (type == 2 || type == 3) {
    for (const load_case* lc : all_load_cases) free_beam_end_forces(canopy, design, *lc, f);
    size_free_canopy_beam(canopy, design, search, run_search);
  }
  // 9. Rod geometry from the final height.
  if (is_suspended_system(type)) rod_geometry(canopy, f);
  // 10. Raised MAX forces of the suspended types.
  f.suspended_moment_factor = static_cast<float>(1.25);
  f.suspended_force_factor = static_cast<float>(1.15);
  // 11. Suspended canopy beam and rod.
  if (is_suspended_system(type)) {
    suspended_beam_forces(canopy, design);
    size_suspended_canopy_beam(canopy, design, search, run_search);
  }
}
