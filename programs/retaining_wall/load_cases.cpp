#include "load_cases.h"

#include <array>
#include <cmath>

#include "ground_pressure.h"
#include "strip_bending.h"
#include "wall_arithmetic.h"

namespace {

constexpr double concrete_unit_weight = 25;  // kN/m3
constexpr double axial_steel_factor = 17.5;  // cm2 per kN and MN/m2: 1.75 x 10 / betaS

// The first arrangement of live_arrangements with the surcharge's pressure
// and the live line load as given; the table holds every such pair.
consteval live_arrangement first_arrangement_with(bool surcharge_pressure, bool line_load) {
  for (const live_arrangement& arrangement : live_arrangements) {
    if (arrangement.surcharge_pressure() == surcharge_pressure &&
        arrangement.line_load == line_load) {
      return arrangement;
    }
  }
  throw "no arrangement of the live actions gives this stem case";
}

// Line load of a kind and component, widened.
long double line_load(const wall_values& w, int kind, int component) {
  return w.line_loads[kind][component];
}

// Records a not-met check of the last pass; true when the pass ends here
// (a restart, or a base slab that cannot grow).
bool ends_pass(check_outcome outcome, bool& failure) {
  if (outcome == check_outcome::not_met) failure = true;
  return outcome == check_outcome::restart || outcome == check_outcome::wall_height_reached;
}

// Designs one section with the effective depth d = thickness - edge
// distance (strip_effective_depth) for `moment` shifted to the tension
// steel, `moment` + `shift_force` x (d - thickness / 2), and stores its
// steel plus N x 17.5 / betaS.
check_outcome design_section(wall_values& w, pass_kind pass, int section, float thickness,
                             long double moment, float axial_force, long double shift_force) {
  w.strip_effective_depth = stored(wide(thickness) - w.rebar_edge_distance);
  w.design_moment =
      stored(moment + shift_force * (wide(w.strip_effective_depth) - wide(thickness) / 2));
  const check_outcome outcome = design_strip_bending(w, pass);
  if (outcome == check_outcome::go_on || outcome == check_outcome::not_met) {
    w.section_steel[section] =
        stored(wide(w.strip_steel_area) + wide(axial_force) * axial_steel_factor / w.beta_s);
  }
  return outcome;
}

// A section's forces in one arrangement as its bending design takes them:
// the moment before the shift to the tension steel, the axial force whose
// steel is added, and the force that shifts the moment.
struct section_forces {
  long double moment;
  float axial_force;
  long double shift_force;
};

// The forces of a section in its case i, set in the wall's values as well.
using section_forces_of = section_forces (*)(wall_values& w, int i);

// Designs a section for each of its `count` cases, whose forces
// `forces_of` computes, and keeps the one that needs the most steel (ties
// keep the earlier one); a restart ends at once, and in the last pass a
// case the section cannot carry governs. The governing one is designed
// last, so that the section's values are all its own.
check_outcome design_for_most_steel(wall_values& w, pass_kind pass, int section, float thickness,
                                    int count, section_forces_of forces_of) {
  int governing = -1;
  float most_steel = 0;
  for (int i = 0; i < count; ++i) {
    const section_forces f = forces_of(w, i);
    const check_outcome outcome =
        design_section(w, pass, section, thickness, f.moment, f.axial_force, f.shift_force);
    if (outcome == check_outcome::restart || outcome == check_outcome::wall_height_reached) {
      return outcome;
    }
    if (outcome == check_outcome::not_met) {
      governing = i;
      break;
    }
    if (governing < 0 || w.section_steel[section] > most_steel) {
      governing = i;
      most_steel = w.section_steel[section];
    }
  }
  const section_forces f = forces_of(w, governing);
  return design_section(w, pass, section, thickness, f.moment, f.axial_force, f.shift_force);
}

// The pressures of an arrangement as the current ones, for its sections.
void use_pressures(wall_values& w, const arrangement_pressure& pressure) {
  w.signed_eccentricity = pressure.signed_eccentricity;
  w.pressure_max_current = pressure.pressure_max;
  w.pressure_min_current = pressure.pressure_min;
  w.resultant_edge_distance = pressure.edge_distance;
}

// Whether arrangement a is more unfavourable for the eccentricity than b:
// a resultant that does not press on the base is the most unfavourable.
bool more_eccentric(const arrangement_pressure& a, const arrangement_pressure& b) {
  if (!has_downward_resultant(b)) return false;
  if (!has_downward_resultant(a)) return true;
  return a.eccentricity > b.eccentricity;
}

// Load case 1 or 3: recorded and checked.
check_outcome check_load_case(wall_values& w, pass_kind pass, int n) {
  form_load_case(w, n);
  arrangement_pressure& recorded = n == 1 ? w.load_case_1_pressure : w.load_case_3_pressure;
  recorded = arrangement_ground_pressure(w.load_case_n, w.load_case_m, w.total_length_l);
  return compute_ground_pressure(w, pass);
}

// Load case 2 or 4: each of its arrangements recorded; the one with the
// largest eccentricity (the same limit holds on both sides of the centre)
// is formed again as the current load case, checked and listed: when it
// holds, they all do.
check_outcome check_live_load_case(wall_values& w, pass_kind pass, int n) {
  int listed = -1;
  for (int k = 0; k < arrangement_count; ++k) {
    if (live_arrangements[k].load_case() != n) continue;
    form_live_load_case(w, live_arrangements[k]);
    w.arrangement_pressures[k] =
        arrangement_ground_pressure(w.load_case_n, w.load_case_m, w.total_length_l);
    if (listed < 0 || more_eccentric(w.arrangement_pressures[k], w.arrangement_pressures[listed])) {
      listed = k;
    }
  }
  form_live_load_case(w, live_arrangements[listed]);
  return compute_ground_pressure(w, pass);
}

// Which side of the resultant a cantilever of the base (toe or heel) lies
// on: near, at the edge with the larger pressure, or far, at the other one.
enum class cantilever_side { near, far };

cantilever_side toe_side(const wall_values& w) {
  return w.signed_eccentricity > 0 ? cantilever_side::far : cantilever_side::near;
}

cantilever_side heel_side(const wall_values& w) {
  return w.signed_eccentricity > 0 ? cantilever_side::near : cantilever_side::far;
}

// The ground pressure under a cantilever at its stem face and the moment
// of the pressure under it about that face.
struct cantilever_pressure {
  float face_pressure;  // kN/m2
  long double moment;   // kNm/m
};

// The current pressures (p_max at the near edge, p_min at the far edge; a
// gaping joint compressed over 3c from the near edge) under a cantilever
// of `length` from its edge to the stem face; `rest` is the base from that
// face to the other edge (stem and the other cantilever), L - length.
//   near, trapezoid: p = p_min + (p_max - p_min) rest / L,
//                    M = (2 p_max + p) length^2 / 6;
//   near, triangle:  3c within the cantilever: its resultant p_max 3c / 2
//                    (= N) at c from the edge, M = p_max 3c / 2 (length - c);
//                    else p = p_max (1 - length / (3c)), M as the trapezoid;
//   far, trapezoid:  p = p_min + (p_max - p_min) length / L,
//                    M = (2 p_min + p) length^2 / 6;
//   far, triangle:   3c ending short of the stem face: 0; else p = p_max
//                    (1 - rest / (3c)), M = p (3c - rest)^2 / 6.
cantilever_pressure pressure_under_cantilever(const wall_values& w, cantilever_side side,
                                              long double length, long double rest) {
  const long double p_max = w.pressure_max_current;
  const long double p_min = w.pressure_min_current;
  const long double c = w.resultant_edge_distance;
  const long double l = w.total_length_l;
  const bool trapezoid = w.resultant_edge_distance == 0;
  cantilever_pressure under{0, 0};
  if (side == cantilever_side::near) {
    if (trapezoid) {
      under.face_pressure = stored(p_min + (p_max - p_min) * rest / l);
    } else if (length > 3 * c) {
      under.moment = p_max * 3 * c / 2 * (length - c);
      return under;
    } else {
      under.face_pressure = stored(p_max * (1 - (length / 3) / c));
    }
    under.moment = (2 * p_max + under.face_pressure) * length * length / 6;
    return under;
  }
  if (trapezoid) {
    under.face_pressure = stored(p_min + (p_max - p_min) * length / l);
    under.moment = (2 * p_min + under.face_pressure) * length * length / 6;
  } else if (!(3 * c <= rest)) {
    under.face_pressure = stored(p_max * (1 - (rest / 3) / c));
    const long double pressed = 3 * c - rest;
    under.moment = wide(under.face_pressure) * pressed * pressed / 6;
  }
  return under;
}

}  // namespace

