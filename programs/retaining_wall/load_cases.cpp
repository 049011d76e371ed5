#include "load_cases.h"

#include <cmath>

#include "ground_pressure.h"
#include "strip_bending.h"
#include "wall_arithmetic.h"

namespace {

constexpr double concrete_unit_weight = 25;  // kN/m3
constexpr double axial_steel_factor = 17.5;  // cm2 per kN and MN/m2: 1.75 x 10 / betaS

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

// Designs one section with the effective depth h = thickness - edge
// distance for `moment` shifted to the tension steel, `moment` +
// `shift_force` x (h - thickness / 2), and stores its steel plus
// N x 17.5 / betaS.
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

}  // namespace

void form_load_case(wall_values& w, int n) {
  const auto& V = w.vertical_loads;
  const auto& a = w.vertical_load_levers;
  const auto& E = w.earth_pressure_forces;
  const auto& z = w.earth_pressure_levers;
  const long double vg = line_load(w, permanent_load, vertical_component);
  const long double hg = line_load(w, permanent_load, horizontal_component);
  const long double mg = line_load(w, permanent_load, moment_component);
  const long double vq = line_load(w, live_load, vertical_component);
  const long double hq = line_load(w, live_load, horizontal_component);
  const long double mq = line_load(w, live_load, moment_component);
  const long double h = w.height_h;
  switch (n) {
    case 1:
      w.load_case_n = stored(wide(V[1]) + w.sliding_vertical_sum[1]);
      w.load_case_m =
          stored(wide(a[4]) * V[4] - mg - wide(z[4]) * E[4] - wide(z[3]) * E[3] -
                 wide(z[2]) * E[2] - wide(a[2]) * (vg + V[2]) - wide(a[1]) * V[1] - hg * h);
      break;
    case 2:
      w.load_case_n = stored(wide(w.sliding_vertical_sum[2]) - V[5]);
      w.live_case_moment_part =
          stored(-wide(a[1]) * V[1] - wide(a[2]) * V[2] - wide(a[6]) * V[6] - wide(z[1]) * E[1] -
                 wide(z[2]) * E[2] - wide(z[3]) * E[3] - wide(z[4]) * E[4] - wide(z[5]) * E[5] -
                 wide(a[2]) * vg - hg * h - mg);
      w.load_case_m =
          stored(wide(a[4]) * V[4] + w.live_case_moment_part - wide(a[2]) * vq - hq * h - mq);
      break;
    case 3:
      w.load_case_n = stored(wide(V[1]) + V[2] + V[3] + V[4] + V[5]);
      w.load_case_m = stored(wide(a[5]) * V[5] + wide(a[4]) * V[4] - wide(a[1]) * V[1] -
                             wide(a[2]) * V[2] - wide(z[1]) * E[1] - wide(z[2]) * E[2] -
                             wide(z[3]) * E[3] - wide(z[4]) * E[4] - wide(z[5]) * E[5]);
      break;
    default:
      w.load_case_n = w.sliding_vertical_sum[2];
      w.load_case_m = stored(wide(a[5]) * V[5] + wide(a[4]) * V[4] + w.live_case_moment_part -
                             wide(a[2]) * vq - hq * h - mq);
      break;
  }
  w.load_case = static_cast<float>(n);
}

void compute_toe_moment(wall_values& w) {
  const long double l1 = w.toe_length_l1;
  const long double p_max = w.pressure_max_current;
  const long double p_min = w.pressure_min_current;
  const long double c = w.resultant_edge_distance;
  const long double toe_load = wide(w.vertical_loads[6]) + w.vertical_loads[1] +
                               l1 * w.foot_height_h1 * concrete_unit_weight;
  if (w.resultant_edge_distance == 0) {
    w.section_pressure = stored(
        p_min + (p_max - p_min) * (wide(w.wall_thickness_d) + w.heel_length_l2) / w.total_length_l);
  }
  if (w.resultant_edge_distance > 0) {
    if (l1 > 3 * c) {
      // The whole pressure triangle lies under the toe: its resultant
      // p_max x 3c / 2 (= N) acts at c from the toe edge, L1 - c from the
      // stem face; under the stem face the pressure is 0.
      w.section_pressure = 0;
      w.section_moment[toe_section] = stored(p_max * 3 * c / 2 * (l1 - c) - toe_load * l1 / 2);
      return;
    }
    w.section_pressure = stored(p_max * (1 - (l1 / 3) / c));
  }
  w.section_moment[toe_section] =
      stored((2 * p_max + w.section_pressure) * l1 * l1 / 6 - toe_load * l1 / 2);
}