constexpr std::array<live_arrangement, 4> stem_arrangements = {
    first_arrangement_with(true, true), first_arrangement_with(true, false),
    first_arrangement_with(false, true), first_arrangement_with(false, false)};

void form_load_case(wall_values& w, int n) {
  const auto& V = w.vertical_loads;
  const auto& a = w.vertical_load_levers;
  const auto& E = w.earth_pressure_forces;
  const auto& z = w.earth_pressure_levers;
  if (n == 1) {
    const long double vg = line_load(w, permanent_load, vertical_component);
    const long double hg = line_load(w, permanent_load, horizontal_component);
    const long double mg = line_load(w, permanent_load, moment_component);
    const long double h = w.height_h;
    w.load_case_n = stored(wide(V[1]) + w.sliding_vertical_sum[1]);
    w.load_case_m =
        stored(wide(a[4]) * V[4] - mg - wide(z[4]) * E[4] - wide(z[3]) * E[3] - wide(z[2]) * E[2] -
               wide(a[2]) * (vg + V[2]) - wide(a[1]) * V[1] - hg * h);
  } else {
    w.load_case_n = stored(wide(V[1]) + V[2] + V[3] + V[4] + V[5]);
    w.load_case_m = stored(wide(a[5]) * V[5] + wide(a[4]) * V[4] - wide(a[1]) * V[1] -
                           wide(a[2]) * V[2] - wide(z[1]) * E[1] - wide(z[2]) * E[2] -
                           wide(z[3]) * E[3] - wide(z[4]) * E[4] - wide(z[5]) * E[5]);
  }
  w.load_case = static_cast<float>(n);
}