void compute_heel_forces(wall_values& w) {
  const long double l2 = w.heel_length_l2;
  const long double p_max = w.pressure_max_current;
  const long double p_min = w.pressure_min_current;
  const long double c = w.resultant_edge_distance;
  const long double stem_back_face = wide(w.toe_length_l1) + w.wall_thickness_d;
  if (w.resultant_edge_distance == 0) {
    w.section_pressure = stored(p_min + (p_max - p_min) * l2 / w.total_length_l);
    w.heel_pressure_moment = stored((2 * p_min + w.section_pressure) * l2 * l2 / 6);
  }
  if (w.resultant_edge_distance > 0) {
    if (3 * c <= stem_back_face) {
      // The compressed length ends before the heel: nothing presses under it.
      w.section_pressure = 0;
      w.heel_pressure_moment = 0;
    } else {
      w.section_pressure = stored(p_max * (1 - (stem_back_face / 3) / c));
      const long double pressed = 3 * c - stem_back_face;
      w.heel_pressure_moment = stored(wide(w.section_pressure) * pressed * pressed / 6);
    }
  }
  w.section_moment[heel_section] =
      stored(wide(w.heel_pressure_moment) - (wide(w.vertical_loads[5]) + w.vertical_loads[4] +
                                             l2 * concrete_unit_weight * w.foot_height_h1) *
                                                l2 / 2);
  const auto& E = w.earth_pressure_forces;
  w.heel_axial_force = stored((line_load(w, permanent_load, horizontal_component) + E[5] + E[4] +
                               E[3] + E[2] + E[1] + line_load(w, live_load, horizontal_component)) *
                              l2 / w.total_length_l);
}

void compute_stem_forces(wall_values& w) {
  const long double hw = w.stem_height;
  const auto& E = w.earth_pressure_forces;
  w.section_moment[stem_section] = stored(line_load(w, live_load, moment_component) +
                                          line_load(w, permanent_load, moment_component) +
                                          (line_load(w, live_load, horizontal_component) +
                                           line_load(w, permanent_load, horizontal_component)) *
                                              hw +
                                          wide(E[2]) * hw / 3 + wide(E[1]) * hw / 2);
  w.wall_axial_force =
      stored(-wide(w.vertical_loads[2]) - line_load(w, permanent_load, vertical_component) -
             line_load(w, live_load, vertical_component));
}

check_outcome compute_load_cases_and_sections(wall_values& w, pass_kind pass,
                                              statics_failures& failures) {
  for (int n = 1; n <= 2; ++n) {
    form_load_case(w, n);
    const check_outcome outcome = compute_ground_pressure(w, pass);
    if (ends_pass(outcome, failures.eccentricity[n])) return outcome;
  }
  compute_toe_moment(w);
  const check_outcome toe =
      design_section(w, pass, toe_section, w.foot_height_h1, w.section_moment[toe_section], 0, 0);
  if (ends_pass(toe, failures.bending[toe_section])) return toe;
  for (int n = 3; n <= 4; ++n) {
    form_load_case(w, n);
    const check_outcome outcome = compute_ground_pressure(w, pass);
    if (ends_pass(outcome, failures.eccentricity[n])) return outcome;
  }
  compute_heel_forces(w);
  // The heel's moment is negative (tension on top) and its axial force a
  // tension: M + N zs lowers the moment's size about the top steel.
  const check_outcome heel =
      design_section(w, pass, heel_section, w.foot_height_h1, w.section_moment[heel_section],
                     w.heel_axial_force, w.heel_axial_force);
  if (ends_pass(heel, failures.bending[heel_section])) return heel;
  compute_stem_forces(w);
  // The stem's moment pulls the earth side when positive, the front face
  // when a line moment against the earth pressure makes it negative. Either
  // face is designed for the moment's size about its own steel, |M| - N zs:
  // the axial compression (negative) raises it on both sides.
  const check_outcome stem = design_section(w, pass, stem_section, w.wall_thickness_d,
                                            std::fabs(wide(w.section_moment[stem_section])),
                                            w.wall_axial_force, -wide(w.wall_axial_force));
  if (ends_pass(stem, failures.bending[stem_section])) return stem;
  return check_outcome::go_on;
}