void form_live_load_case(wall_values& w, const live_arrangement& arrangement) {
  const auto& V = w.vertical_loads;
  const auto& a = w.vertical_load_levers;
  const auto& E = w.earth_pressure_forces;
  const auto& z = w.earth_pressure_levers;
  const long double vg = line_load(w, permanent_load, vertical_component);
  const long double hg = line_load(w, permanent_load, horizontal_component);
  const long double mg = line_load(w, permanent_load, moment_component);
  const long double h = w.height_h;
  const bool with_q = arrangement.line_load;
  const long double e1 = arrangement.surcharge_pressure() ? E[1] : 0;
  const long double e5 = arrangement.surcharge_pressure() ? E[5] : 0;
  const long double v5 = arrangement.surcharge_weight() ? V[5] : 0;
  const long double v6 = arrangement.front_surcharge ? V[6] : 0;
  const long double vq = with_q ? line_load(w, live_load, vertical_component) : 0;
  const long double hq = with_q ? line_load(w, live_load, horizontal_component) : 0;
  const long double mq = with_q ? line_load(w, live_load, moment_component) : 0;
  w.load_case_n = stored(wide(V[1]) + w.sliding_vertical_sum[1] + v6 + vq + v5);
  w.live_case_moment_part =
      stored(-wide(a[1]) * V[1] - wide(a[2]) * V[2] - wide(a[6]) * v6 - wide(z[1]) * e1 -
             wide(z[2]) * E[2] - wide(z[3]) * E[3] - wide(z[4]) * E[4] - wide(z[5]) * e5 -
             wide(a[2]) * vg - hg * h - mg);
  w.load_case_m = stored(wide(a[5]) * v5 + wide(a[4]) * V[4] + w.live_case_moment_part -
                         wide(a[2]) * vq - hq * h - mq);
  w.load_case = static_cast<float>(arrangement.load_case());
}

void compute_toe_moment_from_current_pressures(wall_values& w,
                                               const live_arrangement& arrangement) {
  const long double l1 = w.toe_length_l1;
  const long double v6 = arrangement.front_surcharge ? w.vertical_loads[6] : 0;
  const long double toe_load =
      v6 + w.vertical_loads[1] + l1 * w.foot_height_h1 * concrete_unit_weight;
  const cantilever_pressure under =
      pressure_under_cantilever(w, toe_side(w), l1, wide(w.wall_thickness_d) + w.heel_length_l2);
  w.section_pressure = under.face_pressure;
  w.section_moment[toe_section] = stored(under.moment - toe_load * l1 / 2);
}

void compute_heel_forces_from_current_pressures(wall_values& w,
                                                const live_arrangement& arrangement) {
  const long double l2 = w.heel_length_l2;
  const cantilever_pressure under =
      pressure_under_cantilever(w, heel_side(w), l2, wide(w.toe_length_l1) + w.wall_thickness_d);
  w.section_pressure = under.face_pressure;
  w.heel_pressure_moment = stored(under.moment);
  const long double v5 = arrangement.surcharge_weight() ? w.vertical_loads[5] : 0;
  w.section_moment[heel_section] =
      stored(wide(w.heel_pressure_moment) -
             (v5 + w.vertical_loads[4] + l2 * concrete_unit_weight * w.foot_height_h1) * l2 / 2);
  const auto& E = w.earth_pressure_forces;
  const long double e1 = arrangement.surcharge_pressure() ? E[1] : 0;
  const long double e5 = arrangement.surcharge_pressure() ? E[5] : 0;
  const long double hq = arrangement.line_load ? line_load(w, live_load, horizontal_component) : 0;
  w.heel_axial_force = stored(
      (line_load(w, permanent_load, horizontal_component) + e5 + E[4] + E[3] + E[2] + e1 + hq) *
      l2 / w.total_length_l);
}

void compute_stem_forces(wall_values& w, const live_arrangement& arrangement) {
  const long double hw = w.stem_height;
  const auto& E = w.earth_pressure_forces;
  const long double e1 = arrangement.surcharge_pressure() ? E[1] : 0;
  const bool with_q = arrangement.line_load;
  const long double vq = with_q ? line_load(w, live_load, vertical_component) : 0;
  const long double hq = with_q ? line_load(w, live_load, horizontal_component) : 0;
  const long double mq = with_q ? line_load(w, live_load, moment_component) : 0;
  w.section_moment[stem_section] =
      stored(mq + line_load(w, permanent_load, moment_component) +
             (hq + line_load(w, permanent_load, horizontal_component)) * hw + wide(E[2]) * hw / 3 +
             e1 * hw / 2);
  w.wall_axial_force =
      stored(-wide(w.vertical_loads[2]) - line_load(w, permanent_load, vertical_component) - vq);
}

namespace {

// The design forces of the toe in arrangement k: its own ground pressure
// taken as the current one, the toe moment computed from it (with V6 where
// the arrangement has it) and handed to the bending design. Its moment
// pulls the bottom where the ground pressure outweighs the toe's load, the
// top where it does not; either is designed for its size.
section_forces toe_design_forces_in_arrangement(wall_values& w, int k) {
  use_pressures(w, w.arrangement_pressures[k]);
  compute_toe_moment_from_current_pressures(w, live_arrangements[k]);
  return section_forces{w.section_moment[toe_section], 0, 0};
}

// The design forces of the heel in arrangement k: its own ground pressure
// taken as the current one, the heel moment and axial force computed from
// it (with V5 and the horizontal loads the arrangement has) and handed to
// the bending design. Its moment is negative (tension on top) where the
// heel's load outweighs the ground pressure under it, positive where the
// resultant lies on the heel side and presses it up; the axial force N is
// a tension.
//
// The design moment stays M + N zs with M signed (zs = d - H1 / 2, d the
// effective depth strip_effective_depth), while the moment about the
// tension steel is |M| - N zs: the same for a heel pulled at its top (M
// negative), 2 N zs more for one pulled at its bottom (M positive), which
// is on the safe side. The stem (stem_design_forces_in_case) differs: it
// takes |M| - N zs itself, for either face, its axial force being a
// compression.
section_forces heel_design_forces_in_arrangement(wall_values& w, int k) {
  use_pressures(w, w.arrangement_pressures[k]);
  compute_heel_forces_from_current_pressures(w, live_arrangements[k]);
  return section_forces{w.section_moment[heel_section], w.heel_axial_force, w.heel_axial_force};
}

// The design forces of the stem in its case i of stem_arrangements, as
// compute_stem_forces gives them. Its moment pulls the earth side
// when positive, the front face when a line moment against the earth
// pressure makes it negative. Either face is designed for the moment's
// size about its own steel, |M| - N zs: the axial compression (negative)
// raises it on both sides.
section_forces stem_design_forces_in_case(wall_values& w, int i) {
  compute_stem_forces(w, stem_arrangements[i]);
  return section_forces{std::fabs(wide(w.section_moment[stem_section])), w.wall_axial_force,
                        -wide(w.wall_axial_force)};
}

}  // namespace

check_outcome compute_load_cases_and_sections(wall_values& w, pass_kind pass,
                                              statics_failures& failures) {
  // The load cases first: every arrangement is recorded before a section
  // is designed from it.
  const check_outcome lc_1 = check_load_case(w, pass, 1);
  if (ends_pass(lc_1, failures.eccentricity[1])) return lc_1;
  const check_outcome lc_2 = check_live_load_case(w, pass, 2);
  if (ends_pass(lc_2, failures.eccentricity[2])) return lc_2;
  const check_outcome lc_3 = check_load_case(w, pass, 3);
  if (ends_pass(lc_3, failures.eccentricity[3])) return lc_3;
  const check_outcome lc_4 = check_live_load_case(w, pass, 4);
  if (ends_pass(lc_4, failures.eccentricity[4])) return lc_4;

  // Toe and heel: each of the twelve arrangements. Stem: its four cases.
  const check_outcome toe = design_for_most_steel(
      w, pass, toe_section, w.foot_height_h1, arrangement_count, toe_design_forces_in_arrangement);
  if (ends_pass(toe, failures.bending[toe_section])) return toe;
  const check_outcome heel =
      design_for_most_steel(w, pass, heel_section, w.foot_height_h1, arrangement_count,
                            heel_design_forces_in_arrangement);
  if (ends_pass(heel, failures.bending[heel_section])) return heel;
  const check_outcome stem =
      design_for_most_steel(w, pass, stem_section, w.wall_thickness_d,
                            static_cast<int>(stem_arrangements.size()), stem_design_forces_in_case);
  if (ends_pass(stem, failures.bending[stem_section])) return stem;
  return check_outcome::go_on;
}
